/*
 * Runs CheckIDInputs over the screens of an indirect-fired job and checks what it reports and what
 * it leaves behind. A test typically starts from a job that passes, changes a few entries, and
 * compares the message texts in their order and the return value, which is 1 however many messages
 * were shown and 0 for none. Unreadable or negative numbers are refused first, and the checks
 * across the screens wait until there are none. The call also writes figures such as BtuhOutput,
 * InputMbh and ExtraSectionCount to the job state, which some tests read afterwards.
 */
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_input_checks.h"
#include "indirect_fired/id_passing_job.h"
#include "order/frm_specials.h"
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
const std::string TempRise = "You must enter a Temperature Rise before making a selection.";
const std::string Arrangement = "You must select an arrangement before making a selection.";
const std::string CFM = "You must enter CFM before making a selection.";
// The texts are compared character for character, so the wording, the punctuation and the double
// blanks all count.
const std::string LowGas =
    "Your Gas Pressure is too low. Minimum Gas Pressue is 11\" WC. Please re-enter your Gas "
    "Pressure before making a selection.";
const std::string Above28 =
    "Your Gas Pressure is above 28\" WC.  A High Gas Pressure Regulator is required.  Please "
    "re-enter the Engineering screen to select one before making a selection.";
const std::string Above1Psi =
    "Your Gas Pressure is above 1 PSI.  A High Gas Pressure Regulator is required.  Please "
    "re-enter the Engineering screen to select one before making a selection.";
// The figure is passed in with a blank of its own, as in OilWindow(" 1"). Together with the blank
// in the sentence that makes two before the number.
std::string OilWindow(const std::string& gph) {
    return "You have selected an Oil Burner and your GPH is " + gph + ".  GPH must be between 2 and 40.";
}
std::string OilOnOff(const std::string& gph) {
    return "You have selected an Oil Burner with an On/Off Burner Type, and your GPH is " + gph +
           ", which is above the acceptable level of 13.4.  Please correct this issue before making a "
           "selection.";
}
std::string NaturalOnOff(const std::string& output) {
    return "You have selected an On/Off Burner and fuel type of natural gas. Your BTUH Output is " + output +
           ", which exceeds the program limits of 2,200,000.  Please correct this issue before making a "
           "selection.";
}
std::string Natural(const std::string& output) {
    return "You have selected a fuel type of natural gas. Your BTUH output is " + output +
           ", which exceeds the program limits of 5,600,000.  Please correct this issue before making a "
           "selection.";
}
std::string OilOnOffOutput(const std::string& output) {
    return "You have selected an On/Off Burner type and fuel type of oil. Your BTUH Output is " + output +
           ", which exceeds the program limits of 1,875,000.  Please correct this issue before making a "
           "selection.";
}
// This range is narrower than the one in OilWindow. A rate reported as 2 GPH passes the window
// from 2 to 40 but gets this message, while 0 or 1 GPH gets both.
std::string OilRate(const std::string& gph) {
    return "You have selected an oil burner and your GPH is " + gph + ".  GPH must be between 2.5 and 36.";
}
std::string PropaneOilOnOffRate(const std::string& gph) {
    return "You have selected an Combination propane/oil Burner with an On/Off Burner Type, and your GPH "
           "is " +
           gph +
           ", which is above the acceptable level of 15.7.  Please correct this issue before making a "
           "selection.";
}
const std::string StandOnHorizontal =
    "You have selected Vertical Stand with a Horizontal Unit Arrangement.  This combination is not "
    "available.  "
    "Please re-enter the arrangement screen or the Options screen to correct this issue.";
const std::string PlatformOnHorizontal =
    "You have selected Vertical Service Platform with a Horizontal Unit Arrangement.  This combination is "
    "not "
    "available.  Please re-enter the arrangement screen or the Options screen to correct this issue.";
const std::string EconomizerWithoutMixingBox = "You've selected a Mixing Box Economizer Control, but you "
                                               "have not selected a Mixing Box.  Please re-enter the "
                                               "Airflow or Controls screen to correct this issue.";
