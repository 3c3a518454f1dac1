#pragma once
#include <optional>
#include <string>

namespace korvane {

// The job's arrangement and voltage as the indirect-fired documents and the choice page's job summary print
// them, read from the screens. They only read controls.

// The unit's arrangement code as the arrangement screen of an indirect-fired job states it: "HBL", "HHL",
// "HTL", "VB", "VBL", "VBR", "VT", "VTL" or "VTR", the first set in that order (only one can be). With
// "Opposite Hand Controls" ticked a horizontal unit ends in R ("HHR"); an upright unit's code never changes.
// None when no arrangement is chosen.
std::optional<std::string> GetIDArrangement();

// The voltage text of the engineering screen: "208/1/60", "208/3/60", "230/1/60", "230/3/60", "460/3/60"
// or "575/3/60", with no leading blank; empty when no voltage button is set, and a document then prints
// nothing in its place.
std::string GetIDVoltage();

} // namespace korvane
