#pragma once
#include "platform/pdf_kit.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// How a text area's text is set into lines: a pure function of the text, the box and the font's widths,
// so the rules can be checked without drawing.

// The advance width of one character of the text, in points at the box's font size.
using CharWidth = std::function<double(unsigned char)>;

// No text is made smaller than this to fit its box.
inline constexpr double SmallestFittedFontSize = 6;

struct LayoutBox {
    double width = 0;  // points
    double height = 0; // points
    double fontSize = PdfDefaultFontSize;
    double ascent = 0; // height of the font's ascender above the baseline, in points at fontSize
    TextAlign alignment = TextAlign::Left;
};

// One line to draw: its characters, its left edge from the box's left edge and its baseline from the
// box's top, in points.
struct TextLine {
    std::string text;
    double x = 0;
    double baseline = 0;
    bool operator==(const TextLine&) const = default;
};

// The lines of a text and the size they are drawn in.
struct TextLayout {
    double fontSize = PdfDefaultFontSize;
    std::vector<TextLine> lines;
};

// The lines of a text set into a box. The text is one byte per character (Windows-1252, as drawn).
// CR LF, a lone CR or a lone LF starts a new line; an empty line stays a line. Words wrap at the box's
// width, the blanks at a wrap being dropped; a word wider than the box is broken at the character that
// overflows (at least one character per line). Blanks elsewhere are kept as they stand. Lines are
// 1.2 x the size apart, the first one's ascender at the box's top; a line fits when its top plus the size
// is within the box's height.
//
// No text is lost silently. A text whose lines do not all fit the box at the box's size is drawn in a
// smaller size of the same font, in steps of a tenth of a point, down to SmallestFittedFontSize:
// - a text of one line in a box that holds one line at its size stays on that line, on the baseline the
//   box's size gives it, so that it stands level with the texts beside it;
// - any other text is wrapped again at each smaller size until all its lines fit.
// A text that does not fit even at the smallest size is drawn at that size as far as it fits, and the
// last line drawn ends in "..." to show that the rest is missing.
TextLayout layOutText(std::string_view text, const LayoutBox& box, const CharWidth& widthOf);

// A text cut where a box stops holding it at the box's size: the lines that fit, and the lines that do not,
// each wrapped as the box wraps them and joined by CR LF. The rest is empty when the whole text fits.
struct TextSplit {
    std::string fitting;
    std::string rest;
};
TextSplit splitTextAtBox(std::string_view text, const LayoutBox& box, const CharWidth& widthOf);

// The rows a list entry takes in a column `width` points wide, its widths those of the font at fontSize:
// the text itself when it fits one row at that size or a smaller one down to SmallestFittedFontSize;
// otherwise the text broken at blanks into rows that fit at fontSize, every row after the first led by
// `continuation`.
std::vector<std::string> rowsOfText(std::string_view text, double width, double fontSize,
                                    const CharWidth& widthOf, std::string_view continuation = "  ");

} // namespace korvane
