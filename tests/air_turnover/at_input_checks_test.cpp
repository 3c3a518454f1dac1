// The air-turnover input checks: the values derived from the screen, one message per failed check in the
// order of the steps, and the capacity and firing-rate chain of which only the first rule that holds
// reports.
#include "air_turnover/at_input_checks.h"
#include "air_turnover/frm_at.h"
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

// Messages are compared whole, so wording, punctuation and the double spaces between sentences
// must match the text of the checks exactly.
const std::string NoRise = "You must enter a Temperature Rise before making a selection.";
const std::string NoCFM = "You must enter CFM before making a selection.";
const std::string LowGas =
    "Your Gas Pressure is too low.  Please re-enter your Gas Pressure before making a selection.";
const std::string Above28WC =
    "Your Gas Pressure is above 28\" WC.  A High Gas Pressure Regulator is required.  "
    "Please re-enter the Engineering screen to select one before making a selection.";
const std::string Above1PSI =
    "Your Gas Pressure is above 1 PSI.  A High Gas Pressure Regulator is required.  "
    "Please re-enter the Engineering screen to select one before making a selection.";
const std::string PanelOnOff =
    "You have selected the 8.5 remote panel for modulating burners only, with an on/off "
    "burner type. Please correct this issue before making a selection.";
const std::string PanelHighLow =
    "You have selected the 8.5 remote panel for modulating burners only, with a "
    "high/low/off burner type. Please correct this issue before making a selection.";

// Ties the shared fixture to this product line: InputChecksTest takes a type with a static
// check(), which here is CheckATInputs.
struct ATInputs {
    static int check() { return CheckATInputs(); }
};

class ATInputChecks : public testing::InputChecksTest<ATInputs> {
protected:
    void SetUp() override { startAndAccept(); }
    frmAT& at() { return form<frmAT>(); }

    // The rep's job on the engineering page, then " Display Available Units ".
    Run check(const std::function<void(frmAT&)>& job) {
        // at() is called only when the entries are made, so a case that follows an unloadForm
        // works on a new form.
        return checkAfter([&] { job(at()); });
    }
    // A job that passes every check, natural gas at 7 inches W.C.
    static void passing(frmAT& f) {
        // Sets three boxes only; fuel, burner and the other options stay as the form holds them. A
        // case calls this first and then changes what it is about, and a later call in the same
        // test puts the three boxes back.
        f.txtCFM.setText("10000");
        f.txtTempRise.setText("50");
        f.txtInletGas.setText("7");
    }
};

TEST_F(ATInputChecks, DerivedValuesFromTheEntries) {
    // 10,000 x 50 x 1.08 = 540,000 BTUH output. Divided by 0.8 it gives 675,000 input, or 675
    // thousand, and 675,000 / 140,000 = 4.82 rounds to 5 GPH.
    EXPECT_EQ(check(passing).result, 0);
    EXPECT_EQ(at().lblBTUH.Caption(), "540,000");
    EXPECT_EQ(BtuhOutput, 540000);
    EXPECT_EQ(BtuhInput, 675000);
    EXPECT_EQ(OilGph, 5);
    EXPECT_EQ(InputMbh, 675);
    EXPECT_EQ(GasPressureWc, 7);

    struct Case {
        const char* cfm;
        const char* rise;
        std::int64_t input;
        std::int16_t gph; // halves go to the even neighbour
    };
    // Outputs of 280,000, 392,000 and 200,000 BTUH; none; one below half a BTUH.
    const std::vector<Case> cases = {
        {"259259", "1", 350000, 2}, {"362963", "1", 490000, 4}, {"185185", "1", 250000, 2},
        {"0", "50", 0, 0},          {"0.1", "1", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cfm << " CFM, rise " << c.rise);
        check([&](frmAT& f) {
            passing(f);
            f.txtCFM.setText(c.cfm);
            f.txtTempRise.setText(c.rise);
        });
        EXPECT_EQ(BtuhInput, c.input);
        EXPECT_EQ(OilGph, c.gph);
    }
}

TEST_F(ATInputChecks, ABlankOutputIsNoOutputWhateverAnEarlierJobLeft) {
    check(passing);
    // The derived values outlive a run. Unless the first run really left its figures behind, the
    // zeros expected below would prove nothing.
    ASSERT_EQ(BtuhOutput, 540000);
    // An oil job may leave the rise empty: its GPH is 0, not the earlier job's 5.
    const Run run = check([](frmAT& f) {
        f.optGasOil.setValue(true);
        f.txtTempRise.setText("");
    });
    // An output that cannot be worked out shows as a single space, and the values derived from it
    // come to 0.
    EXPECT_EQ(at().lblBTUH.Caption(), " ");
    EXPECT_EQ(BtuhOutput, 0);
    EXPECT_EQ(BtuhInput, 0);
    EXPECT_EQ(InputMbh, 0);
    EXPECT_EQ(run.result, 1);
    // On oil no message about the missing rise appears. Both range checks report, since 0 is below
    // 2 as well as 2.5. A GPH of 2 fails only the second, as the 3,600 CFM case of the next test
    // shows.
    EXPECT_EQ(run.messages,
              (std::vector<std::string>{
                  "You have selected an Oil Burner and your GPH is 0.  GPH must be between 2 and 40.",
                  "You have selected an oil burner and your GPH is 0.  GPH must be between 2.5 and 36."}));
}

