// The option rows of the direct-fired choice grid: which rows the option screens call for, in their
// order, and the rule by which each candidate's cell reads its price field.
#include "direct_fired/df_option_rows.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using enum CellRule;

// Turns a rule into the short text that ends each row string, so a failed comparison reads as
// words instead of enumerator numbers. The switch has no default, and a value without a case falls
// through to "?", so a new CellRule needs a case here before a test can expect it by name.
const char* ruleName(CellRule rule) {
    switch (rule) {
    case Price:
        return "Price";
    case NoCharge:
        return "N/C";
    case Arrangement:
        return "Arrangement";
    case Motor:
        return "Motor";
    case ContactFactory:
        return "C/F";
    case Standard:
        return "Std";
    case NotApplicable:
        return "N/A";
    case ByOthers:
        return "By Others";
    case MarkerNoCharge:
        return "Marker N/C";
    case EmptyForZero:
        return "Empty for 0";
    }
    return "?";
}

// Compares the whole list of shown rows as text, so a missing row, an extra row, a wrong field and
// a wrong order all fail the same comparison. Tests change the controls through enter() and then
// read the result through rows(). Both run their work through event().
class DFOptionRowsTest : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    static frmDFEngineering& engineering() { return form<frmDFEngineering>(); }
    static frmAirflow& airflow() { return form<frmAirflow>(); }
    static frmHousing& housing() { return form<frmHousing>(); }
    static frmControls& controls() { return form<frmControls>(); }

    // The rows shown, each as "title field rule".
    std::vector<std::string> rows() {
        // Each entry joins title, field number and rule with single blanks. A row titled "Gas
        // Train" with field 42 and rule NoCharge becomes "Gas Train 42 N/C", and the expected
        // lists must be spelled exactly that way.
        std::vector<std::string> shown;
        // The list is asked for inside event(), as the changes are. The lambda fills the local
        // vector by reference, so the vector is complete only once event() has returned.
        event([&] {
            for (const DFOptionRow& row : ShownDFOptionRows())
                shown.push_back(row.title + " " + std::to_string(row.field) + " " + ruleName(row.rule));
        });
        return shown;
    }
    // Runs a group of control changes as one event, so rows() is asked only after the whole group
    // has been applied.
    void enter(const std::function<void()>& change) { event(change); }
};

using Rows = std::vector<std::string>;

// Touches no control after the start, so this list is what the later cases build on. The paint row
// is one of the constant rows, but its title follows the choice: field 51 reads "Unpainted Galv"
// here and "White Paint" in the next test.
TEST_F(DFOptionRowsTest, DesignDefaultsShowTheFourConstantRowsAndTheBasicRemote) {
    EXPECT_EQ(rows(), (Rows{"Arrangement 11 Arrangement", "Gas Train 42 N/C", "Motor Add 12 Motor",
                            "Unpainted Galv 51 N/C", "Remote 183 Price"}));
}

