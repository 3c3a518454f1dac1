// The burner, gas train, oil train and regulator of an indirect-fired candidate, from the tables the line
// shares with the air-turnover line, with the indirect-fired part numbers.
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_choice_fields.h"
#include "indirect_fired/id_pricing_row.h"
#include "platform/runtime.h"
#include "state/burner_pricing.h"
#include "state/job_state.h"

#include <array>
#include <utility>

namespace korvane {

namespace {

constexpr BurnerFields Fields = {IDField::BurnerPrice,   IDField::BurnerPart,    IDField::TrainPrice,
                                 IDField::TrainPart,     IDField::GasTrainSize,  IDField::RegulatorPrice,
                                 IDField::RegulatorPart, IDField::OilTrainPrice, IDField::OilTrainPart};

// The first set button of the list gives its value.
template <class Value, std::size_t N>
std::optional<Value> firstSet(const std::array<std::pair<OptionButton*, Value>, N>& buttons) {
    for (const auto& [button, value] : buttons)
        if (button->Value()) return value;
    return std::nullopt;
}

BurnerJob burnerJob() {
    auto& e = form<frmIDEngineering>();
    const std::array<std::pair<OptionButton*, FuelKind>, 5> fuels = {
        {{&e.optGasNat, FuelKind::NaturalGas},
         {&e.optGasLP, FuelKind::LPGas},
         {&e.optGasOil, FuelKind::Oil},
         {&e.optGasNatOil, FuelKind::NaturalGasOil},
         {&e.optGasLPOil, FuelKind::LPGasOil}}};
    const std::array<std::pair<OptionButton*, BurnerKind>, 6> burners = {
        {{&e.optBurnOnOff, BurnerKind::OnOff},
         {&e.optBurnHighLow, BurnerKind::HighLowOff},
         {&e.optBurnFull31, BurnerKind::FullModulating31},
         {&e.optBurnFull81, BurnerKind::FullModulating81},
         {&e.optBurnFull101, BurnerKind::FullModulating101},
         {&e.optBurnFullMod, BurnerKind::FullModulating}}};
    return {.fuel = firstSet(fuels),
            .burner = firstSet(burners),
            .fmApproval = e.optGasTrainFM.Value(),
            .volts575 = e.optVol5753.Value(),
            .highPressureRegulator = e.optInletHighReg.Value(),
            .inputMbh = InputMbh,
            .oilGph = static_cast<double>(OilGph)};
}

} // namespace

void PriceIDBurner(const IDPricingRow& row) { PriceBurnerAndTrains(row, burnerJob(), Fields, "IDPARTNO"); }

} // namespace korvane
