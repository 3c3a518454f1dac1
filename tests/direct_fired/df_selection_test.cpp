/*
 * Runs the direct-fired selection on screen entries and checks which models become candidates, the
 * pressures and motor each one gets, and the reasons given for those dropped. A test fills the
 * engineering screen through job, calls SelectDFUnits, then reads ChoiceTable, a few globals and
 * the elimination text. The rules run in a fixed order of airflow window, capacity, pressure and
 * motor, and a row keeps just what was filled in before it failed. Motor lookups are tested on a
 * small database built for the purpose, and a last test walks through the delivered one.
 */
#include "direct_fired/df_models.h"
#include "direct_fired/df_selection.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Gives the selection tests short access to the screens and to the results. The helpers neither
// run the selection nor reset anything, so a test must call SelectDFUnits itself after job.
class DFSelectionTest : public testing::KorvaneTest {
protected:
    frmDFEngineering& eng() { return form<frmDFEngineering>(); }
    frmAirflow& airflow() { return form<frmAirflow>(); }

    // The engineering entries the selection reads; every other screen keeps its design state.
    void job(const std::string& cfm, const std::string& esp = "", const std::string& altitude = "0") {
        // Entries are passed as text, because the selection reads the boxes as typed, with commas,
        // blanks and decimals. Options set on other screens stay in force from one call to the
        // next.
        eng().txtCFM.setText(cfm);
        eng().txtESP.setText(esp);
        eng().txtAltitude.setText(altitude);
        // Enough gas for every model, so that only the rules under test judge the candidates.
        eng().txtInletDFGas.setText("14");
    }

    static std::vector<std::string> models() {
        std::vector<std::string> names;
        // Candidates occupy rows 1 to 10. Eliminated models are listed too, since their rows keep
        // the model name and only the status tells them apart.
        for (int row = 1; row <= 10; ++row)
            if (!ChoiceTable.model(row).isEmpty()) names.push_back(ChoiceTable.model(row).toText());
        return names;
    }
    static std::string eliminations() { return form<frmElimination>().txtElimination.Text(); }
};

// Both ends of a window belong to it: 1000 still finds T-350 and 60000 still finds T-5000, while
// 999 and 60001 find nothing. Where windows overlap, both models are listed, the smaller one
// first.
TEST_F(DFSelectionTest, CandidatesAreTheModelsWhoseAirflowWindowHoldsTheCFM) {
    struct Case {
        const char* cfm;
        std::vector<std::string> models;
        std::int32_t selectionCFM;
    };
    const std::vector<Case> cases = {
        {"4000", {"T-350", "T-650"}, 4000},
        // Commas are removed before the CFM is read.
        {"10,000", {"T-650", "T-1000"}, 10000},
        {"999", {}, 999},
        {"60001", {}, 60001},
        {"1000", {"T-350"}, 1000},
        {"25000", {"T-2000", "T-3000"}, 25000},
        {"47500", {"T-4000", "T-5000"}, 47500},
        {"60000", {"T-5000"}, 60000},
        // The window test reads the CFM unrounded; the motor step reads it rounded.
        {"4000.4", {"T-650"}, 4000},
        {"", {}, 0},
        // A figure beyond any range finds no model and stops at the largest whole number.
        {"9e99", {}, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cfm);
        job(c.cfm);
        SelectDFUnits();
        EXPECT_EQ(models(), c.models);
        // A good status in rows 1 to n, together with n names, shows that the candidates fill the
        // table from the top without gaps.
        for (int row = 1; row <= static_cast<int>(c.models.size()); ++row)
            EXPECT_TRUE(ChoiceTable.isGood(row)) << row;
        // SelectionCFM is set even when no model fits, as the cases 999 and 60001 show.
        EXPECT_EQ(SelectionCFM, c.selectionCFM);
    }
}

