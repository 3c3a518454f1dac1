/*
 * Checks the choice of indirect-fired units from the job entries to the sized result. The usual
 * path fills the forms' text boxes, runs the input checks, calls SelectIDUnits, then reads back
 * the shared ChoiceTable, one row per candidate model, and the paragraphs in the elimination
 * window. Two tests call one step on its own, FillIDCandidates or PickMotorHP, on a table they
 * erase first. Forms, table and results such as SelectionCFM live outside the fixture class, so
 * entries must be in place before a selection and its results read before the next one.
 */
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_input_checks.h"
#include "indirect_fired/id_passing_job.h"
#include "indirect_fired/id_selection.h"
#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "shell/screen_dispatcher.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Closes each elimination paragraph with a blank line. The tests compare the whole window text, so
// a missing, repeated or reordered paragraph fails them.
const std::string End = "\r\n\r\n";

class IDSelectionTest : public testing::KorvaneTest {
protected:
    // A job at the engineering screen's design state with HHL and 14 in. W.C. of gas that passes its input
    // checks, then the selection.
    void select(
        const std::string& cfm, const std::string& rise, const std::string& esp,
        const std::function<void()>& more = [] {}) {
        // The order matters: the job entry comes first so that the ESP and whatever `more` sets
        // are not overwritten by it, and `more` runs before the checks so that its entries are
        // checked too. A failed ASSERT_EQ leaves only this function: the selection is skipped, but
        // the calling test goes on and reports follow-on failures.
        testing::EnterIndirectFiredJob(cfm, rise);
        form<frmIDEngineering>().txtESP.setText(esp);
        more();
        ASSERT_EQ(CheckIDInputs(), 0) << ::testing::PrintToString(services.messages.texts());
        SelectIDUnits();
    }
    static std::string status(int row) { return ChoiceTable(row, IDField::Status).toText(); }
    static double field(int row, int f) { return ChoiceTable(row, f).toDouble(); }
    static std::string eliminations() { return form<frmElimination>().txtElimination.Text(); }

    // The sizes of a row that passed: its pressures, speed, power and motor.
    struct Sized {
        int row;
        const char* model;
        // An empty optional means that the test does not check the value, not that the cell is
        // empty.
        std::optional<double> isp, tsp;
        double rpm;
        std::optional<double> bhp;
        double motor;
    };
    // Pressures and brake HP are real-valued results, compared to within 1e-6 of constants written
    // with six decimals; fan speed and motor must match exactly. The two motor cells are held to
    // the same figure, as PickMotorHP fills both.
    static void expectSized(const Sized& s) {
        SCOPED_TRACE(s.model);
        EXPECT_EQ(ChoiceTable(s.row, IDField::Model), Variant(s.model));
        EXPECT_EQ(status(s.row), "GOOD");
        if (s.isp) {
            EXPECT_NEAR(field(s.row, IDField::InternalSP), *s.isp, 1e-6);
        }
        if (s.tsp) {
            EXPECT_NEAR(field(s.row, IDField::TotalSP), *s.tsp, 1e-6);
        }
        EXPECT_EQ(ChoiceTable(s.row, IDField::FanRPM), Variant(s.rpm));
        if (s.bhp) {
            EXPECT_NEAR(field(s.row, IDField::BrakeHP), *s.bhp, 1e-6);
        }
        EXPECT_EQ(ChoiceTable(s.row, IDField::MotorHP), Variant(s.motor));
        EXPECT_EQ(ChoiceTable(s.row, IDField::BaseMotorHP), Variant(s.motor));
    }
    // A row the burner-capacity rule eliminated carries no sizes.
    static void expectUnsized(int row) {
        for (int f : {IDField::InternalSP, IDField::TotalSP, IDField::FanRPM, IDField::BrakeHP,
                      IDField::MotorHP, IDField::BaseMotorHP})
            EXPECT_TRUE(ChoiceTable(row, f).isEmpty()) << row << ", field " << f;
    }
    static std::vector<std::string> models() {
        // Empty rows are skipped, so the list shows the order of the models but not a gap between
        // them. Scanning 20 rows, well past the longest expected list of eight, lets a surplus
        // candidate show up.
        std::vector<std::string> names;
        for (int row = 1; row <= 20; ++row)
            if (!ChoiceTable(row, IDField::Model).isEmpty())
                names.push_back(ChoiceTable(row, IDField::Model).toText());
        return names;
    }
};

