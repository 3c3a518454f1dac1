#pragma once
#include "platform/control.h"
#include "state/burner_pricing.h"
#include "state/job_state.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace korvane {

// The value of the first set button of a list, tested in the list's order; none while none is set.
template <class Value, std::size_t N>
std::optional<Value> FirstSetValue(const std::array<std::pair<const OptionButton*, Value>, N>& buttons) {
    for (const auto& [button, value] : buttons)
        if (button->Value()) return value;
    return std::nullopt;
}

// What the burner step of a row reads of an engineering screen with the five fuels, the six burner types,
// the two gas-train approvals and the high-pressure regulator, named as the lines' screens name them; the
// burner input and the oil firing rate come from the input checks.
template <class Screen> BurnerJob BurnerJobOf(const Screen& s) {
    const std::array<std::pair<const OptionButton*, FuelKind>, 5> fuels = {
        {{&s.optGasNat, FuelKind::NaturalGas},
         {&s.optGasLP, FuelKind::LPGas},
         {&s.optGasOil, FuelKind::Oil},
         {&s.optGasNatOil, FuelKind::NaturalGasOil},
         {&s.optGasLPOil, FuelKind::LPGasOil}}};
    const std::array<std::pair<const OptionButton*, BurnerKind>, 6> burners = {
        {{&s.optBurnOnOff, BurnerKind::OnOff},
         {&s.optBurnHighLow, BurnerKind::HighLowOff},
         {&s.optBurnFull31, BurnerKind::FullModulating31},
         {&s.optBurnFull81, BurnerKind::FullModulating81},
         {&s.optBurnFull101, BurnerKind::FullModulating101},
         {&s.optBurnFullMod, BurnerKind::FullModulating}}};
    return {.fuel = FirstSetValue(fuels),
            .burner = FirstSetValue(burners),
            .fmApproval = s.optGasTrainFM.Value(),
            .volts575 = s.optVol5753.Value(),
            .highPressureRegulator = s.optInletHighReg.Value(),
            .inputMbh = InputMbh,
            .oilGph = static_cast<double>(OilGph)};
}

} // namespace korvane
