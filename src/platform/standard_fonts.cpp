/*
 * Measures text in the standard PDF fonts without drawing it. A width request looks up the font's
 * metrics in a table that lives as long as the program. The first request for a font fills its
 * entry from a throwaway libharu document, and later ones reuse it.
 */
#include "platform/standard_fonts.h"

#include "platform/errors.h"

#include <hpdf.h>

#include <map>
#include <string>

namespace korvane {

namespace {

// libharu carries the standard fonts' metrics; a document of its own reads them once per font.
StandardFontMetrics readMetrics(PdfFont font) {
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    if (doc == nullptr) throw RuntimeFailure("The PDF library could not start: out of memory");
    StandardFontMetrics m;
    HPDF_Font f = HPDF_GetFont(doc, standardFontName(font), "WinAnsiEncoding");
    if (f == nullptr) {
        // The document is a plain C handle, so it must be freed by hand before the throw.
        HPDF_Free(doc);
        throw RuntimeFailure(std::string("Loading the font ") + standardFontName(font) + " failed");
    }
    // Byte 0 is not measured and keeps the zero width it was initialised with.
    for (int b = 1; b < 256; ++b) {
        const HPDF_BYTE one = static_cast<HPDF_BYTE>(b);
        m.widths[static_cast<std::size_t>(b)] = HPDF_Font_TextWidth(f, &one, 1).width;
    }
    // The font belongs to the document, so this has to be read before the document is freed.
    m.ascent = HPDF_Font_GetAscent(f);
    HPDF_Free(doc);
    return m;
}

} // namespace

const char* standardFontName(PdfFont font) {
    switch (font) {
    case PdfFont::HelveticaBold:
        return "Helvetica-Bold";
    case PdfFont::HelveticaOblique:
        return "Helvetica-Oblique";
    case PdfFont::HelveticaBoldOblique:
        return "Helvetica-BoldOblique";
    case PdfFont::Default:
    case PdfFont::Helvetica:
        break;
    }
    return "Helvetica";
}

const StandardFontMetrics& standardFontMetrics(PdfFont font) {
    static std::map<PdfFont, StandardFontMetrics> known;
    // Both values name Helvetica, so they share one entry.
    if (font == PdfFont::Default) font = PdfFont::Helvetica;
    auto found = known.find(font);
    // A failed read throws before anything is stored, so the next call tries again. Map entries do
    // not move, so references handed out earlier stay valid.
    if (found == known.end()) found = known.emplace(font, readMetrics(font)).first;
    return found->second;
}

double standardTextWidth(std::string_view windows1252Text, PdfFont font, double size) {
    const StandardFontMetrics& m = standardFontMetrics(font);
    double width = 0;
    // The cast keeps characters from 128 up from becoming negative indexes where char is signed.
    for (char c : windows1252Text)
        width += m.widths[static_cast<unsigned char>(c)];
    // Widths adding up to 1500 at size 12 give 18 points.
    return width * size / 1000;
}

} // namespace korvane
