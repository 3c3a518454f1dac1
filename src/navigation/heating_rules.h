#pragma once
#include "platform/control.h"

namespace korvane {

// The rules of the engineering screens that offer a supply voltage, a fuel and a burner type: each screen
// hands over its own buttons, and every line follows the same tables.

// The supply a voltage button stands for: single-phase, three-phase, or 575 V three-phase, which takes the
// premium TEFC motor only.
enum class Supply { SinglePhase, ThreePhase, ThreePhase575 };

// The motor-type buttons of a screen.
struct MotorTypeButtons {
    OptionButton& odpStandard;
    OptionButton& tefcStandard;
    OptionButton& odpPremium;
    OptionButton& tefcPremium;
};

// The supply decides which motor types may be chosen; a set motor type the supply rules out moves to the
// type the supply allows. A disabled type that is set stays set until a move sets another.
void ApplyVoltageToMotors(Supply supply, const MotorTypeButtons& motors);

// The kind of fuel a fuel button stands for: gas alone, oil alone, or a combination burner of both.
enum class Fuel { Gas, Oil, GasAndOil };

// The burner-type and inlet-gas controls of a screen. On/Off and High/Low/Off are never touched, so they
// survive every change of fuel.
struct FuelButtons {
    OptionButton& burnOnOff;
    OptionButton& burnFullMod;
    OptionButton& burnFull31;
    OptionButton& burnFull81;
    OptionButton& burnFull101;
    TextBox& inletGas;
    OptionButton& inletHighReg;
    OptionButton& inletHighRegNo;
    OptionButton& inletHighRegOther;
    OptionButton& inletPSI;
    OptionButton& inletWC;
};

// Gas burners modulate with a turndown, oil and combination burners fully; a burner type the fuel rules out
// moves to the nearest one it allows. Oil empties and closes the inlet gas entry; every other fuel opens it,
// with P.S.I. and no regulator where nothing was chosen.
void ApplyFuelType(Fuel fuel, const FuelButtons& buttons);

} // namespace korvane
