#pragma once
#include <string_view>

namespace korvane {

// Sets AltitudeRatio for an altitude text in feet.
void CalcAltitudeRatio(std::string_view altitudeText);
// The air-density ratio of an altitude text in feet: 1 at sea level, 0.687 at 10,000 feet, on a straight
// line without limit (0 near 31,949 feet and negative above).
double AltitudeRatioAt(std::string_view altitudeText);

} // namespace korvane
