#pragma once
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

} // namespace korvane
