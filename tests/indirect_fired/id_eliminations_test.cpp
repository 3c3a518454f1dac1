/*
 * Checks the three passes that strike fan models off a choice table: by heating output, by fan
 * pressure and airflow, and by motor, voltage, filter and brake HP. The passes share two pieces of
 * state, the status cell of a row and the text box of the elimination form, where the reasons pile
 * up. A test empties both, fills rows, runs one pass and compares the status and the whole text to
 * the last character. The order and number of paragraphs are therefore checked along with their
 * wording. The heating pass reads its figure from BtuhOutput, while the other two are handed the
 * job's entries.
 */
#include "indirect_fired/id_eliminations.h"
#include "indirect_fired/id_fields.h"
#include "navigation/frm_elimination.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Ends each reason paragraph with a blank line. Expected texts are built by joining paragraphs, so
// a pass that dropped or doubled this ending would fail the comparison.
const std::string End = "\r\n\r\n";

// Holds no data of its own: the helpers work on the shared table and form, so whatever one case
// leaves there is seen by the next until clear() runs.
class IDEliminationTest : public testing::KorvaneTest {
protected:
    void SetUp() override { clear(); }

    // Static and separate from SetUp because the table-driven tests call it again for each case;
    // SetUp runs just once per TEST_F. It does not touch BtuhOutput, so a test of the heating pass
    // has to assign that itself.
    static void clear() {
        ChoiceTable.erase();
        form<frmElimination>().txtElimination.setText("");
    }
    // A sized row: a speed and a power a fan can run at unless the case says otherwise.
    static void row(int r, const char* model, const char* status = "GOOD", double tsp = 1, double rpm = 800,
                    double bhp = 2) {
        // Motor HP is not among the cells written here. A test that needs one sets it after this
        // call, and otherwise the cell stays as the erase left it.
        ChoiceTable(r, IDField::Model) = model;
        ChoiceTable(r, IDField::Status) = status;
        ChoiceTable(r, IDField::TotalSP) = tsp;
        ChoiceTable(r, IDField::FanRPM) = rpm;
        ChoiceTable(r, IDField::BrakeHP) = bhp;
    }
    static std::string status(int r) { return ChoiceTable(r, IDField::Status).toText(); }
    static std::string eliminations() { return form<frmElimination>().txtElimination.Text(); }
};

TEST_F(IDEliminationTest, HeatingOutputOutsideTheModelsWindow) {
    const std::string limits35 = ". Limits for this model are 240-350." + End;
    struct Case {
        const char* model;
        // A whole number of BTU per hour, while the messages and limits are in thousands: 239999
        // is reported as 239.999 and falls one unit short of the 240 limit.
        std::int64_t btuh;
        // Also decides the status expected below, so a refused case must spell out its paragraph.
        std::string reason; // empty: the row passes
    };
    // Both ends of a window belong to it: 240000 and 350000 pass for TMA-35, and one unit beyond
    // either end is refused. The figure is printed without trailing zeros or a thousands
    // separator, as in 388.8 and 4500.001.
    const std::vector<Case> cases = {
        {"TMA-35", 240000, ""},
        {"TMA-35", 350000, ""},
        {"TMA-35", 239999, "Model TMA-35 was eliminated because mbh =  239.999" + limits35},
        {"TMA-35", 350001, "Model TMA-35 was eliminated because mbh =  350.001" + limits35},
        {"TMA-35", 388800, "Model TMA-35 was eliminated because mbh =  388.8" + limits35},
        {"TMA-35", 0, "Model TMA-35 was eliminated because mbh =  0" + limits35},
        {"TMA-65", 324000,
         "Model TMA-65 was eliminated because mbh =  324. Limits for this model are 520-650." + End},
        {"TMA-450", 4500001,
         "Model TMA-450 was eliminated because mbh =  4500.001. Limits for this model are 1400-4500." + End},
        {"TMA-450", 1400000, ""},
        // Only the exact designation has a window.
        {"tma-35", 0, ""},
        {"TMA-35 ", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " at " + std::to_string(c.btuh));
        clear();
        row(1, c.model);
        // Must be set before the call, since the pass takes no argument and would otherwise judge
        // the figure of the previous case.
        BtuhOutput = c.btuh;
        EliminateIDByBTUH();
        EXPECT_EQ(status(1), c.reason.empty() ? "GOOD" : "BAD BTUH");
        EXPECT_EQ(eliminations(), c.reason);
    }
}

