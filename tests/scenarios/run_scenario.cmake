# Runs one scenario script in a fresh copy of the program folder and compares its transcript
# with the expected one beside the script (SCRIPT with the ending .expected).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${PROGRAM_FOLDER}/data DESTINATION ${WORK})
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
# A folder named like the script holds files to lay into the program folder first (e.g. KORVANE.txt).
if(EXISTS ${dir}/${name}.files)
    file(COPY ${dir}/${name}.files/ DESTINATION ${WORK})
endif()
# The program runs in its folder, so a folder the scenario names by a relative path lies inside the copy.
execute_process(COMMAND ${DRIVER} --program-folder ${WORK} ${SCRIPT}
    WORKING_DIRECTORY ${WORK}
    OUTPUT_FILE ${WORK}/transcript.txt
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(READ ${WORK}/transcript.txt transcript)
    message(FATAL_ERROR "driver exited with ${status}\n${errors}\n${transcript}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files --ignore-eol ${dir}/${name}.expected ${WORK}/transcript.txt
    RESULT_VARIABLE different)
if(different)
    execute_process(COMMAND diff -u ${dir}/${name}.expected ${WORK}/transcript.txt OUTPUT_VARIABLE delta)
    message(FATAL_ERROR "transcript differs from ${name}.expected:\n${delta}")
endif()
