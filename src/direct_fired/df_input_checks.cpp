/*
 * Decides whether the entries on the direct-fired screens may go on to a selection. The heating
 * output and gas pressure are derived first and stored in the shared job state, then the number
 * boxes and supplemental items are tested, and only if those pass does a table of numbered checks
 * run. Each table entry pairs a condition with a severity and a message, and reads one bundle of
 * screens and derived values. The order matters: the table relies on figures that were computed
 * and on boxes that were accepted before it.
 */
#include "direct_fired/df_input_checks.h"

#include "direct_fired/df_selection.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/altitude_ratio.h"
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
struct DFInputs {
    // The screens are held by reference and must outlive this struct, while the three values after
    // them are copies taken when it is built. CheckDFInputs fills the members by position, so a
    // change to their order must be made there too.
    frmDFEngineering& eng;
    frmAirflow& airflow;
    frmHousing& housing;
    frmControls& controls;
    std::int32_t G;   // the inlet gas pressure in whole inches W.C.
    double InputMbh;  // the heating output in MBH
    std::string code; // the arrangement code, empty when no arrangement is set

    // Only the first letter counts: HHL, HBL and HTL are horizontal, VTL, VT and VTR vertical.
    // With an empty code both tests are false, so checks 18 to 22 and 28 to 33 stay silent and
    // check 2 alone reports the missing arrangement.
    bool H() const { return code.starts_with('H'); }
    bool V() const { return code.starts_with('V'); }
};

using Check = InputCheck<DFInputs>;

// The note of checks 10 and 13.
constexpr const char* RegulatorNote =
    "High gas pressure regulators for Model T-350 can only accept a maximum gas inlet pressure of 5 PSI. For "
    "all other Models, the high gas pressure regulator can accept a maximum gas inlet pressure of 10 PSI. "
    "Insure an appropriate regulator is used if necessary.";