std::string RiseAbove90(const std::string& rise) {
    return "Your temperature rise is " + rise +
           " degrees.  The maximum temperature rise for an Indirect Unit is 90 degrees.  Please re-enter "
           "your "
           "temperature rise.";
}
const std::string PitchedIndoors = "You have selected a pitched roof with an indoor unit.  This combination "
                                   "is not available.  Please re-enter the "
                                   "Engineering screen to select an outdoor unit, or re-enter the Housing "
                                   "screen to de-select a Pitched roof.";
const std::string CurbIndoors =
    "You have selected a curb with an indoor unit.  This combination is not available.  Please re-enter the "
    "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select the curb.";
const std::string PanelHighLow = "You have selected the 8.5 remote panel for modulating burners only, with a "
                                 "high/low/off burner type. Please "
                                 "correct this issue before making a selection.";
const std::string PanelOnOff = "You have selected the 8.5 remote panel for modulating burners only, with an "
                               "on/off burner type. Please correct "
                               "this issue before making a selection.";
const std::string NegativeESP =
    "Your External Static Pressure cannot be negative.  Please re-enter your External "
    "Static Pressure before making a selection.";
const std::string NegativeCoilESP =
    "Your Coil Static Pressure cannot be negative.  Please re-enter your Coil Static "
    "Pressure before making a selection.";
const std::string HighAltitude =
    "Your Altitude is above the program limit.  Please re-enter your Altitude before making a selection.";

// These helpers ask for the form at every call and keep no reference, so a case works on the
// screens loaded at that moment, even after they were loaded anew.
frmIDEngineering& eng() { return form<frmIDEngineering>(); }
frmIDConfiguration& arrangement() { return form<frmIDConfiguration>(); }
frmIDAirflow& airflow() { return form<frmIDAirflow>(); }
frmIDHousing& housing() { return form<frmIDHousing>(); }
frmIDControls& controls() { return form<frmIDControls>(); }

// The air volume of the job at a rise of 50 degrees: the heating output is the CFM times 54.
void airAt50(const char* cfm) {
    // The input is the output divided by 0.8, and the oil rate is the input divided by 140,000.
    // For 28000 CFM that is 1,512,000 output, 1,890,000 input and 13.5 GPH. The odd air volumes in
    // the cases below are worked back from the limits this way.
    eng().txtCFM.setText(cfm);
    eng().txtTempRise.setText("50");
}

// An oil burner for the air volume given, at a rise of 50 degrees.
void oilJob(const char* cfm, bool onOff = true) {
    // Choosing oil also empties the gas pressure box, so an oil job has no gas pressure and must
    // not be asked for one.
    eng().optGasOil.setValue(true);
    (onOff ? eng().optBurnOnOff : eng().optBurnHighLow).setValue(true);
    airAt50(cfm);
}

// Tells the shared fixture which check to run and how to enter a job that passes it, so that the
// fixture itself needs to know nothing of the indirect-fired screens.
struct IDInputs {
    static int check() { return CheckIDInputs(); }
    static void enterPassingJob() { testing::EnterIndirectFiredJob("4000"); }
};

// The passing job is one of 4,000 CFM.
class IDInputChecksTest : public testing::InputChecksTest<IDInputs> {};

// Nothing is entered here, so the missing entries are reported one after the other in a single
// call. The zeros below show that empty boxes count as 0 in the derived figures.
TEST_F(IDInputChecksTest, AFreshJobGetsItsFourMessagesInOrder) {
    EXPECT_EQ(CheckIDInputs(), 1);
    EXPECT_EQ(services.messages.texts(), (std::vector<std::string>{TempRise, Arrangement, CFM, LowGas}));
    EXPECT_EQ(BtuhOutput, 0);
    EXPECT_EQ(BtuhInput, 0);
    EXPECT_EQ(OilGph, 0);
    EXPECT_EQ(InputMbh, 0);
    EXPECT_EQ(GasPressureWc, 0);
    EXPECT_EQ(ExtraSectionCount, 0);
}

