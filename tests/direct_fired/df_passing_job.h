#pragma once
#include <string>

namespace korvane::testing {

// Enters a direct-fired job that passes every input check on the design state of the other screens: the
// CFM given, the temperature rise (50 degrees unless said), 7 inches W.C. of gas, and the heating output
// the engineering screen shows for that CFM and rise.
void EnterDirectFiredJob(const std::string& cfm, const std::string& rise = "50");

// The caption the engineering screen computes for a CFM and a rise: the output with thousands commas, or
// one blank when either is 0.
std::string EngineeringBtuhCaption(const std::string& cfm, const std::string& rise);

} // namespace korvane::testing
