#pragma once
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

class TextBox;

// The range a number box keeps its value in. Every box is read by the one rule of ReadEntryNumber; a
// value outside the range, or a fraction where the box counts pieces, is refused like a text that is no
// number at all.
struct EntryBounds {
    double lowest;
    bool lowestTaken; // whether `lowest` itself is in the range
    double highest;
    bool highestTaken;
    bool whole; // the box counts pieces: no fraction
    // Typed key by key the box takes digits, a point unless it counts pieces, and commas between thousands
    // only where this says so.
    bool thousands = false;
    // The box holds a plain decimal only: digits with at most one point, no sign, exponent or comma.
    bool plain = false;
};

inline constexpr double Unbounded = std::numeric_limits<double>::infinity();

// The choice page: units quoted, the rep's multiplier on the list price, the freight in dollars.
inline constexpr EntryBounds QuantityBounds{1, true, 1000, true, true};
inline constexpr EntryBounds MultiplierBounds{0, false, 1, false, false, false, true};
inline constexpr EntryBounds FreightBounds{0, false, 100000, true, false, true};

// The 48-inch field-assembled extensions of an air-turnover unit. Ten of them lengthen the cabinet by
// 40 feet, beyond what any site adds to one unit; a larger count is a slip of the finger.
inline constexpr int MostFieldExtensions = 10;
inline constexpr EntryBounds FieldExtensionBounds{0, true, MostFieldExtensions, true, true};

// The auxiliary relays of a direct-fired unit: a count of the two digits its box takes.
inline constexpr EntryBounds AuxiliaryRelayBounds{0, true, 99, true, true};

// The engineering entries: any number (an altitude below sea level is one), and the figures no unit has
// below 0 (an air volume, a temperature rise, a pressure).
inline constexpr EntryBounds AnyNumber{-Unbounded, true, Unbounded, true, false};
inline constexpr EntryBounds NotNegative{0, true, Unbounded, true, false};

// Any plain decimal, whatever its size: the form of the multiplier, which its bounds then judge.
inline constexpr EntryBounds PlainDecimal{-Unbounded, true, Unbounded, true, false, false, true};

// The number the text states, when the one rule reads it and it lies within the bounds; else nothing.
std::optional<double> BoundedEntry(std::string_view text, const EntryBounds& bounds);

// Whether a text the rep is typing key by key can still become an entry of the box: digits only, with a
// point where the box takes fractions, commas after a digit of the whole part where it takes thousands
// separators and a leading minus sign where it takes numbers below 0 (a plain decimal takes none), and a
// number so far neither above the box's highest nor below its lowest. A 0 on its way to "0.5" or "05"
// fits, and so does a "-" on its way to "-50".
bool TypedEntryFits(std::string_view text, const EntryBounds& bounds);

// A text that reads as no figure yet ("", "-", "0", "0.") but may still become an entry of the box as the
// rep types on: emptied or judged now, it would turn the next keys into another number.
bool ZeroStillBeingTyped(std::string_view text, const EntryBounds& bounds);

// The rep types a key into a number box (keyAscii as its KeyPress gets it): a printable character that
// would leave a text the box cannot take (TypedEntryFits, where the caret puts it) is refused with the
// box's rule as a critical message, and the text stays as it was: a reset would turn the rep's next keys
// into another number ("1500.50" into 50, "-50" into 50). Backspace and the other control keys edit as
// usual; the box's change rule judges what they leave.
void RefuseUntakenKey(const TextBox& box, const EntryBounds& bounds, const std::string& rule, int& keyAscii);

// A quantity or count as the documents print it and the job file keeps it: the whole number its box
// states ("1D3" is "1000", "1 0" "10", "9.99999999999999999" "10"), when the one rule reads it within the
// bounds; else the text as it stands, which the box's checks refuse with a message.
std::string CountText(std::string_view text, const EntryBounds& bounds);

} // namespace korvane
