#pragma once
#include "state/price_lookup.h"
#include "state/pricing_row.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvane {

// The burner, its gas train and oil train and the high-pressure gas regulator of an indirect-fired or
// air-turnover unit. Both lines read the same tables of the product database (BurnerGas, BurnerOil,
// BurnerCombo, ManifoldGas, ManifoldOil, ManifoldComboGas, ManifoldComboOil, PressureRegulators) by the same
// keys, and each takes its part numbers from a column of its own.

// The fuel set on the line's engineering screen.
enum class FuelKind { NaturalGas, LPGas, Oil, NaturalGasOil, LPGasOil };
// The burner type set on the screen: gas burners modulate with a 3:1, 8:1 or 10:1 turndown, oil and
// combination burners without one.
enum class BurnerKind {
    OnOff,
    HighLowOff,
    FullModulating31,
    FullModulating81,
    FullModulating101,
    FullModulating
};

// One capacity bracket of a table: a value above the bound of the bracket before and at most this one's
// bound takes its label. The first bracket has no lower bound, the last no upper one.
struct CapacityBracket {
    double upTo;
    const char* label;
};
using CapacityBrackets = std::span<const CapacityBracket>;
// The label of the bracket that holds the value.
std::string_view BracketLabel(CapacityBrackets brackets, double value);

// The brackets of each table: the burners and gas trains by burner input (MBH), the oil trains by the oil
// firing rate (gallons per hour).
CapacityBrackets BurnerBrackets(FuelKind fuel);
CapacityBrackets GasTrainBrackets(FuelKind fuel);
CapacityBrackets OilTrainBrackets(FuelKind fuel);

// The lookups, by bracket label. A burner type the fuel's burners have not (a plain full-modulating burner
// on gas, a turndown on oil) adds no BTYPE key, so the bracket's first row is found, as the price lists'
// own filter found it. A 575-volt unit's burner is the "575-" form of its type; its trains are not.
PriceLookup BurnerLookup(FuelKind fuel, std::string_view capacity, std::optional<BurnerKind> burner,
                         bool volts575);
// The gas train of a gas or combination fuel: by the natural-gas or the LP-gas bracket, the approval ("FM",
// else "XL") and the burner type.
PriceLookup GasTrainLookup(FuelKind fuel, std::string_view capacity, bool fmApproval,
                           std::optional<BurnerKind> burner);
// The oil train of an oil or combination fuel.
PriceLookup OilTrainLookup(FuelKind fuel, std::string_view gph, std::optional<BurnerKind> burner,
                           bool fmApproval);
// The regulator of a gas-train size.
PriceLookup RegulatorLookup(std::string_view gasTrainSize);

// What the fuel step of one row reads of the job.
struct BurnerJob {
    std::optional<FuelKind> fuel;     // none set: nothing is priced
    std::optional<BurnerKind> burner; // none set: no BTYPE key
    bool fmApproval = true;           // the FM gas train, else the XL one
    bool volts575 = false;            // 575/3/60: the "575-" burner types
    bool highPressureRegulator = false;
    double inputMbh = 0;
    double oilGph = 0;
};

// The fields of the row the items go to, named by each line.
struct BurnerFields {
    int burnerPrice, burnerPart;
    int trainPrice, trainPart; // the gas train; an oil burner's oil train
    int trainSize;             // the gas train's GTSIZE, as stored
    int regulatorPrice, regulatorPart;
    int oilTrainPrice, oilTrainPart; // a combination burner's oil train
};

// Prices the burner, the trains and the regulator of the row: each price converted to the rep's currency,
// each part number from the line's column (IDPARTNO, ATPARTNO). Nothing is written for an item the fuel has
// not: an oil burner has no gas-train size and no regulator.
void PriceBurnerAndTrains(const PricingRow& row, const BurnerJob& job, const BurnerFields& fields,
                          std::string_view partColumn);

} // namespace korvane