TEST_F(IDEliminationTest, HeatingOutputJudgesRowsOneToTenWhateverTheirStatusAndOnlyAppends) {
    // This row was already refused for another reason, and its tag is expected to be replaced by
    // BAD BTUH. The fan pass behaves differently and leaves such rows alone.
    row(1, "TMA-35", "Bad (HP)");
    row(2, "TMA-45");
    row(3, "");
    row(10, "TMA-50");
    row(11, "TMA-35");
    // Text already in the box must survive in front of the new paragraphs, even when it is just a
    // space and a line break.
    form<frmElimination>().txtElimination.setText(" \r\n");
    // Zero lies below the windows of the three models used here, so a row left GOOD was passed
    // over: row 3 for its empty model, row 11 for lying past row 10.
    BtuhOutput = 0;
    EliminateIDByBTUH();
    EXPECT_EQ(status(1), "BAD BTUH");
    EXPECT_EQ(status(2), "BAD BTUH");
    EXPECT_EQ(status(3), "GOOD");
    EXPECT_EQ(status(10), "BAD BTUH");
    EXPECT_EQ(status(11), "GOOD");
    // The paragraphs follow the row order 1, 2, 10, and the gap of unused rows between 2 and 10
    // adds nothing.
    EXPECT_EQ(eliminations(),
              " \r\n"
              "Model TMA-35 was eliminated because mbh =  0. Limits for this model are 240-350." +
                  End + "Model TMA-45 was eliminated because mbh =  0. Limits for this model are 240-450." +
                  End + "Model TMA-50 was eliminated because mbh =  0. Limits for this model are 240-500." +
                  End);
}

TEST_F(IDEliminationTest, FanEnvelopeBoundaries) {
    struct Case {
        const char* model;
        // Passed as text, the way a user types it; the message prints it regrouped, so both 42,000
        // and 42000 come out as 42,000.
        const char* cfm;
        double tsp;
        // Each rule that holds writes its own copy of the same paragraph, so the first hit does
        // not stop the remaining rules for that row.
        int paragraphs; // how many times the row's paragraph is written
        std::string paragraph;
    };
    // The two bounds treat equality differently. A pressure of 0.3504 rounds to .35 and is refused
    // at the floor, while 0.3506 rounds to .351 and passes. At the ceiling 2.5 itself passes, and
    // 2.5006 rounds to 2.501 and is refused. Numbers are printed without a leading zero, and a
    // whole number keeps its point, as in "2.".
    const std::vector<Case> cases = {
        // The floor, after rounding to three decimals.
        {"TMA-35", "5000", 0.3504, 1,
         "Model TMA-35 was eliminated because TSP = .35 and SCFM = 5,000." + End},
        {"TMA-35", "5000", 0.3506, 0, ""},
        {"TMA-150", "15000", 0.35, 1,
         "Model TMA-150 was eliminated because TSP = .35 and SCFM = 15,000." + End},
        // The ceiling.
        {"TMA-35", "5000", 2.5, 0, ""},
        {"TMA-35", "5000", 2.5006, 1,
         "Model TMA-35 was eliminated because TSP = 2.501 and SCFM = 5,000." + End},
        // An airflow equal to a bound is at most the bound.
        {"TMA-50", "6400", 0.5, 0, ""},
        {"TMA-50", "6401", 0.5, 1, "Model TMA-50 was eliminated because TSP = .5 and SCFM = 6,401." + End},
        // No floor where no low-pressure rule reaches.
        {"TMA-125", "15000", 0.2, 0, ""},
        {"TMA-200", "21000", 0.2, 0, ""},
        // Rules 2, 3 and 4 all hold.
        {"TMA-35", "3500", 2.6, 3, "Model TMA-35 was eliminated because TSP = 2.6 and SCFM = 3,500." + End},
        // Two rules share a bound; with 0.9 a third joins them. The comma is a thousands separator here.
        {"TMA-250", "42,000", 1.2, 2,
         "Model TMA-250 was eliminated because TSP = 1.2 and SCFM = 42,000." + End},
        {"TMA-250", "42000", 0.9, 3,
         "Model TMA-250 was eliminated because TSP = .9 and SCFM = 42,000." + End},
        {"TMA-400", "40000", 2, 1, "Model TMA-400 was eliminated because TSP = 2. and SCFM = 40,000." + End},
        // A designation of no group is not judged.
        {"TMA-999", "5000", 9, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " at " + c.cfm + ", TSP " + std::to_string(c.tsp));
        clear();
        // Speed and brake HP keep the defaults of row(), a duty point a fan can run at, so only
        // the pressure and airflow rules can refuse the row.
        row(1, c.model, "GOOD", c.tsp);
        EliminateIDByTSP({.cfmText = c.cfm});
        // The tag is the same however many rules hold; only the text tells one hit from three.
        EXPECT_EQ(status(1), c.paragraphs ? "BAD" : "GOOD");
        std::string expected;
        for (int n = 0; n < c.paragraphs; ++n)
            expected += c.paragraph;
        EXPECT_EQ(eliminations(), expected);
    }
}

