/*
 * Checks the two rules that strike direct-fired models from the candidates, one by heating
 * capacity and one by external static pressure. Each test writes rows into the shared choice
 * table, sets the capacity or the airflow box, runs one rule, and then reads the row's status and
 * the reasons gathered in the elimination form's text box. Table and text outlive a single call,
 * so the table-driven tests clear both before each case. The expected reasons are compared as
 * whole texts, including number format and line ends.
 */
#include "direct_fired/df_capacity_pressure_eliminations.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/frm_elimination.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// Closes each reason with a line end and a blank line, so several reasons can simply be joined in
// the expected text.
const std::string End = "\r\n\r\n";

class DFEliminationTest : public testing::KorvaneTest {
protected:
    void SetUp() override { form<frmElimination>().txtElimination.setText(""); }

    // Fills only the three fields the rules are tested on. Capacity tests leave out the pressure,
    // which then holds a default Variant.
    static void row(int r, const char* model, const char* status = "GOOD", Variant esp = Variant()) {
        ChoiceTable.model(r) = model;
        ChoiceTable.status(r) = status;
        ChoiceTable(r, ChoiceField::ExternalSP) = esp;
    }
    static std::string eliminations() { return form<frmElimination>().txtElimination.Text(); }
};

TEST_F(DFEliminationTest, CapacityAboveTheModelsMaximumEliminatesIt) {
    struct Case {
        const char* model;
        // In BTU per hour, whereas the message speaks of thousands: 400001 appears as 400.001 and
        // 756500 as 756.5, without trailing zeros.
        std::int64_t btuh;
        const char* status;
        std::string reason; // empty: none
    };
    // The maximum itself still passes. T-350 stays GOOD at 400000 and falls at 400001, one unit
    // more.
    const std::vector<Case> cases = {
        {"T-350", 400000, "GOOD", ""},
        {"T-350", 400001, "BAD BTUH",
         "Model T-350 was eliminated because mbh =  400.001. Maximum for this model is 400 MBH." + End},
        {"T-650", 756000, "GOOD", ""},
        {"T-650", 756500, "BAD BTUH",
         "Model T-650 was eliminated because mbh =  756.5. Maximum for this model is 756 MBH." + End},
        {"T-1000", 1500001, "BAD BTUH",
         "Model T-1000 was eliminated because mbh =  1500.001. Maximum for this model is 1500 MBH." + End},
        {"T-2000", 2700001, "BAD BTUH",
         "Model T-2000 was eliminated because mbh =  2700.001. Maximum for this model is 2700 MBH." + End},
        {"T-3000", 4100001, "BAD BTUH",
         "Model T-3000 was eliminated because mbh =  4100.001. Maximum for this model is 4100 MBH." + End},
        {"T-4000", 5130001, "BAD BTUH",
         "Model T-4000 was eliminated because mbh =  5130.001. Maximum for this model is 5130 MBH." + End},
        {"T-5000", 6480001, "BAD BTUH",
         "Model T-5000 was eliminated because mbh =  6480.001. Maximum for this model is 6480 MBH." + End},
        {"T-5000", 6480000, "GOOD", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " at " + std::to_string(c.btuh));
        // Without this, the row and the reasons of the previous case would carry over into the
        // next one.
        ChoiceTable.erase();
        form<frmElimination>().txtElimination.setText("");
        row(1, c.model);
        BtuhOutput = c.btuh;
        EliminateDFByBTUH();
        EXPECT_EQ(ChoiceTable.status(1), Variant(c.status));
        EXPECT_EQ(eliminations(), c.reason);
    }
}

// At 800 MBH both models are over their limits. Row 1 shows that an earlier bad status does not
// spare a row: it is overwritten and a reason is written. Row 10 is judged but row 11 is not, and
// rows without a model keep their status.
TEST_F(DFEliminationTest, CapacityJudgesEveryRowThatHoldsAModel) {
    row(1, "T-650", "Bad (VFD)");
    row(3, "T-350");
    row(5, "", "GOOD");
    ChoiceTable.status(7) = "GOOD"; // no model
    row(10, "T-350");
    row(11, "T-350");
    BtuhOutput = 800000;
    EliminateDFByBTUH();
    EXPECT_EQ(ChoiceTable.status(1), Variant("BAD BTUH"));
    EXPECT_EQ(ChoiceTable.status(3), Variant("BAD BTUH"));
    EXPECT_EQ(ChoiceTable.status(5), Variant("GOOD"));
    EXPECT_EQ(ChoiceTable.status(7), Variant("GOOD"));
    EXPECT_EQ(ChoiceTable.status(10), Variant("BAD BTUH"));
    EXPECT_EQ(ChoiceTable.status(11), Variant("GOOD"));
    // The reasons follow the row order 1, 3, 10, and the same model is reported once for each row
    // it holds.
    EXPECT_EQ(eliminations(),
              "Model T-650 was eliminated because mbh =  800. Maximum for this model is 756 MBH." + End +
                  "Model T-350 was eliminated because mbh =  800. Maximum for this model is 400 MBH." + End +
                  "Model T-350 was eliminated because mbh =  800. Maximum for this model is 400 MBH." + End);
}

