#pragma once
#include <optional>
#include <string>

namespace korvane {

// The unit's arrangement code as the arrangement screen of an indirect-fired job states it: "HBL", "HHL",
// "HTL", "VB", "VBL", "VBR", "VT", "VTL" or "VTR", the first set in that order (only one can be). With
// "Opposite Hand Controls" ticked a horizontal unit ends in R ("HHR"); an upright unit's code never changes.
// None when no arrangement is chosen. The choice page's job summary and the documents all read it here.
std::optional<std::string> GetIDArrangement();

} // namespace korvane
