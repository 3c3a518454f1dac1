// The burner, gas train, oil train and regulator of an indirect-fired candidate, from the tables the line
// shares with the air-turnover line, with the indirect-fired part numbers.
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_pricing_row.h"
#include "navigation/burner_job.h"
#include "platform/runtime.h"
#include "state/burner_pricing.h"

namespace korvane {

namespace {

constexpr BurnerFields Fields = {IDField::BurnerPrice,   IDField::BurnerPart,    IDField::TrainPrice,
                                 IDField::TrainPart,     IDField::GasTrainSize,  IDField::RegulatorPrice,
                                 IDField::RegulatorPart, IDField::OilTrainPrice, IDField::OilTrainPart};

} // namespace

void PriceIDBurner(const IDPricingRow& row) {
    PriceBurnerAndTrains(row, BurnerJobOf(form<frmIDEngineering>()), Fields, "IDPARTNO");
}

} // namespace korvane
