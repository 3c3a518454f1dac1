#pragma once
#include "state/entry_bounds.h"

#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {

class TextBox;

// The input checks of a product line as one table of rows: each row's condition over what the checks read
// (In: the line's screens and the values derived from them), whether it is an error or only informs, and
// its message, written out or put together from what the rep entered.

enum class CheckKind { Error, Warning };

template <class In> struct CheckMessage {
    CheckMessage(const char* text) : compose([text](const In&) { return std::string(text); }) {}
    template <std::invocable<const In&> F> CheckMessage(F f) : compose(std::move(f)) {}
    std::function<std::string(const In&)> compose;
};

template <class In> struct InputCheck {
    int number;
    bool (*fires)(const In&);
    CheckKind kind;
    CheckMessage<In> message;
};

// Shows one check's message as a critical "Korvane Message" box: 1 for an error, 0 for a warning.
int ReportInputCheck(CheckKind kind, const std::string& message);

// A number box of a line's screens or of the supplemental items as its input checks name it ("CFM",
// "Temperature Rise"), with the range its number lies in. A pressure box takes no comma at all: "0,75" is
// a decimal comma, never a thousands separator.
struct NumberBox {
    const char* name;
    const TextBox& box;
    EntryBounds bounds = AnyNumber;
    bool pressure = false;
};

// The first checks of every line, one row per box: each box whose text the one rule of the number boxes
// cannot read as the rep meant it (a comma that separates no thousands, any comma in a pressure, a text
// that is not wholly a number, a number outside the box's range) is refused with a message naming the
// box; an empty box is left to the checks that need it. A message is shown once however many boxes of one
// name (the twenty items' "Add'l ISP") earn it. 1 when one was refused, so that no later check, selection
// or price works on a number read up to a stray character; else 0.
int CheckNumberBoxes(const std::vector<NumberBox>& boxes);

// Every check in order, one message per check that fires: 1 when an error fired, else 0.
template <class In> int RunInputChecks(const std::vector<InputCheck<In>>& checks, const In& in) {
    int result = 0;
    for (const InputCheck<In>& check : checks)
        if (check.fires(in)) result |= ReportInputCheck(check.kind, check.message.compose(in));
    return result;
}

// A chain of checks of which only the first that fires reports: 1 when it is an error, else 0.
template <class In> int RunFirstInputCheck(const std::vector<InputCheck<In>>& chain, const In& in) {
    for (const InputCheck<In>& check : chain)
        if (check.fires(in)) return ReportInputCheck(check.kind, check.message.compose(in));
    return 0;
}

} // namespace korvane
