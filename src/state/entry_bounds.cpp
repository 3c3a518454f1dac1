/*
 * Judges number box texts against an EntryBounds range at two stages. BoundedEntry treats the text
 * as finished and yields its number only when it is in range; TypedEntryFits treats it as half
 * typed and asks whether more keys could still lead there. RefuseUntakenKey applies the second
 * test to a key press, and CountText builds on the first.
 */
#include "state/entry_bounds.h"

#include "platform/control.h"
#include "platform/services.h"
#include "platform/values.h"

#include <algorithm>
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
    // An end of the range passes only when its taken flag is set: under MultiplierBounds 0.5 is
    // returned, while 0 and 1 give nothing.
    if (v < bounds.lowest || (v == bounds.lowest && !bounds.lowestTaken)) return std::nullopt;
    if (v > bounds.highest || (v == bounds.highest && !bounds.highestTaken)) return std::nullopt;
    if (bounds.whole && std::trunc(v) != v) return std::nullopt;
    return v;
}

bool TypedEntryFits(std::string_view text, const EntryBounds& bounds) {
    const bool signedBox = bounds.lowest < 0 && !bounds.plain;
    bool point = false;
    char previous = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (bounds.whole || point) return false;
            point = true;
        } else if (c == ',') {
            // Group lengths are not judged yet, since "1,5" may still become "1,500"; a second
            // comma in a row fails because the character before it is no digit.
            if (!bounds.thousands || point || !isDigit(previous)) return false;
        } else if (c == '-') {
            if (!signedBox || i > 0) return false;
        } else if (!isDigit(c)) {
            return false;
        }
        previous = c;
    }
    // Each digit still to come takes the number further from 0, whichever its sign.
    const double value = Val(RemoveCommas(text));
    if (value > bounds.highest || (value == bounds.highest && !bounds.highestTaken)) return false;
    // The lowest bound holds back negative numbers only: "0" fits QuantityBounds, whose range
    // starts at 1, because "05" may follow.
    return value >= 0 || value > bounds.lowest || (value == bounds.lowest && bounds.lowestTaken);
}

bool ZeroStillBeingTyped(std::string_view text, const EntryBounds& bounds) {
    return EntryValue(text) == 0 && TypedEntryFits(text, bounds);
}

void RefuseUntakenKey(const TextBox& box, const EntryBounds& bounds, const std::string& rule, int& keyAscii) {
    if (keyAscii < ' ' && keyAscii != '\t') return;
    std::string typed = box.Text();
    // A start beyond the text's end would make replace throw, so it is cut back to the end.
    const auto start = std::min<std::size_t>(static_cast<std::size_t>(box.SelStart()), typed.size());
    // Builds the text the key would leave, the selection replaced: "150" with its 5 selected and a
    // 9 typed is judged as "190".
    typed.replace(start, static_cast<std::size_t>(box.SelLength()), 1, static_cast<char>(keyAscii));
    if (TypedEntryFits(typed, bounds)) return;
    keyAscii = 0;
    MsgBox(rule, vbCritical, "Korvane Message");
}

std::string CountText(std::string_view text, const EntryBounds& bounds) {
    const std::optional<double> count = BoundedEntry(text, bounds);
    if (!count || !bounds.whole) return std::string(text);
    return FormatNumber(*count, "0");
}

} // namespace korvane
