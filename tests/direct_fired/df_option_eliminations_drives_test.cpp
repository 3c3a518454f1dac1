/*
 * Checks the rules that strike out a model because of its variable frequency drives, for exhaust
 * fans powered by others or by the unit and for the unit itself. The rules form a chain that stops
 * at the first one that holds: the drive's HP against the candidate's motor HP, then limits that
 * depend on the voltage. Each row seeds one candidate, sets the drive through the airflow form and
 * compares the tag and the whole paragraph. To reach a voltage limit, a row therefore needs a
 * motor larger than the drive, or a Null motor HP.
 */
#include "df_option_eliminations_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvane::testing {
namespace {

class DFDriveEliminationsTest : public DFOptionEliminationsTest {
protected:
    // Sets the check box to 1, which is checked, and puts the HP in as text, because the reasons
    // quote that text unchanged. The voltage is left alone, so a row without one runs at the
    // design's 460/3/60.
    static void byOthers(const char* hp) {
        airflow().chkVFDExhaust.setValue(1);
        airflow().cboVFDhp.setText(hp);
    }
    // The same for the drive powered by the unit. The two kinds have their own controls and partly
    // different limits, for example 20 HP by others but 25 HP by unit at 208/3/60.
    static void byUnit(const char* hp) {
        airflow().chkVFDExUnit.setValue(1);
        airflow().cboVFDExHP.setText(hp);
    }
};

// These pieces are put together in the rows, as in ByOthers + "10" + MotorIs + " 7.5" + Contact.
// MotorIs ends with a space and the motor HP brings one of its own, so two spaces stand before the
// number. A motor of 0.75 HP is written " .75", without the leading zero.
const std::string ByOthers =
    " was eliminated because you selected VFD for Exhaust (Powered by Others) with VFD "
    "motor selection of ";
const std::string ByUnit =
    " was eliminated because you selected VFD for Exhaust (Powered by Unit) with VFD motor "
    "selection of ";
const std::string MotorIs = " HP. The motor hp selected for the model is ";
const std::string Contact = " HP. Please contact Korvane for a customized selection.";
// Opens the reasons of the voltage rules; a row adds its voltage and drive HP. There is no space
// after the full stop in "HP.Please", and the comparison is exact.
const std::string Exhaust = " was eliminated because you selected VFD for Exhaust with a ";

// Most limits are tested from both sides, with the limit itself passing and a larger drive
// failing. The motor comparison is the other way round: a drive equal to the motor is already
// struck out, so 7.5 against 7.5 fails and 5 against 7.5 passes.
TEST_F(DFDriveEliminationsTest, TheFirstDriveRuleThatHoldsEliminatesWithItsReason) {
    struct Case {
        const char* name;
        std::function<void()> job;
        const char* model;
        // Can be Null, for which no motor comparison holds. A 40 HP drive by others then falls
        // through to the 30 HP limit at 460/3/60 and is struck out there, while a 10 HP drive
        // meets no rule and passes.
        Variant motorHP;
        // Stated apart from the reason, so a passing row has to give "GOOD" and an empty reason
        // together.
        std::string tag;
        std::string reason; // after "Model " and the model; empty when the model passes
    };
    const std::vector<Case> cases = {
        {"by others at the motor's HP and above", [] { byOthers("10"); }, "T-1000", 7.5, "Bad (VFD)",
         ByOthers + "10" + MotorIs + " 7.5" + Contact},
        {"by others equal to the motor", [] { byOthers("7.5"); }, "T-1000", 7.5, "Bad (VFD)",
         ByOthers + "7.5" + MotorIs + " 7.5" + Contact},
        {"by others below the motor", [] { byOthers("5"); }, "T-1000", 7.5, "GOOD", ""},
        {"by unit equal to the motor", [] { byUnit("10"); }, "T-650", 10, "Bad (VFD)",
         ByUnit + "10" + MotorIs + " 10" + Contact},
        {"the list's text is quoted as it stands", [] { byOthers("15 HP"); }, "T-2000", 15, "Bad (VFD)",
         ByOthers + "15 HP" + MotorIs + " 15" + Contact},
        {"a motor below 1 HP", [] { byOthers("1"); }, "T-350", 0.75, "Bad (VFD)",
         ByOthers + "1" + MotorIs + " .75" + Contact},
        {"a grayed check box is not checked",
         [] {
             // 2 is the grayed state of a check box. The 10 HP would strike out the 7.5 HP motor
             // if any value but 0 counted as checked.
             airflow().chkVFDExhaust.setValue(2);
             airflow().cboVFDhp.setText("10");
         },
         "T-1000", 7.5, "GOOD", ""},
        {"VFD for unit at 575/3/60 with an exhaust VFD",
         [] {
             // The 5 HP drive lies below the 10 HP motor, so the motor rule stays silent and the
             // unit's own drive at 575/3/60 is what strikes the model out. The next row drops the
             // exhaust drive and passes, so both are needed.
             engineering().optVol5753.setValue(true);
             airflow().chkVFDUnit.setValue(1);
             byUnit("5");
         },
         "T-1000", 10, "Bad (VFD)",
         " was eliminated because you selected VFD for Unit with a 575/3/60 voltage. Please contact Korvane "
         "for a "
         "customized selection."},
        {"VFD for unit at 575/3/60 without an exhaust VFD",
         [] {
             engineering().optVol5753.setValue(true);
             airflow().chkVFDUnit.setValue(1);
         },
         "T-1000", 10, "GOOD", ""},
        {"by others above 20 HP at 208/3/60",
         [] {
             // The 30 HP motor is larger than the 25 HP drive on purpose; with a smaller motor the
             // rule before this one would speak first.
             engineering().optVol2083.setValue(true);
             byOthers("25");
         },
         "T-2000", 30, "Bad (VFD)",
         Exhaust + "208/3/60 voltage, and your VFD motor is 25 HP.Please contact Korvane "
                   "for a customized selection."},
        {"by others of 20 HP at 208/3/60",
         [] {
             engineering().optVol2083.setValue(true);
             byOthers("20");
         },
         "T-2000", 30, "GOOD", ""},
        {"by others above 10 HP at 230/1/60",
         [] {
             // The limit here is 10 HP, half of that at 208/3/60 and 230/3/60, so 15 HP is enough
             // to exceed it while staying under the 20 HP motor.
             engineering().optVol2301.setValue(true);
             // The supply rule of the screen moves a premium motor to standard; these cases keep the
             // design's premium motor so that only the drive rules judge them.
             engineering().optMtrODPHigh.setValue(true);
             byOthers("15");
         },
         "T-2000", 20, "Bad (VFD)",
         Exhaust + "230/1/60 voltage, and your VFD motor is 15 HP.Please contact Korvane "
                   "for a customized selection."},
        {"by others of 10 HP at 230/1/60",
         [] {
             engineering().optVol2301.setValue(true);
             // The supply rule of the screen moves a premium motor to standard; these cases keep the
             // design's premium motor so that only the drive rules judge them.
             engineering().optMtrODPHigh.setValue(true);
             byOthers("10");
         },
         "T-2000", 20, "GOOD", ""},
        {"by others above 20 HP at 230/3/60",
         [] {
             engineering().optVol2303.setValue(true);
             byOthers("25");
         },
         "T-2000", 30, "Bad (VFD)",
         Exhaust + "230/3/60 voltage, and your VFD motor is 25 HP.Please contact Korvane "
                   "for a customized selection."},
        {"by others above 30 HP at 460/3/60", [] { byOthers("40"); }, "T-3000", 50, "Bad (VFD)",
         Exhaust + "460/3/60 voltage, and your VFD motor is 40 HP.Please contact Korvane for a customized "
                   "selection."},
        {"by others of 30 HP at 460/3/60", [] { byOthers("30"); }, "T-3000", 50, "GOOD", ""},
        {"by others above 30 HP at 575/3/60",
         [] {
             engineering().optVol5753.setValue(true);
             byOthers("40");
         },
         "T-3000", 50, "Bad (VFD)",
         Exhaust + "575/3/60 voltage, and your VFD motor is 40 HP.Please contact Korvane "
                   "for a customized selection."},
        {"by unit above 25 HP at 208/3/60",
         [] {
             engineering().optVol2083.setValue(true);
             byUnit("30");
         },
         "T-3000", 40, "Bad (VFD)",
         Exhaust + "208/3/60 voltage, and your VFD motor is 30 HP.Please contact Korvane "
                   "for a customized selection."},
        {"by unit of 25 HP at 208/3/60",
         [] {
             engineering().optVol2083.setValue(true);
             byUnit("25");
         },
         "T-3000", 40, "GOOD", ""},
        {"by unit above 25 HP at 230/1/60",
         [] {
             engineering().optVol2301.setValue(true);
             // The supply rule of the screen moves a premium motor to standard; these cases keep the
             // design's premium motor so that only the drive rules judge them.
             engineering().optMtrODPHigh.setValue(true);
             byUnit("30");
         },
         "T-3000", 40, "Bad (VFD)",
         Exhaust + "230/1/60 voltage, and your VFD motor is 30 HP.Please contact Korvane "
                   "for a customized selection."},
        {"by unit above 25 HP at 230/3/60",
         [] {
             engineering().optVol2303.setValue(true);
             byUnit("30");
         },
         "T-3000", 40, "Bad (VFD)",
         Exhaust + "230/3/60 voltage, and your VFD motor is 30 HP.Please contact Korvane "
                   "for a customized selection."},
        {"by unit above 30 HP at 460/3/60", [] { byUnit("40"); }, "T-3000", 50, "Bad (VFD)",
         Exhaust + "460/3/60 voltage, and your VFD motor is 40 HP.Please contact Korvane for a customized "
                   "selection."},
        {"by unit of 30 HP at 460/3/60", [] { byUnit("30"); }, "T-3000", 50, "GOOD", ""},
        {"by unit of 40 HP at 575/3/60: no limit of its own",
         [] {
             // The motor is 50 HP, so the motor rule does not interfere. The same 40 HP by others
             // is struck out at this voltage.
             engineering().optVol5753.setValue(true);
             byUnit("40");
         },
         "T-3000", 50, "GOOD", ""},
        {"20 HP by unit on a 25 HP motor at 230/3/60",
         [] {
             // 20 HP is below the 25 HP motor and within the 25 HP limit, so neither of those
             // rules explains this elimination. It comes from a separate rule on the pair of drive
             // and motor, which the next rows also find for a 30 HP motor at 208/3/60, but not at
             // 460/3/60 or for a 40 HP motor.
             engineering().optVol2303.setValue(true);
             byUnit("20");
         },
         "T-2000", 25, "Bad (VFD)",
         Exhaust + "230/3/60 voltage, and your VFD motor is 20 HP.Please contact Korvane "
                   "for a customized selection."},
        {"20 HP by unit on a 30 HP motor at 208/3/60",
         [] {
             engineering().optVol2083.setValue(true);
             byUnit("20");
         },
         "T-2000", 30, "Bad (VFD)",
         Exhaust + "208/3/60 voltage, and your VFD motor is 20 HP.Please contact Korvane "
                   "for a customized selection."},
        {"20 HP by unit on a 30 HP motor at 460/3/60", [] { byUnit("20"); }, "T-2000", 30, "GOOD", ""},
        {"20 HP by unit on a 40 HP motor at 208/3/60",
         [] {
             engineering().optVol2083.setValue(true);
             byUnit("20");
         },
         "T-3000", 40, "GOOD", ""},
        // 25 HP by others also lies above the 208/3/60 limit of 20 HP; only the motor rule before it speaks.
        {"only the first rule of the chain fires",
         [] {
             engineering().optVol2083.setValue(true);
             byOthers("25");
         },
         "T-2000", 20, "Bad (VFD)", ByOthers + "25" + MotorIs + " 20" + Contact},
        {"a Null motor HP meets no motor comparison", [] { byOthers("40"); }, "T-3000", Variant::Null(),
         "Bad (VFD)",
         Exhaust + "460/3/60 voltage, and your VFD motor is 40 HP.Please contact Korvane for a customized "
                   "selection."},
        {"a Null motor HP and a small exhaust VFD", [] { byOthers("10"); }, "T-3000", Variant::Null(), "GOOD",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshJob();
        candidate(1, c.model, c.motorHP);
        // Runs after the reset, which would otherwise clear the voltage and the drive again.
        c.job();
        EliminateDFByOptions();
        EXPECT_EQ(status(1), c.tag);
        EXPECT_EQ(eliminations(), c.reason.empty() ? "" : paragraph(c.model, c.reason));
    }
}

// An unset Variant counts as 0, unlike the Null of the rows above, which meets no comparison. A
// drive of 0 HP is therefore equal to the motor and the model is struck out.
TEST_F(DFDriveEliminationsTest, AModelAlreadyOutWithoutAMotorHPIsJudgedAsZero) {
    // Eliminated by capacity, so the motor lookup never filled its HP.
    candidate(1, "T-350", Variant(), "BAD BTUH");
    byOthers("0");
    EliminateDFByOptions();
    // The drive's tag has replaced "BAD BTUH", so a model that is already out is still judged, and
    // the last rule to strike it out decides its tag.
    EXPECT_EQ(status(1), "Bad (VFD)");
    EXPECT_EQ(eliminations(), paragraph("T-350", ByOthers + "0" + MotorIs + " 0" + Contact));
}

} // namespace
} // namespace korvane::testing