TEST_F(IDInputChecksTest, OilFiringRateAndCapacity) {
    // A case holds its name, the changes to the passing job, the expected messages in order and
    // the expected return value. An empty list goes with 0. The first case changes nothing and
    // proves that the starting job passes, without which the other cases would say little.
    run({
        {"a passing gas job", [] {}, {}, 0},
        // Input 1,875,000 is not above 1,875 MBH and 13.39 GPH rounds to 13.
        // Outputs of 1,500,000 and 1,500,001 BTUH.
        {"oil on/off at the capacity limit", [] { oilJob("27777.78"); }, {}, 0},
        {"oil on/off one above it", [] { oilJob("27777.79"); }, {OilOnOffOutput("1,500,001")}, 1},
        // 13.5 GPH rounds to 14: the on/off limit and the capacity rule both report.
        {"oil on/off at 14 GPH", [] { oilJob("28000"); }, {OilOnOff(" 14"), OilOnOffOutput("1,512,000")}, 1},
        // The figure after two blanks, in both messages.
        {"oil at 1 GPH", [] { oilJob("2000"); }, {OilWindow(" 1"), OilRate(" 1")}, 1},
        {"oil at 2 GPH", [] { oilJob("4629.63"); }, {OilRate(" 2")}, 1},
        {"oil with a rise and no gas pressure", [] { oilJob("18518.52"); }, {}, 0},
        // No rise message and no gas pressure message; without a rise the job has no output to fire.
        {"oil without a rise",
         [] {
             // With its rise this job would pass: 18518.52 × 54 = 1,000,000 output, 1,250,000
             // input and 8.9 GPH. Emptying the rise afterwards brings the output and the rate to
             // 0, below both oil ranges.
             oilJob("18518.52");
             eng().txtTempRise.setText("");
         },
         {OilWindow(" 0"), OilRate(" 0")},
         1},
        // Input 2,187,000 stays within 2,200 MBH; 15.62 GPH rounds to 16.
        {"combination propane/oil on/off at 16 GPH",
         [] {
             // A combination burner still needs gas, so a pressure of 14 inches, between the
             // limits of 11 and 28, keeps the gas messages away.
             eng().optGasLPOil.setValue(true);
             eng().txtInletGas.setText("14");
             eng().optInletWC.setValue(true);
             // 32400 × 54 = 1,749,600 output and 2,187,000 input. The limit of 15.7 is held
             // against the rounded rate: 15.62 itself would pass, 16 does not.
             airAt50("32400");
         },
         {PropaneOilOnOffRate(" 16")},
         1},
        // Both the on/off limit and the natural-gas limit hold: only the first reports.
        {"natural gas on/off above both limits", [] { airAt50("92592.6"); }, {NaturalOnOff("5,000,000")}, 1},
        {"natural gas high/low above 5,600 MBH",
         [] {
             // High/low takes the job out of the on/off limit, so the general natural gas limit
             // can report.
             eng().optBurnHighLow.setValue(true);
             // 82962.98 × 54 rounds to 4,480,001, and that divided by 0.8 is just over 5,600,000.
             // The comparison therefore can't rest on an input rounded to whole MBH, which would
             // be exactly 5,600.
             airAt50("82962.98");
         },
         {Natural("4,480,001")},
         1},
    });
}

TEST_F(IDInputChecksTest, DerivedValuesOfTheJob) {
    event([] {
        testing::EnterIndirectFiredJob("4000");
        oilJob("28000");
        airflow().optFiltPerm.setValue(true);
        housing().optCoilHousing.setValue(true);
        airflow().optMixingBoxLowLeak.setValue(true);
    });
    // The return value is left aside: at 14 GPH this on/off job is refused, yet the derived
    // figures must be set all the same.
    CheckIDInputs();
    EXPECT_EQ(BtuhOutput, 1512000);
    EXPECT_EQ(BtuhInput, 1890000);
    // 1,890,000 / 140,000 = 13.5, stored as a whole 14.
    EXPECT_EQ(OilGph, 14);
    EXPECT_EQ(InputMbh, 1890);
    EXPECT_EQ(GasPressureWc, 0); // oil empties the pressure box
    // The filter section, the coil housing and the low leak mixing box count one each.
    EXPECT_EQ(ExtraSectionCount, 3);

    event([] {
        // Filter and coil housing go, and the other mixing box choice takes the place of the low
        // leak one, so one section is left. The count must start afresh at each check and not add
        // to the earlier 3.
        airflow().optFiltNo.setValue(true);
        airflow().optMixBoxYes.setValue(true);
        housing().optCoilHousingNo.setValue(true);
    });
    CheckIDInputs();
    EXPECT_EQ(ExtraSectionCount, 1);
}

