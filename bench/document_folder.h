#pragma once
// What the document benchmarks share: the program started as a rep starts it, with a job entered, and a
// program folder of its own, holding copies of the data files a document reads, into which the documents
// are written; the folder is removed when the benchmark ends. And the letters' customer, and how the letters
// are typed into files.
#include "documents/quote_letter.h"
#include "order/frm_shipping.h"
#include "platform/docx_word_kit.h"
#include "platform/runtime.h"
#include "shell/frm_splash.h"
#include "shell/startup.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <unistd.h>

namespace korvane {

class DocumentFolder {
public:
    // Starts the program, passes its start page, enters the job, and makes the folder named for `kind`
    // with the data files, which becomes the program folder.
    DocumentFolder(const std::string& kind, const std::function<void()>& enterJob,
                   std::initializer_list<const char*> dataFiles)
        : path_(std::filesystem::temp_directory_path() /
                ("korvane-bench-" + kind + "-" + std::to_string(::getpid()))) {
        auto& runtime = Runtime::instance();
        RegisterKorvaneForms();
        runtime.reset();
        ResetProgramState();
        runtime.setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);
        runtime.dispatch(StartKorvane);
        runtime.dispatch([] { form<frmSplash>().cmdStart.userClick(); });
        runtime.dispatch(enterJob);
        std::filesystem::create_directories(path_ / "data");
        for (const char* name : dataFiles)
            std::filesystem::copy_file(std::filesystem::path(KORVANE_BENCH_PROGRAM_FOLDER) / "data" / name,
                                       path_ / "data" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        runtime.setProgramFolder(path_);
    }

    ~DocumentFolder() {
        std::filesystem::remove_all(path_);
        Runtime::instance().reset();
    }

    DocumentFolder(const DocumentFolder&) = delete;
    DocumentFolder& operator=(const DocumentFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The customer a letter is addressed to, on the order screen, and the project.
inline void EnterBenchCustomer(const std::string& project) {
    auto& o = form<frmShipping>();
    o.txtCustContact.setText("Pat O'Brien");
    o.cboCustName.setText("O'Brien & <Sons> Mechanical");
    o.txtCustAddress1.setText("1200 Industrial Parkway");
    o.txtCustCity.setText("Springfield");
    o.txtCustState.setText("IL");
    o.txtCustZip.setText("62701");
    o.txtProject.setText(project);
}

// Types the letter `create` makes once per iteration into .docx files in the folder, one second apart so
// that each takes a name of its own at once; every letter must be written.
inline void TypeLetters(benchmark::State& state, const std::filesystem::path& folder, void (*create)()) {
    auto when = std::chrono::system_clock::now();
    DocxWordKit kit(
        folder, [](const std::string&) { return true; }, [&when] { return when += std::chrono::seconds(1); });
    setWordKit(&kit);
    for (auto _ : state)
        Runtime::instance().dispatch(create);
    std::int64_t written = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        written += entry.path().extension() == ".docx";
    if (written != state.iterations()) state.SkipWithError("not every letter was written");
    WordSelection.reset();
    WordDoc.reset();
    WordApp.reset();
    setWordKit(nullptr);
}

} // namespace korvane
