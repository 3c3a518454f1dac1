#include "indirect_fired/id_input_checks.h"

#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/altitude_ratio.h"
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

// What the checks read: the screens of the job and the values derived from them.
struct IDInputs {
    frmIDEngineering& eng;
    frmIDConfiguration& arrangement;
    frmIDAirflow& airflow;
    frmIDHousing& housing;
    frmIDControls& controls;
    double inputMbh;    // the burner input in MBH
    std::int16_t gph;   // the oil firing rate in whole GPH
    std::int32_t gasWc; // the inlet gas pressure in whole inches W.C.

    bool onOff() const { return eng.optBurnOnOff.Value(); }
    bool natural() const { return eng.optGasNat.Value(); }
    bool propane() const { return eng.optGasLP.Value(); }
    bool oil() const { return eng.optGasOil.Value(); }
    bool propaneOil() const { return eng.optGasLPOil.Value(); }
    bool naturalOil() const { return eng.optGasNatOil.Value(); }
    bool horizontal() const {
        return arrangement.optUnitHHL.Value() || arrangement.OptUnitHBL.Value() ||
               arrangement.OptUnitHTL.Value();
    }
    bool arranged() const {
        const frmIDConfiguration& a = arrangement;
        return horizontal() || a.optUnitVT.Value() || a.optUnitVTL.Value() || a.optUnitVTR.Value() ||
               a.optUnitVB.Value() || a.optUnitVBL.Value() || a.optUnitVBR.Value();
    }
    // The firing rate as the messages write it: a blank before a figure of zero or more.
    std::string gphFigure() const { return Str(gph); }
    // The heating output exactly as the screen shows it.
    const std::string& output() const { return eng.lblBTUH.Caption(); }
    static constexpr const char* PropaneOilOnOffEnding = Above15_7;
};

using Check = InputCheck<IDInputs>;
using In = const IDInputs&;

// Steps 3 to 10: the firing-rate window of oil, the entries every job needs, the gas pressure.
const std::vector<Check>& entryChecks() {
    using enum CheckKind;
    // clang-format off
    static const std::vector<Check> table = {
        {3, [](In in) { return (in.gph < 2 || in.gph > 40) && in.oil(); }, Error,
         [](In in) {
             return "You have selected an Oil Burner and your GPH is " + in.gphFigure() +
                    ".  GPH must be between 2 and 40.";
         }},
        {4, [](In in) { return in.gph > 13.4 && in.oil() && in.onOff(); }, Error,
         [](In in) {
             return "You have selected an Oil Burner with an On/Off Burner Type, and your GPH is " + in.gphFigure() +
                    ", which is above the acceptable level of 13.4.  Please correct this issue before making a "
                    "selection.";
         }},
        {5, [](In in) { return in.eng.txtTempRise.Text().empty() && !in.oil(); }, Error,
         "You must enter a Temperature Rise before making a selection."},
        {6, [](In in) { return !in.arranged(); }, Error,
         "You must select an arrangement before making a selection."},
        {7, [](In in) { return in.eng.txtCFM.Text().empty(); }, Error,
         "You must enter CFM before making a selection."},
        {10, [](In in) { return in.gasWc < 11 && !in.oil(); }, Error,
         "Your Gas Pressure is too low. Minimum Gas Pressue is 11\" WC. Please re-enter your Gas Pressure before "
         "making a selection."},
        {10, [](In in) {
             return EntryValue(in.eng.txtInletGas.Text()) > 28 && in.eng.optInletHighRegNo.Value() &&
                    in.eng.optInletWC.Value();
         }, Error,
         "Your Gas Pressure is above 28\" WC.  A High Gas Pressure Regulator is required.  Please re-enter the "
         "Engineering screen to select one before making a selection."},
        {10, [](In in) {
             return EntryValue(in.eng.txtInletGas.Text()) > 1 && in.eng.optInletHighRegNo.Value() &&
                    !in.eng.optInletWC.Value();
         }, Error,
         "Your Gas Pressure is above 1 PSI.  A High Gas Pressure Regulator is required.  Please re-enter the "
         "Engineering screen to select one before making a selection."},
    };
    // clang-format on
    return table;
}

// Steps 13 and 14: a vertical stand or a vertical service platform under a horizontal unit.
const std::vector<Check>& arrangementChecks() {
    using enum CheckKind;
    static const std::vector<Check> table = {
        {13, [](In in) { return in.horizontal() && in.housing.optVerticalMount.Value(); }, Error,
         "You have selected Vertical Stand with a Horizontal Unit Arrangement.  This combination is not "
         "available.  "
         "Please re-enter the arrangement screen or the Options screen to correct this issue."},
        {14, [](In in) { return in.horizontal() && in.housing.optPlatformVertical.Value(); }, Error,
         "You have selected Vertical Service Platform with a Horizontal Unit Arrangement.  This combination "
         "is not "
         "available.  Please re-enter the arrangement screen or the Options screen to correct this issue."},
    };
    return table;
}