TEST_F(IDInputChecksTest, GasPressureAndRegulator) {
    // The regulator by name: every case starts on freshly loaded screens.
    auto gas = [](const char* pressure, bool psi, const char* regulator) {
        // Captures by copy, because the case runs after gas() has returned. The copied pointers
        // stay good since they point to string literals.
        return [=] {
            eng().txtInletGas.setText(pressure);
            (psi ? eng().optInletPSI : eng().optInletWC).setValue(true);
            // The lookup by name happens when the case runs, so it finds the button on the screens
            // loaded by then. If the name belonged to another kind of control, the cast to a
            // reference would throw and the test would fail at once.
            dynamic_cast<OptionButton&>(eng().control(regulator)).setValue(true);
        };
    };
    // One PSI is about 27.7 inches of water, and the result is rounded: 0.4 gives 11.08 and so 11,
    // which is just enough, while 0.3 gives 8. One PSI gives 28 and still needs no regulator.
    // Above that, the unit the rep chose decides which of the two regulator messages appears, and
    // a regulator, also one by others, settles it.
    run({
        {"0.4 P.S.I. is 11 inches", gas("0.4", true, "optInletHighRegNo"), {}, 0},
        {"0.3 P.S.I. is 8 inches", gas("0.3", true, "optInletHighRegNo"), {LowGas}, 1},
        {"10 inches W.C.", gas("10", false, "optInletHighRegNo"), {LowGas}, 1},
        {"28 inches W.C.", gas("28", false, "optInletHighRegNo"), {}, 0},
        {"29 inches W.C. without regulator", gas("29", false, "optInletHighRegNo"), {Above28}, 1},
        {"29 inches W.C. with regulator", gas("29", false, "optInletHighReg"), {}, 0},
        {"1 P.S.I.", gas("1", true, "optInletHighRegNo"), {}, 0},
        {"1.5 P.S.I. without regulator", gas("1.5", true, "optInletHighRegNo"), {Above1Psi}, 1},
        {"1.5 P.S.I. with regulator", gas("1.5", true, "optInletHighReg"), {}, 0},
        {"1.5 P.S.I. with regulator by others", gas("1.5", true, "optInletHighRegOther"), {}, 0},
    });
}

TEST_F(IDInputChecksTest, ArrangementStandAndPlatform) {
    run({
        {"no arrangement", [] { arrangement().optUnitHHL.setValue(false); }, {Arrangement}, 1},
        {"a horizontal unit with stand and platform",
         [] {
             // Stand and platform are checked separately, so a horizontal unit with both gets two
             // messages, the stand first.
             arrangement().OptUnitHBL.setValue(true);
             housing().optVerticalMount.setValue(true);
             housing().optPlatformVertical.setValue(true);
         },
         {StandOnHorizontal, PlatformOnHorizontal},
         1},
        {"an upright unit with the stand",
         [] {
             arrangement().optUnitVBL.setValue(true);
             housing().optVerticalMount.setValue(true);
         },
         {},
         0},
    });
}

TEST_F(IDInputChecksTest, AnUprightUnitWithThePlatformStandsOnTheVerticalStand) {
    // The pointers are taken once for both passes, so the housing and arrangement screens must
    // stay loaded until the loop ends.
    for (OptionButton* upright : {&arrangement().optUnitVT, &arrangement().optUnitVBR}) {
        SCOPED_TRACE(upright->Name());
        event([&] {
            testing::EnterIndirectFiredJob("4000");
            upright->setValue(true);
            // The stand is declined on purpose: only then can the test see that the check itself
            // changes the choice.
            housing().optVerticalMountNo.setValue(true);
            housing().optPlatformVertical.setValue(true);
        });
        services.messages.shown.clear();
        EXPECT_EQ(CheckIDInputs(), 0);
        EXPECT_TRUE(services.messages.shown.empty());
        // CheckIDInputs is more than a reader here. It switches the vertical stand on for an
        // upright unit with the platform, without a message, so code that runs after it finds a
        // changed housing screen.
        EXPECT_TRUE(housing().optVerticalMount.Value());
        EXPECT_FALSE(housing().optVerticalMountNo.Value());
    }
}