TEST_F(DFEliminationTest, PressureAboveOneInchAndTheT3000sHighAirflowLimit) {
    // Begins with the full stop that follows the pressure figure, so each case needs to supply
    // only the model and the number.
    const std::string maximum =
        ". Maximum ESP is 1.0. Please Contact Factory for a customized selection." + End;
    struct Case {
        const char* model;
        const char* cfm;
        double esp;
        const char* status;
        std::string reasons;
    };
    // A pressure of exactly 1 passes. Rounding decides close cases: 1.0004 becomes 1 and stays,
    // 1.0006 becomes 1.001 and falls. T-3000 has a second limit that needs both high airflow and
    // pressure: 38,000 at 0.6 falls, but 37,500 at 0.6 and 38,000 at 0.5 pass. At 1.2 both limits
    // apply and both reasons are written.
    const std::vector<Case> cases = {
        {"T-650", "5000", 1, "GOOD", ""},
        {"T-650", "5000", 1.001, "BAD", "Model T-650 was eliminated because ESP = 1.001" + maximum},
        // Rounded to three decimals first.
        {"T-650", "5000", 1.0004, "GOOD", ""},
        {"T-650", "5000", 1.0006, "BAD", "Model T-650 was eliminated because ESP = 1.001" + maximum},
        {"T-5000", "50000", 2, "BAD", "Model T-5000 was eliminated because ESP = 2." + maximum},
        {"T-350", "2000", 1.25, "BAD", "Model T-350 was eliminated because ESP = 1.25" + maximum},
        {"T-3000", "37500", 0.6, "GOOD", ""},
        {"T-3000", "38000", 0.6, "BAD",
         "Model T-3000 was eliminated because ESP = .6 and SCFM = 38,000." + End},
        {"T-3000", "38,000", 0.6, "BAD",
         "Model T-3000 was eliminated because ESP = .6 and SCFM = 38,000." + End},
        {"T-3000", "38000", 0.5, "GOOD", ""},
        {"T-3000", "38000", 1.2, "BAD",
         "Model T-3000 was eliminated because ESP = 1.2" + maximum +
             "Model T-3000 was eliminated because ESP = 1.2 and SCFM = 38,000." + End},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " at " + c.cfm + " CFM, ESP " + std::to_string(c.esp));
        ChoiceTable.erase();
        form<frmElimination>().txtElimination.setText("");
        // The rule takes the airflow from the engineering screen, not from the row, and accepts it
        // with or without a thousands comma.
        form<frmDFEngineering>().txtCFM.setText(c.cfm);
        row(1, c.model, "GOOD", c.esp);
        EliminateDFByESP();
        EXPECT_EQ(ChoiceTable.status(1), Variant(c.status));
        EXPECT_EQ(eliminations(), c.reasons);
    }
}

// All four rows have a pressure of 2, yet only row 3 falls: row 1 is already out and keeps its
// capacity status, T-9000 has no rule, and row 11 is not looked at.
TEST_F(DFEliminationTest, PressureLooksOnlyAtGoodRowsOfKnownModels) {
    form<frmDFEngineering>().txtCFM.setText("5000");
    row(1, "T-650", "BAD BTUH", 2.0);
    row(2, "T-9000", "GOOD", 2.0);
    row(3, "T-650", "GOOD", 2.0);
    row(11, "T-650", "GOOD", 2.0);
    form<frmElimination>().txtElimination.setText("Earlier reason." + End);
    EliminateDFByESP();
    EXPECT_EQ(ChoiceTable.status(1), Variant("BAD BTUH"));
    EXPECT_EQ(ChoiceTable.status(2), Variant("GOOD"));
    EXPECT_EQ(ChoiceTable.status(3), Variant("BAD"));
    EXPECT_EQ(ChoiceTable.status(11), Variant("GOOD"));
    // The rule only appends; the pressure form keeps the point of a whole number.
    EXPECT_EQ(eliminations(),
              "Earlier reason." + End +
                  "Model T-650 was eliminated because ESP = 2.. Maximum ESP is 1.0. Please Contact "
                  "Factory for a customized selection." +
                  End);
}

} // namespace
} // namespace korvane