TEST_F(IDEliminationTest, FanEnvelopeSkipsRowsThatAreNotGood) {
    // A pressure of 9 is far above the 2.5 ceiling for this model at 5,000 SCFM, so an unchanged
    // tag and no paragraph show that the row was skipped because of its status.
    row(1, "TMA-35", "BAD BTUH", 9);
    row(2, "TMA-45", "GOOD", 9);
    // Same model, status and pressure as row 2, which is refused; only its place past row 10 keeps
    // it GOOD.
    row(11, "TMA-45", "GOOD", 9);
    EliminateIDByTSP({.cfmText = "5000"});
    EXPECT_EQ(status(1), "BAD BTUH");
    EXPECT_EQ(status(2), "BAD");
    EXPECT_EQ(status(11), "GOOD");
    EXPECT_EQ(eliminations(), "Model TMA-45 was eliminated because TSP = 9. and SCFM = 5,000." + End);
}

TEST_F(IDEliminationTest, FanEnvelopeRefusesADutyPointNoFanCanRunAt) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        // The three figures that make up the duty point. In most cases one of them is spoiled and
        // the other two stay plausible, so the refusal can be traced to it.
        double tsp, rpm, bhp;
        std::string paragraph; // empty: the row passes
    };
    // TMA-200 at 22,000 SCFM has no floor, so only the duty point itself can refuse these rows.
    const std::string at = " and SCFM = 22,000." + End;
    // The paragraph names only pressure and airflow, even when the speed or the brake HP caused
    // the refusal. A pressure that rounds to zero prints as a bare point. The row with both a
    // negative pressure and a negative brake HP gets one paragraph, not two. The last case matters
    // because NaN is false in every ordering comparison: a test for a value below zero would not
    // catch it.
    const std::vector<Case> cases = {
        {"a fan that runs", 0.3, 900, 4, ""},
        {"no pressure", 0, 900, 4, "Model TMA-200 was eliminated because TSP = . and SCFM = 22,000." + End},
        {"a pressure that rounds to none", 0.0004, 900, 4,
         "Model TMA-200 was eliminated because TSP = . and SCFM = 22,000." + End},
        {"a negative pressure", -0.4, 1200, -3564305,
         "Model TMA-200 was eliminated because TSP = -.4 and SCFM = 22,000." + End},
        {"a negative brake HP", 0.3, 900, -2, "Model TMA-200 was eliminated because TSP = .3" + at},
        {"no speed", 0.3, 0, 4, "Model TMA-200 was eliminated because TSP = .3" + at},
        {"an endless speed", 0.3, inf, 4, "Model TMA-200 was eliminated because TSP = .3" + at},
        {"a brake HP that is no number", 0.3, 900, std::numeric_limits<double>::quiet_NaN(),
         "Model TMA-200 was eliminated because TSP = .3" + at},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        row(1, "TMA-200", "GOOD", c.tsp, c.rpm, c.bhp);
        EliminateIDByTSP({.cfmText = "22000"});
        EXPECT_EQ(status(1), c.paragraph.empty() ? "GOOD" : "BAD");
        EXPECT_EQ(eliminations(), c.paragraph);
    }
}