TEST_F(ATInputChecks, EveryFailedCheckInOrderAndOnlyTheFirstOfTheChain) {
    struct Case {
        const char* name;
        std::function<void(frmAT&)> job;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"empty entries on natural gas", [](frmAT&) {}, {NoRise, NoCFM, LowGas}},
        {"6 W.C. too low",
         [](frmAT& f) {
             passing(f);
             f.txtInletGas.setText("6");
         },
         {LowGas}},
        {".25 P.S.I. is 7 W.C.",
         [](frmAT& f) {
             passing(f);
             f.optInletPSI.setValue(true);
             // The low limit applies to the pressure after conversion: .25 P.S.I. counts as 7
             // inches W.C., whereas .25 taken as inches would be refused like the 6 above.
             f.txtInletGas.setText(".25");
         },
         {}},
        {"29 W.C. without a regulator",
         [](frmAT& f) {
             passing(f);
             f.txtInletGas.setText("29");
         },
         {Above28WC}},
        {"28 W.C. passes",
         [](frmAT& f) {
             passing(f);
             f.txtInletGas.setText("28");
         },
         {}},
        {"1.5 P.S.I. without a regulator",
         [](frmAT& f) {
             passing(f);
             f.optInletPSI.setValue(true);
             // 1.5 P.S.I. is above 28 inches W.C. too, but only the 1 PSI message is reported.
             f.txtInletGas.setText("1.5");
         },
         {Above1PSI}},
        {"29 W.C. with a regulator",
         [](frmAT& f) {
             passing(f);
             f.optInletHighRegOther.setValue(true);
             f.txtInletGas.setText("29");
         },
         {}},
        {"natural gas On/Off 40000 x 42",
         [](frmAT& f) {
             passing(f);
             // 40,000 x 42 x 1.08 = 1,814,400 BTUH output, which is 2,268,000 input. The rise
             // stays under its limit of 50, so this message stands alone.
             f.txtCFM.setText("40000");
             f.txtTempRise.setText("42");
         },
         {"You have selected an On/Off Burner and fuel type of natural gas. Your BTUH Output is 1,814,400, "
          "which "
          "exceeds the program limits of 2,200,000.  Please correct this issue before making a selection."}},
        {"rise 50.5",
         [](frmAT& f) {
             passing(f);
             // A rise of 50 is still accepted, as passing() shows, so half a degree more is enough
             // to fail. The message repeats the rise with its fraction.
             f.txtTempRise.setText("50.5");
         },
         {"Your temperature rise is 50.5 degrees.  The maximum temperature rise is 50 degrees.  Please "
          "re-enter "
          "your temperature rise."}},
        {"oil 3600 x 50",
         [](frmAT& f) {
             passing(f);
             // 3,600 x 50 x 1.08 = 194,400 output and 243,000 input. 243,000 / 140,000 = 1.74
             // rounds to 2, which satisfies the lower limit of 2 but not that of 2.5.
             f.txtCFM.setText("3600");
             f.optGasOil.setValue(true);
         },
         {"You have selected an oil burner and your GPH is 2.  GPH must be between 2.5 and 36."}},
        {"oil On/Off 30000 x 50",
         [](frmAT& f) {
             passing(f);
             // 1,620,000 output is 2,025,000 input, and 2,025,000 / 140,000 = 14.46 rounds to 14.
             // That is over 13.4, and the BTUH check reports beside the GPH check.
             f.txtCFM.setText("30000");
             f.optGasOil.setValue(true);
         },
         {"You have selected an Oil Burner with an On/Off Burner Type, and your GPH is 14, which is above "
          "the "
          "program limits of 13.4.  Please correct this issue before making a selection.",
          "You have selected an On/Off Burner type and fuel type of oil. Your BTUH Output is 1,620,000, "
          "which "
          "exceeds the program limits of 1,875,000.  Please correct this issue before making a selection."}},
        {"combination propane/oil On/Off at 16 GPH",
         [](frmAT& f) {
             passing(f);
             f.optGasLPOil.setValue(true);
             f.txtInletGas.setText("7");
             // This airflow lands just past a half: 1,736,100 / 0.8 = 2,170,125, and divided by
             // 140,000 that is 15.501, which becomes 16. Rounded down to 15 it would stay under
             // 15.7 and raise no message.
             f.txtCFM.setText("32150"); // 1,736,100 BTUH
         },
         {"You have selected an Combination propane/oil Burner with an On/Off Burner Type, and your GPH is "
          "16, "
          "which is above the acceptable level of 15.7. Please correct this issue before making a "
          "selection."}},
        {"combination natural gas/oil On/Off at 16 GPH",
         [](frmAT& f) {
             passing(f);
             f.optGasNatOil.setValue(true);
             f.txtInletGas.setText("7");
             f.txtCFM.setText("32150"); // 1,736,100 BTUH
         },
         {"You have selected an Combination natural gas/oil burner with an On/Off Burner Type, and your GPH "
          "is 16, "
          "which is above the acceptable level of 15.7.  Please correct this issue before making a "
          "selection."}},
        {"8.5 modulating panel with On/Off",
         [](frmAT& f) {
             passing(f);
             // No burner type is set here. A new form stands at On/Off, which is what the panel
             // conflicts with.
             f.optRP85mod.setValue(true);
         },
         {PanelOnOff}},
        {"8.5 modulating panel with High/Low/Off",
         [](frmAT& f) {
             passing(f);
             f.optRP85mod.setValue(true);
             f.optBurnHighLow.setValue(true);
         },
         {PanelHighLow}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a new job.
        event([] { unloadForm<frmAT>(); });
        const Run run = check(c.job);
        EXPECT_EQ(run.messages, c.messages);
        EXPECT_EQ(run.result, c.messages.empty() ? 0 : 1);
    }
}

