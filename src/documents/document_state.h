#pragma once
#include "platform/pdf_kit.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// What the documents keep while one is being built: the PDF and the page every drawing call draws on, and
// the option-list cursor the worksheets of every line share. Only the documents read or change them.
struct DocumentState {
    // The document being built, and its page most recently appended: nothing draws on an earlier page.
    // Both stay after a document is written, until the next one starts.
    std::unique_ptr<korvane::PdfDocument> PdfDocument;
    korvane::PdfPage* PdfPage = nullptr;
    // The option-list cursor: x of the three columns of the column in use, the y of the next row, the rows
    // counted in the column since its start, and the column in use (1 or 2).
    std::int16_t ListDescX = 0;
    std::int16_t ListWeightX = 0;
    std::int16_t ListPriceX = 0;
    std::int16_t ListRowCount = 0;
    std::int16_t ListY = 0;
    std::int16_t ListColumn = 0;
    // The number printed on a worksheet's last page.
    std::string FinalPageNumber;
};

inline DocumentState Documents;

inline std::int16_t& ListDescX = Documents.ListDescX;
inline std::int16_t& ListWeightX = Documents.ListWeightX;
inline std::int16_t& ListPriceX = Documents.ListPriceX;
inline std::int16_t& ListRowCount = Documents.ListRowCount;
inline std::int16_t& ListY = Documents.ListY;
inline std::int16_t& ListColumn = Documents.ListColumn;
inline std::string& FinalPageNumber = Documents.FinalPageNumber;

// A new document of the installed PDF kit becomes the document being built, with its first page current.
void StartPdfDocument();

// Appends a page to the document being built and makes it the current page.
void AppendPdfPage();

// The current page; a RuntimeFailure when no document has been started.
PdfPage& CurrentPdfPage();

// A left-aligned text area in the default colour on the current page. A size of -1 is the font's default
// size (12 points); PdfFont::Default is the kit's default font.
void DrawText(std::string_view text, double x, double y, double width, double height, PdfFont font,
              double fontSize = -1);

// The same, centred in its box.
void DrawCentredText(std::string_view text, double x, double y, double width, double height, PdfFont font,
                     double fontSize = -1);

// A text that keeps to its line: drawn in a box one line high (1.2 x the size), so that a text too long
// for the width is drawn smaller, or shortened visibly, instead of wrapping onto what stands below it.
void DrawTextLine(std::string_view text, double x, double y, double width, PdfFont font,
                  double fontSize = -1);

// The lines of a column beside another, a label column beside its values for one: each line a text that
// keeps to its line, one line below the other, so that a line too long for the width never moves the
// lines below it away from their neighbours.
void DrawTextLines(const std::vector<std::string>& lines, double x, double y, double width, PdfFont font,
                   double fontSize = -1);

// The rows a list entry's text takes in a column of the width: the text itself when it fits one row, in
// the font at the size or a smaller one; otherwise the text broken at blanks into rows that fit at the
// size, each row after the first led by two blanks as the lists' continuation lines are.
std::vector<std::string> ListRows(std::string_view text, double width, PdfFont font, double fontSize);

// A text as far as a box holds it in the font at the size, and the rest that the box does not hold (empty
// when it holds the whole text), each as the box wraps it.
struct TextAtBox {
    std::string fitting;
    std::string rest;
};
TextAtBox SplitTextAtBox(std::string_view text, double width, double height, PdfFont font, double fontSize);

// An outline rectangle and a straight line, one point wide, solid, in the default colour.
void DrawFrame(double x, double y, double width, double height);
void DrawRule(double x1, double y1, double x2, double y2);

} // namespace korvane
