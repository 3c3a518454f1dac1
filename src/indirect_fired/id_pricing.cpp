#include "indirect_fired/id_pricing.h"

#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_price_tables.h"
#include "indirect_fired/id_pricing_row.h"
#include "navigation/supply_voltage.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/pricing_run.h"

namespace korvane {

namespace {

frmIDEngineering& engineering() { return form<frmIDEngineering>(); }

// A unit that blows horizontally, of either hand.
bool horizontalUnit() {
    auto& arrangement = form<frmIDConfiguration>();
    return arrangement.optUnitHHL.Value() || arrangement.OptUnitHBL.Value() || arrangement.OptUnitHTL.Value();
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

// A disconnect for a motor of 20 HP or more is shipped loose: pricing such a row sets the engineering
// screen's shipped-loose button, so the screen shows it, and the rows priced after this one take the
// shipped-loose disconnect too.
void setDisconnectShippedLooseForLargeMotor(const IDPricingRow& row) {
    auto& e = engineering();
    if (!e.optDisconnectNo.Value() && row.motorHPNumber().value_or(0) >= 20) e.optDisconnectSL.setValue(true);
}

// The disconnect as the screen now has it, mounted or shipped loose.
void priceDisconnect(const IDPricingRow& row) {
    auto& e = engineering();
    if (e.optDisconnectNo.Value()) return;
    PriceRecord disconnect(row.book, IDDisconnectLookup(row.voltageCode, row.motorHP));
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
    const std::string voltageCode = IDVoltageCode();
    PriceCandidates({IDField::FirstCleared, IDField::LastCleared}, [&](const PricingRow& row) {
        IDPricingRow priced{row, voltageCode};
        priceBaseUnit(priced);
        priceMotorAndDrives(priced);
        setDisconnectShippedLooseForLargeMotor(priced);
        priceDisconnect(priced);
        PriceIDControlOptions(priced);
        PriceIDBurner(priced);
        PriceIDHousingOptions(priced);
        PriceIDAirflowOptions(priced);
        WeighIDUnit(priced);
    });
}

} // namespace korvane