TEST_F(IDInputChecksTest, OptionCombinationsAndLimits) {
    run({
        {"an economizer without mixing box",
         [] { controls().optYesMixBoxEcon.setValue(true); },
         {EconomizerWithoutMixingBox},
         1},
        {"an economizer with a mixing box",
         [] {
             controls().optYesMixBoxEcon.setValue(true);
             // Without this choice the economizer is refused, as in the case before.
             airflow().optMixBoxYes.setValue(true);
         },
         {},
         0},
        {"a rise of 90", [] { eng().txtTempRise.setText("90"); }, {}, 0},
        {"a rise of 95", [] { eng().txtTempRise.setText("95"); }, {RiseAbove90("95")}, 1},
        // Read up to its letters, the rise would be 95 without a word.
        {"a rise of 95abc",
         [] { eng().txtTempRise.setText("95abc"); },
         {"Your Temperature Rise is not a number.  Please re-enter your Temperature Rise before making a "
          "selection."},
         1},
        {"a pitched roof indoors", [] { housing().optRoofPitched.setValue(true); }, {PitchedIndoors}, 1},
        {"a pitched roof outdoors",
         [] {
             // The passing job is an indoor unit, so a roof or curb case that should pass has to
             // move it outdoors first.
             eng().optLocateOut.setValue(true);
             housing().optRoofPitched.setValue(true);
         },
         {},
         0},
        {"a curb indoors", [] { housing().optCurbByOthers.setValue(true); }, {CurbIndoors}, 1},
        {"a curb outdoors",
         [] {
             eng().optLocateOut.setValue(true);
             housing().optUnitCurb.setValue(true);
         },
         {},
         0},
        {"the modulating panel with high/low/off",
         [] {
             // The passing job has an on/off burner. This case must change it to get the
             // high/low/off wording, while the next one only needs the panel.
             controls().optRP85mod.setValue(true);
             eng().optBurnHighLow.setValue(true);
         },
         {PanelHighLow},
         1},
        {"the modulating panel with on/off", [] { controls().optRP85mod.setValue(true); }, {PanelOnOff}, 1},
        {"the modulating panel with a modulating burner",
         [] {
             controls().optRP85mod.setValue(true);
             eng().optBurnFull31.setValue(true);
         },
         {},
         0},
    });
}

// A negative static pressure has no motor and an altitude where the air-density ratio reaches 0 has no
// pressure to correct: no selection can be made with either.
TEST_F(IDInputChecksTest, EntriesNoSelectionCanBeMadeWith) {
    run({
        {"a negative external static pressure", [] { eng().txtESP.setText("-0.5"); }, {NegativeESP}, 1},
        {"a negative coil static pressure",
         [] {
             housing().optCoilHousing.setValue(true);
             // "-.2" has no digit before the point and must still be read as a number, or the
             // message would be a different one.
             housing().txtCoilESP.setText("-.2");
         },
         {NegativeCoilESP},
         1},
        {"the coil's blank",
         [] {
             // The coil housing is chosen, given a negative pressure and then declined again. What
             // was typed for a coil that is no longer there must not block the job.
             housing().optCoilHousing.setValue(true);
             housing().txtCoilESP.setText("-1");
             housing().optCoilHousingNo.setValue(true);
         },
         {},
         0},
        {"31,948 feet", [] { eng().txtAltitude.setText("31948"); }, {}, 0},
        {"31,949 feet", [] { eng().txtAltitude.setText("31949"); }, {HighAltitude}, 1},
        // A negative pressure is refused with the numbers no box can hold, before any check of the screens.
        {"all three",
         [] {
             // Both pressures are refused in the first stage, so the check ends before it reaches
             // the altitude of 40000 and the rise of 91, each of which would have had a message of
             // its own.
             eng().txtESP.setText("-1");
             housing().txtCoilESP.setText("-1");
             eng().txtAltitude.setText("40000");
             eng().txtTempRise.setText("91");
         },
         {NegativeESP, NegativeCoilESP},
         1},
    });
}

