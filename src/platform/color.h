#pragma once
#include <cstdint>

namespace korvane {

// A colour as the forms hold it: red + 256 * green + 65536 * blue.
using Color = std::uint32_t;

constexpr Color RGB(int red, int green, int blue) {
    return static_cast<Color>(red & 0xFF) | (static_cast<Color>(green & 0xFF) << 8) |
           (static_cast<Color>(blue & 0xFF) << 16);
}
constexpr int redOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// Colours the designs use when they name none.
inline constexpr Color ButtonFace = RGB(212, 208, 200);
inline constexpr Color WindowBackground = RGB(255, 255, 255);
inline constexpr Color WindowText = RGB(0, 0, 0);

} // namespace korvane
