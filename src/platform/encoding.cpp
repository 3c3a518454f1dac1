/*
 * Converts text between UTF-8 and Windows-1252, one character at a time. Both directions share the
 * HighControls table: reading indexes it by byte, writing searches it by code point through
 * byteOf. Utf8ToWindows1252 relies on DecodeUtf8 to tell a real sequence from a stray byte, and
 * falls back to copying the byte. ASCII bypasses the table both ways.
 */
#include "platform/encoding.h"

#include <array>
#include <cstdint>

namespace korvane {

namespace {

// The code points of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The thresholds pick the shortest form. U+20AC takes three bytes: 0xE0 | 2, 0x80 | 2 and 0x80 |
// 0x2C give E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The byte of a code point in the code page, or 0 when it has none.
unsigned char byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == c) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

} // namespace

// The lead byte is read before any length check, so i must be below text.size(). On a return of 0,
// c may hold a partial value and must not be used.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& c) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = b(0);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        c = lead;
        // C0 and C1 are left out because they could only start overlong forms of ASCII.
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(k) & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 AF decodes to 0x2F, below 0x800. F4 90 80 80 gives
    // 0x110000, past the last code point, and surrogates are not characters.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

bool InWindows1252(char32_t c) { return c < 0x80 || byteOf(c) != 0; }

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80)
            out += ch;
        else if (byte < 0xA0)
            appendUtf8(out, HighControls[byte - 0x80]);
        else
            appendUtf8(out, byte);
    }
    return out;
}

std::string Utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += text[i++];
            continue;
        }
        char32_t c = 0;
        if (std::size_t length = DecodeUtf8(text, i, c)) {
            const unsigned char mapped = byteOf(c);
            // Here c is at least 0x80, so a mapped value of 0 can only mean that the code page
            // lacks it.
            out += mapped ? static_cast<char>(mapped) : '?';
            i += length;
        } else {
            // Advancing by one byte lets the next byte be tried as a lead of its own.
            out += text[i++];
        }
    }
    return out;
}

} // namespace korvane
