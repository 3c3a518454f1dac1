/*
 * Holds a typeface's name, size and styles; two fonts are equal when all fields match.
 */
#pragma once
#include <string>

namespace korvane {

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

} // namespace korvane