TEST_F(IDSelectionTest, CandidatesAreTheModelsWhoseWindowHoldsTheCFM) {
    struct Case {
        const char* cfm;
        std::vector<std::string> models;
    };
    // The pairs 3499/3500 and 57000/57001 pin the outer edges of the windows, both of which belong
    // to them. A thousands comma is accepted, while blank, non-numeric and huge entries yield no
    // candidate. They reach FillIDCandidates here because the input checks are not run.
    const std::vector<Case> cases = {
        {"3499", {}},
        {"3500", {"TMA-35", "TMA-45"}},
        // Windows see the CFM unrounded.
        {"5000.5", {"TMA-35", "TMA-45", "TMA-50", "TMA-65"}},
        {"6000", {"TMA-35", "TMA-45", "TMA-50", "TMA-65", "TMA-75", "TMA-85", "TMA-100"}},
        {"36000", {"TMA-200", "TMA-225", "TMA-250", "TMA-275", "TMA-300", "TMA-350", "TMA-400", "TMA-450"}},
        {"37,000", {"TMA-200", "TMA-225", "TMA-250", "TMA-275", "TMA-300", "TMA-350", "TMA-400", "TMA-450"}},
        {"57000", {"TMA-350", "TMA-400", "TMA-450"}},
        {"57001", {}},
        {"", {}},
        {"abc", {}},
        {"9e99", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cfm);
        ChoiceTable.erase();
        form<frmIDEngineering>().txtCFM.setText(c.cfm);
        FillIDCandidates();
        EXPECT_EQ(models(), c.models);
        for (int row = 1; row <= static_cast<int>(c.models.size()); ++row)
            EXPECT_TRUE(ChoiceTable.isGood(row)) << row;
    }
}

TEST_F(IDSelectionTest, TheMotorIsTheSmallestStandardSizeWhoseBracketHoldsTheBrakeHP) {
    struct Case {
        double bhp;
        Variant motor; // Empty: no size
    };
    // A bracket includes its upper bound: 1.5 stays at the 1.5 motor and 1.5001 moves up to 2. The
    // lowest bracket has no lower bound, so even -3 gets a 1. Beyond 100 there is no size, and
    // NaN, which compares false with every bound, must get none either.
    const std::vector<Case> cases = {
        {-3, 1},
        {0.2, 1},
        {1, 1},
        {1.0001, 1.5},
        {1.5, 1.5},
        {1.5001, 2},
        {7.5, 7.5},
        {7.6, 10},
        {75.01, 100},
        {100, 100},
        {100.01, Variant()},
        {std::numeric_limits<double>::quiet_NaN(), Variant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bhp);
        // Clears the motor of the case before; otherwise a leftover 100 could hide what happens at
        // 100.01, where the cells must end up empty.
        ChoiceTable.erase();
        ChoiceTable(3, IDField::BrakeHP) = c.bhp;
        PickMotorHP(3);
        EXPECT_EQ(ChoiceTable(3, IDField::MotorHP), c.motor);
        EXPECT_EQ(ChoiceTable(3, IDField::BaseMotorHP), c.motor);
    }
}

TEST_F(IDSelectionTest, SizesTheModelsOfASmallJob) {
    // 5,000 CFM and 60 degrees: 324 MBH, too little for the TMA-65.
    select("5000", "60", "0.5");
    // With an altitude ratio of 1 the total pressure is simply internal plus external: 0.671562 +
    // 0.5 = 1.171562. The brake HP of 2.017609 is just over 2, so the motor is the next size, 3.
    expectSized({1, "TMA-35", 0.671562, 1.171562, 752, 2.017609, 3});
    expectSized({2, "TMA-45", 0.671562, 1.171562, 752, 2.017609, 3});
    expectSized({3, "TMA-50", std::nullopt, std::nullopt, 857, std::nullopt, 1.5});
    // An eliminated model keeps its row and name; only its status changes and its size cells stay
    // empty. The figures agree with 1.08 x 5,000 x 60 / 1000 = 324, below the lower limit of 520.
    EXPECT_EQ(status(4), "BAD BTUH");
    expectUnsized(4);
    EXPECT_EQ(eliminations(),
              "Model TMA-65 was eliminated because mbh =  324. Limits for this model are 520-650." + End);
    EXPECT_EQ(SelectionCFM, 5000);
    EXPECT_EQ(ModelIndex, 36);
    EXPECT_EQ(AltitudeRatio, 1);
}