TEST_F(IDEliminationTest, MotorVoltageFilterAndBrakeHPRules) {
    struct Case {
        const char* name;
        const char* model;
        // A motorHP of 0 means the cell is left unset, not that a zero is stored; bhp is always
        // written.
        double motorHP, bhp;
        // The job's entries as plain values, made into an IDRuleJob when the case runs: in a table of cases
        // holding IDRuleJobs, GCC 12's optimiser warns of strings it cannot see constructed.
        struct {
            const char* cfmText;
            // These default to false so that a case names only what it switches on. No flag stands
            // for 460/3, so that case leaves them all off.
            bool volt2083 = false, volt2303 = false, volt2081 = false, volt2301 = false, odpStandard = false,
                 highEfficiencyFilter = false;
        } job;
        const char* status;
        std::string reasons;
    };
    // The cases come in pairs around a limit: 100 HP against 75 on 208/3 or 230/3, 10 against 7.5
    // on single-phase ODP, 51001 CFM against 51000 with the filter, brake HP 101 against 100. The
    // airflow is quoted as typed, so 51001 stays without a comma. Brake HP is rounded to two
    // decimals, 104.567 to 104.57, and 101 prints as "101." before the full stop of the sentence,
    // hence the two points.
    const std::vector<Case> cases = {
        {"230/3 with 100 HP",
         "TMA-350",
         100,
         90,
         {.cfmText = "45000", .volt2303 = true},
         "Bad (HP)",
         "TMA-350 was eliminated because 208/3 or 230/3 Volt was selected, and Motor HP is 100." + End},
        {"208/3 with 100 HP",
         "TMA-350",
         100,
         90,
         {.cfmText = "45000", .volt2083 = true},
         "Bad (HP)",
         "TMA-350 was eliminated because 208/3 or 230/3 Volt was selected, and Motor HP is 100." + End},
        {"230/3 with 75 HP", "TMA-350", 75, 70, {.cfmText = "45000", .volt2303 = true}, "GOOD", ""},
        {"460/3 with 100 HP", "TMA-350", 100, 90, {.cfmText = "45000"}, "GOOD", ""},
        {"208/1 ODP with 10 HP",
         "TMA-125",
         10,
         9,
         {.cfmText = "15000", .volt2081 = true, .odpStandard = true},
         "Bad (Volt HP)",
         "TMA-125 was eliminated because 208/1 Volt was selected, and Motor HP is 10." + End},
        {"230/1 ODP with 15 HP",
         "TMA-125",
         15,
         12,
         {.cfmText = "15000", .volt2301 = true, .odpStandard = true},
         "Bad (Volt HP)",
         "TMA-125 was eliminated because 230/1 Volt was selected, and Motor HP is 15." + End},
        {"230/1 ODP with 7.5 HP",
         "TMA-125",
         7.5,
         7,
         {.cfmText = "15000", .volt2301 = true, .odpStandard = true},
         "GOOD",
         ""},
        {"208/1 TEFC with 15 HP", "TMA-125", 15, 12, {.cfmText = "15000", .volt2081 = true}, "GOOD", ""},
        {"filter at 51001 CFM",
         "TMA-400",
         40,
         35,
         {.cfmText = "51001", .highEfficiencyFilter = true},
         "Bad (HE Filt)",
         "TMA-400 was eliminated because you selected a High Efficiency Filter, and your CFM is 51001. Max "
         "CFM "
         "for this combination is 51,000." +
             End},
        {"filter at 51000 CFM",
         "TMA-400",
         40,
         35,
         {.cfmText = "51000", .highEfficiencyFilter = true},
         "GOOD",
         ""},
        {"filter at 52,000 CFM: the thousands comma is read as one",
         "TMA-450",
         40,
         35,
         {.cfmText = "52,000", .highEfficiencyFilter = true},
         "Bad (HE Filt)",
         "TMA-450 was eliminated because you selected a High Efficiency Filter, and your CFM is 52,000. Max "
         "CFM "
         "for this combination is 51,000.\r\n\r\n"},
        {"filter on a TMA-300",
         "TMA-300",
         40,
         35,
         {.cfmText = "52000", .highEfficiencyFilter = true},
         "GOOD",
         ""},
        {"no filter at 52000 CFM", "TMA-450", 40, 35, {.cfmText = "52000"}, "GOOD", ""},
        {"brake HP 104.567",
         "TMA-450",
         0,
         104.567,
         {.cfmText = "52000"},
         "Bad (HP)",
         "TMA-450 was eliminated because your Brake HP is 104.57. Max Brake HP is 100." + End},
        {"brake HP 101",
         "TMA-450",
         0,
         101,
         {.cfmText = "52000"},
         "Bad (HP)",
         "TMA-450 was eliminated because your Brake HP is 101.. Max Brake HP is 100." + End},
        {"brake HP 100", "TMA-450", 100, 100, {.cfmText = "52000"}, "GOOD", ""},
        {"voltage then filter: the last tag stays",
         "TMA-450",
         100,
         95,
         {.cfmText = "53000", .volt2083 = true, .highEfficiencyFilter = true},
         "Bad (HE Filt)",
         "TMA-450 was eliminated because 208/3 or 230/3 Volt was selected, and Motor HP is 100." + End +
             "TMA-450 was eliminated because you selected a High Efficiency Filter, and your CFM is 53000. "
             "Max "
             "CFM for this combination is 51,000." +
             End},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        row(1, c.model, "GOOD", 1, 800, c.bhp);
        // Done after row(), and only for a real size, so the brake HP cases with 0 run on a row
        // that has no motor chosen.
        if (c.motorHP > 0) ChoiceTable(1, IDField::MotorHP) = c.motorHP;
        // Copied field by field. A flag added to the case struct must be added here too, or the
        // case runs with it off. The names have to follow the order in which IDRuleJob declares
        // them, as C++ requires of designated initializers.
        EliminateIDByMotor({.cfmText = c.job.cfmText,
                            .volt2083 = c.job.volt2083,
                            .volt2303 = c.job.volt2303,
                            .volt2081 = c.job.volt2081,
                            .volt2301 = c.job.volt2301,
                            .odpStandard = c.job.odpStandard,
                            .highEfficiencyFilter = c.job.highEfficiencyFilter});
        // One cell holds one tag, so when two rules hold the later one overwrites the earlier,
        // while the text keeps both paragraphs.
        EXPECT_EQ(status(1), c.status);
        EXPECT_EQ(eliminations(), c.reasons);
    }
}

