#pragma once
// What the document benchmarks share: the program started, its conditions accepted and a job entered, then
// a program folder of the benchmark's own holding the data files the document reads, removed at the end.
#include "platform/runtime.h"
#include "shell/frm_splash.h"
#include "shell/startup.h"
#include "state/job_state.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <unistd.h>

namespace korvane {

class DocumentBench {
public:
    // The program started on the installed program folder with the job enterJob enters; then the documents
    // go to a folder of their own, named for the document, holding copies of the installed data files named.
    DocumentBench(void (*enterJob)(), const std::string& document,
                  std::initializer_list<const char*> dataFiles)
        : folder_(std::filesystem::temp_directory_path() /
                  ("korvane-bench-" + document + "-" + std::to_string(::getpid()))) {
        auto& runtime = Runtime::instance();
        RegisterKorvaneForms();
        runtime.reset();
        ResetProgramState();
        runtime.setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);
        runtime.dispatch(StartKorvane);
        runtime.dispatch([] { form<frmSplash>().cmdStart.userClick(); });
        runtime.dispatch(enterJob);
        std::filesystem::create_directories(folder_ / "data");
        for (const char* name : dataFiles)
            std::filesystem::copy_file(std::filesystem::path(KORVANE_BENCH_PROGRAM_FOLDER) / "data" / name,
                                       folder_ / "data" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        runtime.setProgramFolder(folder_);
    }
    ~DocumentBench() {
        std::filesystem::remove_all(folder_);
        Runtime::instance().reset();
    }
    DocumentBench(const DocumentBench&) = delete;
    DocumentBench& operator=(const DocumentBench&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace korvane