TEST_F(IDSelectionTest, SizesWithTheAirflowOptions) {
    select("15000", "60", "0.5", [] {
        form<frmIDAirflow>().optFiltPerm.setValue(true);
        form<frmIDAirflow>().optDisDampMtr.setValue(true);
    });
    // The same heat arithmetic gives 1.08 x 15,000 x 60 / 1000 = 972, and no candidate is ruled
    // out, so the elimination text must be empty.
    expectSized({1, "TMA-125", 1.342099, std::nullopt, 802, std::nullopt, 10});
    expectSized({2, "TMA-150", std::nullopt, std::nullopt, 572, std::nullopt, 7.5});
    expectSized({3, "TMA-175", std::nullopt, std::nullopt, 572, std::nullopt, 7.5});
    EXPECT_EQ(eliminations(), "");
}

TEST_F(IDSelectionTest, AModelWithoutTheBurnerForTheJobIsNotSized) {
    // This job breaks the upper heat limit: 1.08 x 20,000 x 70 / 1000 = 1512 against 1500. Losing
    // row 1 must not stop row 2 from being sized.
    select("20000", "70", "0.75");
    EXPECT_EQ(status(1), "BAD BTUH");
    expectUnsized(1);
    EXPECT_EQ(ChoiceTable(2, IDField::Model), Variant("TMA-175"));
    EXPECT_EQ(status(2), "GOOD");
    EXPECT_EQ(ChoiceTable(2, IDField::MotorHP), Variant(15));
    EXPECT_EQ(eliminations(),
              "Model TMA-150 was eliminated because mbh =  1512. Limits for this model are 560-1500." + End);
}

TEST_F(IDSelectionTest, AltitudeRaisesThePressureBeyondEveryFan) {
    select("40000", "40", "1.0", [] { form<frmIDEngineering>().txtAltitude.setText("5000"); });
    EXPECT_EQ(AltitudeRatio, 0.8435);
    std::string expected;
    const char* models[] = {"TMA-250", "TMA-275", "TMA-300", "TMA-350", "TMA-400", "TMA-450"};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(ChoiceTable(row, IDField::Model), Variant(models[row - 1]));
        EXPECT_EQ(status(row), "BAD");
        // The fan-envelope rule leaves the sizes but picks no motor.
        EXPECT_FALSE(ChoiceTable(row, IDField::BrakeHP).isEmpty());
        EXPECT_TRUE(ChoiceTable(row, IDField::MotorHP).isEmpty());
        // The paragraphs follow row order. The first three models share one total pressure and the
        // last three another, as the row test picks; the text shows them to three decimals.
        expected += std::string("Model ") + models[row - 1] +
                    " was eliminated because TSP = " + (row <= 3 ? "2.638" : "2.019") +
                    " and SCFM = 40,000." + End;
    }
    EXPECT_EQ(eliminations(), expected);
    // The brake HP carries the altitude ratio.
    EXPECT_NEAR(field(1, IDField::TotalSP) * 0.8435 - field(1, IDField::InternalSP), 1.0, 1e-12);
}

TEST_F(IDSelectionTest, EveryEnvelopeRuleThatHoldsWritesItsParagraph) {
    select("3500", "70", "2.025");
    // Three envelope rules hold for each model at this duty point, and each writes the same words.
    // The repeats are expected, grouped by model, so removing duplicates or stopping at the first
    // rule would change the result.
    const std::string paragraph35 = "Model TMA-35 was eliminated because TSP = 2.6 and SCFM = 3,500." + End;
    const std::string paragraph45 = "Model TMA-45 was eliminated because TSP = 2.6 and SCFM = 3,500." + End;
    EXPECT_EQ(eliminations(),
              paragraph35 + paragraph35 + paragraph35 + paragraph45 + paragraph45 + paragraph45);
}