// A decimal comma in a pressure would be read as 0 without a word, a comma that separates no thousands or a
// letter would be read up to it: each box is refused with a message naming it, before every other check.
// Thousands commas are read as such; a negative air volume, rise or pressure, or an added pressure beyond
// any fan, is refused too.
TEST_F(IDInputChecksTest, NumbersTheOneRuleCannotReadAreRefusedFirst) {
    // The name of the box comes in twice, and the fault brings its own full stop.
    const auto refusal = [](const std::string& box, const std::string& fault) {
        return "Your " + box + " " + fault + "  Please re-enter your " + box + " before making a selection.";
    };
    // For boxes where thousands commas make sense, such as the rise, the altitude or a price:
    // "95,5" and "1,50" don't have three digits after the comma.
    const auto comma = [&](const std::string& box) {
        return refusal(box, "holds a comma that does not separate thousands.");
    };
    // For the pressure boxes, whose values are small, so that a comma there is taken as a decimal
    // one: "0,75" is answered with the advice to use a point.
    const auto decimalComma = [&](const std::string& box) {
        return refusal(box, "must be entered with a decimal point, not a comma.");
    };
    const auto notANumber = [&](const std::string& box) { return refusal(box, "is not a number."); };
    const auto negative = [&](const std::string& box) { return refusal(box, "cannot be negative."); };
    run({
        {"0,75 inches", [] { eng().txtESP.setText("0,75"); }, {decimalComma("External Static Pressure")}, 1},
        {"a coil at 0,2 inches",
         [] {
             housing().optCoilHousing.setValue(true);
             housing().txtCoilESP.setText("0,2");
         },
         {decimalComma("Coil Static Pressure")},
         1},
        {"a rise of 95,5 and 1,5 feet: no later check reads the rise as 95",
         [] {
             eng().txtTempRise.setText("95,5");
             eng().txtAltitude.setText("1,5");
         },
         {comma("Temperature Rise"), comma("Altitude")},
         1},
        {"thousands commas",
         [] {
             // Here three digits follow the comma, so both are read as whole thousands and the job
             // passes as before.
             eng().txtCFM.setText("4,000");
             eng().txtAltitude.setText("1,000");
         },
         {},
         0},
        // Read up to the letter, each would be 0: a smaller motor than the job needs.
        {"a pressure typed with the letter O, a coil pressure of letters",
         [] {
             eng().txtESP.setText("O.5");
             housing().optCoilHousing.setValue(true);
             housing().txtCoilESP.setText("abc");
             // The supplemental items are on a form of their own, but their boxes are read by the
             // same rule and reported after the two static pressures.
             form<frmSpecials>().txtAddSP04.setText(".5 in");
         },
         {notANumber("External Static Pressure"), notANumber("Coil Static Pressure"),
          notANumber("Add'l ISP")},
         1},
        {"a negative air volume and rise",
         [] {
             eng().txtCFM.setText("-5000");
             eng().txtTempRise.setText("-60");
         },
         {negative("CFM"), negative("Temperature Rise")},
         1},
        {"an added pressure of 0,25",
         [] {
             form<frmSpecials>().txtAddSP03.setText("0,25");
             form<frmSpecials>().txtAddPr03.setText("1,50");
         },
         {decimalComma("Add'l ISP"), comma("Supplemental Item List Price")},
         1},
        {"an added pressure below 0, in two items: one message",
         [] {
             // The items share one box name in the messages, so a fault of the same kind is told
             // once and not for each item.
             form<frmSpecials>().txtAddSP01.setText("-.25");
             form<frmSpecials>().txtAddSP07.setText("-1");
         },
         {negative("Add'l ISP")},
         1},
        {"an added pressure of 1e308 would print a total static pressure of 309 digits",
         [] { form<frmSpecials>().txtAddSP01.setText("1e308"); },
         {refusal("Add'l ISP", "cannot be above 10.")},
         1},
        {"ten inches added", [] { form<frmSpecials>().txtAddSP01.setText("10"); }, {}, 0},
        {"credits down to the price bound's negative",
         [] {
             // Prices and weights, unlike pressures, may be negative, since an item can be a
             // credit. Both bounds are inclusive: -10,000 passes here and -10001 is refused below.
             form<frmSpecials>().txtAddPr02.setText("-1,000,000");
             form<frmSpecials>().txtAddWt02.setText("-10,000");
         },
         {},
         0},
        {"a pasted credit of -1e308: every total would run to hundreds of digits",
         [] { form<frmSpecials>().txtAddPr02.setText("-1e308"); },
         {refusal("Supplemental Item List Price", "cannot be below -1,000,000.")},
         1},
        {"a price of 25 each is no number",
         [] { form<frmSpecials>().txtAddPr02.setText("25 each"); },
         {notANumber("Supplemental Item List Price")},
         1},
        {"a weight below -10,000",
         [] { form<frmSpecials>().txtAddWt20.setText("-10001"); },
         {refusal("Supplemental Item Weight", "cannot be below -10,000.")},
         1},
    });
}