// The table is built on the first call and reused afterwards. That works because no condition or
// message captures anything: whatever varies between runs comes in through the argument. A message
// that quotes an entry must therefore be a function, not a fixed text.
const std::vector<Check>& checks() {
    using enum CheckKind;
    using In = const DFInputs&;
    // clang-format off
    static const std::vector<Check> table = {
        {1, [](In in) { return in.eng.txtTempRise.Text().empty(); }, Error,
         "You must enter a Temperature Rise before making a selection."},
        {2, [](In in) { return in.code.empty(); }, Error,
         "You must select an arrangement before making a selection."},
        {3, [](In in) { return in.eng.txtCFM.Text().empty(); }, Error,
         "You must enter CFM before making a selection."},
        {4, [](In in) {
             // Fires for four of the six configurations, which leaves AM and VAV as the ones that
             // may carry the package with dampers.
             return in.controls.optBMSAMVAV.Value() && (in.eng.optMUA.Value() || in.eng.optFR.Value() ||
                                                        in.eng.optSprayBooth.Value() || in.eng.optSprayBooth2Pos.Value());
         }, Error,
         "You have selected BMS Ready Control Package with BMS-Controlled Dampers. This option is only available "
         "with the AM and VAV Configuration options. This issue must be corrected before making a selection."},
        {5, [](In in) { return in.G < 7; }, Error,
         "Your Gas Pressure is too low. Please re-enter your Gas Pressure before making a selection."},
        {6, [](In in) { return in.InputMbh > 6500; }, Error,
         [](In in) {
             // The message quotes the figure, so it is composed when the check fires. The limit
             // itself is allowed: 6500 MBH passes and 6500.5 is refused.
             return "Your Capacity is " + Str(in.InputMbh) +
                    ", which is above the program limit of 6,500.  This issue must be corrected before making a "
                    "selection.";
         }},
        {7, [](In in) {
             // Checks 5 and 7 to 13 split the whole-inch pressure into bands that meet without
             // overlapping: below 7, 7 to 14, 15 to 5 PSI, above that to 10 PSI, and beyond. A
             // pressure of 14 can fire only this check and 15 only check 8. The lower bound of 7
             // keeps this advice from appearing beside the error of check 5. When a limit moves,
             // change it in both neighbouring bands.
             return (in.eng.optInletHighReg.Value() || in.eng.optInletHighRegOther.Value()) && in.G >= 7 && in.G <= 14;
         }, Warning,
         "All manifolds can accept a maximum of 14\" W.C. without the use of a regulator."},
        {8, [](In in) { return in.G > 14 && in.G <= FivePsiWc; }, Warning,
         "T-350 to T-3000 ANSI-compliant manifolds can accept a maximum of 14\" W.C. while T-4000 and T-5000 "
         "ANSI-compliant manifolds and all FM-Compliant manifolds (regardless of model) can accept a maximum of 5 "
         "PSI. Insure an appropriate regulator is used if necessary."},
        {9, [](In in) { return in.G > FivePsiWc && in.G <= TenPsiWc && in.eng.optInletHighReg.Value(); }, Warning,
         "High gas pressure regulators for Model T-350 can only accept a maximum gas inlet pressure of 5 PSI. If "
         "choosing a 2005 with a gas pressure of more than 5 PSI, choose the \"Regulator by Others\" option. For all "
         "other Models, the high gas pressure regulator can accept a maximum gas inlet pressure of 10 PSI. Insure an "
         "appropriate regulator is used if necessary."},
        {10, [](In in) { return in.G > FivePsiWc && in.G <= TenPsiWc && in.eng.optInletHighRegOther.Value(); },
         Warning,
         RegulatorNote},
        {11, [](In in) { return in.G > FivePsiWc && in.G <= TenPsiWc && in.eng.optInletHighRegNo.Value(); }, Error,
         "For gas inlet pressure over 5 PSI, the \"Regulator\" or \"Regulator by Others\" option must be selected."},
        {12, [](In in) {
             // Above 10 PSI the regulator buttons are divided between two checks: none or the
             // standard regulator is an error here, and a regulator by others only draws the
             // warning of check 13. Between 5 and 10 PSI checks 9, 10 and 11 divide the same three
             // buttons, and only the choice of no regulator stops the selection.
             return in.G > TenPsiWc && (in.eng.optInletHighRegNo.Value() || in.eng.optInletHighReg.Value());
         }, Error,
         "For gas inlet pressures over 10 PSI, the \"Regulator by Others\" option must be selected."},
        {13, [](In in) { return in.G > TenPsiWc && in.eng.optInletHighRegOther.Value(); }, Warning,
         RegulatorNote},
        {14, [](In in) { return in.eng.optVol2301.Value() && in.eng.optMtrTEFCStd.Value(); }, Error,
         "You've selected a 230/1/60 Voltage with a TEFC Motor. Please contact factory for pricing."},
        {15, [](In in) { return EntryValue(in.eng.txtTempRise.Text()) > 100; }, Error,
         [](In in) {
             // Quotes the rise as typed, while the condition compares its numeric value. A rise of
             // exactly 100 passes.
             return "Your temperature rise is " + in.eng.txtTempRise.Text() +
                    " degrees.  The maximum temperature rise is 100 degrees.  Please re-enter your temperature rise.";
         }},
        {16, [](In in) { return in.eng.optLocateIn.Value() && !in.housing.optCurbNo.Value(); }, Error,
         "You have selected a curb with an indoor unit.  This combination is not available.  Please re-enter the "
         "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select the curb."},
        {17, [](In in) { return in.housing.optSFrame.Value() && in.eng.optLocateOut.Value(); }, Error,
         "You have selected a Suspension Frame with an Outdoor Unit. This combination is not available. Please "
         "correct this issue before continuing."},
        {18, [](In in) { return in.H() && in.airflow.optHoodNo.Value() && in.eng.optLocateOut.Value(); }, Error,
         "A hood is required on outdoor units with a Horizontal Configuration. You have not selected a Hood option. "
         "Please correct before continuing."},
        {19, [](In in) {
             // The supports are matched to the arrangement across several checks. Stands are
             // refused for H codes here and 96-inch legs in check 28; for V codes, legs of 46, 24
             // and 36 inches are refused in checks 20, 29 and 30.
             return in.H() && (in.housing.opt30Stand.Value() || in.housing.opt53Stand.Value() ||
                               in.housing.opt72Stand.Value());
         }, Error,
         "You selected a Mounting Stand for an Upright Configuration with a Horizontal Arrangement. Please correct "
         "before continuing."},
        {20, [](In in) { return in.V() && in.housing.optLegs46.Value(); }, Error,
         "You selected 46\" Legs for a Horizontal Configuration with a Vertical Arrangement. Please correct before "
         "continuing."},
        {21, [](In in) { return in.V() && in.housing.optSFrame.Value(); }, Error,
         "You selected a Suspension Frame with an Upright Configuration. This combination is not available. Please "
         "correct before continuing."},
        {22, [](In in) { return in.H() && in.housing.optServPlat.Value(); }, Error,
         "You selected a Service Platform with a Horizontal Arrangement. A Service Platform is only available on "
         "Vertical arrangements. Please correct before continuing."},
        {23, [](In in) {
             // Either BMS package together with either separate conditioner fires this. It is a
             // warning because the second conditioner is merely redundant, so the selection can
             // still go ahead. The conditioners are check boxes, whose value is compared with 1,
             // whereas option buttons are read as true or false.
             return (in.controls.optBMSAMVAV.Value() || in.controls.optBMSReady.Value()) &&
                    (in.controls.chkSigCond10V.Value() == 1 || in.controls.chkSigCond420ma.Value() == 1);
         }, Warning,
         "You have selected a BMS Ready Control Package, which includes a signal conditioner. You have also "
         "selected the signal conditioner under \"Miscellaneous Controls\". Two signal conditioners are not "
         "required. You may wish to remove it."},
        {24, [](In in) { return in.eng.optVAV.Value() && in.eng.optVol2301.Value(); }, Error,
         "You selected a VAV Style Configuration with 230/1 voltage. Please contact Korvane for a customized "
         "selection."},
        {25, [](In in) { return in.eng.optVAV.Value() && in.eng.optVol5753.Value(); }, Error,
         "You selected a VAV Style Configuration with 575/3 voltage. Please contact Korvane for a customized "
         "selection."},
        {26, [](In in) { return in.airflow.chkVFDUnit.Value() == 1 && in.airflow.chkVFDExUnit.Value() == 1; }, Error,
         "You selected VFD for Unit and VFD for Exhaust (Power by Unit). Please contact Korvane for a customized "
         "selection."},
        {27, [](In in) { return in.airflow.chkVFDExUnit.Value() == 1 && in.eng.optVol5753.Value(); }, Error,
         "You selected VFD for Unit (Powered by Unit) with a 575/3/60 Voltage. Please contact Korvane for a "
         "customized selection."},
        {28, [](In in) { return in.H() && in.housing.optLegs96.Value(); }, Error,
         "You selected 96\" Legs for a Horizontal Arrangement. Please correct before continuing."},
        {29, [](In in) { return in.V() && in.housing.optLegs24.Value(); }, Error,
         "You selected 24\" Legs for an Upright Arrangement. Please correct before continuing."},
        {30, [](In in) { return in.V() && in.housing.optLegs36.Value(); }, Error,
         "You selected 36\" Legs for an Upright Arrangement. Please correct before continuing."},
        {31, [](In in) { return in.V() && !in.housing.optCurbNo.Value(); }, Error,
         "You have selected an Upright Configuration with a Curb. This combination is not available. Please "
         "re-enter the arrangement screen or the Options screen to correct this issue."},
        {32, [](In in) { return in.V() && !in.airflow.optHoodNo.Value(); }, Error,
         "You have selected an Upright Configuration with a Hood. This combination is not available. Please "
         "re-enter the arrangement screen or the Options screen to correct this issue."},
        {33, [](In in) { return in.V() && in.airflow.optHeadSplashPlate.Value(); }, Error,
         "You selected a Splash Plate with an Upright Configuration. This combination is not available. Please "
         "correct before continuing."},
        // At the altitude where the air-density ratio reaches 0 no pressure can be corrected.
        {35, [](In in) { return AltitudeRatioAt(in.eng.txtAltitude.Text()) <= 0; }, Error,
         "Your Altitude is above the program limit.  Please re-enter your Altitude before making a selection."},
    };
    // clang-format on
    return table;
}

} // namespace

