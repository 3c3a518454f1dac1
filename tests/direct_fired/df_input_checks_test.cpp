/*
 * Runs the direct-fired input checks on jobs entered through the forms and compares the messages
 * shown and the returned value with what is expected. The table tests give run() a change to a
 * passing job, the messages in order and the result: 1 when something blocks the selection, 0 when
 * there are only warnings or nothing. The later tests also read BtuhOutput, InputMbh and
 * GasPressureWc, which CheckDFInputs leaves behind. Forms, message list and those values outlive a
 * call, so a case must start from a newly entered job or reset what the last one left.
 */
#include "direct_fired/df_input_checks.h"
#include "direct_fired/df_passing_job.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "platform/runtime.h"
#include "state/job_state.h"
#include "support/input_checks_fixture.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace korvane {
namespace {

// The messages, as the rep reads them.
const std::string M1 = "You must enter a Temperature Rise before making a selection.";
const std::string M2 = "You must select an arrangement before making a selection.";
const std::string M3 = "You must enter CFM before making a selection.";
// Expected with make-up air, FR and SC2; the AM and VAV cases prove that the same dampers pass
// there.
const std::string M4 =
    "You have selected BMS Ready Control Package with BMS-Controlled Dampers. This option is only "
    "available with the AM and VAV Configuration options. This issue must be corrected before "
    "making a selection.";
// Comes below 7 inches W.C., judged after conversion to whole inches: 0.2 PSI counts as 6 and is
// refused, 0.25 PSI counts as 7 and passes. An empty pressure box brings it too.
const std::string M5 =
    "Your Gas Pressure is too low. Please re-enter your Gas Pressure before making a selection.";
// The number is passed in with its leading blank, the place of a sign, so the sentence has two
// spaces before it. It is the output in thousands: 60185.19 CFM at a rise of 100 gives 6,500,001
// BTUH and is quoted as " 6500.001", without a thousands comma.
std::string M6(const std::string& signedMbh) {
    return "Your Capacity is " + signedMbh +
           ", which is above the program limit of 6,500.  This issue must be corrected before making a "
           "selection.";
}
// M7 to M10 only inform: alone they leave the result at 0. Which one appears depends on the
// pressure in inches and on the regulator chosen.
const std::string M7 = "All manifolds can accept a maximum of 14\" W.C. without the use of a regulator.";
const std::string M8 =
    "T-350 to T-3000 ANSI-compliant manifolds can accept a maximum of 14\" W.C. while T-4000 and "
    "T-5000 ANSI-compliant manifolds and all FM-Compliant manifolds (regardless of model) can "
    "accept a maximum of 5 PSI. Insure an appropriate regulator is used if necessary.";
// M9 goes with the unit's own regulator and M10 with a regulator by others, both from 138 inches
// (5 PSI) up. At 276 inches the unit's regulator no longer gets M9 but M12.
const std::string M9 =
    "High gas pressure regulators for Model T-350 can only accept a maximum gas inlet pressure of "
    "5 PSI. If choosing a 2005 with a gas pressure of more than 5 PSI, choose the \"Regulator by "
    "Others\" option. For all other Models, the high gas pressure regulator can accept a maximum "
    "gas inlet pressure of 10 PSI. Insure an appropriate regulator is used if necessary.";
const std::string M10 =
    "High gas pressure regulators for Model T-350 can only accept a maximum gas inlet pressure of "
    "5 PSI. For all other Models, the high gas pressure regulator can accept a maximum gas inlet "
    "pressure of 10 PSI. Insure an appropriate regulator is used if necessary.";
// M11 and M12 block the selection, unlike the gas messages before them. From 138 to 275 inches
// only the lack of a regulator is refused; from 276 inches only a regulator by others is accepted.
const std::string M11 = "For gas inlet pressure over 5 PSI, the \"Regulator\" or \"Regulator by Others\" "
                        "option must be selected.";
const std::string M12 =
    "For gas inlet pressures over 10 PSI, the \"Regulator by Others\" option must be selected.";
// Asks the rep to call the factory, yet the result is 1, so the selection stops. The same holds
// for M24 to M27.
const std::string M14 =
    "You've selected a 230/1/60 Voltage with a TEFC Motor. Please contact factory for pricing.";
// Takes the text of the box, not a number, because the message quotes the rise just as typed:
// "100.5" or even "9e99".
std::string M15(const std::string& rise) {
    return "Your temperature rise is " + rise +
           " degrees.  The maximum temperature rise is 100 degrees.  Please re-enter your temperature rise.";
}
const std::string M16 =
    "You have selected a curb with an indoor unit.  This combination is not available.  Please "
    "re-enter the Engineering screen to select an outdoor unit, or re-enter the Housing screen to "
    "de-select the curb.";
const std::string M17 =
    "You have selected a Suspension Frame with an Outdoor Unit. This combination is not available. "
    "Please correct this issue before continuing.";
const std::string M18 =
    "A hood is required on outdoor units with a Horizontal Configuration. You have not selected a "
    "Hood option. Please correct before continuing.";
const std::string M19 =
    "You selected a Mounting Stand for an Upright Configuration with a Horizontal Arrangement. "
    "Please correct before continuing.";
const std::string M20 =
    "You selected 46\" Legs for a Horizontal Configuration with a Vertical Arrangement. Please "
    "correct before continuing.";
const std::string M21 =
    "You selected a Suspension Frame with an Upright Configuration. This combination is not "
    "available. Please correct before continuing.";
const std::string M22 =
    "You selected a Service Platform with a Horizontal Arrangement. A Service Platform is only "
    "available on Vertical arrangements. Please correct before continuing.";
// The one message about chosen options that is a mere warning: the job is still allowed through
// with result 0.
const std::string M23 =
    "You have selected a BMS Ready Control Package, which includes a signal conditioner. You have "
    "also selected the signal conditioner under \"Miscellaneous Controls\". Two signal "
    "conditioners are not required. You may wish to remove it.";
const std::string M24 =
    "You selected a VAV Style Configuration with 230/1 voltage. Please contact Korvane for a "
    "customized selection.";
const std::string M25 =
    "You selected a VAV Style Configuration with 575/3 voltage. Please contact Korvane for a "
    "customized selection.";
const std::string M26 =
    "You selected VFD for Unit and VFD for Exhaust (Power by Unit). Please contact Korvane for a "
    "customized selection.";
const std::string M27 =
    "You selected VFD for Unit (Powered by Unit) with a 575/3/60 Voltage. Please contact Korvane "
    "for a customized selection.";
const std::string M28 =
    "You selected 96\" Legs for a Horizontal Arrangement. Please correct before continuing.";
const std::string M29 =
    "You selected 24\" Legs for an Upright Arrangement. Please correct before continuing.";
const std::string M30 =
    "You selected 36\" Legs for an Upright Arrangement. Please correct before continuing.";
// M31 and M32 are independent of each other, so an upright unit with both a curb and a hood gets
// the two, in this order.
const std::string M31 =
    "You have selected an Upright Configuration with a Curb. This combination is not available. "
    "Please re-enter the arrangement screen or the Options screen to correct this issue.";
const std::string M32 =
    "You have selected an Upright Configuration with a Hood. This combination is not available. "
    "Please re-enter the arrangement screen or the Options screen to correct this issue.";
const std::string M33 = "You selected a Splash Plate with an Upright Configuration. This combination is not "
                        "available. Please correct before continuing.";
const std::string CommaESP =
    "Your External Static Pressure must be entered with a decimal point, not a comma.  Please re-enter your "
    "External Static Pressure before making a selection.";
const std::string NegativeESP =
    "Your External Static Pressure cannot be negative.  Please re-enter your External "
    "Static Pressure before making a selection.";
// The limit lies between 31,948 feet, which passes, and 32,000 feet, which does not.
const std::string HighAltitude =
    "Your Altitude is above the program limit.  Please re-enter your Altitude before making a selection.";
// The box's name appears twice, so it must match the wording on the screen exactly, for example
// "Temperature Rise".
std::string NotANumber(const std::string& box) {
    return "Your " + box + " is not a number.  Please re-enter your " + box + " before making a selection.";
}
std::string Negative(const std::string& box) {
    return "Your " + box + " cannot be negative.  Please re-enter your " + box +
           " before making a selection.";
}

// These accessors ask for the form at each use, so no test keeps a reference from one case to the
// next.
frmDFEngineering& eng() { return form<frmDFEngineering>(); }
frmConfiguration& arrangement() { return form<frmConfiguration>(); }
frmAirflow& airflow() { return form<frmAirflow>(); }
frmHousing& housing() { return form<frmHousing>(); }
frmControls& controls() { return form<frmControls>(); }

// The air volume and the temperature rise of the job.
void airAndRise(const char* cfm, const char* rise) {
    // Entering these numbers makes the screen rewrite its BTUH caption. A test that wants a
    // caption of its own must therefore set it after this call.
    eng().txtCFM.setText(cfm);
    eng().txtTempRise.setText(rise);
}

// Enters the pressure as text in the chosen unit and leaves conversion to the checks: "5" with psi
// true ends up as 138 inches. The regulator is passed as the button itself, so it has to belong to
// the engineering form.
void gas(const char* pressure, bool psi, OptionButton& regulator) {
    eng().txtInletDFGas.setText(pressure);
    (psi ? eng().optInletPSI : eng().optInletWC).setValue(true);
    // The other regulator buttons are not cleared here; the helper counts on option buttons
    // dropping the earlier choice of their group.
    regulator.setValue(true);
}

// Tells the shared fixture which check to call and how to enter a job that passes it, so the
// fixture itself needs no knowledge of direct-fired units.
struct DFInputs {
    static int check() { return CheckDFInputs(); }
    // Only the CFM is given. The job's own rise is 50, which follows from the 270,000 BTUH
    // expected below: 5,000 x 50 x 1.08.
    static void enterPassingJob() { testing::EnterDirectFiredJob("5000"); }
};

// The passing job is one of 5,000 CFM.
class DFInputChecksTest : public testing::InputChecksTest<DFInputs> {};

// Each case changes as little as possible, so the listed messages can only come from that change.
// The lists are exact: an extra message, a missing one or a different order fails the case.
TEST_F(DFInputChecksTest, EachCheckFiresWithItsMessageInOrder) {
    run({
        {"a passing job", [] {}, {}, 0},
        {"the first three together, and later checks still run",
         [] {
             // Four boxes or choices fail at once. M5 in the list proves that the checks go on
             // after a failure instead of stopping at the first.
             eng().txtTempRise.setText("");
             eng().txtCFM.setText("");
             arrangement().optUnitHHL.setValue(false);
             eng().txtInletDFGas.setText("");
         },
         {M1, M2, M3, M5},
         1},
        {"BMS dampers with make-up air", [] { controls().optBMSAMVAV.setValue(true); }, {M4}, 1},
        {"BMS dampers with fixed recirculation",
         [] {
             // The configuration is chosen as well, since the passing job's own one is the make-up
             // air tried in the case before.
             controls().optBMSAMVAV.setValue(true);
             eng().optFR.setValue(true);
         },
         {M4},
         1},
        {"BMS dampers with SC2",
         [] {
             controls().optBMSAMVAV.setValue(true);
             eng().optSprayBooth2Pos.setValue(true);
         },
         {M4},
         1},
        {"BMS dampers with AM",
         [] {
             // Counter-case to the three above: same control package, but a configuration that
             // allows it, so nothing may be shown.
             controls().optBMSAMVAV.setValue(true);
             eng().optAM.setValue(true);
         },
         {},
         0},
        {"BMS dampers with VAV",
         [] {
             controls().optBMSAMVAV.setValue(true);
             eng().optVAV.setValue(true);
         },
         {},
         0},
        // 6,500,000 and 6,500,001 BTUH.
        {"capacity at the limit", [] { airAndRise("60185.185", "100"); }, {}, 0},
        {"capacity above it", [] { airAndRise("60185.19", "100"); }, {M6(" 6500.001")}, 1},
        {"230/1/60 with a TEFC motor",
         [] {
             // Both halves are needed; the VAV case on 230/1 further down picks no TEFC motor and
             // does not get M14.
             eng().optVol2301.setValue(true);
             eng().optMtrTEFCStd.setValue(true);
         },
         {M14},
         1},
        {"rise at the limit", [] { eng().txtTempRise.setText("100"); }, {}, 0},
        {"rise above it, quoted as entered", [] { eng().txtTempRise.setText("100.5"); }, {M15("100.5")}, 1},
        // Read up to the letter, the rise would be 150 without a word.
        {"rise with a unit", [] { eng().txtTempRise.setText("150 F"); }, {NotANumber("Temperature Rise")}, 1},
        // A negative rise would price the unit at a negative heating output.
        {"a rise of -60", [] { eng().txtTempRise.setText("-60"); }, {Negative("Temperature Rise")}, 1},
        {"a curb indoors", [] { housing().optCurb.setValue(true); }, {M16}, 1},
        {"a suspension frame outdoors",
         [] {
             // The hood is there to keep M18 away: the passing job's unit is horizontal, and
             // outdoors without a hood it would bring a second message.
             eng().optLocateOut.setValue(true);
             airflow().optHoodWashable.setValue(true);
             housing().optSFrame.setValue(true);
         },
         {M17},
         1},
        {"a horizontal outdoor unit without a hood", [] { eng().optLocateOut.setValue(true); }, {M18}, 1},
        {"a mounting stand on a horizontal unit", [] { housing().opt53Stand.setValue(true); }, {M19}, 1},
        {"46-inch legs on an upright unit",
         [] {
             // The passing job is horizontal, so cases about upright units must choose an upright
             // arrangement first. VT, VTL and VTR each stand in for that group in one case or
             // another.
             arrangement().optUnitVT.setValue(true);
             housing().optLegs46.setValue(true);
         },
         {M20},
         1},
        {"a suspension frame on an upright unit",
         [] {
             arrangement().optUnitVTL.setValue(true);
             housing().optSFrame.setValue(true);
         },
         {M21},
         1},
        {"a service platform on a horizontal unit",
         [] {
             arrangement().OptUnitHBL.setValue(true);
             housing().optServPlat.setValue(true);
         },
         {M22},
         1},
        {"two signal conditioners",
         [] {
             // Either signal conditioner box triggers the warning: this case ticks the 10 V one,
             // the last case of the table the 4-20 mA one.
             controls().optBMSReady.setValue(true);
             controls().chkSigCond10V.setValue(1);
         },
         {M23},
         0},
        {"VAV on 230/1",
         [] {
             eng().optVAV.setValue(true);
             eng().optVol2301.setValue(true);
         },
         {M24},
         1},
        {"VAV on 575/3",
         [] {
             eng().optVAV.setValue(true);
             eng().optVol5753.setValue(true);
         },
         {M25},
         1},
        {"two VFDs",
         [] {
             // Both boxes must be ticked. With the exhaust VFD alone, as in the next case, M26
             // stays away and the voltage decides.
             airflow().chkVFDUnit.setValue(1);
             airflow().chkVFDExUnit.setValue(1);
         },
         {M26},
         1},
        {"the exhaust VFD on 575/3",
         [] {
             airflow().chkVFDExUnit.setValue(1);
             eng().optVol5753.setValue(true);
         },
         {M27},
         1},
        {"96-inch legs on a horizontal unit",
         [] {
             arrangement().OptUnitHTL.setValue(true);
             housing().optLegs96.setValue(true);
         },
         {M28},
         1},
        {"24-inch legs on an upright unit",
         [] {
             arrangement().optUnitVTR.setValue(true);
             housing().optLegs24.setValue(true);
         },
         {M29},
         1},
        {"36-inch legs on an upright unit",
         [] {
             arrangement().optUnitVT.setValue(true);
             housing().optLegs36.setValue(true);
         },
         {M30},
         1},
        {"an upright outdoor unit with a curb and a hood",
         [] {
             // The outdoor location matters: indoors the curb would add M16 to the list.
             arrangement().optUnitVTL.setValue(true);
             eng().optLocateOut.setValue(true);
             housing().optCurb.setValue(true);
             airflow().optHoodWashable.setValue(true);
         },
         {M31, M32},
         1},
        {"a splash plate on an upright unit",
         [] {
             arrangement().optUnitVT.setValue(true);
             airflow().optHeadSplashPlate.setValue(true);
         },
         {M33},
         1},
        {"a negative external pressure", [] { eng().txtESP.setText("-0.1"); }, {NegativeESP}, 1},
        {"an altitude where the air-density ratio reaches 0",
         [] { eng().txtAltitude.setText("32000"); },
         {HighAltitude},
         1},
        {"the highest altitude allowed", [] { eng().txtAltitude.setText("31948"); }, {}, 0},
        // Read up to the comma it would be 0, and select a motor too small.
        {"a decimal comma in the external pressure", [] { eng().txtESP.setText("0,75"); }, {CommaESP}, 1},
        // A pressure no number box can hold is refused before every check of the screens.
        {"a comma in a negative pressure",
         [] {
             // An altitude of 32000 brings HighAltitude on its own. Its absence from the expected
             // list shows that the comma refusal ends the call at once, and the minus sign brings
             // no NegativeESP either.
             eng().txtESP.setText("-1,5");
             eng().txtAltitude.setText("32000");
         },
         {CommaESP},
         1},
        {"errors and warnings in the order of the list",
         [] {
             // Mixes three errors with the warning M23 to fix two rules: messages follow the order
             // of the checks, not the order of entry or their severity, and one error is enough to
             // make the result 1.
             eng().txtTempRise.setText("");
             gas("5", true, eng().optInletHighRegNo);
             controls().optBMSReady.setValue(true);
             controls().chkSigCond420ma.setValue(1);
             eng().txtAltitude.setText("32000");
         },
         {M1, M11, M23, HighAltitude},
         1},
    });
}

// Tries the edges of the bands in whole inches: below 7, 7 to 14, 15 to 137, 138 to 275, and 276
// up. PSI entries are converted first, so 5 PSI falls on 138 and 10 PSI on 276, each the first
// value of its band.
TEST_F(DFInputChecksTest, GasPressureBands) {
    run({
        {"7 inches with the unit's regulator", [] { gas("7", false, eng().optInletHighReg); }, {M7}, 0},
        {"14 inches by others", [] { gas("14", false, eng().optInletHighRegOther); }, {M7}, 0},
        {"7 inches without a regulator", [] { gas("7", false, eng().optInletHighRegNo); }, {}, 0},
        {"6 inches", [] { gas("6", false, eng().optInletHighRegNo); }, {M5}, 1},
        {"0.25 PSI is 7 inches", [] { gas(".25", true, eng().optInletHighRegNo); }, {}, 0},
        {"0.2 PSI is 6 inches", [] { gas(".2", true, eng().optInletHighRegNo); }, {M5}, 1},
        {"15 inches, any regulator", [] { gas("15", false, eng().optInletHighReg); }, {M8}, 0},
        {"137 inches", [] { gas("137", false, eng().optInletHighRegNo); }, {M8}, 0},
        {"5 PSI without a regulator", [] { gas("5", true, eng().optInletHighRegNo); }, {M11}, 1},
        {"5 PSI with the unit's regulator", [] { gas("5", true, eng().optInletHighReg); }, {M9}, 0},
        {"5 PSI by others", [] { gas("5", true, eng().optInletHighRegOther); }, {M10}, 0},
        {"275 inches with the unit's regulator", [] { gas("275", false, eng().optInletHighReg); }, {M9}, 0},
        {"10 PSI with the unit's regulator", [] { gas("10", true, eng().optInletHighReg); }, {M12}, 1},
        {"10 PSI without a regulator", [] { gas("10", true, eng().optInletHighRegNo); }, {M12}, 1},
        {"10 PSI by others", [] { gas("10", true, eng().optInletHighRegOther); }, {M10}, 0},
    });
}

// Checks the numbers the later steps of a job rely on, apart from the messages. Output is CFM x
// rise x 1.08 rounded to a whole BTUH, so 0.1 CFM at 1 degree gives 0.108 and ends as 0.
TEST_F(DFInputChecksTest, DerivedValues) {
    struct Case {
        const char* name;
        std::function<void()> job;
        // 64 bits are needed: the largest case expects 10,798,909,201, which a 32-bit integer
        // cannot hold.
        std::int64_t btuh;
        std::int32_t gasWc;
    };
    const std::vector<Case> cases = {
        {"the figure of the screen", [] { gas("7", false, eng().optInletHighRegNo); }, 270000, 7},
        {"no CFM", [] { airAndRise("0", "50"); }, 0, 7},
        {"0.25 PSI", [] { gas(".25", true, eng().optInletHighRegNo); }, 270000, 7},
        {"5 PSI", [] { gas("5", true, eng().optInletHighRegNo); }, 270000, 138},
        {"10 PSI", [] { gas("10", true, eng().optInletHighRegOther); }, 270000, 276},
        {"an output below half a BTUH", [] { airAndRise("0.1", "1"); }, 0, 7},
        // 40.5 BTUH shows as 41, and is 41.
        {"a half", [] { airAndRise("37.5", "1"); }, 41, 7},
        // The width guard's caption shows no figure; the output is the CFM's and the rise's all the same.
        {"the width guard's caption",
         [] {
             // 999,999 x 9,999 x 1.08 is 10,798,909,201.08, which rounds to the figure expected
             // below.
             airAndRise("999999", "9999");
             // Confirms that the screen really is in the state the case is about. A failed ASSERT
             // here leaves only this lambda, so the loop still goes on to check the values.
             ASSERT_EQ(eng().lblBTUH.Caption(), "- - reset - -");
         },
         10798909201, 7},
        // A caption a job file restored (one an older program computed from "5" for "5,000" CFM) is only
        // shown: the output is the CFM's and the rise's.
        {"a restored caption",
         [] {
             // The comma is accepted in CFM: "5,000" counts as 5000, not as 5. The caption comes
             // second because entering the numbers would overwrite it.
             airAndRise("5,000", "50");
             eng().lblBTUH.setCaption("270");
         },
         270000, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new job for each round, the CFM, pressure or regulator of one case would carry
        // over into the next.
        freshPassingJob();
        c.job();
        // The result is ignored on purpose. Some cases are refused, such as the rise of 9999, and
        // the values must be set all the same.
        CheckDFInputs();
        EXPECT_EQ(BtuhOutput, c.btuh);
        // Exact comparison of doubles works because both sides divide the same whole number by
        // 1000; 270,000 gives 270.
        EXPECT_EQ(InputMbh, static_cast<double>(c.btuh) / 1000);
        EXPECT_EQ(GasPressureWc, c.gasWc);
    }
}

TEST_F(DFInputChecksTest, AJobIsNeverJudgedOnAnotherJobsCapacity) {
    // 60,000 x 100 x 1.08 is 6,480,000, just under the limit of 6,500,000, so this first job
    // passes and leaves a large capacity behind.
    testing::EnterDirectFiredJob("60000", "100");
    EXPECT_EQ(CheckDFInputs(), 0);
    EXPECT_EQ(BtuhOutput, 6480000);
    // The rise emptied: the screen shows one blank, and the capacity is 0, not the previous job's.
    eng().txtTempRise.setText("0");
    eng().lblBTUH.setCaption(" ");
    // Drops whatever the first call showed, so that the last expectation speaks of the second call
    // only.
    services.messages.shown.clear();
    CheckDFInputs();
    EXPECT_EQ(BtuhOutput, 0);
    EXPECT_EQ(InputMbh, 0);
    // A rise of "0" is a number and gets no message, unlike an empty box, which gets M1.
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(DFInputChecksTest, NumbersBeyondAnyRangeGetTheirMessagesInsteadOfEndingTheProgram) {
    testing::EnterDirectFiredJob("5000");
    // Far beyond 64 bits once multiplied by the CFM. The conversion must stop at the largest value
    // of the type, since an overflow would give an arbitrary capacity or sign.
    eng().txtTempRise.setText("9e99");
    eng().lblBTUH.setCaption("- - reset - -");
    gas("9e99", false, eng().optInletHighRegNo);
    EXPECT_EQ(CheckDFInputs(), 1);
    EXPECT_EQ(BtuhOutput, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(GasPressureWc, std::numeric_limits<std::int32_t>::max());
    // The largest 64-bit value divided by 1000, shown with 15 digits, gives the capacity text. The
    // pressure, held at the 32-bit maximum, lies in the top band and has no regulator, hence M12.
    EXPECT_EQ(services.messages.texts(),
              (std::vector<std::string>{M6(" 9.22337203685478E+15"), M12, M15("9e99")}));

    services.messages.shown.clear();
    // Back to a rise that passes, so that only the pressure is wrong in the second half.
    eng().txtTempRise.setText("50");
    // A caption no rise and CFM give, as a job file may restore it, is only shown: the capacity is the
    // job's own.
    eng().lblBTUH.setCaption("9e99");
    // The negative side is held at the smallest 32-bit value. If it wrapped round to a positive
    // number, the pressure would land in a high band instead of bringing M5.
    gas("-9e99", false, eng().optInletHighRegNo);
    EXPECT_EQ(CheckDFInputs(), 1);
    EXPECT_EQ(BtuhOutput, 270000);
    EXPECT_EQ(GasPressureWc, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(services.messages.texts(), (std::vector<std::string>{M5}));
}

} // namespace
} // namespace korvane
