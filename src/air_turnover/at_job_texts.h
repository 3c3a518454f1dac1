#pragma once
#include <string>

namespace korvane {

// The job's voltage as the air-turnover documents print it, read from the screen.

// The voltage text of the air-turnover screen: "208/1/60", "208/3/60", "230/1/60", "230/3/60", "460/3/60"
// or "575/3/60"; with two set, the last in that order wins; empty when none is set (the "Other:" voltage
// plays no part).
std::string GetATVoltage();

} // namespace korvane
