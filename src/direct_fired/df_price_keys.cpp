/*
 * Turns the state of the engineering and configuration screens into the values direct-fired prices
 * are keyed by: CFM steps, model keys, voltage texts and classes, an orientation letter and
 * manifold pipe sizes. The functions without parameters, and PriceModelKey through
 * AirflowStyleSuffix, read the screens at the moment of the call and keep nothing, so a changed
 * option shows in the next call. The others depend on their arguments and the fixed tables alone.
 * Input that matches nothing gives a neutral result, such as an empty text, 0 or NA, instead of an
 * error.
 */
#include "direct_fired/df_price_keys.h"

#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_df_engineering.h"
#include "platform/runtime.h"
#include "platform/values.h"

#include <algorithm>
#include <vector>

namespace korvane {

namespace {

struct ModelSteps {
    std::string_view model;
    std::vector<double> steps;
};

// The price steps of each model.
const std::array<ModelSteps, 7>& priceSteps() {
    // Built on the first call and kept until the program ends, so the spans that DFPriceCfmSteps
    // hands out stay valid. The steps must stay ascending, because CfmStep takes the first one
    // that is large enough.
    static const std::array<ModelSteps, 7> table = {{
        {"T-350", {1000, 2000, 3000, 4000}},
        {"T-650", {4000, 5000, 6000, 7000, 8000, 9000, 10000}},
        {"T-1000", {7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000}},
        {"T-2000", {12000, 14000, 16000, 18000, 20000, 22000, 25000}},
        {"T-3000", {25000, 27500, 30000, 32500, 35000, 37500, 40000}},
        {"T-4000", {35000, 37500, 40000, 42500, 45000, 47500}},
        {"T-5000", {45000, 47500, 50000, 52500, 55000, 57500, 60000}},
    }};
    return table;
}

// The gas manifold sizes of T-4000 and T-5000: per whole inlet gas pressure, the capacities (MBH) up to which
// the 1.5-, 2- and 2.5-inch manifolds serve, and the size above the last of them. From 14 inches up there is
// no 2.5-inch bound: above the 2-inch bound the manifold is 2.5 inches.
struct ManifoldRow {
    // The lowest pressure the row serves; it holds until the next row's pressure. The rows must
    // stay ascending, since LargeManifoldPipeSize searches them from the back.
    int pressureWc;
    double upTo15, upTo2;
    std::optional<double> upTo25;
    double above;
};
// clang-format off
constexpr std::array<ManifoldRow, 23> ManifoldSizes = {{
    {7, 1400, 2300, 3400, 3},
    {8, 1700, 2750, 3900, 3},
    {9, 1950, 3100, 4400, 3},
    {10, 2250, 3500, 5250, 3},
    {11, 2350, 3650, 5500, 3},
    {12, 2500, 4000, 5800, 3},
    {13, 2650, 4300, 6300, 3},
    {14, 2900, 4750, std::nullopt, 2.5},
    {15, 3000, 4900, std::nullopt, 2.5},
    {16, 3250, 5300, std::nullopt, 2.5},
    {17, 3350, 5300, std::nullopt, 2.5},
    {18, 3450, 5300, std::nullopt, 2.5},
    {19, 3550, 5300, std::nullopt, 2.5},
    {20, 3750, 5300, std::nullopt, 2.5},
    {21, 3850, 5300, std::nullopt, 2.5},
    {22, 3950, 5300, std::nullopt, 2.5},
    {23, 4000, 5300, std::nullopt, 2.5},
    {24, 4150, 5300, std::nullopt, 2.5},
    {25, 4250, 5300, std::nullopt, 2.5},
    {26, 4350, 5300, std::nullopt, 2.5},
    {27, 4500, 5300, std::nullopt, 2.5},
    {28, 4750, 5300, std::nullopt, 2.5},
    {29, 4850, 5300, std::nullopt, 2.5}, // and every pressure above
}};
// clang-format on

// The pipe sizes of the smaller models' manifolds.
constexpr std::array<std::pair<std::string_view, double>, 5> SmallerManifolds = {
    {{"T-350", 0.75}, {"T-650", 1}, {"T-1000", 1.25}, {"T-2000", 1.5}, {"T-3000", 2}}};

} // namespace

std::span<const double> DFPriceCfmSteps(std::string_view model) {
    for (const auto& row : priceSteps())
        if (row.model == model) return row.steps;
    return {};
}

// T-650 at 5,200 CFM gives 6000, and at exactly 5,000 gives 5000. A CFM of zero or less gives the
// model's first step, not 0.
double CfmStep(std::string_view model, double cfm) {
    const auto steps = DFPriceCfmSteps(model);
    // Must come before back(), which is undefined on an empty span.
    if (steps.empty()) return 0;
    const auto step = std::find_if(steps.begin(), steps.end(), [&](double s) { return cfm <= s; });
    return step == steps.end() ? steps.back() : *step;
}

double PricingCfm() { return EntryValue(form<frmDFEngineering>().txtCFM.Text()); }

std::string UnitOrientation() {
    // An empty code, or one starting with a small h, counts as vertical.
    return form<frmConfiguration>().ArrangementCode().starts_with('H') ? "H" : "V";
}

std::string AirflowStyleSuffix() {
    auto& engineering = form<frmDFEngineering>();
    // The position of the first set button picks the suffix, so this order must match
    // AirflowStyleSuffixes.
    const std::array<const OptionButton*, 6> styles = {
        &engineering.optMUA, &engineering.optFR,         &engineering.optAM,
        &engineering.optVAV, &engineering.optSprayBooth, &engineering.optSprayBooth2Pos};
    for (std::size_t i = 0; i < styles.size(); ++i)
        if (styles[i]->Value()) return std::string(AirflowStyleSuffixes[i]);
    return "";
}

std::string PriceModelKey(std::string_view model) { return std::string(model) + AirflowStyleSuffix(); }

std::string BaseVoltKey() {
    auto& engineering = form<frmDFEngineering>();
    // Leaving here keeps the voltage out of the key of every unit that is not VAV. Among VAV
    // units, 208 and 230 three-phase share one class, and single-phase or 575 volts fall through
    // to NA.
    if (!engineering.optVAV.Value()) return "NA";
    if (engineering.optVol2083.Value() || engineering.optVol2303.Value()) return "208/230";
    if (engineering.optVol4603.Value()) return "460";
    return "NA";
}

std::string PriceVoltText() {
    auto& engineering = form<frmDFEngineering>();
    // Paired by position with DFVoltageTexts, where 575/3/60 comes last, after the single-phase
    // voltages.
    const std::array<const OptionButton*, 6> voltages = {&engineering.optVol2083, &engineering.optVol2303,
                                                         &engineering.optVol4603, &engineering.optVol2081,
                                                         &engineering.optVol2301, &engineering.optVol5753};
    for (std::size_t i = 0; i < voltages.size(); ++i)
        if (voltages[i]->Value()) return std::string(DFVoltageTexts[i]);
    return "";
}

std::optional<std::string> ExhaustVfdVoltKey(std::string_view voltText) {
    if (voltText == "460/3/60") return "460/3";
    if (voltText == "208/3/60" || voltText == "230/3/60") return "208-230/3";
    if (voltText == "230/1/60") return "230/1";
    return std::nullopt;
}

// The bounds are inclusive. At 10 inches, 3,500 MBH still gives 2, while 3,600 passes that bound
// and, being within 5250, gives 2.5. At 14 inches, 5,000 MBH passes 4750, finds no 2.5-inch bound
// and takes the last size, also 2.5.
double LargeManifoldPipeSize(int gasPressureWc, double inputMbh) {
    // The input checks keep pressures below 7 inches out; a job file can still bring one, and the smallest
    // pressure's sizes are the safe side for it.
    const auto row = std::find_if(ManifoldSizes.rbegin(), ManifoldSizes.rend(),
                                  [&](const ManifoldRow& r) { return gasPressureWc >= r.pressureWc; });
    // Reaching rend() means the pressure is below 7, and there is no row there to read.
    const ManifoldRow& sizes = row == ManifoldSizes.rend() ? ManifoldSizes.front() : *row;
    if (inputMbh <= sizes.upTo15) return 1.5;
    if (inputMbh <= sizes.upTo2) return 2;
    if (sizes.upTo25 && inputMbh <= *sizes.upTo25) return 2.5;
    return sizes.above;
}

// T-4000 and T-5000 give 0 here, because their size depends on pressure and capacity and comes
// from LargeManifoldPipeSize.
double SmallerManifoldPipeSize(std::string_view model) {
    for (const auto& [name, size] : SmallerManifolds)
        if (name == model) return size;
    return 0;
}

} // namespace korvane
