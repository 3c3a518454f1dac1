#pragma once
#include <string>

namespace korvane {

// The job's voltage as the indirect-fired documents print it, from the engineering screen: "208/1/60",
// "208/3/60", "230/1/60", "230/3/60", "460/3/60" or "575/3/60", with no leading blank; empty when no
// voltage button is set, and a document then prints nothing in its place. The arrangement code beside it is
// GetIDArrangement (id_arrangement.h).
std::string GetIDVoltage();

} // namespace korvane