// A job without air volume or without rise has no heating output, whatever figure the label kept.
TEST_F(IDInputChecksTest, ARiseMadeZeroIsNeverSizedOnTheEarlierFigure) {
    event([] {
        // 40000 × 1.08 × 100 = 4,320,000, the figure the label then keeps when the rise becomes 0.
        testing::EnterIndirectFiredJob("40000", "100");
        eng().txtTempRise.setText("0");
    });
    // Makes sure the label does hold the old figure. Without that, the zeros below would prove
    // nothing about where the check takes its output from.
    EXPECT_EQ(eng().lblBTUH.Caption(), "4,320,000");
    services.messages.shown.clear();
    // A rise of 0 is an entry and not an empty box, so the message asking for a rise doesn't
    // appear and the job passes.
    EXPECT_EQ(CheckIDInputs(), 0);
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(BtuhOutput, 0);
    EXPECT_EQ(InputMbh, 0);
}

// Figures of any size reach the checks and their messages: every conversion stops at its type's limits.
TEST_F(IDInputChecksTest, HugeEntriesAreReportedNeverFatal) {
    event([] {
        testing::EnterIndirectFiredJob("9e99", "9e99");
        eng().txtInletGas.setText("9e99");
    });
    services.messages.shown.clear();
    EXPECT_EQ(CheckIDInputs(), 1);
    // The figure is far too long to write out, so the expected message takes it from the label. It
    // has to be read before the entries change again.
    const std::string& output = eng().lblBTUH.Caption();
    EXPECT_EQ(services.messages.texts(),
              (std::vector<std::string>{Above28, NaturalOnOff(output), RiseAbove90("9e99")}));
    // The product is far beyond 64 bits, and converting such a double to an integer directly is
    // undefined in C++. The value stops at the limit of the type instead, and the input derived
    // from it stops there too.
    EXPECT_EQ(BtuhOutput, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(BtuhInput, std::numeric_limits<std::int64_t>::max());
    // The oil rate is worked out for a gas job as well, so it needs the same limit, here that of
    // 16 bits.
    EXPECT_EQ(OilGph, std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(GasPressureWc, std::numeric_limits<std::int32_t>::max());

    event([] {
        // The air volume stays at 9e99, so the negative rise alone turns the output to the other
        // end of the range.
        eng().txtInletGas.setText("-9e99");
        eng().txtTempRise.setText("-9e99");
    });
    services.messages.shown.clear();
    EXPECT_EQ(CheckIDInputs(), 1);
    // The figures are derived even when the check stops at a refused number, so they must hold at
    // the lower limits too.
    EXPECT_EQ(BtuhOutput, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(GasPressureWc, std::numeric_limits<std::int32_t>::min());
    // A negative rise is refused before anything reads it; so the low gas pressure waits for its turn.
    EXPECT_EQ(services.messages.texts(),
              std::vector<std::string>{"Your Temperature Rise cannot be negative.  Please re-enter your "
                                       "Temperature Rise before making a selection."});
}

} // namespace
} // namespace korvane