// The shared figures are written before anything can return, so they are replaced even when the
// entries are then refused. The pressure is the entry itself when the W.C. button is set and is
// otherwise converted from PSI, so the checks compare inches only. The two entry tests are joined
// with a single | so that both run even if one has already failed; with || the rep could miss the
// second set of messages.
int CheckDFInputs() {
    auto& eng = form<frmDFEngineering>();
    // The derived values come first; checks 1 to 4 read none of them. The output is the figure of the
    // CFM and the rise, whatever the caption holds: no number (CFM or rise 0, an output below half a
    // BTUH), the width guard's reset mark, or a caption restored from a job file.
    BtuhOutput = HeatingFiguresOf(eng.txtCFM.Text(), eng.txtTempRise.Text()).output;
    // Converting to double before dividing keeps the fraction that check 6 needs: an output of
    // 6,500,500 gives 6500.5 and is refused, while whole-number division would give 6500 and let
    // it through.
    InputMbh = static_cast<double>(BtuhOutput) / 1000;
    GasPressureWc =
        CLngSaturated(EntryValue(eng.txtInletDFGas.Text()) * (eng.optInletWC.Value() ? 1 : InchesWcPerPsi));

    // A number box the one rule cannot read as the rep meant it is refused first, so that no later check
    // speaks of a figure read up to a stray character, and nothing is selected with a negative air volume,
    // rise or pressure (no motor column has one) or a fraction of a relay.
    if (CheckNumberBoxes(
            {{"CFM", eng.txtCFM, NotNegative},
             {"Temperature Rise", eng.txtTempRise, NotNegative},
             {"External Static Pressure", eng.txtESP, NotNegative, true},
             {"Altitude", eng.txtAltitude},
             {"Gas Pressure", eng.txtInletDFGas},
             {"Auxiliary Relay Qty", form<frmControls>().txtAuxiliaryRelay, AuxiliaryRelayBounds}}) |
        CheckSupplementalItemEntries())
        return 1;

    // Built only after the derived values are final, since the pressure and the output are copied
    // in. The arrangement code is also read once here, so every check judges the same one.
    const DFInputs inputs{eng,
                          form<frmAirflow>(),
                          form<frmHousing>(),
                          form<frmControls>(),
                          GasPressureWc,
                          InputMbh,
                          form<frmConfiguration>().ArrangementCode()};
    // Reached only when both entry tests passed, so the conditions can take numbers from the boxes
    // without testing again whether they are readable.
    return RunInputChecks(checks(), inputs);
}

} // namespace korvane
