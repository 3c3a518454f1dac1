# Runs the job-file fuzz target briefly: on a fresh copy of the program's data folder, from the seed job
# files, with a corpus folder of its own, for a bounded number of runs and seconds. A file the reader crashes
# or hangs on is kept in WORK as crash-* or timeout-*.
if(NOT EXISTS ${FUZZER})
    message("fuzz target not built: no clang 16 or later with libFuzzer was found")
    return()
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
file(COPY ${PROGRAM_FOLDER}/data DESTINATION ${WORK})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env KORVANE_PROGRAM_FOLDER=${WORK}
        ${FUZZER} -runs=${RUNS} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
        -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK}/corpus ${SEEDS}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the fuzz target failed (${status}):\n${output}")
endif()
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" runs "${output}")
message("${runs}")
