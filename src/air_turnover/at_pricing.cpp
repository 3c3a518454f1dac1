/*
 * Prices the candidate rows one at a time, writing each price and part number into the row's own
 * fields. The voltage is read once for the whole run; model, heat type, motor count and motor HP
 * travel from step to step in an ATPricingRow. The base unit step may change the motor HP, so it
 * has to run before the steps that look motors up by it.
 */
#include "air_turnover/at_pricing.h"

#include "air_turnover/at_fields.h"
#include "air_turnover/at_models.h"
#include "air_turnover/at_price_tables.h"
#include "air_turnover/at_pricing_row.h"
#include "air_turnover/frm_at.h"
#include "navigation/supply_voltage.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/pricing_run.h"

namespace korvane {

namespace {

frmAT& screen() { return form<frmAT>(); }

// The base unit; with a filter section the unit takes the larger motor its fans need against the filters,
// and every later step of the row prices that motor.
void priceBaseUnit(ATPricingRow& row) {
    PriceRecord base(row.book, ATVariantLookup("ATBaseUnit", row.model, row.heatType));
    row.field(ATField::BaseUnitPrice) = base.price("PRICE");
    row.field(ATField::BaseUnitPart) = base.text("Part");
    // Without a filter section the row keeps the motor that the selection entered.
    if (screen().optFilterNo.Value()) return;
    // A base unit record with no LargerHP leaves both the field and the shared key unchanged.
    if (const auto larger = base.stored("LargerHP")) {
        row.field(ATField::MotorHP) = *larger;
        // The key is read back from the field, so the lookups that follow use the same HP the row
        // now shows.
        row.motorHP = row.field(ATField::MotorHP);
    }
}

// The blower motors of the voltage and motor type set; no voltage set, no motor.
void priceMotor(const ATPricingRow& row) {
    if (!row.supply) return;
    // ATMotors and ATMotorParts share their column names, so this one name picks both the price
    // and the part number.
    const char* column = MotorPriceColumnOf(screen(), *row.supply);
    PriceRecord motors(row.book, ATMotorLookup(row.motorHP, row.motorCount));
    PriceRecord parts(row.book, ATMotorPartsLookup(row.model, row.motorHP));
    row.field(ATField::MotorPrice) = motors.price(column);
    row.field(ATField::MotorPart) = parts.text(column);
}

// The fused disconnect for the unit's motors, mounted or shipped loose.
void priceDisconnect(const ATPricingRow& row) {
    auto& s = screen();
    if (s.optDisconnectNo.Value()) return;
    struct Columns {
        const char* price;
        const char* part;
    };
    // With "No" already ruled out, whatever is not mounted is priced as shipped loose.
    const bool mounted = s.optDisconnectMount.Value();
    const Columns columns = row.motorCount == 1
                                ? (mounted ? Columns{"1MtrFusedPriceMounted", "Part1MtrFusedMounted"}
                                           : Columns{"1MtrFusedPriceSL", "Part1MtrFusedSL"})
                                : (mounted ? Columns{"2MtrFusedPriceMounted", "Part2MtrFusedMounted"}
                                           : Columns{"2MtrFusedPriceSL", "Part2MtrFusedSL"});
    PriceRecord disconnect(row.book, ATDisconnectLookup(row.voltageCode, row.motorHP));
    row.field(ATField::DisconnectPrice) = disconnect.price(columns.price);
    row.field(ATField::DisconnectPart) = disconnect.text(columns.part);
}

} // namespace

void PriceATUnits() {
    const std::optional<SupplyVoltage> voltage = SetSupplyVoltageOf(screen());
    PriceCandidates({ATField::FirstCleared, ATField::LastCleared}, [&](const PricingRow& row) {
        // The values follow the member order of ATPricingRow: the base row, heat type, motor
        // count, voltage code, supply. Without a voltage the code is "" and the supply is empty,
        // which priceMotor tests.
        ATPricingRow priced{row, ChoiceTable(row.row, ATField::HeatType), ATMotorCount(row.model),
                            voltage ? voltage->code : "",
                            voltage ? std::optional<Supply>(voltage->supply) : std::nullopt};
        priceBaseUnit(priced);
        priceMotor(priced);
        priceDisconnect(priced);
        PriceATControlOptions(priced);
        PriceATBurner(priced);
        PriceATHousingOptions(priced);
        PriceATFilterSection(priced);
        WeighATUnit(priced);
    });
}

} // namespace korvane