TEST_F(IDSelectionTest, AHighEfficiencyFilterStopsTheLargestModelsAbove51000CFM) {
    const auto bagFilters = [] {
        form<frmIDEngineering>().optBurnFull81.setValue(true);
        form<frmIDAirflow>().optFilterBag60.setValue(true);
    };
    // The pair 52000 and 51000 shows that the limit itself is still allowed. The second run also
    // shows that the first run's statuses and paragraphs do not carry over.
    select("52000", "40", "0.5", bagFilters);
    std::string expected;
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(status(row), "Bad (HE Filt)");
        expected +=
            ChoiceTable(row, IDField::Model).toText() +
            " was eliminated because you selected a High Efficiency Filter, and your CFM is 52000. Max "
            "CFM for this combination is 51,000." +
            End;
    }
    EXPECT_EQ(eliminations(), expected);

    select("51000", "40", "0.5", bagFilters);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(status(row), "GOOD") << row;
    EXPECT_EQ(eliminations(), "");
}

TEST_F(IDSelectionTest, TheSupplementalItemsAddTheirPressureBeforeTheAltitude) {
    select("5000", "60", "0.5", [] {
        // The blank second box adds nothing to the sum. AccessoryISP holds only the added items,
        // 0.25, without the coil's 0.1 and before the altitude correction. The total is then
        // (0.671562 + 0.5 + 0.1 + 0.25) / 0.8435, about 1.8039; adding the items after the
        // division would give a smaller figure.
        form<frmSpecials>().txtAddSP01.setText("0.25");
        form<frmSpecials>().txtAddSP02.setText("");
        form<frmIDHousing>().txtCoilESP.setText("0.1");
        form<frmIDEngineering>().txtAltitude.setText("5000");
    });
    EXPECT_EQ(AccessoryISP, 0.25);
    EXPECT_NEAR(field(1, IDField::TotalSP), (0.671562 + 0.5 + 0.1 + 0.25) / 0.8435, 1e-6);
}

TEST_F(IDSelectionTest, SelectionCFMIsTheEntryRoundedHalvesToEven) {
    struct Case {
        const char* cfm;
        std::int32_t selectionCFM;
    };
    // The two halves round in opposite directions, 5000.5 down and 5001.5 up to the even number.
    // Rounding halves up would fail the first case and cutting off the fraction the second.
    for (const Case& c : std::vector<Case>{{"5000.5", 5000}, {"5001.5", 5002}, {"5,000", 5000}}) {
        SCOPED_TRACE(c.cfm);
        form<frmIDEngineering>().txtCFM.setText(c.cfm);
        SelectIDUnits();
        EXPECT_EQ(SelectionCFM, c.selectionCFM);
    }
}

// The eliminated-models window shows only this run's reasons, and the choice buttons of an earlier page,
// the tenth included, are hidden until the grid fill shows the new ones.
TEST_F(IDSelectionTest, EachRunStartsWithNoReasonsAndNoChoiceButtons) {
    auto& main = form<frmMain>();
    main.optSelect(10).setCaption("AT-10");
    main.optSelect(10).setVisible(true);
    main.optSelect(1).setVisible(true);
    // The leftover names a model that this job does not consider, so it would stand out if the run
    // failed to clear the window. The second selection below repeats the same job to show that its
    // paragraph replaces the earlier one and is not appended to it.
    form<frmElimination>().txtElimination.setText("Model T-350 was eliminated because mbh =  432." + End);
    select("5000", "60", "0.5");
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(main.optSelect(i).Visible()) << i;
    EXPECT_EQ(eliminations(),
              "Model TMA-65 was eliminated because mbh =  324. Limits for this model are 520-650." + End);
    select("5000", "60", "0.5");
    EXPECT_EQ(eliminations(),
              "Model TMA-65 was eliminated because mbh =  324. Limits for this model are 520-650." + End);
}

