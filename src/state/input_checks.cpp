/*
 * Turns what is wrong with a rep's entries into messages and a 0 or 1 result. CheckNumberBoxes
 * asks numberBoxFault for each box's message and passes new ones to ReportInputCheck, whose return
 * value tells the caller whether an error was among them.
 */
#include "state/input_checks.h"

#include "platform/control.h"
#include "platform/services.h"
#include "platform/values.h"

#include <algorithm>
#include <optional>

namespace korvane {

int ReportInputCheck(CheckKind kind, const std::string& message) {
    MsgBox(message, vbCritical, "Korvane Message");
    // Both kinds show the same critical box; only this value sets them apart, so a warning leaves
    // a result combined with |= unchanged.
    return kind == CheckKind::Error ? 1 : 0;
}

namespace {

// A bound as the messages write it: "10", "-1,000,000".
std::string boundText(double bound) { return FormatNumber(bound, "#,##0"); }

// What is wrong with one box's text, as the message that says so; empty when nothing is.
std::string numberBoxFault(const NumberBox& entry) {
    const std::string& text = entry.box.Text();
    // Nothing entered: blanks alone are how a screen blanks a box it no longer reads.
    if (text.find_first_not_of(" \t") == std::string::npos) return {};
    const std::string name = entry.name;
    const std::string reenter = "  Please re-enter your " + name + " before making a selection.";
    const EntryBounds& bounds = entry.bounds;
    // Stands before the thousands test so that "1,000" in a pressure box is refused too, although
    // its comma is well placed.
    if (entry.pressure && text.find(',') != std::string::npos)
        return "Your " + name + " must be entered with a decimal point, not a comma." + reenter;
    if (!CommasSeparateThousands(text))
        return "Your " + name + " holds a comma that does not separate thousands." + reenter;
    if (BoundedEntry(text, bounds)) return {};
    // BoundedEntry gives nothing both for an unreadable text and for a number out of range;
    // reading the text again without bounds tells the two apart.
    const std::optional<double> value = ReadEntryNumber(text);
    if (bounds.whole)
        return "Your " + name + " must be a whole number from " + boundText(bounds.lowest) + " to " +
               boundText(bounds.highest) + "." + reenter;
    if (!value) return "Your " + name + " is not a number." + reenter;
    if (*value >= bounds.highest)
        return "Your " + name + " cannot be above " + boundText(bounds.highest) + "." + reenter;
    if (bounds.lowest == 0) return "Your " + name + " cannot be negative." + reenter;
    return "Your " + name + " cannot be below " + boundText(bounds.lowest) + "." + reenter;
}

} // namespace

int CheckNumberBoxes(const std::vector<NumberBox>& boxes) {
    std::vector<std::string> shown;
    int result = 0;
    for (const NumberBox& entry : boxes) {
        const std::string message = numberBoxFault(entry);
        // Skipping a repeated message loses no error: its first showing has already set the result
        // to 1.
        if (message.empty() || std::find(shown.begin(), shown.end(), message) != shown.end()) continue;
        shown.push_back(message);
        result |= ReportInputCheck(CheckKind::Error, message);
    }
    return result;
}

} // namespace korvane
