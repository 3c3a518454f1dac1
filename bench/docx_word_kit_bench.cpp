// A quotation letter of about a hundred lines typed into the word processor, and written as a .docx file.
#include "platform/docx_word_kit.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace korvane;

// Heading, address block, unit paragraph, option lines, price block and notes: about a hundred lines with
// tabs, size changes and texts that need escaping, as the letters type them.
void typeLetter(word::Selection& s) {
    // The steps below call TypeParagraph 101 times in all, 70 of them for option lines, so a
    // changed loop count changes the size of letter that both benchmarks measure.
    s.ParagraphFormat().setSpaceBefore(0);
    s.ParagraphFormat().setSpaceAfter(0);
    s.TypeParagraph();
    s.TypeParagraph();
    // The date takes 10 characters and the padding 90, so the version text starts after 100
    // characters on the same line, in size 8 until the size goes back to 10.
    s.TypeText("12/17/2026" + std::string(90, ' '));
    s.Font().setSize(8);
    s.TypeText("Korvane Version 13.1");
    s.Font().setSize(10);
    s.TypeParagraph();
    s.TypeParagraph();
    // The ampersand and angle brackets of the second line have to be escaped in the XML of a .docx
    // file. The city line is typed after the loop because four paragraph ends follow it, not one.
    for (const char* line : {"Jane O'Brien", "O'Brien & <Sons> Mechanical", "1200 Industrial Parkway"}) {
        s.TypeText("\t");
        s.TypeText(line);
        s.TypeParagraph();
    }
    s.TypeText("\tSpringfield, IL  62701");
    for (int i = 0; i < 4; ++i)
        s.TypeParagraph();
    s.TypeText("     12,000 CFM at 1.46 TSP with a capacity of 1,234,567 BTU/HR.");
    s.TypeParagraph();
    // The number at the end makes each option line a different text, and the tab is a typing call
    // of its own, so each line costs three calls.
    for (int i = 0; i < 70; ++i) {
        s.TypeText("\t");
        s.TypeText("- Filter Section with 2\" Permanent Filters, option " + std::to_string(i));
        s.TypeParagraph();
    }
    for (const char* line :
         {"Total Net Price FOB Factory     \t$5,000", "Quantity of Units                           \t3",
          "Freight Allowance                         \t$1,250",
          "Total Quotation                          \t$16,250"}) {
        s.TypeText(line);
        s.TypeParagraph();
    }
    for (int i = 0; i < 15; ++i) {
        s.TypeText("Prices are subject to change without notice; freight & handling are quoted separately. ");
        s.TypeParagraph();
    }
}

// Measures typing alone: Show is not called here. Each pass creates its own application, so the
// text of one pass is not added to that of the pass before.
void BM_TypeLetter(benchmark::State& state) {
    DocxWordKit kit(std::filesystem::temp_directory_path(), [](const std::string&) { return true; });
    for (auto _ : state) {
        auto app = kit.CreateApplication();
        auto doc = app->Documents().Add({.DocumentType = 1, .Visible = true});
        typeLetter(*app->Selection());
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_TypeLetter);

void BM_TypeAndWriteLetter(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time out of each other's folder, which
    // is removed whole at the end.
    const auto folder =
        std::filesystem::temp_directory_path() / ("korvane-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    DocxWordKit kit(folder, [](const std::string&) { return true; });
    for (auto _ : state) {
        auto app = kit.CreateApplication();
        app->setVisible(true);
        auto doc = app->Documents().Add({.DocumentType = 1, .Visible = true});
        typeLetter(*app->Selection());
        // Show returns the path of the written file. The file is deleted with the timer paused, so
        // the deletion is not measured and files do not pile up over the passes.
        const auto written = doc->Show();
        state.PauseTiming();
        std::filesystem::remove(written);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TypeAndWriteLetter)->Unit(benchmark::kMillisecond);

} // namespace
