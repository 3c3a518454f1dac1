/*
 * Prices the burner, gas train, regulator and oil train of one candidate row by turning the job's
 * fuel, burner type and capacities into database lookups. A number is first reduced to a bracket
 * label, the label becomes a text key of a lookup, and the record found fills a price field and a
 * part field of the row. The fuel decides which bracket list, table and key column are used, and
 * whether a burner type has a code at all. The regulator comes after the gas train because it is
 * searched by the size that train wrote into the row.
 */
#include "state/burner_pricing.h"

#include <array>
#include <limits>

namespace korvane {

namespace {

// As the last bound it catches whatever exceeds the bracket before, so a gas burner input of 6000
// still gets "5251-5600". The limits printed in the labels are not enforced here.
constexpr double Above = std::numeric_limits<double>::infinity();

// clang-format off
constexpr CapacityBracket GasBurners[] = {
    {700, "300-700"}, {1075, "701-1075"}, {1260, "1076-1260"}, {2200, "1261-2200"}, {2500, "2201-2500"},
    {3080, "2501-3080"}, {4200, "3081-4200"}, {4718, "4201-4718"}, {5250, "4719-5250"}, {Above, "5251-5600"}};
// Bounds must rise from entry to entry, since the search stops at the first one that fits. The
// label is itself the key text, so it has to match the stored value character for character.
constexpr CapacityBracket OilBurners[] = {
    {625, "300-625"}, {938, "626-938"}, {1250, "939-1250"}, {1875, "1251-1875"}, {2500, "1876-2500"},
    {3125, "2501-3125"}, {Above, "3126-5000"}};
constexpr CapacityBracket ComboBurners[] = {
    {980, "300-980"}, {1260, "981-1260"}, {2200, "1261-2200"}, {2500, "2201-2500"}, {3080, "2501-3080"},
    {4200, "3081-4200"}, {4718, "4201-4718"}, {5250, "4719-5250"}, {Above, "5251-5600"}};
constexpr CapacityBracket NaturalGasTrains[] = {
    {400, "300-400"}, {938, "401-938"}, {1000, "939-1000"}, {1250, "1001-1250"}, {1875, "1251-1875"},
    {2500, "1876-2500"}, {3125, "2501-3125"}, {5000, "3126-5000"}, {Above, "5001-5600"}};
constexpr CapacityBracket LPGasTrains[] = {
    {260, "195-260"}, {609, "261-609"}, {650, "610-650"}, {812, "651-812"}, {1218, "813-1218"},
    {1625, "1219-1625"}, {2031, "1626-2031"}, {3250, "2032-3250"}, {Above, "3251-3640"}};
// Only the upper bounds are compared, so a rate between two printed ranges falls into the higher
// one: 4.55 gets "4.6-6.7".
constexpr CapacityBracket OilTrains[] = {
    {4.5, "2.5-4.5"}, {6.7, "4.6-6.7"}, {8.9, "6.8-8.9"}, {13.4, "9.0-13.4"}, {17.9, "13.5-17.9"},
    {22, "18.0-22.0"}, {Above, "22.1-36.0"}};
constexpr CapacityBracket ComboOilTrains[] = {
    {7, "2.2-7.0"}, {9.7, "7.1-9.7"}, {15.7, "9.8-15.7"}, {17.8, "15.8-17.8"}, {22, "17.9-22.0"},
    {30, "22.1-30.0"}, {33.7, "30.1-33.7"}, {37.5, "33.8-37.5"}, {Above, "37.6-40.0"}};
// clang-format on

bool isGas(FuelKind fuel) { return fuel == FuelKind::NaturalGas || fuel == FuelKind::LPGas; }
bool isCombination(FuelKind fuel) { return fuel == FuelKind::NaturalGasOil || fuel == FuelKind::LPGasOil; }
// The natural-gas brackets of a gas train, else the LP-gas ones.
bool burnsNaturalGas(FuelKind fuel) {
    return fuel == FuelKind::NaturalGas || fuel == FuelKind::NaturalGasOil;
}

// The BTYPE of the burner type among the fuel's types: gas burners and their trains know the turndowns, oil
// and combination burners and all their trains the plain full-modulating type.
std::optional<std::string> burnerTypeCode(FuelKind fuel, std::optional<BurnerKind> burner) {
    // Without a burner type there is no code, and the lookup goes by its remaining keys alone.
    if (!burner) return std::nullopt;
    switch (*burner) {
    case BurnerKind::OnOff:
        return "ONOFF";
    case BurnerKind::HighLowOff:
        return "HILOWOFF";
    case BurnerKind::FullModulating31:
        return isGas(fuel) ? std::optional<std::string>("MOD31") : std::nullopt;
    case BurnerKind::FullModulating81:
        return isGas(fuel) ? std::optional<std::string>("MOD81") : std::nullopt;
    case BurnerKind::FullModulating101:
        return isGas(fuel) ? std::optional<std::string>("MOD101") : std::nullopt;
    case BurnerKind::FullModulating:
        return isGas(fuel) ? std::nullopt : std::optional<std::string>("MOD");
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return std::nullopt;
}

void addBurnerType(PriceLookup& lookup, const std::optional<std::string>& code) {
    if (code) lookup.keys.push_back(PriceKey::Text("BTYPE", *code));
}

PriceKey approvalKey(bool fmApproval) { return PriceKey::Text("FMORXL", fmApproval ? "FM" : "XL"); }

// The gas-train size as the regulator table is searched by it: a text as stored, a number as a plain
// decimal text.
std::string sizeText(const Variant& size) {
    if (size.isNumber()) return CriteriaNumber(size.toDouble());
    return size.toText();
}

} // namespace

std::string_view BracketLabel(CapacityBrackets brackets, double value) {
    // Bounds are inclusive: on the gas burner list 1075 gets "701-1075" and 1075.5 gets
    // "1076-1260". Zero and negative values take the first label.
    for (const CapacityBracket& bracket : brackets)
        if (value <= bracket.upTo) return bracket.label;
    return brackets.back().label; // beyond every bound: a value that is no number
}

CapacityBrackets BurnerBrackets(FuelKind fuel) {
    if (isGas(fuel)) return GasBurners;
    if (fuel == FuelKind::Oil) return OilBurners;
    return ComboBurners;
}

// Every fuel without natural gas falls to the LP list, oil included, so the caller must ask only
// for fuels that burn gas.
CapacityBrackets GasTrainBrackets(FuelKind fuel) {
    if (burnsNaturalGas(fuel)) return NaturalGasTrains;
    return LPGasTrains;
}

CapacityBrackets OilTrainBrackets(FuelKind fuel) {
    if (fuel == FuelKind::Oil) return OilTrains;
    return ComboOilTrains;
}

PriceLookup BurnerLookup(FuelKind fuel, std::string_view capacity, std::optional<BurnerKind> burner,
                         bool volts575) {
    PriceLookup lookup;
    if (isGas(fuel))
        lookup = {"BurnerGas", {PriceKey::Text("CAPACITY", std::string(capacity))}};
    else if (fuel == FuelKind::Oil)
        lookup = {"BurnerOil", {PriceKey::Text("CAPACITY", std::string(capacity))}};
    else
        lookup = {"BurnerCombo", {PriceKey::Text("Capacity", std::string(capacity))}};
    std::optional<std::string> code = burnerTypeCode(fuel, burner);
    // The prefix goes on only when there is a code, giving for example "575-MOD31"; otherwise the
    // voltage does not affect the lookup.
    if (code && volts575) code = "575-" + *code;
    addBurnerType(lookup, code);
    return lookup;
}

PriceLookup GasTrainLookup(FuelKind fuel, std::string_view capacity, bool fmApproval,
                           std::optional<BurnerKind> burner) {
    // The table follows whether the fuel is a combination, the key column which gas it burns:
    // natural gas/oil searches ManifoldComboGas by GASCAPACITY.
    PriceLookup lookup{
        isCombination(fuel) ? "ManifoldComboGas" : "ManifoldGas",
        {PriceKey::Text(burnsNaturalGas(fuel) ? "GASCAPACITY" : "LPCAPACITY", std::string(capacity)),
         approvalKey(fmApproval)}};
    addBurnerType(lookup, burnerTypeCode(fuel, burner));
    return lookup;
}

PriceLookup OilTrainLookup(FuelKind fuel, std::string_view gph, std::optional<BurnerKind> burner,
                           bool fmApproval) {
    PriceLookup lookup{fuel == FuelKind::Oil ? "ManifoldOil" : "ManifoldComboOil",
                       {PriceKey::Text("GPH", std::string(gph))}};
    addBurnerType(lookup, burnerTypeCode(fuel, burner));
    lookup.keys.push_back(approvalKey(fmApproval));
    return lookup;
}

PriceLookup RegulatorLookup(std::string_view gasTrainSize) {
    return {"PressureRegulators", {PriceKey::Text("GTSIZE", std::string(gasTrainSize))}};
}

void PriceBurnerAndTrains(const PricingRow& row, const BurnerJob& job, const BurnerFields& fields,
                          std::string_view partColumn) {
    // Returning here leaves the row's fields as they were.
    if (!job.fuel) return;
    const FuelKind fuel = *job.fuel;
    // Price and part number come from the same record, so the two fields always describe one item.
    const auto priceItem = [&](PriceRecord& record, int priceField, int partField) {
        row.field(priceField) = record.price("PRICE");
        row.field(partField) = record.text(partColumn);
    };

    PriceRecord burner(row.book, BurnerLookup(fuel, BracketLabel(BurnerBrackets(fuel), job.inputMbh),
                                              job.burner, job.volts575));
    priceItem(burner, fields.burnerPrice, fields.burnerPart);

    if (fuel != FuelKind::Oil) {
        PriceRecord train(row.book, GasTrainLookup(fuel, BracketLabel(GasTrainBrackets(fuel), job.inputMbh),
                                                   job.fmApproval, job.burner));
        priceItem(train, fields.trainPrice, fields.trainPart);
        // The size as stored; a train that is not found leaves the 0 of the clearing, which no regulator has.
        if (train.found()) row.field(fields.trainSize) = train.text("GTSIZE");
        // The size is read back from the row, so this must follow the train step above. It sits
        // inside the gas branch because an oil burner has no train size to search by.
        if (job.highPressureRegulator) {
            PriceRecord regulator(row.book, RegulatorLookup(sizeText(row.field(fields.trainSize))));
            priceItem(regulator, fields.regulatorPrice, fields.regulatorPart);
        }
    }

    // A combination fuel passes through both blocks, so its oil train needs fields of its own,
    // while plain oil uses the train fields the gas block left alone. Natural gas/oil at 2000 MBH
    // and 16 GPH takes burner "1261-2200", gas train "1876-2500" and oil train "15.8-17.8".
    if (fuel == FuelKind::Oil || isCombination(fuel)) {
        PriceRecord oilTrain(row.book, OilTrainLookup(fuel, BracketLabel(OilTrainBrackets(fuel), job.oilGph),
                                                      job.burner, job.fmApproval));
        if (fuel == FuelKind::Oil)
            priceItem(oilTrain, fields.trainPrice, fields.trainPart);
        else
            priceItem(oilTrain, fields.oilTrainPrice, fields.oilTrainPart);
    }
}

} // namespace korvane
