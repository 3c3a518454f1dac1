#pragma once
#include "platform/color.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace korvane {

// The PDF kit the documents draw with: a document of pages, each page receiving text areas, lines,
// rectangles and pictures, then written to a file.
//
// Every page is US Letter portrait, 612 x 792 points, with margins of 54 points on all four sides. All
// positions and sizes are in points (1/72 inch) from the top-left corner of the 504 x 684 content area,
// x to the right and y downwards; a negative y reaches into the top margin. Nothing is clipped to the
// content area. Unless a call says otherwise, text is Helvetica 12 and everything is drawn in black.

inline constexpr double PdfPageWidth = 612;
inline constexpr double PdfPageHeight = 792;
inline constexpr double PdfMargin = 54;
inline constexpr double PdfContentWidth = PdfPageWidth - 2 * PdfMargin;   // 504
inline constexpr double PdfContentHeight = PdfPageHeight - 2 * PdfMargin; // 684

// The kit's default font size; any size not above 0 (the documents pass -1) means this one.
inline constexpr double PdfDefaultFontSize = 12;

// The standard fonts, drawn from the reader's own copies (never embedded). Default is Helvetica.
enum class PdfFont { Default, Helvetica, HelveticaBold, HelveticaOblique, HelveticaBoldOblique };

enum class TextAlign { Left, Centre, Right };

// The documents draw every line and border solid.
enum class LineStyle { Solid };

// What a rectangle's colours are applied to: its outline, its inside, or both.
enum class ApplyColour { Stroke, Fill, FillAndStroke };

// An absent colour is the kit's default, black.
using PdfColour = std::optional<Color>;

class PdfPage {
public:
    virtual ~PdfPage() = default;

    // Text inside the box at (x, y), width x height, all in points; the font size is in points.
    // A CR LF pair (or a lone CR or LF) starts a new line; words wrap at the box's width and a word wider
    // than the box is broken where it overflows. Lines are 1.2 x the font size apart. A text that does not
    // fit the box is drawn in a smaller size of the same font, down to 6 points, and beyond that shortened
    // visibly with "..." (layOutText says how). Blanks are kept as typed. The text is UTF-8; a character
    // that the standard fonts' code page (Windows-1252) lacks prints as "?".
    virtual void AddTextArea(std::string_view text, double x, double y, double width, double height,
                             TextAlign alignment = TextAlign::Left, PdfFont font = PdfFont::Default,
                             double fontSize = -1, PdfColour colour = {}) = 0;

    // A straight line from (x1, y1) to (x2, y2), in points; the line width is in points.
    virtual void AddLine(double x1, double y1, double x2, double y2, double lineWidth = 1,
                         PdfColour colour = {}, LineStyle style = LineStyle::Solid) = 0;

    // A rectangle with its top-left corner at (x, y), width x height, in points; the border width is in
    // points. applyColour says whether the border is stroked, the inside filled, or both.
    virtual void AddRectangle(double x, double y, double width, double height, PdfColour fillColour = {},
                              PdfColour borderColour = {}, double borderWidth = 1,
                              LineStyle borderStyle = LineStyle::Solid,
                              ApplyColour applyColour = ApplyColour::Stroke) = 0;

    // A JPEG or PNG picture with its top-left corner at (x, y), in points, at scalePercent percent of its
    // natural size: its pixels at the resolution the file declares, or at 72 per inch when it declares none
    // (so 100 draws a 72-dpi picture one point per pixel). Throws RuntimeFailure when the file cannot be
    // read or is not such a picture.
    virtual void AddImage(const std::filesystem::path& filePath, double x, double y,
                          double scalePercent = 100) = 0;
};

class PdfDocument {
public:
    virtual ~PdfDocument() = default;

    // Appends a new page and returns it; the page lives as long as the document.
    virtual PdfPage& AddPage() = 0;

    // Writes the document to filePath, replacing a file of that name only once the new file is wholly
    // written; on any failure the old file is left as it was and RuntimeFailure names the path and reason:
    // a FileWriteFailure, with the cause's error number, when the file system refused the file.
    virtual void DrawToFile(const std::filesystem::path& filePath) = 0;
};

class PdfKit {
public:
    virtual ~PdfKit() = default;
    virtual std::unique_ptr<PdfDocument> NewDocument() = 0;
};

// The kit the documents use: the libharu kit unless another one is installed.
PdfKit& pdfKit();

// Installs a kit (tests install a recording one); nullptr puts the libharu kit back. The caller keeps
// ownership and keeps the kit alive while it is installed.
void setPdfKit(PdfKit* kit);

} // namespace korvane
