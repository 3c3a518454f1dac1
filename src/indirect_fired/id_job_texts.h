#pragma once
#include <string>

namespace korvane {

// The short texts of the job that every indirect-fired document prints. Each is empty when its screen has
// no button set, and a document then prints nothing in its place.

// The unit's arrangement code from the arrangement screen, the first set of "HBL", "HHL", "HTL", "VB",
// "VBL", "VBR", "VT", "VTL" and "VTR"; the opposite-hand box turns the final L of the three horizontal
// codes into R ("HBR", "HHR", "HTR").
std::string GetIDArrangement();

// The job's voltage from the engineering screen: "208/1/60", "208/3/60", "230/1/60", "230/3/60",
// "460/3/60" or "575/3/60", with no leading blank.
std::string GetIDVoltage();

} // namespace korvane