// Turns on one choice in each option group together with every check box listed below, then
// compares the complete list. The order is that of the screens and not of the field numbers: field
// 280 comes first and 11 second. A new option row therefore has to be placed here at its exact
// position.
TEST_F(DFOptionRowsTest, EveryOptionInItsPlace) {
    enter([&] {
        auto& e = engineering();
        // With VAV chosen, the list opens with the row for field 280, ahead of the Arrangement row
        // that otherwise heads it.
        e.optVAV.setValue(true);
        e.optInletHighReg.setValue(true);
        e.optWhitePaint.setValue(true);
        form<frmConfiguration>().chkOppHand.setValue(1);
        auto& a = airflow();
        a.optFiltPerm.setValue(true);
        a.optHoodWashable.setValue(true);
        a.optInlet.setValue(true);
        a.optDisDampMtr.setValue(true);
        a.optHead3Way.setValue(true);
        a.chkVFDUnit.setValue(1);
        a.chkVFDExUnit.setValue(1);
        // The dual starter shows as "Aux Mtr St" on field 345. The single starter in the next test
        // has the same title but field 344, so only the field number tells the two apart.
        a.chkDAuxMotorStart.setValue(1);
        auto& h = housing();
        h.optCurb.setValue(true);
        h.optInsulation.setValue(true);
        h.optLubeLines.setValue(true);
        h.optSFrame.setValue(true);
        h.optServPlat.setValue(true);
        // The 24-inch legs show as "Stand 52", the same row that opt53Stand gives in the next
        // test, so the row does not tell which support was chosen.
        h.optLegs24.setValue(true);
        auto& c = controls();
        c.optDig60Remote.setValue(true); // the remote that allows every further control
        c.txtAuxiliaryRelay.setText("2");
        // These 19 boxes and the relay count of 2 give the 20 rows after "Remote". The relay row
        // comes from a text box and stands fourth among them, between the reset kit and the carbon
        // dioxide detector.
        for (CheckBox* box :
             {&c.chkBurnerLLT, &c.chkCloggedFL, &c.chkRemoteRK, &c.chkCDDetector, &c.chkCDInterlock,
              &c.chkCMDetector, &c.chkCMInterlock, &c.chkLightingBox, &c.chkCEHeater, &c.chkFailSafe,
              &c.chkGFIWired, &c.chkFreezestat, &c.chkPotentCE, &c.chkOutsideAirStat, &c.chkLowFireStart,
              &c.chkPropaneSwitchKit, &c.chkROS, &c.chkSigCond420ma, &c.chkSmokeDet})
            box->setValue(1);
    });
    EXPECT_EQ(rows(), (Rows{
                          "VAV 280 N/A",
                          "Arrangement 11 Arrangement",
                          "Gas Train 42 N/C",
                          "Press Reg 43 Price",
                          "Motor Add 12 Motor",
                          "Opp Hand Ctrls 71 Price",
                          "White Paint 51 N/C",
                          "Filter 57 Std",
                          "Hood 56 Price",
                          "Inlet Damper 54 Price",
                          "Disch Damper 55 Std",
                          "Disch Head 175 Price",
                          "VFD Unit 297 C/F",
                          "VFD Exh 296 C/F",
                          "VFD Kit 349 C/F",
                          "Aux Mtr St 345 C/F",
                          "Curb 44 Price",
                          "Insul 47 Price",
                          "Grease Lines 15 Price",
                          "Susp Frame 176 Price",
                          "Serv Plat 46 Price",
                          "Stand 52 Price",
                          "Remote 33 Price",
                          "Brnr LL 298 Price",
                          "Clogged FL 299 Price",
                          "Rem Reset Kit 300 Price",
                          "Aux Relay(s) 177 Price",
                          "Carbon Diox Det 338 Price",
                          "CD Interlock 348 Price",
                          "Carbon Mon Det 339 Price",
                          "CM Interlock 350 Price",
                          "Light Box Assy 343 Price",
                          "Ctrl Encl Heater 285 Price",
                          "Exh Interlock 178 Price",
                          "GFI Receptacle 340 Price",
                          "Low Lmt Stat 179 Price",
                          "Manual Potent 347 Price",
                          "OA Stat 180 Price",
                          "Low Fire St 181 Price",
                          "Prop Sw Kit 182 Price",
                          "Rm Override Stat 346 Price",
                          "Signal Cond 341 Price",
                          "Smoke Det 342 Price",
                      }));
    // The full combination must also be accepted without a message to the user. A rule that
    // objected to one of the choices would be seen here even if the rows came out right.
    EXPECT_TRUE(services.messages.shown.empty());
}