// The total is internal pressure plus external pressure plus the supplemental items, divided by
// the altitude ratio. The internal figure itself includes the airflow options but not the
// supplemental items.
TEST_F(DFSelectionTest, PressuresAddTheAirflowOptionsTheSupplementalItemsAndTheAltitude) {
    struct Case {
        const char* name;
        const char* cfm;
        const char* esp;
        const char* altitude;
        std::vector<const char*> options; // the airflow buttons set
        std::vector<std::string> addedIsp;
        double isp, tsp;
    };
    // The T-2000 case adds up as 2.25 internal + 0.5 external + 0.1 + 0.2 = 3.05. In the T-650
    // damper case the blank and abc count as nothing, so 1.14 + 0.25 + 0.5 = 1.89. At 10,000 feet
    // 1 + 1 is divided by 0.687. On a T-3000 the adders step up just above 30,000 CFM.
    const std::vector<Case> cases = {
        {"T-3000 filter section at its threshold", "30000", "0", "0", {"optFiltPerm"}, {}, 1.75, 1.75},
        {"T-3000 filter section above it", "30001", "0", "0", {"optFiltDisposable"}, {}, 1.85, 1.85},
        {"T-3000 hood with permanent filters", "30000", "0", "0", {"optHoodWashable"}, {}, 1.35, 1.35},
        {"T-3000 hood above the threshold", "30001", "0", "0", {"optHoodWashable"}, {}, 1.4, 1.4},
        {"T-2000 with every adder it can take",
         "20000",
         "0.5",
         "0",
         {"optFiltPerm", "optHoodWashable", "optInlet"},
         {"0.1", "0.2"},
         2.25,
         3.05},
        {"T-650 discharge damper and moisture limiter",
         "5000",
         "0.25",
         "",
         {"optDisDampMtr", "optHoodMoistureLimiter"},
         {"", "abc", "0.5"},
         1.14,
         1.89},
        {"T-650 at 10,000 feet", "5000", "1", "10000", {}, {}, 1, 2 / 0.687},
        {"T-650 at 5,000 feet", "5000", "0", "5000", {}, {}, 1, 1 / 0.8435},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The screens are not reset between cases, so each option group is first put back to its
        // no choice. Otherwise the filter of one case would add pressure to the next.
        for (OptionButton* none :
             {&airflow().optFiltNo, &airflow().optHoodNo, &airflow().optInletNo, &airflow().optDisDampNo})
            none->setValue(true);
        // Writes all twenty rows, with blanks past the end of the list, so that no supplemental
        // pressure remains from an earlier case.
        for (int n = 1; n <= 20; ++n)
            form<frmSpecials>().itemRow(n).addedIsp.setText(
                n <= static_cast<int>(c.addedIsp.size()) ? c.addedIsp[n - 1] : "");
        job(c.cfm, c.esp, c.altitude);
        // Buttons are found by name. The cast to a reference throws if a name belongs to another
        // kind of control, so a wrong entry in the case list cannot pass unnoticed.
        for (const char* option : c.options)
            dynamic_cast<OptionButton&>(airflow().control(option)).setValue(true);
        SelectDFUnits();
        // An eliminated row may lack its pressures, so the test stops here and shows the status in
        // place of misleading differences.
        ASSERT_TRUE(ChoiceTable.isGood(1)) << ChoiceTable.status(1).describe();
        // The pressures are sums and quotients of decimal fractions that binary numbers cannot
        // hold exactly, hence the tiny tolerance.
        EXPECT_NEAR(ChoiceTable(1, ChoiceField::InternalSP).toDouble(), c.isp, 1e-12);
        EXPECT_NEAR(ChoiceTable(1, ChoiceField::TotalSP).toDouble(), c.tsp, 1e-12);
        // The external pressure stays as entered: the altitude corrects the total only.
        EXPECT_EQ(ChoiceTable(1, ChoiceField::ExternalSP), Variant(Val(c.esp)));
    }
}

// The ratio is 1 - altitude * 0.313 / 10000, so 5,000 feet gives 1 - 0.1565 = 0.8435. It is not
// held within a range: below sea level it exceeds 1, and high enough it turns negative.
TEST_F(DFSelectionTest, AltitudeRatioIsAStraightLineWithoutLimit) {
    struct Case {
        const char* altitude;
        double ratio;
    };
    // At 31,949 feet the ratio has just passed zero, to about -0.000004. Code that divides by it
    // must therefore test the sign first.
    const std::vector<Case> cases = {
        {"0", 1},
        {"", 1},
        {"10000", 0.687},
        {"5000", 0.8435},
        {"-1000", 1.0313},
        // A thousands comma is read as one, as by every number box.
        {"10,000", 0.687},
        {"31949", 1 - 31949 * 0.313 / 10000},
        {"40000", -0.252},
    };
    for (const auto& c : cases) {
        // One function stores the ratio in the global AltitudeRatio and the other returns it. Both
        // are checked with the same entries so that they cannot drift apart.
        CalcAltitudeRatio(c.altitude);
        EXPECT_NEAR(AltitudeRatio, c.ratio, 1e-12) << c.altitude;
        EXPECT_NEAR(AltitudeRatioAt(c.altitude), c.ratio, 1e-12) << c.altitude;
    }
}