// Steps 15 to 20, then the altitude no selection can be made at: where the air-density ratio reaches 0 there
// is no pressure to correct.
const std::vector<Check>& optionChecks() {
    using enum CheckKind;
    // clang-format off
    static const std::vector<Check> table = {
        {15, [](In in) { return in.airflow.optMixBoxNo.Value() && in.controls.optYesMixBoxEcon.Value(); }, Error,
         "You've selected a Mixing Box Economizer Control, but you have not selected a Mixing Box.  Please re-enter "
         "the Airflow or Controls screen to correct this issue."},
        {16, [](In in) { return EntryValue(in.eng.txtTempRise.Text()) > 90; }, Error,
         [](In in) {
             return "Your temperature rise is " + in.eng.txtTempRise.Text() +
                    " degrees.  The maximum temperature rise for an Indirect Unit is 90 degrees.  Please re-enter "
                    "your temperature rise.";
         }},
        {17, [](In in) { return in.eng.optLocateIn.Value() && in.housing.optRoofPitched.Value(); }, Error,
         "You have selected a pitched roof with an indoor unit.  This combination is not available.  Please re-enter "
         "the Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select a Pitched "
         "roof."},
        {18, [](In in) { return in.eng.optLocateIn.Value() && !in.housing.optCurbNo.Value(); }, Error,
         "You have selected a curb with an indoor unit.  This combination is not available.  Please re-enter the "
         "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select the curb."},
        {19, [](In in) { return in.controls.optRP85mod.Value() && in.eng.optBurnHighLow.Value(); }, Error,
         "You have selected the 8.5 remote panel for modulating burners only, with a high/low/off burner type. "
         "Please correct this issue before making a selection."},
        {20, [](In in) { return in.controls.optRP85mod.Value() && in.eng.optBurnOnOff.Value(); }, Error,
         "You have selected the 8.5 remote panel for modulating burners only, with an on/off burner type. Please "
         "correct this issue before making a selection."},
        {23, [](In in) { return AltitudeRatioAt(in.eng.txtAltitude.Text()) <= 0; }, Error,
         "Your Altitude is above the program limit.  Please re-enter your Altitude before making a selection."},
    };
    // clang-format on
    return table;
}

} // namespace

int CheckIDInputs() {
    auto& eng = form<frmIDEngineering>();
    auto& airflow = form<frmIDAirflow>();
    auto& housing = form<frmIDHousing>();
    // The derived values come first and whatever the checks find; every conversion stops at its type's
    // limits, so an entry of any size reaches the checks and their messages. The label keeps its last
    // figure when the CFM or the rise is made 0, but a job with no air volume or no rise has no output: it
    // is never sized on the earlier figure.
    const HeatingFigures heating = HeatingFiguresOf(eng.txtCFM.Text(), eng.txtTempRise.Text());
    BtuhOutput = heating.output;
    BtuhInput = heating.input;
    OilGph = heating.oilGph;
    InputMbh = static_cast<double>(BtuhInput) / 1000;
    GasPressureWc =
        CLngSaturated(EntryValue(eng.txtInletGas.Text()) * (eng.optInletWC.Value() ? 1 : InchesWcPerPsi));
    // The cabinet sections beyond the burner and blower: a filter section, a coil housing, a mixing box.
    ExtraSectionCount = static_cast<std::int16_t>(
        (airflow.optFiltNo.Value() ? 0 : 1) + (housing.optCoilHousing.Value() ? 1 : 0) +
        (airflow.optMixBoxYes.Value() || airflow.optMixingBoxLowLeak.Value() ? 1 : 0));

    // A number box the one rule cannot read as the rep meant it is refused first, so that no later check
    // speaks of a figure read up to a stray character, no pressure is read as 0 from "0,75" or "O.5", and
    // nothing is selected with a negative air volume, rise or pressure (no motor has one).
    if (CheckNumberBoxes({{"CFM", eng.txtCFM, NotNegative},
                          {"Temperature Rise", eng.txtTempRise, NotNegative},
                          {"External Static Pressure", eng.txtESP, NotNegative, true},
                          {"Altitude", eng.txtAltitude},
                          {"Gas Pressure", eng.txtInletGas},
                          {"Coil Static Pressure", housing.txtCoilESP, NotNegative, true}}) |
        CheckSupplementalItemEntries())
        return 1;

    const IDInputs inputs{.eng = eng,
                          .arrangement = form<frmIDConfiguration>(),
                          .airflow = airflow,
                          .housing = housing,
                          .controls = form<frmIDControls>(),
                          .inputMbh = InputMbh,
                          .gph = OilGph,
                          .gasWc = GasPressureWc};
    int result = RunInputChecks(entryChecks(), inputs);
    // Step 11: the capacity rules on the burner input, then the firing-rate rules; only the first that holds
    // reports.
    result |= RunFirstInputCheck(BurnerCapacityChain<IDInputs>(), inputs);
    result |= RunInputChecks(arrangementChecks(), inputs);
    // An upright unit, or one not yet arranged, with the vertical service platform stands on the vertical
    // mounting stand: set without a word.
    if (!inputs.horizontal() && housing.optPlatformVertical.Value()) housing.optVerticalMount.setValue(true);
    result |= RunInputChecks(optionChecks(), inputs);
    return result;
}

} // namespace korvane
