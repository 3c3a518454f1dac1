#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace korvane {

enum class PictureKind { Unknown, Jpeg, Png };

// What the PDF kit needs to know of a picture file before handing it to the PDF library: its kind, told
// by its leading bytes rather than its name, and the resolution it declares in dots per inch (72 when it
// declares none: a JPEG without a JFIF density, a PNG without a pHYs chunk in metres).
struct PictureFacts {
    PictureKind kind = PictureKind::Unknown;
    double dpiX = 72;
    double dpiY = 72;
};

PictureFacts readPictureFacts(std::string_view fileBytes);

// Where the pixels of a binary PPM picture lie in its file: rows of red, green and blue bytes, top row
// first. A picture stored so needs no decoding, so the window that shows it comes up sooner. None for
// any other file, for a PPM whose samples are not single bytes (a largest value other than 255), and for
// one cut short.
struct RgbPixels {
    int width = 0;
    int height = 0;
    std::size_t offset = 0; // of the first pixel
};

std::optional<RgbPixels> readPpmPixels(std::string_view fileBytes);

} // namespace korvane
