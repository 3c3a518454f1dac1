#pragma once
#include "platform/control.h"

#include <array>
#include <string>
#include <utility>

namespace korvane {

// The rules of the engineering screens that offer a supply voltage, a fuel and a burner type: each screen
// hands over its own buttons, and every line follows the same tables.

// The supply a voltage button stands for: single-phase, three-phase, or 575 V three-phase, which takes the
// premium TEFC motor only.
enum class Supply { SinglePhase, ThreePhase, ThreePhase575 };

// The six voltage buttons of a screen.
struct VoltageButtons {
    const OptionButton& vol2081;
    const OptionButton& vol2083;
    const OptionButton& vol2301;
    const OptionButton& vol2303;
    const OptionButton& vol4603;
    const OptionButton& vol5753;
};

// The voltage text of the set button, as the documents print it ("208/1/60", "208/3/60", "230/1/60",
// "230/3/60", "460/3/60" or "575/3/60"); with two set, the last in that order wins; empty when none is set.
std::string VoltageText(const VoltageButtons& buttons);

// The voltage text of a screen that names its six voltage buttons as the lines' engineering screens do.
template <class Screen> std::string ScreenVoltageText(const Screen& s) {
    return VoltageText({s.optVol2081, s.optVol2083, s.optVol2301, s.optVol2303, s.optVol4603, s.optVol5753});
}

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

// The buttons of an engineering screen that names them as the lines' screens do.
template <class Screen> MotorTypeButtons MotorTypesOf(Screen& s) {
    return {s.optMtrODPStd, s.optMtrTEFCStd, s.optMtrODPHigh, s.optMtrTEFCHigh};
}
template <class Screen> FuelButtons FuelButtonsOf(Screen& s) {
    return {s.optBurnOnOff,         s.optBurnFullMod, s.optBurnFull31,   s.optBurnFull81,
            s.optBurnFull101,       s.txtInletGas,    s.optInletHighReg, s.optInletHighRegNo,
            s.optInletHighRegOther, s.optInletPSI,    s.optInletWC};
}
// Each voltage button of a screen with six voltages and a 575 V supply for the premium TEFC motor only, with
// the supply it stands for; each fuel button of a screen with five fuels, with its kind of fuel.
template <class Screen> std::array<std::pair<OptionButton*, Supply>, 6> VoltageSuppliesOf(Screen& s) {
    return {{{&s.optVol2081, Supply::SinglePhase},
             {&s.optVol2301, Supply::SinglePhase},
             {&s.optVol2083, Supply::ThreePhase},
             {&s.optVol2303, Supply::ThreePhase},
             {&s.optVol4603, Supply::ThreePhase},
             {&s.optVol5753, Supply::ThreePhase575}}};
}
template <class Screen> std::array<std::pair<OptionButton*, Fuel>, 5> FuelKindsOf(Screen& s) {
    return {{{&s.optGasLP, Fuel::Gas},
             {&s.optGasNat, Fuel::Gas},
             {&s.optGasOil, Fuel::Oil},
             {&s.optGasLPOil, Fuel::GasAndOil},
             {&s.optGasNatOil, Fuel::GasAndOil}}};
}

} // namespace korvane