TEST_F(IDEliminationTest, MotorRulesJudgeEliminatedRowsAndPassEmptyOnes) {
    // A row the capacity rule eliminated has no sizes: only the filter rule can reach it.
    ChoiceTable(1, IDField::Model) = "TMA-400";
    ChoiceTable(1, IDField::Status) = "BAD BTUH";
    // A row the envelope eliminated keeps its brake HP.
    row(2, "TMA-450", "BAD", 3, 900, 120);
    // Has a status but no model, so neither the 230/3 flag nor the filter flag of the job may
    // refuse it.
    ChoiceTable(3, IDField::Status) = "GOOD";
    // Both flags are on, yet no row has a motor HP, so the voltage rule must find nothing to
    // refuse.
    const IDRuleJob job{.cfmText = "52000", .volt2303 = true, .highEfficiencyFilter = true};
    EliminateIDByMotor(job);
    EXPECT_EQ(status(1), "Bad (HE Filt)");
    // Two rules hold for this row, the filter and then the brake HP of 120, and the later tag
    // stays. The order of its two paragraphs below shows the same sequence.
    EXPECT_EQ(status(2), "Bad (HP)");
    EXPECT_EQ(status(3), "GOOD");
    EXPECT_EQ(
        eliminations(),
        "TMA-400 was eliminated because you selected a High Efficiency Filter, and your CFM is 52000. Max "
        "CFM "
        "for this combination is 51,000." +
            End +
            "TMA-450 was eliminated because you selected a High Efficiency Filter, and your CFM is 52000. "
            "Max CFM for this combination is 51,000." +
            End + "TMA-450 was eliminated because your Brake HP is 120.. Max Brake HP is 100." + End);
}

} // namespace
} // namespace korvane
