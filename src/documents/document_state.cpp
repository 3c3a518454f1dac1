/*
 * Holds the document being built and gives the drawing calls their one way to its current page.
 * StartPdfDocument has to run first; appending or drawing before that throws. The text-measuring
 * functions draw nothing: they convert the text to Windows-1252 and add up standard font widths to
 * find where it breaks.
 */
#include "documents/document_state.h"

#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/standard_fonts.h"
#include "platform/text_layout.h"

namespace korvane {

// The page pointer is cleared first because replacing the document destroys the old one together
// with its pages. If creating the new one fails, drawing then throws instead of using a stale
// page.
void StartPdfDocument() {
    Documents.PdfPage = nullptr;
    Documents.PdfDocument = pdfKit().NewDocument();
    AppendPdfPage();
}

void AppendPdfPage() {
    if (!Documents.PdfDocument) throw RuntimeFailure("No PDF document is being built");
    Documents.PdfPage = &Documents.PdfDocument->AddPage();
}

PdfPage& CurrentPdfPage() {
    if (Documents.PdfPage == nullptr) throw RuntimeFailure("No PDF page is being drawn");
    return *Documents.PdfPage;
}

void DrawText(std::string_view text, double x, double y, double width, double height, PdfFont font,
              double fontSize) {
    CurrentPdfPage().AddTextArea(text, x, y, width, height, TextAlign::Left, font, fontSize, {});
}

void DrawCentredText(std::string_view text, double x, double y, double width, double height, PdfFont font,
                     double fontSize) {
    CurrentPdfPage().AddTextArea(text, x, y, width, height, TextAlign::Centre, font, fontSize, {});
}

namespace {

// 1.2 x the size, computed so that 12 points give exactly the 14.4 a reader expects.
double linePitch(double fontSize) { return (fontSize > 0 ? fontSize : PdfDefaultFontSize) * 6 / 5; }

} // namespace

void DrawTextLine(std::string_view text, double x, double y, double width, PdfFont font, double fontSize) {
    DrawText(text, x, y, width, linePitch(fontSize), font, fontSize);
}

// At 10 points the pitch is 12, so the third line stands 24 below y.
void DrawTextLines(const std::vector<std::string>& lines, double x, double y, double width, PdfFont font,
                   double fontSize) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawTextLine(lines[i], x, y + static_cast<double>(i) * linePitch(fontSize), width, font, fontSize);
}

std::vector<std::string> ListRows(std::string_view text, double width, PdfFont font, double fontSize) {
    const double size = fontSize > 0 ? fontSize : PdfDefaultFontSize;
    const StandardFontMetrics& metrics = standardFontMetrics(font);
    // The width table has one entry per byte, hence the single-byte coding. Widths are in
    // thousandths of the size: 500 at 10 points is 5 points.
    const std::string coded = Utf8ToWindows1252(text);
    const auto rows =
        rowsOfText(coded, width, size, [&](unsigned char c) { return metrics.widths[c] * size / 1000; });
    // Hands back the caller's own text, so characters that Windows-1252 lacks are not lost in the
    // conversion.
    if (rows.size() == 1) return {std::string(text)};
    std::vector<std::string> shown;
    for (const std::string& row : rows)
        shown.push_back(Windows1252ToUtf8(row));
    return shown;
}

TextAtBox SplitTextAtBox(std::string_view text, double width, double height, PdfFont font, double fontSize) {
    // A size of -1 has to be resolved before measuring, or the widths would come out negative.
    const double size = fontSize > 0 ? fontSize : PdfDefaultFontSize;
    const StandardFontMetrics& metrics = standardFontMetrics(font);
    const TextSplit split = splitTextAtBox(Utf8ToWindows1252(text), {width, height, size},
                                           [&](unsigned char c) { return metrics.widths[c] * size / 1000; });
    return {Windows1252ToUtf8(split.fitting), Windows1252ToUtf8(split.rest)};
}

void DrawFrame(double x, double y, double width, double height) {
    // Only the outline is stroked, so text inside the frame stays visible.
    CurrentPdfPage().AddRectangle(x, y, width, height, {}, {}, 1, LineStyle::Solid, ApplyColour::Stroke);
}

void DrawRule(double x1, double y1, double x2, double y2) {
    CurrentPdfPage().AddLine(x1, y1, x2, y2, 1, {}, LineStyle::Solid);
}

} // namespace korvane
