#include "state/entry_bounds.h"

#include "platform/values.h"

#include <cmath>

namespace korvane {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

std::optional<double> BoundedEntry(std::string_view text, const EntryBounds& bounds) {
    const std::optional<double> value = ReadEntryNumber(text);
    if (!value) return std::nullopt;
    // Blanks aside, as the one rule sets them aside.
    if (bounds.plain && text.find_first_not_of("0123456789. \t") != std::string_view::npos)
        return std::nullopt;
    const double v = *value;
    if (v < bounds.lowest || (v == bounds.lowest && !bounds.lowestTaken)) return std::nullopt;
    if (v > bounds.highest || (v == bounds.highest && !bounds.highestTaken)) return std::nullopt;
    if (bounds.whole && std::trunc(v) != v) return std::nullopt;
    return v;
}

bool TypedEntryFits(std::string_view text, const EntryBounds& bounds) {
    bool point = false;
    char previous = 0;
    for (char c : text) {
        if (c == '.') {
            if (bounds.whole || point) return false;
            point = true;
        } else if (c == ',') {
            if (!bounds.thousands || point || !isDigit(previous)) return false;
        } else if (!isDigit(c)) {
            return false;
        }
        previous = c;
    }
    const double value = Val(RemoveCommas(text));
    return value < bounds.highest || (value == bounds.highest && bounds.highestTaken);
}

std::string CountText(std::string_view text, const EntryBounds& bounds) {
    const std::optional<double> count = BoundedEntry(text, bounds);
    if (!count || !bounds.whole) return std::string(text);
    return FormatNumber(*count, "0");
}

} // namespace korvane