// Changes one choice per case from the same starting state and compares the full list again. Some
// cases differ only in field or rule: the BMS-ready packages keep the remote's field 183 but show
// C/F under another title, while the spray and NEBLO remotes move to field 33. A regulator by
// others carries field -1 in place of the 43 of a priced one.
TEST_F(DFOptionRowsTest, RowsChosenByTheirControls) {
    struct Case {
        const char* what;
        std::function<void()> change;
        Rows expected; // the rows between "Motor Add" and the end, or the whole list where marked
    };
    // The lambdas in the table capture these references and run later, inside the loop, so the
    // forms behind them have to stay alive until the last case is done.
    auto& e = engineering();
    auto& a = airflow();
    auto& h = housing();
    auto& c = controls();
    // These two rows come first in every case. "Motor Add" is left to the individual cases because
    // a "Press Reg" row, when there is one, goes in front of it.
    const Rows head = {"Arrangement 11 Arrangement", "Gas Train 42 N/C"};
    const std::vector<Case> cases = {
        {"regulator by others",
         [&] { e.optInletHighRegOther.setValue(true); },
         {"Press Reg -1 By Others", "Motor Add 12 Motor", "Unpainted Galv 51 N/C", "Remote 183 Price"}},
        {"regulator not required",
         [&] { e.optInletHighRegNo.setValue(true); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "Remote 183 Price"}},
        {"exhaust VFD powered by others",
         [&] { a.chkVFDExhaust.setValue(1); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "VFD Exh 296 C/F", "Remote 183 Price"}},
        {"single starter",
         [&] { a.chkSAuxMotorStart.setValue(1); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "Aux Mtr St 344 C/F", "Remote 183 Price"}},
        {"double wall",
         [&] { h.optDoubleWall.setValue(true); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "Dbl Wall 16 Price", "Remote 183 Price"}},
        {"stand",
         [&] { h.opt53Stand.setValue(true); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "Stand 52 Price", "Remote 183 Price"}},
        {"standard remote",
         [&] { c.optStdRemote.setValue(true); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "Remote 183 Price"}},
        {"deluxe remote",
         [&] { c.optDeluxeRemote.setValue(true); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "Remote 183 Price"}},
        {"BMS-ready package",
         [&] { c.optBMSReady.setValue(true); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "BMS Ready 183 C/F"}},
        {"BMS-ready with dampers",
         [&] { c.optBMSAMVAV.setValue(true); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "BMS Ready 183 C/F"}},
        {"spray remote",
         [&] { c.optSprayRemote.setValue(true); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "Remote 33 Price"}},
        {"NEBLO remote",
         [&] { c.optNEBLORemote.setValue(true); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "Remote 33 Price"}},
        {"no remote at all",
         [&] { c.optBasicRemote.setValue(false); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C"}},
        {"no auxiliary relay",
         [&] { c.txtAuxiliaryRelay.setText("0"); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "Remote 183 Price"}},
        {"empty relay box",
         [&] { c.txtAuxiliaryRelay.setText(""); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "Remote 183 Price"}},
        {"one auxiliary relay",
         [&] { c.txtAuxiliaryRelay.setText("1"); },
         {"Motor Add 12 Motor", "Unpainted Galv 51 N/C", "Remote 183 Price", "Aux Relay(s) 177 Price"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // Back to the design state of each screen before the case.
        event([&] {
            // The forms keep their values from one case to the next. Without this reset, the
            // "Press Reg" row of the first case would still be there in the later ones. A new case
            // that touches another control needs that control added here.
            e.optInletHighRegNo.setValue(true);
            a.chkVFDExhaust.setValue(0);
            a.chkSAuxMotorStart.setValue(0);
            h.optDoubleWallNo.setValue(true);
            h.optStandNo.setValue(true);
            // This also brings back the remote after the case that switches it off without
            // choosing another.
            c.optBasicRemote.setValue(true);
            // An empty box gives no relay row, just as "0" does. Only the case that enters "1"
            // expects one.
            c.txtAuxiliaryRelay.setText("");
        });
        enter(testCase.change);
        // For the stand case this gives the two head rows followed by Motor Add, Unpainted Galv,
        // Stand and Remote, six rows in all.
        Rows expected = head;
        expected.insert(expected.end(), testCase.expected.begin(), testCase.expected.end());
        EXPECT_EQ(rows(), expected);
    }
}

} // namespace
} // namespace korvane
