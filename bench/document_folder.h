#pragma once
// What the document benchmarks share: the program started as a rep starts it, with a job entered, and a
// program folder of its own, holding copies of the data files a document reads, into which the documents
// are written; the folder is removed when the benchmark ends. And the letters' customer, how the letters
// are typed into files and how the submittals and worksheets are drawn.
#include "documents/quote_letter.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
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

// Five supplemental items priced 100 to 500 on the specials screen, and the project with its notes.
inline void EnterPricedItemsAndNotes(const std::string& project, const std::string& notes) {
    auto& s = form<frmSpecials>();
    for (int n = 1; n <= 5; ++n) {
        s.itemRow(n).description.setText("Supplemental item " + std::to_string(n));
        s.itemRow(n).listPrice.setText(std::to_string(100 * n));
    }
    form<frmShipping>().txtProject.setText(project);
    form<frmShipping>().txtNotes.setText(notes);
}

// The model in candidate column 1 chosen, two units of it with 1,500 of freight.
inline void ChooseTwoUnitsOfColumnOne() {
    auto& main = form<frmMain>();
    main.optSelect(1).setValue(true);
    main.txtQty.setText("2");
    main.txtFreight.setText("1,500");
}

// Draws the PDF `create` makes once per iteration into the folder; the file named must be written.
inline void DrawPdfs(benchmark::State& state, const std::filesystem::path& folder, void (*create)(),
                     const char* fileName, const char* notWritten) {
    for (auto _ : state)
        Runtime::instance().dispatch(create);
    if (!std::filesystem::exists(folder / fileName)) state.SkipWithError(notWritten);
}

// Draws the submittal `create` makes once per iteration into the folder.
inline void DrawSubmittals(benchmark::State& state, const std::filesystem::path& folder, void (*create)()) {
    DrawPdfs(state, folder, create, "KorvaneSubmittal.pdf", "no submittal was written");
}

// Draws the worksheet `create` makes once per iteration into the folder.
inline void DrawWorksheets(benchmark::State& state, const std::filesystem::path& folder, void (*create)()) {
    DrawPdfs(state, folder, create, "KorvaneOutput.pdf", "no worksheet was written");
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
