#pragma once
#include <string>

namespace korvane {

// The short texts of the job that every indirect-fired document prints, beside the arrangement code
// (GetIDArrangement, id_arrangement.h). Each is empty when its screen has no button set, and a document then
// prints nothing in its place.

// The job's voltage from the engineering screen: "208/1/60", "208/3/60", "230/1/60", "230/3/60",
// "460/3/60" or "575/3/60", with no leading blank.
std::string GetIDVoltage();

} // namespace korvane
