// The fuel rules (temperature rise by fuel, LP gas, the minimum inlet gas pressure) and the minimum leg
// heights of the large upright units against the airflow.
#include "direct_fired/df_option_rules.h"
#include "platform/values.h"
#include "state/job_state.h"

#include <limits>

namespace korvane {

namespace {

double tempRise() { return EntryValue(engineering().txtTempRise.Text()); }
std::string tempRiseText(const DFCandidate&) { return engineering().txtTempRise.Text(); }
std::string gasPressureText(const DFCandidate&) { return std::to_string(GasPressureWc); }

const DFModelRule FuelRules[] = {
    {[](const DFCandidate&) { return engineering().optFuelNat.Value() && tempRise() > 80; },
     {"T-350"},
     "Bad (temprise)",
     {" was eliminated because the entered temp rise is ", tempRiseText, " degrees.",
      " Maximum temp rise for natural gas units for this model is 80 degrees."}},
    {[](const DFCandidate&) { return engineering().optFuelPropane.Value() && tempRise() > 80; },
     {"T-350"},
     "Bad (temprise)",
     {" was eliminated because the entered temp rise is ", tempRiseText, " degrees.",
      " Maximum temp rise for LP gas units for this model is 80 degrees."}},
    {[](const DFCandidate&) { return engineering().optFuelPropane.Value() && tempRise() > 90; },
     {"T-650", "T-1000", "T-2000", "T-3000"},
     "Bad (temprise)",
     {" was eliminated because the entered temp rise is ", tempRiseText, " degrees.",
      " Maximum temp rise for LP units for this model is 90 degrees."}},
    {[](const DFCandidate&) { return engineering().optFuelPropane.Value(); },
     {"T-4000", "T-5000"},
     "Bad (LP Gas)",
     {" was eliminated because LP gas was selected.", " This option is not available on this model."}},
};

// Judged with the pressure just worked out, which the reasons give in inches W.C. even when it was
// entered in PSI.
const DFModelRule GasPressureRules[] = {
    {[](const DFCandidate&) { return GasPressureWc < 9; },
     {"T-2000"},
     "Bad (WC)",
     {" was eliminated because gas pressure entered is ", gasPressureText, " inches W.C.",
      " Minimum inlet gas pressure is 9 inches W.C. for this model."}},
    {[](const DFCandidate&) { return GasPressureWc < 11; },
     {"T-3000"},
     "Bad (WC)",
     {" was eliminated because gas pressure entered is ", gasPressureText, " inches W.C.",
      " Minimum inlet gas pressure is 11 inches W.C. for this model."}},
};

// The legs a large upright unit may stand on, with the words its leg-height reasons begin with.
struct LegsChoice {
    int inches;
    ControlRef<OptionButton> button;
    const char* text;
};

constexpr ControlsOf<frmHousing> hou;
constexpr LegsChoice Legs[] = {
    {24, hou("optLegs24"), " was eliminated because you selected 24\" legs and a SCFM of "},
    {36, hou("optLegs36"), " was eliminated because you selected 36\" legs and a SCFM of "},
    {48, hou("optLegs48"), " was eliminated because you selected 48\" legs and a SCFM of "},
    {60, hou("optLegs60"), " was eliminated because you selected 60\" legs and a SCFM of "},
    {72, hou("optLegs72"), " was eliminated because you selected 72\" legs and a SCFM of "},
    {84, hou("optLegs84"), " was eliminated because you selected 84\" legs and a SCFM of "},
};

// A leg height too short for the job's airflow: legs of that height, with the SCFM above one figure and at
// most another.
struct LegsRule {
    double above;
    double atMost;
    int legs;
    const char* minimum;
};

constexpr double NoLimit = std::numeric_limits<double>::infinity();

const char* const Min48 = " Minimum leg height is 48\" on this model with the entered SCFM.";
const char* const Min60 = " Minimum leg height is 60\" on this model with the entered SCFM.";
const char* const Min72 = " Minimum leg height is 72\" on this model with the entered SCFM.";

// Without a filter section.
// clang-format off
const LegsRule LegsWithoutFilters[] = {
    {-NoLimit, 37500,   24, Min48},
    {-NoLimit, 37500,   36, Min48},
    {37500,    50000,   24, Min60},
    {37500,    50000,   36, Min60},
    {37500,    50000,   48, Min60},
    {50000,    NoLimit, 24, Min72},
    {50000,    NoLimit, 36, Min72},
    {50000,    NoLimit, 48, Min72},
    {50000,    NoLimit, 60, Min72},
};
// clang-format on

const char* const FilterMin72 =
    " A filter section was also selected. Minimum leg height is 72\" on this model with this configuration.";
const char* const FilterMin84 =
    " A filter section was also selected. Minimum leg height is 84\" on this model with this configuration.";
const char* const FilterMin96 =
    " A filter section was also selected. Minimum leg height is 96\" on this model with this configuration.";

// With a filter section, which makes the unit taller.
// clang-format off
const LegsRule LegsWithFilters[] = {
    {-NoLimit, 35000,   24, FilterMin72},
    {-NoLimit, 35000,   36, FilterMin72},
    {-NoLimit, 35000,   48, FilterMin72},
    {-NoLimit, 35000,   60, FilterMin72},
    {35000,    45000,   24, FilterMin84},
    {35000,    45000,   36, FilterMin84},
    {35000,    45000,   48, FilterMin84},
    {35000,    45000,   60, FilterMin84},
    {35000,    45000,   72, FilterMin84},
    {45000,    NoLimit, 24, FilterMin96},
    {45000,    NoLimit, 36, FilterMin96},
    {45000,    NoLimit, 48, FilterMin96},
    {45000,    NoLimit, 60, FilterMin96},
    {45000,    NoLimit, 72, FilterMin96},
    {45000,    NoLimit, 84, FilterMin96},
};
// clang-format on

const LegsChoice* legsOf(int inches) {
    for (const auto& legs : Legs)
        if (legs.inches == inches) return &legs;
    return nullptr;
}

// Any unit that is not a horizontal one.
bool upright() { return !configuration().ArrangementCode().starts_with('H'); }

} // namespace

void eliminateByFuelAndGasPressure(const DFCandidate& c) {
    eliminateByEach(FuelRules, c);
    // Set here too, for an opened job whose selection runs without the input checks; pricing reads it.
    GasPressureWc = InletGasPressureWc();
    eliminateByEach(GasPressureRules, c);
}

void eliminateByLegHeight(const DFCandidate& c) {
    if ((c.model != "T-4000" && c.model != "T-5000") || !upright()) return;
    const std::string cfmText = engineering().txtCFM.Text();
    const double scfm = EntryValue(cfmText);
    const std::span<const LegsRule> chain =
        airflow().optFiltNo.Value() ? std::span<const LegsRule>(LegsWithoutFilters) : LegsWithFilters;
    for (const auto& rule : chain) {
        const LegsChoice* legs = legsOf(rule.legs);
        if (scfm > rule.above && scfm <= rule.atMost && legs->button().Value()) {
            eliminate(c, "Bad (Legs)", {legs->text, cfmText.c_str(), ".", rule.minimum});
            return;
        }
    }
}

} // namespace korvane