// The count of field-assembled extensions is a whole number from 0 to 10, or the box is refused with a
// message before anything is priced with it; so is a comma that separates no thousands. A CFM with its
// thousands comma gives the heating output of the whole number.
TEST_F(ATInputChecks, ExtensionsAndCommasAreRefusedBeforeAnyPrice) {
    const std::string extensions =
        "Your Field Assembled Extensions Qty must be a whole number from 0 to 10.  "
        "Please re-enter your Field Assembled Extensions Qty before making a selection.";
    struct Case {
        const char* cfm;
        std::string extensions;
        std::vector<std::string> messages;
    };
    // Empty and 0 both pass, and 10 is the top of the range. 1e308 still fits a double, while
    // 1e400 and the 330 nines do not; all three must be refused like any other count out of range.
    const std::vector<Case> cases = {
        {"10000", "", {}},
        {"10000", "0", {}},
        {"10000", "10", {}},
        {"10,000", "2", {}},
        {"10000", "11", {extensions}},
        {"10000", "-3", {extensions}},
        {"10000", "2.5", {extensions}},
        {"10000", "1e308", {extensions}},
        {"10000", "1e400", {extensions}},
        {"10000", std::string(330, '9'), {extensions}},
        {"10000", "abc", {extensions}},
        // A decimal comma after a lone 0, never two extensions.
        {"10000",
         "0,002",
         {"Your Field Assembled Extensions Qty holds a comma that does not separate thousands.  Please "
          "re-enter your Field Assembled Extensions Qty before making a selection."}},
        {"10,00",
         "2",
         {"Your CFM holds a comma that does not separate thousands.  Please re-enter your CFM before making "
          "a "
          "selection."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cfm << " CFM, extensions " << c.extensions);
        const Run run = check([&](frmAT& f) {
            passing(f);
            f.txtCFM.setText(c.cfm);
            f.txtFieldQty.setText(c.extensions);
        });
        EXPECT_EQ(run.messages, c.messages);
        EXPECT_EQ(run.result, c.messages.empty() ? 0 : 1);
        if (c.messages.empty()) {
            // This guards the comma in 10,000. Read only as far as the comma, the CFM would be 10
            // and the output 540.
            EXPECT_EQ(BtuhOutput, 540000);
        }
    }
}

TEST_F(ATInputChecks, EntriesOfAnySizeReachTheirMessages) {
    // A rise no double holds gives the largest output; the input and the GPH stop at their types' limits.
    Run run = check([](frmAT& f) {
        passing(f);
        f.txtTempRise.setText("9e999");
    });
    EXPECT_EQ(BtuhOutput, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(BtuhInput, std::numeric_limits<std::int64_t>::max());
    // The GPH stops at 32,767. Wrapping round could leave a small figure that slips through the
    // range checks.
    EXPECT_EQ(OilGph, std::numeric_limits<std::int16_t>::max());
    ASSERT_EQ(run.messages.size(), 2u);
    // Only the openings are compared, which is enough to tell the two checks apart and to fix
    // their order: capacity first, then the rise.
    EXPECT_TRUE(
        run.messages[0].starts_with("You have selected an On/Off Burner and fuel type of natural gas."));
    EXPECT_TRUE(run.messages[1].starts_with("Your temperature rise is 9e999 degrees."));
    // A gas pressure beyond the whole numbers.
    run = check([](frmAT& f) {
        passing(f);
        f.optInletPSI.setValue(true);
        // 9e9 is past the 32-bit maximum of 2,147,483,647 even before conversion to inches.
        // passing() has put the rise back to 50, so the regulator message is the only one left.
        f.txtInletGas.setText("9e9");
    });
    EXPECT_EQ(GasPressureWc, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(run.messages, std::vector<std::string>{Above1PSI});
}

} // namespace
} // namespace korvane
