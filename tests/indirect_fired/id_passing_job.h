#pragma once
#include <string>

namespace korvane::testing {

// Enters an indirect-fired job that passes every input check on the design state of the other screens:
// the CFM given, the temperature rise (50 degrees unless said), the horizontal arrangement HHL and
// 14 inches W.C. of gas.
void EnterIndirectFiredJob(const std::string& cfm, const std::string& rise = "50");

} // namespace korvane::testing
