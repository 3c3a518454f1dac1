/*
 * Reads the set voltage button as a text, and fits the motor, burner and inlet buttons to a supply
 * or a fuel. Two constant tables hold the rules: ApplyVoltageToMotors looks up a SupplyRow, while
 * ApplyFuelType looks up a FuelRow and hands its settings to applyBurners and applyInlet. A supply
 * or fuel without a row changes nothing. The buttons themselves hold the state, so a result also
 * depends on what was set before the call.
 */
#include "navigation/heating_rules.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace korvane {

namespace {

// The values index both SupplyRow::enabled and the button array in ApplyVoltageToMotors, so all
// three must keep the same order.
enum Motor { OdpStandard, TefcStandard, OdpPremium, TefcPremium };

struct SupplyRow {
    Supply supply;
    // Whether each motor type may be chosen, in the order of Motor.
    std::array<bool, 4> enabled;
    // The moves, tested in this order once the enabled states are set: a set motor type of the first
    // moves to the second.
    std::vector<std::pair<Motor, Motor>> moves;
};

// Each type a row disables has a move to a type that row enables; a changed row must keep this, or
// a disabled type could stay chosen.
const std::array<SupplyRow, 3> SupplyRows = {{
    {Supply::SinglePhase,
     {true, true, false, false},
     {{OdpPremium, OdpStandard}, {TefcPremium, TefcStandard}}},
    {Supply::ThreePhase,
     {false, false, true, true},
     {{OdpStandard, OdpPremium}, {TefcStandard, TefcPremium}}},
    {Supply::ThreePhase575,
     {false, false, false, true},
     {{OdpStandard, TefcPremium}, {TefcStandard, TefcPremium}, {OdpPremium, TefcPremium}}},
}};

// What a fuel does to the burner types and to the inlet gas entry.
enum class Burners { Turndown, FullModulating };
enum class Inlet { Open, Closed };
struct FuelRow {
    Fuel fuel;
    Burners burners;
    Inlet inlet;
};

constexpr std::array<FuelRow, 3> FuelRows = {{
    {Fuel::Gas, Burners::Turndown, Inlet::Open},
    {Fuel::Oil, Burners::FullModulating, Inlet::Closed},
    {Fuel::GasAndOil, Burners::FullModulating, Inlet::Open},
}};

void applyBurners(Burners burners, const FuelButtons& b) {
    const std::array<OptionButton*, 3> turndowns = {&b.burnFull31, &b.burnFull81, &b.burnFull101};
    if (burners == Burners::Turndown) {
        b.burnFullMod.setEnabled(false);
        for (OptionButton* t : turndowns)
            t->setEnabled(true);
        if (b.burnFullMod.Value()) b.burnOnOff.setValue(true);
        return;
    }
    b.burnFullMod.setEnabled(true);
    // A set turndown hands its choice on before it is disabled: with Fuel::Oil and burnFull81 set,
    // burnFullMod becomes set.
    for (OptionButton* t : turndowns) {
        if (t->Value()) b.burnFullMod.setValue(true);
        t->setEnabled(false);
    }
}

void applyInlet(Inlet inlet, const FuelButtons& b) {
    const std::initializer_list<OptionButton*> options = {&b.inletHighReg, &b.inletHighRegNo,
                                                          &b.inletHighRegOther, &b.inletPSI, &b.inletWC};
    if (inlet == Inlet::Closed) {
        b.inletGas.setText("");
        b.inletGas.setEnabled(false);
        for (OptionButton* o : options) {
            o->setValue(false);
            o->setEnabled(false);
        }
        return;
    }
    b.inletGas.setEnabled(true);
    for (OptionButton* o : options)
        o->setEnabled(true);
    // Coming from oil neither group has a choice left: the pressure is taken in P.S.I., without regulator.
    if (!b.inletWC.Value()) b.inletPSI.setValue(true);
    // The two regulator choices tested here are kept if set; otherwise the group falls back to
    // inletHighRegNo.
    if (!b.inletHighReg.Value() && !b.inletHighRegOther.Value()) b.inletHighRegNo.setValue(true);
}

} // namespace

std::string VoltageText(const VoltageButtons& b) {
    const std::pair<const OptionButton&, const char*> voltages[] = {
        {b.vol2081, "208/1/60"}, {b.vol2083, "208/3/60"}, {b.vol2301, "230/1/60"},
        {b.vol2303, "230/3/60"}, {b.vol4603, "460/3/60"}, {b.vol5753, "575/3/60"},
    };
    std::string voltage;
    // The loop does not stop at a match, so the last set button would win; with none set the text
    // stays empty.
    for (const auto& [button, text] : voltages)
        if (button.Value()) voltage = text;
    return voltage;
}

void ApplyVoltageToMotors(Supply supply, const MotorTypeButtons& motors) {
    const std::array<OptionButton*, 4> buttons = {&motors.odpStandard, &motors.tefcStandard,
                                                  &motors.odpPremium, &motors.tefcPremium};
    for (const SupplyRow& row : SupplyRows) {
        if (row.supply != supply) continue;
        for (std::size_t m = 0; m < buttons.size(); ++m)
            buttons[m]->setEnabled(row.enabled[m]);
        // For example, Supply::ThreePhase575 with odpStandard set moves the choice to tefcPremium,
        // the one type that row enables.
        for (const auto& [from, to] : row.moves)
            if (buttons[from]->Value()) buttons[to]->setValue(true);
    }
}

void ApplyFuelType(Fuel fuel, const FuelButtons& buttons) {
    for (const FuelRow& row : FuelRows) {
        if (row.fuel != fuel) continue;
        applyBurners(row.burners, buttons);
        applyInlet(row.inlet, buttons);
    }
}

} // namespace korvane
