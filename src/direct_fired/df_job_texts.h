#pragma once
#include <optional>
#include <string>

namespace korvane {

// The job's arrangement, voltage, motor type and BMS supply as the direct-fired documents print them, read
// from the screens.

// The arrangement code of the direct-fired arrangement screen ("HBL", "HHL", "HTL", "VT", "VTL" or
// "VTR"), the first set in that order; empty when none is set.
std::string GetDFArrangement();

// The voltage text of the direct-fired engineering screen ("208/1/60", "208/3/60", "230/1/60",
// "230/3/60", "460/3/60" or "575/3/60"); with two set, the last in that order wins; empty when none is set.
std::string GetDFVoltage();

// The text of the direct-fired arrangement code on the documents ("HHL" is "Hor/Hor Disch", "VTR"
// "Upr/Side Disch"); none for any other code.
std::optional<std::string> DFOrientationText(const std::string& arrangement);

// The motor enclosure code of the engineering screen's motor type ("ODP-STD", "ODP-HIGH", "TEFC-STD" or
// "TEFC-HIGH"), the first set in that order; none when none is set.
std::optional<std::string> GetDFMotorTypeCode();

// The supply and signal of the BMS-Ready package chosen on the controls screen, as every document prints
// them beside the package: its voltage ("120V; ", "24V AC; " or "24V DC; ", the first set) directly followed
// by its signal ("0-10V Signal" or "4-20mA Signal"), as "24V DC; 4-20mA Signal". The package with
// BMS-controlled dampers has buttons of its own. None when neither package is chosen.
std::optional<std::string> GetDFBmsSupplyText();

} // namespace korvane
