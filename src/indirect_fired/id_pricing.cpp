#include "indirect_fired/id_pricing.h"

#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_choice_fields.h"
#include "indirect_fired/id_price_tables.h"
#include "indirect_fired/id_pricing_row.h"
#include "navigation/supply_voltage.h"
#include "platform/runtime.h"
#include "state/choice_table.h"

namespace korvane {

namespace {

frmIDEngineering& engineering() { return form<frmIDEngineering>(); }

// A unit that blows horizontally, of either hand.
bool horizontalUnit() {
    auto& arrangement = form<frmIDConfiguration>();
    return arrangement.optUnitHHL.Value() || arrangement.OptUnitHBL.Value() || arrangement.OptUnitHTL.Value();
}

// The candidate's model designation; "" when field 1 holds none.
std::string modelOf(int row) {
    const Variant& value = ChoiceTable(row, IDField::Model);
    return value.isText() || value.isNumber() ? value.toText() : "";
}

void priceBaseUnit(const IDPricingRow& row) {
    PriceRecord base(row.book, IDModelLookup("IDBaseUnit", row.model));
    row.field(IDField::HeatExchangerPrice) = base.price("HeatExchanger");
    row.field(IDField::BlowerPrice) = base.price("Blower");
    row.field(IDField::BaseUnitPart) = base.text(horizontalUnit() ? "PartHorizontal" : "PartVertical");
}

// The motor of the voltage and motor type set, and its adjustable drives from the same rows. Drives that
// come with the motor cost nothing: the list price holds no charge that the grid and the documents show
// as "Std".
void priceMotorAndDrives(const IDPricingRow& row) {
    PriceRecord motors(row.book, IDMotorLookup("IDMotors", row.motorHP));
    PriceRecord parts(row.book, IDMotorLookup("IDMotorParts", row.motorHP));
    const char* column = IDMotorColumn();
    row.field(IDField::MotorPrice) = motors.price(column);
    row.field(IDField::MotorPart) = parts.text(column);
    if (engineering().optAdjDrYes.Value() && !IDDrivesStandard(row.motorHPNumber().value_or(0))) {
        row.field(IDField::DrivesPrice) = motors.price("Adj Drives");
        row.field(IDField::DrivesPart) = parts.text("Adj Drives");
    }
}

// A disconnect for a motor of 20 HP or more is shipped loose: the screen shows it, and the rows priced after
// this one take the shipped-loose disconnect too.
void priceDisconnect(const IDPricingRow& row) {
    auto& e = engineering();
    if (e.optDisconnectNo.Value()) return;
    PriceRecord disconnect(row.book, IDDisconnectLookup(row.voltageCode, row.motorHP));
    if (row.motorHPNumber().value_or(0) >= 20) e.optDisconnectSL.setValue(true);
    if (e.optDisconnectMount.Value()) {
        row.field(IDField::DisconnectPrice) = disconnect.price("FusedPriceMounted");
        row.field(IDField::DisconnectPart) = disconnect.text("PartMounted");
    } else {
        row.field(IDField::DisconnectPrice) = disconnect.price("FusedPriceSL");
        row.field(IDField::DisconnectPart) = disconnect.text("PartSL");
    }
}

} // namespace

std::string IDVoltageCode() {
    const auto voltage = SetSupplyVoltageOf(engineering());
    return voltage ? voltage->code : "";
}

// With no voltage set the three-phase motor is priced.
const char* IDMotorColumn() {
    const auto voltage = SetSupplyVoltageOf(engineering());
    return MotorPriceColumnOf(engineering(), voltage ? voltage->supply : Supply::ThreePhase);
}

void PriceIDUnits() {
    PriceBook book;
    for (int row = 1; row <= 10; ++row)
        for (int f = 8; f <= ChoiceField::ListTotal; ++f)
            ChoiceTable(row, f) = 0;

    const std::string voltageCode = IDVoltageCode();
    for (int row = 1; row <= 10; ++row) {
        if (!ChoiceTable.isGood(row)) continue;
        IDPricingRow priced{
            {.book = book, .row = row, .model = modelOf(row), .motorHP = ChoiceTable(row, IDField::MotorHP)},
            voltageCode};
        priceBaseUnit(priced);
        priceMotorAndDrives(priced);
        priceDisconnect(priced);
        PriceIDControlOptions(priced);
        PriceIDBurner(priced);
        PriceIDHousingOptions(priced);
        PriceIDAirflowOptions(priced);
        WeighIDUnit(priced);
    }
    book.reportMissing();
}

} // namespace korvane
