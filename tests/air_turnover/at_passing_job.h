#pragma once
#include <string>

namespace korvane::testing {

// Enters an air-turnover job that passes every input check on the design state of the rest of the screen:
// the CFM given, the temperature rise (50 degrees unless said) and 7 inches W.C. of natural gas. At 5,000
// CFM and 50 degrees one model remains, TAR-136 "45-2.0".
void EnterAirTurnoverJob(const std::string& cfm, const std::string& rise = "50");

} // namespace korvane::testing
