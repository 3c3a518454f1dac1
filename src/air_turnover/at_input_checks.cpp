#include "air_turnover/at_input_checks.h"

#include "air_turnover/frm_at.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/burner_checks.h"
#include "state/entry_bounds.h"
#include "state/heating_figures.h"
#include "state/input_checks.h"
#include "state/job_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

namespace {

// What the checks read: the screen and the values derived from it.
struct ATInputs {
    frmAT& at;
    double inputMbh;  // the burner input in MBH
    std::int16_t gph; // the oil firing rate in whole GPH

    bool onOff() const { return at.optBurnOnOff.Value(); }
    bool natural() const { return at.optGasNat.Value(); }
    bool propane() const { return at.optGasLP.Value(); }
    bool oil() const { return at.optGasOil.Value(); }
    bool propaneOil() const { return at.optGasLPOil.Value(); }
    bool naturalOil() const { return at.optGasNatOil.Value(); }
    // The firing rate as these messages write it: a plain whole number.
    std::string gphFigure() const { return std::to_string(gph); }
    // The heating output exactly as the screen shows it.
    const std::string& output() const { return at.lblBTUH.Caption(); }
    static constexpr const char* PropaneOilOnOffEnding = Above15_7OneBlank;
};

using Check = InputCheck<ATInputs>;
using In = const ATInputs&;

// Steps 3 to 10: the firing-rate window of oil, the entries every job needs, the gas pressure.
const std::vector<Check>& entryChecks() {
    using enum CheckKind;
    // clang-format off
    static const std::vector<Check> table = {
        {3, [](In in) { return in.oil() && (in.gph < 2 || in.gph > 40); }, Error,
         [](In in) {
             return "You have selected an Oil Burner and your GPH is " + in.gphFigure() +
                    ".  GPH must be between 2 and 40.";
         }},
        {4, [](In in) { return in.oil() && in.onOff() && in.gph > 13.4; }, Error,
         [](In in) {
             return "You have selected an Oil Burner with an On/Off Burner Type, and your GPH is " + in.gphFigure() +
                    ", which is above the program limits of 13.4.  Please correct this issue before making a "
                    "selection.";
         }},
        // An oil job may leave the rise empty.
        {5, [](In in) { return in.at.txtTempRise.Text().empty() && !in.oil(); }, Error,
         "You must enter a Temperature Rise before making a selection."},
        {6, [](In in) { return in.at.txtCFM.Text().empty(); }, Error,
         "You must enter CFM before making a selection."},
        // The combination fuels burn gas too.
        {8, [](In in) { return !in.oil() && GasPressureWc < 7; }, Error,
         "Your Gas Pressure is too low.  Please re-enter your Gas Pressure before making a selection."},
        {9, [](In in) {
             return in.at.optInletWC.Value() && EntryValue(in.at.txtInletGas.Text()) > 28 && in.at.optInletHighRegNo.Value();
         }, Error,
         "Your Gas Pressure is above 28\" WC.  A High Gas Pressure Regulator is required.  Please re-enter the "
         "Engineering screen to select one before making a selection."},
        {10, [](In in) {
             return !in.at.optInletWC.Value() && EntryValue(in.at.txtInletGas.Text()) > 1 && in.at.optInletHighRegNo.Value();
         }, Error,
         "Your Gas Pressure is above 1 PSI.  A High Gas Pressure Regulator is required.  Please re-enter the "
         "Engineering screen to select one before making a selection."},
    };
    // clang-format on
    return table;
}

// Steps 12 to 14: the temperature rise and the remote panel that needs a modulating burner.
const std::vector<Check>& optionChecks() {
    using enum CheckKind;
    // clang-format off
    static const std::vector<Check> table = {
        {12, [](In in) { return EntryValue(in.at.txtTempRise.Text()) > 50; }, Error,
         [](In in) {
             return "Your temperature rise is " + in.at.txtTempRise.Text() +
                    " degrees.  The maximum temperature rise is 50 degrees.  Please re-enter your temperature rise.";
         }},
        {13, [](In in) { return in.at.optRP85mod.Value() && in.at.optBurnHighLow.Value(); }, Error,
         "You have selected the 8.5 remote panel for modulating burners only, with a high/low/off burner type. "
         "Please correct this issue before making a selection."},
        {14, [](In in) { return in.at.optRP85mod.Value() && in.onOff(); }, Error,
         "You have selected the 8.5 remote panel for modulating burners only, with an on/off burner type. Please "
         "correct this issue before making a selection."},
    };
    // clang-format on
    return table;
}

} // namespace

int CheckATInputs() {
    auto& at = form<frmAT>();
    // The derived values come first. No air volume or no rise gives no output: the job is never checked,
    // selected or priced on an earlier job's figure. Every conversion stops at its type's limits, so an
    // entry of any size reaches the checks and their messages.
    const HeatingFigures heating = HeatingFiguresOf(at.txtCFM.Text(), at.txtTempRise.Text());
    BtuhOutput = heating.output;
    BtuhInput = heating.input;
    OilGph = heating.oilGph;
    InputMbh = static_cast<double>(BtuhInput) / 1000;
    GasPressureWc =
        CLngSaturated(EntryValue(at.txtInletGas.Text()) * (at.optInletWC.Value() ? 1 : InchesWcPerPsi));

    // A number box the one rule cannot read as the rep meant it is refused first, so that no later check
    // speaks of a figure read up to a stray character; so are a negative air volume or rise and a count of
    // extensions no unit takes, before anything is priced with them.
    if (CheckNumberBoxes({{"CFM", at.txtCFM, NotNegative},
                          {"Temperature Rise", at.txtTempRise, NotNegative},
                          {"Gas Pressure", at.txtInletGas},
                          {"Field Assembled Extensions Qty", at.txtFieldQty, FieldExtensionBounds}}) |
        CheckSupplementalItemEntries())
        return 1;

    const ATInputs inputs{at, InputMbh, OilGph};
    int result = RunInputChecks(entryChecks(), inputs);
    // Step 11: of the capacity and firing-rate rules only the first that holds reports.
    result |= RunFirstInputCheck(BurnerCapacityChain<ATInputs>(), inputs);
    result |= RunInputChecks(optionChecks(), inputs);
    return result;
}

} // namespace korvane
