#include "documents/document_state.h"

#include "platform/errors.h"

namespace korvane {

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

void DrawFrame(double x, double y, double width, double height) {
    CurrentPdfPage().AddRectangle(x, y, width, height, {}, {}, 1, LineStyle::Solid, ApplyColour::Stroke);
}

void DrawRule(double x1, double y1, double x2, double y2) {
    CurrentPdfPage().AddLine(x1, y1, x2, y2, 1, {}, LineStyle::Solid);
}

} // namespace korvane
