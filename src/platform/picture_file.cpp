#include "platform/picture_file.h"

#include <cstdint>

namespace korvane {

namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// Takes a declared density when both directions have one.
void declare(PictureFacts& facts, double x, double y) {
    if (x <= 0 || y <= 0) return;
    facts.dpiX = x;
    facts.dpiY = y;
}

// The JFIF header's density: units 1 are dots per inch, 2 dots per centimetre, 0 only an aspect ratio.
void readJpeg(std::string_view b, PictureFacts& facts) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return;
        unsigned char marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) return; // the picture data starts, or the file ends
        std::size_t length = bigEndian(b, at + 2, 2);
        std::size_t data = at + 4;
        if (length < 2 || at + 2 + length > b.size()) return;
        if (marker == 0xE0 && length >= 16 && b.substr(data, 5) == std::string_view("JFIF\0", 5)) {
            unsigned char units = static_cast<unsigned char>(b[data + 7]);
            double x = bigEndian(b, data + 8, 2);
            double y = bigEndian(b, data + 10, 2);
            if (units == 1) declare(facts, x, y);
            if (units == 2) declare(facts, x * 2.54, y * 2.54);
            return;
        }
        at += 2 + length;
    }
}

// The pHYs chunk: pixels per unit, the unit 1 being the metre (0 gives only an aspect ratio).
void readPng(std::string_view b, PictureFacts& facts) {
    std::size_t at = 8;
    while (at + 8 <= b.size()) {
        std::size_t length = bigEndian(b, at, 4);
        std::string_view type = b.substr(at + 4, 4);
        std::size_t data = at + 8;
        if (length > b.size() - data) return;
        if (type == "IDAT" || type == "IEND") return;
        if (type == "pHYs" && length >= 9 && b[data + 8] == 1) {
            declare(facts, bigEndian(b, data, 4) * 0.0254, bigEndian(b, data + 4, 4) * 0.0254);
            return;
        }
        at = data + length + 4; // data and CRC
    }
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// One number of a PPM header, after the blanks and comments before it; none when the header ends or the
// number is missing or beyond any picture.
std::optional<long> headerNumber(std::string_view b, std::size_t& at) {
    for (;;) {
        while (at < b.size() && isBlank(b[at]))
            ++at;
        if (at < b.size() && b[at] == '#') {
            while (at < b.size() && b[at] != '\n' && b[at] != '\r')
                ++at;
            continue;
        }
        break;
    }
    long v = 0;
    const std::size_t first = at;
    while (at < b.size() && b[at] >= '0' && b[at] <= '9' && at - first < 6)
        v = v * 10 + (b[at++] - '0');
    if (at == first || (at < b.size() && b[at] >= '0' && b[at] <= '9')) return std::nullopt;
    return v;
}

} // namespace

std::optional<RgbPixels> readPpmPixels(std::string_view b) {
    if (b.size() < 3 || b.substr(0, 2) != "P6" || !isBlank(b[2])) return std::nullopt;
    std::size_t at = 2;
    const auto width = headerNumber(b, at);
    const auto height = width ? headerNumber(b, at) : std::nullopt;
    const auto largest = height ? headerNumber(b, at) : std::nullopt;
    // One blank ends the header; the pixels follow it.
    if (!largest || *largest != 255 || *width == 0 || *height == 0 || at >= b.size() || !isBlank(b[at]))
        return std::nullopt;
    ++at;
    const auto bytes = static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height) * 3;
    if (b.size() - at < bytes) return std::nullopt;
    return RgbPixels{static_cast<int>(*width), static_cast<int>(*height), at};
}

PictureFacts readPictureFacts(std::string_view fileBytes) {
    PictureFacts facts;
    if (fileBytes.size() >= 3 && fileBytes.substr(0, 3) == "\xFF\xD8\xFF") {
        facts.kind = PictureKind::Jpeg;
        readJpeg(fileBytes, facts);
    } else if (fileBytes.size() >= 8 && fileBytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8)) {
        facts.kind = PictureKind::Png;
        readPng(fileBytes, facts);
    }
    return facts;
}

} // namespace korvane
