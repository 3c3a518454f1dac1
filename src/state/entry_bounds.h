#pragma once
#include <optional>
#include <string_view>

namespace korvane {

// The range a number box keeps its value in. Every box is read by the one rule of ReadEntryNumber; a
// value outside the range, or a fraction where the box counts pieces, is refused like a text that is no
// number at all.
struct EntryBounds {
    double lowest;
    bool lowestTaken; // whether `lowest` itself is in the range
    double highest;
    bool highestTaken;
    bool whole; // the box counts pieces: no fraction
};

// The choice page: units quoted, the rep's multiplier on the list price, the freight in dollars.
inline constexpr EntryBounds QuantityBounds{1, true, 1000, true, true};
inline constexpr EntryBounds MultiplierBounds{0, false, 1, false, false};
inline constexpr EntryBounds FreightBounds{0, false, 100000, true, false};

// The 48-inch field-assembled extensions of an air-turnover unit. Ten of them lengthen the cabinet by
// 40 feet, beyond what any site adds to one unit; a larger count is a slip of the finger.
inline constexpr int MostFieldExtensions = 10;
inline constexpr EntryBounds FieldExtensionBounds{0, true, MostFieldExtensions, true, true};

// The number the text states, when the one rule reads it and it lies within the bounds; else nothing.
std::optional<double> BoundedEntry(std::string_view text, const EntryBounds& bounds);

} // namespace korvane
