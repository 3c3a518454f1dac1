#pragma once
#include "platform/pdf_kit.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// How a text area's text is set into lines: a pure function of the text, the box and the font's widths,
// so the rules can be checked without drawing.

// The advance width of one character of the text, in points at the text's font size.
using CharWidth = std::function<double(unsigned char)>;

struct TextBox {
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

// The lines of a text set into a box. The text is one byte per character (Windows-1252, as drawn).
// CR LF, a lone CR or a lone LF starts a new line; an empty line stays a line. Words wrap at the box's
// width, the blanks at a wrap being dropped; a word wider than the box is broken at the character that
// overflows (at least one character per line). Blanks elsewhere are kept as they stand. Line i (from 0)
// has its baseline at i x 1.2 x fontSize + ascent and is kept only when i x 1.2 x fontSize + fontSize
// fits the box's height; the lines after the first that does not fit are dropped too.
std::vector<TextLine> layOutText(std::string_view text, const TextBox& box, const CharWidth& widthOf);

} // namespace korvane
