// Writing a worksheet: two pages of boxed text blocks and option rows, laid out and written to a file.
#include "platform/haru_pdf_kit.h"
#include "platform/text_layout.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace korvane;

void drawPage(PdfPage& page, int number) {
    page.AddImage(std::filesystem::path(KORVANE_BENCH_PROGRAM_FOLDER) / "data/pictures/line_df.png", 0, -20,
                  100);
    page.AddLine(0, 50, 504, 50, 1, {}, LineStyle::Solid);
    page.AddTextArea("Version 13.1", 0, 40, 200, 20, TextAlign::Left, PdfFont::Helvetica, 6);
    page.AddTextArea("Page " + std::to_string(number), 420, 40, 100, 30, TextAlign::Left, PdfFont::Helvetica,
                     9);
    page.AddRectangle(0, 70, 504, 75, {}, {}, 1, LineStyle::Solid, ApplyColour::Stroke);
    page.AddTextArea("Rep:\r\n\r\n\r\nContact:\r\nProj Status:", 15, 75, 80, 70, TextAlign::Left,
                     PdfFont::Helvetica, -1);
    // The bytes C3 A9 are é in UTF-8, so the block also takes a character outside ASCII through
    // the text path.
    page.AddTextArea("Caf\xC3\xA9 Supply\r\n100 Main Street\r\nSpringfield, IL  62701\r\nPat\r\nQuote Only",
                     90, 75, 170, 70, TextAlign::Left, PdfFont::Helvetica, -1);
    for (int row = 0; row < 60; ++row) {
        // Rows 0 to 54 fill the left column, from y = 160 down to 160 + 9 * 54 = 646. Row 55
        // starts again at y = 160 in the column at x = 250, and row 59 ends the page's list at y =
        // 196.
        const double y = 160 + 9 * (row % 55);
        const double x = row < 55 ? 0 : 250;
        // The box is 15 high but rows are 9 apart, so each box reaches into the next row's.
        page.AddTextArea("  Option row " + std::to_string(row) + " with a description that may wrap", x, y,
                         180, 15, TextAlign::Left, PdfFont::Helvetica, 7);
        // The price box starts 10 past the 180-wide description and ends at x + 240, which leaves
        // 10 before the second column.
        page.AddTextArea("$" + std::to_string(1000 + 37 * row), x + 190, y, 50, 15, TextAlign::Right,
                         PdfFont::Helvetica, 7);
    }
}

void BM_WriteTwoPageDocument(benchmark::State& state) {
    // The process id keeps benchmarks running at the same time from writing to the same file.
    const auto file =
        std::filesystem::temp_directory_path() / ("korvane-bench-" + std::to_string(::getpid()) + ".pdf");
    // Each iteration builds a new document and writes it to the same path, so one remove after the
    // loop is enough.
    for (auto _ : state) {
        auto doc = HaruPdfKit().NewDocument();
        drawPage(doc->AddPage(), 1);
        drawPage(doc->AddPage(), 2);
        doc->DrawToFile(file);
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_WriteTwoPageDocument)->Unit(benchmark::kMillisecond);

void BM_LayOutParagraph(benchmark::State& state) {
    const std::string text =
        "Notes:\r\nAll prices are in the rep's currency and do not include taxes. Freight is "
        "prepaid and added unless stated otherwise; the unit ships on a skid.\r\n\r\n"
        "  Continuation lines keep their leading blanks.";
    const LayoutBox box{300, 200, 9, 6.5, TextAlign::Left};
    // The fixed widths, 2.5 for a blank and 5.0 for any other byte, keep font measuring out of the
    // time.
    for (auto _ : state)
        benchmark::DoNotOptimize(layOutText(text, box, [](unsigned char c) { return c == ' ' ? 2.5 : 5.0; }));
}
BENCHMARK(BM_LayOutParagraph);

} // namespace
