#include "state/entry_bounds.h"

#include "platform/values.h"

#include <cmath>

namespace korvane {

std::optional<double> BoundedEntry(std::string_view text, const EntryBounds& bounds) {
    const std::optional<double> value = ReadEntryNumber(text);
    if (!value) return std::nullopt;
    const double v = *value;
    if (v < bounds.lowest || (v == bounds.lowest && !bounds.lowestTaken)) return std::nullopt;
    if (v > bounds.highest || (v == bounds.highest && !bounds.highestTaken)) return std::nullopt;
    if (bounds.whole && std::trunc(v) != v) return std::nullopt;
    return v;
}

} // namespace korvane
