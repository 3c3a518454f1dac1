#pragma once
#include <string>

namespace korvane {

// The job's voltage from the air-turnover screen, as its documents print it: "208/1/60", "208/3/60",
// "230/1/60", "230/3/60", "460/3/60" or "575/3/60"; with two set, the last in that order wins; empty when
// none is set (the "Other:" voltage plays no part).
std::string GetATVoltage();

} // namespace korvane