// A negative "Add'l ISP:" can bring the fan model to a duty point no fan runs at: such a model is out.
// The input checks refuse a negative added pressure (it lowers the TSP and undersizes the motor); the
// selection itself, run on such a job all the same, still leaves no fan with a negative brake HP.
TEST_F(IDSelectionTest, ANegativeAddedPressureLeavesNoFanWithANegativeBrakeHP) {
    // Does not go through select(), whose assertion demands that the input checks pass; here they
    // must report one problem.
    testing::EnterIndirectFiredJob("22000", "60");
    form<frmSpecials>().txtAddSP01.setText("-0.4");
    EXPECT_EQ(CheckIDInputs(), 1);
    EXPECT_EQ(
        services.messages.texts(),
        std::vector<std::string>{
            "Your Add'l ISP cannot be negative.  Please re-enter your Add'l ISP before making a selection."});
    SelectIDUnits();
    expectSized({1, "TMA-150", std::nullopt, 0.859597, 546, std::nullopt, 10});
    expectSized({2, "TMA-175", std::nullopt, 0.859597, 546, std::nullopt, 10});
    // Below their curves' reach the TMA-200 to TMA-275 fans would need about -3,564,305 brake HP.
    for (int row = 3; row <= 6; ++row) {
        // PickMotorHP by itself gives a negative brake HP the smallest motor, as its -3 case
        // shows. The model must therefore be marked BAD and left without a motor, while the
        // computed brake HP stays in the row.
        EXPECT_EQ(status(row), "BAD") << row;
        EXPECT_LT(field(row, IDField::BrakeHP), -3.5e6) << row;
        EXPECT_TRUE(ChoiceTable(row, IDField::MotorHP).isEmpty()) << row;
    }
    EXPECT_EQ(eliminations(), "Model TMA-200 was eliminated because TSP = .207 and SCFM = 22,000." + End +
                                  "Model TMA-225 was eliminated because TSP = .207 and SCFM = 22,000." + End +
                                  "Model TMA-250 was eliminated because TSP = .196 and SCFM = 22,000." + End +
                                  "Model TMA-275 was eliminated because TSP = .196 and SCFM = 22,000." + End);
}

// Entries no number or no model fits: the run ends with the choice page or the no-model message and its
// reasons, and nothing is lost.
TEST_F(IDSelectionTest, EntriesBeyondEveryRangeEndTheRun) {
    struct Case {
        const char* name;
        const char* cfm;
        const char* esp;
        const char* added;
        bool choicePage;
        const char* message; // the first words of the one message, if any
    };
    const char* noModels = "No Korvane Models have met your Criteria.";
    // The cases stop at different stages: most are refused by an input check with its own message,
    // the huge ESP passes the checks but leaves no model, and a blank added pressure counts as
    // none and reaches the choice page.
    const std::vector<Case> cases = {
        // A number box that holds no number is refused before anything is selected.
        {"CFM not a number", "abc", "0.5", "", false, "Your CFM is not a number."},
        // The input checks refuse the heat such an airflow needs.
        {"CFM beyond every window", "9e99", "0.5", "", false, "You have selected an On/Off Burner"},
        {"ESP beyond every fan", "5000", "9e99", "", false, noModels},
        {"added pressure beyond every fan", "5000", "0.5", "9e99", false,
         "Your Add'l ISP cannot be above 10."},
        {"added pressure not a number", "5000", "0.5", "abc", false, "Your Add'l ISP is not a number."},
        {"no added pressure", "5000", "0.5", "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up across the cases, and each case expects exactly one or none.
        services.messages.shown.clear();
        event([&] {
            testing::EnterIndirectFiredJob(c.cfm, "60");
            form<frmIDEngineering>().txtESP.setText(c.esp);
            form<frmSpecials>().txtAddSP01.setText(c.added);
            // Goes through the screens as a user would: 35 is shown first, then 36 is asked for,
            // which runs the checks and the selection. When either one fails, CurrentScreen must
            // be back at 35.
            CurrentScreen = 35;
            ShowScreen();
            CurrentScreen = 36;
            ShowScreen();
        });
        EXPECT_FALSE(Runtime::instance().ended());
        EXPECT_EQ(CurrentScreen, c.choicePage ? 36 : 35);
        if (c.choicePage) {
            EXPECT_TRUE(services.messages.shown.empty());
        } else {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_TRUE(services.messages.shown[0].text.starts_with(c.message))
                << services.messages.shown[0].text;
        }
    }
    // The CFM stops at the largest whole number.
    form<frmIDEngineering>().txtCFM.setText("9e99");
    // Called directly because the input checks would refuse this entry. The value must be capped
    // at 2147483647, the top of a 32-bit signed integer, since converting a larger floating-point
    // number to that type is undefined in C++.
    SelectIDUnits();
    EXPECT_EQ(SelectionCFM, 2147483647);
}

} // namespace
} // namespace korvane
