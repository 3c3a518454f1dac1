#pragma once
#include "platform/pdf_kit.h"

#include <array>
#include <string_view>

namespace korvane {

// The metrics of the standard PDF fonts in the Windows-1252 code page, as every PDF reader draws them
// (the fonts are never embedded): each character's advance width and the ascender's height above the
// baseline, both in thousandths of the font size.
struct StandardFontMetrics {
    std::array<double, 256> widths{};
    double ascent = 0;
};

// The font's PDF name ("Helvetica-Bold"); the default font is Helvetica.
const char* standardFontName(PdfFont font);

const StandardFontMetrics& standardFontMetrics(PdfFont font);

// The width in points of a Windows-1252 text in the font at the size.
double standardTextWidth(std::string_view windows1252Text, PdfFont font, double size);

} // namespace korvane
