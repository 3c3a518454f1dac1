#pragma once
#include "navigation/heating_rules.h"

#include <optional>

namespace korvane {

// The supply voltage set on an engineering screen with the six voltages: the code the motor and disconnect
// tables name it by, and the supply it stands for.
struct SupplyVoltage {
    const char* code; // "2081", "2083", "2301", "2303", "4603" or "5753"
    Supply supply;
};

// The voltage set on the screen; none while none is set.
template <class Screen> std::optional<SupplyVoltage> SetSupplyVoltageOf(Screen& s) {
    // The codes of the buttons in the order VoltageSuppliesOf lists them.
    static constexpr const char* Codes[] = {"2081", "2301", "2083", "2303", "4603", "5753"};
    const auto voltages = VoltageSuppliesOf(s);
    for (std::size_t i = 0; i < voltages.size(); ++i)
        if (voltages[i].first->Value()) return SupplyVoltage{Codes[i], voltages[i].second};
    return std::nullopt;
}

// The motor price column of the motor and disconnect tables for a supply: single-phase motors come in
// standard efficiency, ODP or TEFC; three-phase ones in premium efficiency; a 575-volt motor is always the
// premium TEFC one.
const char* MotorPriceColumn(Supply supply, bool odpStandard, bool odpPremium);
template <class Screen> const char* MotorPriceColumnOf(const Screen& s, Supply supply) {
    return MotorPriceColumn(supply, s.optMtrODPStd.Value(), s.optMtrODPHigh.Value());
}

} // namespace korvane