// An airflow between two steps goes up to the next one: 2500 gives 3000 and 22001 gives 25000.
// Above the largest step there is nothing to go up to, so the last step is used, as 26000 on a
// T-2000 gives 25000.
TEST_F(DFSelectionTest, MotorStepIsTheSmallestStepNotBelowTheCFM) {
    struct Case {
        const char* model;
        double cfm;
        int step;
    };
    const std::vector<Case> cases = {
        {"T-350", 2500, 3000}, {"T-650", 4000, 4000},    {"T-3000", 37501, 40000}, {"T-2000", 22001, 25000},
        {"T-350", 999, 1000},  {"T-2000", 26000, 25000}, {"T-5000", 45000, 45000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindDFModel(c.model)->motorStepFor(c.cfm), c.step) << c.model << " " << c.cfm;
    // An unknown name gives a null pointer, so a caller must check the result unless the name is
    // sure to be in the model list.
    EXPECT_EQ(FindDFModel("T-6000"), nullptr);
}

// A product database whose motor sizes name their row and column: the step plus 0 (TSP0), 25 (TSP25),
// 50 (TSP5), 75 (TSP75) or 100 (TSP1). T-650 has no row at 5,000 CFM and an empty cell at 6,000.
class DFMotorLookupTest : public DFSelectionTest {
protected:
    // The process number keeps test programs that run at the same time from sharing, and deleting,
    // one another's folder.
    fs::path folder = fs::temp_directory_path() / ("korvane-dfsel-" + std::to_string(::getpid()));

    void SetUp() override {
        // Clears what an interrupted run with the same process number may have left, since
        // creating the table again in an old database would fail.
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        auto db = Database::create(folder / "data" / "KORVANE.db");
        db.executeScript("CREATE TABLE DFSelection (Model TEXT COLLATE NOCASE, CFM INTEGER, TSP0 REAL, "
                         "TSP25 REAL, TSP5 REAL, TSP75 REAL, TSP1 REAL);");
        const std::vector<std::pair<const char*, int>> rows = {
            {"T-350", 3000},   {"T-350", 4000},   {"T-650", 4000},   {"T-650", 10000},
            {"T-1000", 10000}, {"T-3000", 40000}, {"T-4000", 40000},
        };
        // The cell value tells where it was read: 4075 can only be step 4000 in column TSP75. A
        // wrong row or column therefore shows in the motor value itself.
        for (const auto& [model, step] : rows)
            db.execute("INSERT INTO DFSelection VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {model, step, step, step + 25, step + 50, step + 75, step + 100});
        // Only TSP0 is empty here. The other cells hold 1, so reading a neighbouring column would
        // yield a motor instead of an elimination.
        db.execute("INSERT INTO DFSelection VALUES ('T-650', 6000, NULL, 1, 1, 1, 1)");
        // Points the program at this folder, so the selection reads the small database and not the
        // delivered one.
        Runtime::instance().setProgramFolder(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(DFMotorLookupTest, MotorComesFromTheModelsStepAndThePressureColumn) {
    struct Case {
        const char* cfm;
        const char* esp;
        std::vector<Variant> motors; // field 7 of rows 1, 2
    };
    // A band includes its upper limit: 0.25 still reads TSP25, while .2501 already reads TSP5. In
    // the same way 0.75 reads TSP75 and 0.76 reads TSP1. The bands go by the external pressure,
    // not by the total.
    const std::vector<Case> cases = {
        {"2500", "0", {3000}},
        {"4000", "0.25", {4025, 4025}},
        {"10,000", ".2501", {10050, 10050}},
        {"37501", "0.5", {40050, 40050}},
        {"4000", "0.75", {4075, 4075}},
        {"4000", "0.76", {4100, 4100}},
        // Rounded to 1 for the pressure rule, the entry itself picks the column above 0.75.
        {"4000", "1.0004", {4100, 4100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cfm) + " CFM, ESP " + c.esp);
        job(c.cfm, c.esp);
        SelectDFUnits();
        for (std::size_t i = 0; i < c.motors.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            EXPECT_TRUE(ChoiceTable.isGood(row)) << row;
            EXPECT_EQ(ChoiceTable.motorHP(row), c.motors[i]) << row;
        }
        // An empty text shows that no candidate was dropped, including one that a case does not
        // list.
        EXPECT_EQ(eliminations(), "");
    }
}

TEST_F(DFMotorLookupTest, AModelWithoutAMotorSizeIsEliminated) {
    const std::string noMotor =
        " was eliminated because no motor size is available for this selection.  Please "
        "contact Korvane for a customized selection.\r\n\r\n";
    struct Case {
        const char* name;
        const char* cfm;
        const char* esp;
        std::vector<std::string> models;
    };
    // Each case breaks the lookup at another point: the row, the cell or the column. For the
    // negative pressure the rows at step 4000 exist, so the missing column alone is the cause.
    const std::vector<Case> cases = {
        {"no row for the step", "5000", "0", {"T-650"}},
        {"an empty cell", "6000", "0", {"T-650"}},
        {"a negative pressure has no column", "4000", "-0.1", {"T-350", "T-650"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        job(c.cfm, c.esp);
        SelectDFUnits();
        // The reasons are joined in row order, one per model. The selection starts the text
        // afresh, so nothing from the previous case belongs in the expected string.
        std::string expected;
        for (std::size_t i = 0; i < c.models.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            EXPECT_EQ(ChoiceTable.status(row), Variant("Bad (HP)"));
            expected += "Model " + c.models[i] + noMotor;
        }
        EXPECT_EQ(eliminations(), expected);
    }
    // The job-file reader runs the selection without the checks that refuse the negative pressure.
    EXPECT_TRUE(ChoiceTable.motorHP(1).isEmpty());
}

// At 32,000 feet the ratio is 1 - 1.0016 = -0.0016. Dividing by it would give a huge negative
// pressure, so the rule must act before the total is formed.
TEST_F(DFSelectionTest, AnAltitudeBeyondTheLimitEliminatesInsteadOfDividing) {
    job("4000", "0", "32000");
    SelectDFUnits();
    const std::string reason =
        " was eliminated because the altitude entered is above the program limit.\r\n\r\n";
    EXPECT_EQ(eliminations(), "Model T-350" + reason + "Model T-650" + reason);
    for (int row : {1, 2}) {
        EXPECT_EQ(ChoiceTable.status(row), Variant("Bad (Altitude)"));
        // Both cells stay empty, which shows that the row was left before the division and before
        // the motor lookup.
        EXPECT_TRUE(ChoiceTable(row, ChoiceField::TotalSP).isEmpty());
        EXPECT_TRUE(ChoiceTable.motorHP(row).isEmpty());
    }
    // The global still receives the negative ratio, so a reader of it after such a selection
    // cannot assume a positive value.
    EXPECT_LT(AltitudeRatio, 0);
}

TEST_F(DFSelectionTest, ReasonsComeInTheOrderTheRulesRunAndOnlyFromThisSelection) {
    auto& main = form<frmMain>();
    // The next steps plant leftovers of an earlier selection: visible buttons, an old reason and a
    // status in row 15. The new selection has to remove them all.
    for (int i = 0; i <= 10; ++i)
        main.optSelect(i).setVisible(true);
    form<frmElimination>().txtElimination.setText(
        "Model T-9 was eliminated because of an earlier job.\r\n\r\n");
    ChoiceTable(15, ChoiceField::Status) = "GOOD";
    // 432 MBH is too much for a T-350; 1.2 inches is too much for the T-650.
    BtuhOutput = 432000;
    job("4000", "1.2");
    SelectDFUnits();
    // 432000 Btu/h is shown as 432 MBH against the limit of 400. T-650 passes that rule and fails
    // the next, so one run shows both texts in order.
    EXPECT_EQ(
        eliminations(),
        "Model T-350 was eliminated because mbh =  432. Maximum for this model is 400 MBH.\r\n\r\n"
        "Model T-650 was eliminated because ESP = 1.2. Maximum ESP is 1.0. Please Contact Factory for a "
        "customized selection.\r\n\r\n");
    EXPECT_EQ(ChoiceTable.status(1), Variant("BAD BTUH"));
    EXPECT_EQ(ChoiceTable.status(2), Variant("BAD"));
    // The capacity rule comes before any pressure: its row keeps its designation and status only.
    for (int field : {0, 3, 4, 7})
        EXPECT_TRUE(ChoiceTable(1, field).isEmpty()) << field;
    // The pressure rule comes before the motor lookup.
    EXPECT_FALSE(ChoiceTable(2, ChoiceField::TotalSP).isEmpty());
    EXPECT_TRUE(ChoiceTable.motorHP(2).isEmpty());
    // Row 15 lies beyond the ten candidate rows, so its empty status shows that the selection
    // clears more than the rows it fills.
    EXPECT_TRUE(ChoiceTable(15, ChoiceField::Status).isEmpty());
    for (int i = 0; i <= 10; ++i)
        EXPECT_FALSE(main.optSelect(i).Visible()) << i;
}

// 999 CFM lies below every window, so the selection ends before the pressure step. The preset
// values are ones this job would not produce: 10,000 feet would give 0.687, not 0.5.
TEST_F(DFSelectionTest, WithNoCandidateLeftThePressureGlobalsKeepTheirValues) {
    AccessoryISP = 0.7;
    AltitudeRatio = 0.5;
    form<frmSpecials>().txtAddSP01.setText("0.3");
    job("999", "0", "10000");
    SelectDFUnits();
    EXPECT_EQ(AccessoryISP, 0.7);
    EXPECT_EQ(AltitudeRatio, 0.5);
    // A model outside its airflow window is simply not listed; it gets no elimination reason.
    EXPECT_EQ(eliminations(), "");
}

// The delivered product database holds a motor for every model, step and pressure band: standard sizes
// that never fall as the airflow or the pressure rises.
TEST(DFSelectionData, EveryModelStepAndPressureHasAStandardMotor) {
    // These sizes are whole numbers or halves, which a double holds exactly, so the search below
    // can compare for equality.
    constexpr std::array<double, 15> StandardSizes = {1,  1.5, 2,  3,  5,  7.5, 10, 15,
                                                      20, 25,  30, 40, 50, 60,  75};
    // The columns stand in order of rising pressure, which the comparison with the previous column
    // relies on.
    constexpr std::array<const char*, 5> Columns = {"TSP0", "TSP25", "TSP5", "TSP75", "TSP1"};
    auto db = Database::open(fs::path(KORVANE_TEST_PROGRAM_FOLDER) / "data" / "KORVANE.db", true);
    std::size_t steps = 0;
    for (const DFModel& model : DFModels()) {
        // Starts again at zero for each model, because a larger model's first step may need a
        // smaller motor than the last step of the model before it.
        std::vector<double> previousStep(Columns.size(), 0);
        for (int step : model.motorSteps) {
            SCOPED_TRACE(std::string(model.name) + " at " + std::to_string(step));
            ++steps;
            const auto row = db.findFirst("DFSelection", {{"Model", Database::Compare::Equal, model.name},
                                                          {"CFM", Database::Compare::Equal, step}});
            // Stops the test when a step has no row, since the row is read through the optional
            // just below.
            ASSERT_TRUE(row.has_value());
            double previousColumn = 0;
            for (std::size_t i = 0; i < Columns.size(); ++i) {
                const Variant motor = row->field(Columns[i]);
                ASSERT_TRUE(motor.isNumber()) << Columns[i];
                const double hp = motor.toDouble();
                EXPECT_NE(std::find(StandardSizes.begin(), StandardSizes.end(), hp), StandardSizes.end())
                    << hp;
                EXPECT_GE(hp, previousColumn) << Columns[i];
                // Compares with the same pressure column one step earlier. This holds as a rule of
                // rising airflow only while motorSteps is kept in ascending order.
                EXPECT_GE(hp, previousStep[i]) << Columns[i];
                previousColumn = hp;
                previousStep[i] = hp;
            }
        }
    }
    EXPECT_EQ(steps, 46u);
    // Each of the 46 steps found its row above, so an equal row count means that the table has no
    // rows left over for steps or models the program does not know.
    EXPECT_EQ(db.query("SELECT COUNT(*) AS n FROM DFSelection").front().field("n"), Variant(46));
}

} // namespace
} // namespace korvane
