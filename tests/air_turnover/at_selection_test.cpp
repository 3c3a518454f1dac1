// The air-turnover selection: the candidates of a job, the single-phase, filter and capacity eliminations
// with their paragraphs, and the rows completed with the added pressure and the base motor.
#include "air_turnover/at_eliminations.h"
#include "air_turnover/at_fields.h"
#include "air_turnover/at_input_checks.h"
#include "air_turnover/at_selection.h"
#include "air_turnover/frm_at.h"
#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Each test fills in the air-turnover screen, runs the selection and reads the result back in two
// places: the rows of ChoiceTable and the text of the elimination window. The MBH figures expected
// below follow from CFM x rise x 1.08 / 1,000, so 4,000 CFM at a rise of 50 gives 216.
class ATSelection : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }
    frmAT& at() { return form<frmAT>(); }

    // The job on the screen, checked (the checks set the output the eliminations read) and selected.
    void select(const char* cfm, const char* rise, const std::function<void(frmAT&)>& options = {}) {
        event([&] {
            at().txtInletGas.setText("7");
            at().txtCFM.setText(cfm);
            at().txtTempRise.setText(rise);
            // The options run after the airflow and the rise are typed, so a test can replace the
            // output the screen worked out from them, and before the checks, so that the checks
            // take them into account.
            if (options) options(at());
            CheckATInputs();
            SelectATUnits();
        });
    }
    // Each row with a candidate: its designation and its status.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        // The list ends at the first row without a model, so a gap would hide the rows after it.
        // The row limit is tested first, so row 21 is never read.
        for (int row = 1; row <= 20 && !ChoiceTable(row, ATField::Model).isEmpty(); ++row)
            out.push_back(ChoiceTable(row, ATField::Model).toText() + "-" +
                          ChoiceTable(row, ATField::HeatType).toText() + " " +
                          ChoiceTable(row, ATField::Status).toText());
        return out;
    }
    static std::string eliminations() { return form<frmElimination>().txtElimination.Text(); }
};

// Each paragraph ends in two line breaks, so the expected text of several eliminations is the
// plain sum of their paragraphs.
std::string paragraph(const std::string& designation, const std::string& reason) {
    return "Model " + designation + " was eliminated because " + reason + "\r\n\r\n";
}
// The figure is the output in thousands of BTUH without trailing zeros: 216,000 reads "216" and
// 190,080 reads "190.08". Two blanks follow the equals sign.
std::string mbh(const std::string& figure, const char* limits) {
    return "mbh =  " + figure + ". Limits for this model are " + limits + ".";
}
// The same sentence serves both single-phase supplies, whichever of the two was chosen.
const std::string SinglePhase = "you selected a 208/1 V or 230/1 V and your motor hp is 10.";

TEST_F(ATSelection, OutputBelowTheOnlyWindowLeavesNoModel) {
    select("4000", "50");
    EXPECT_EQ(rows(), std::vector<std::string>{"TAR-136-45-1.0 BAD BTUH"});
    EXPECT_EQ(eliminations(), paragraph("TAR-136-45-1.0", mbh("216", "240-450")));
}

TEST_F(ATSelection, FilterAndCapacityReasonsRowByRow) {
    select("10276", "40", [](frmAT& f) { f.optFilterPleat2.setValue(true); });
    // The output is 10,276 x 40 x 1.08 = 443,923 BTUH. At one CFM over the filter limit both
    // TAR-136 rows get the filter reason; the 75-3.0 row is also below its 520 MBH, so its tag is
    // the capacity one.
    EXPECT_EQ(rows(), (std::vector<std::string>{"TAR-136-45-3.0 BAD FILTER", "TAR-136-75-3.0 BAD BTUH",
                                                "TAR-148-75-3.0 BAD BTUH", "TAR-236-100-2.0 BAD BTUH",
                                                "TAR-236-45-2.0 GOOD", "TAR-236-75-2.0 BAD BTUH"}));
    const std::string filter = "SCFM = 10,276. Maximim SCFM is 10,275 for the filter selection you made.";
    EXPECT_EQ(eliminations(), paragraph("TAR-136-45-3.0", filter) + paragraph("TAR-136-75-3.0", filter) +
                                  paragraph("TAR-136-75-3.0", mbh("443.923", "520-750")) +
                                  paragraph("TAR-148-75-3.0", mbh("443.923", "520-750")) +
                                  paragraph("TAR-236-100-2.0", mbh("443.923", "520-1000")) +
                                  paragraph("TAR-236-75-2.0", mbh("443.923", "520-750")));
}

TEST_F(ATSelection, FilterLimitHoldsItsOwnAirflow) {
    struct Case {
        const char* cfm;
        std::function<void(frmAT&)> filter;
        const char* status; // of TAR-136 "45-3.0", the first row
    };
    // The limit itself still passes: 10,275 is GOOD and 10,276 is not. It binds the 2-sided
    // filters tried here, while the same 10,276 CFM passes with optFilterPleat3 or optFilterNo.
    const std::vector<Case> cases = {
        {"10276", [](frmAT& f) { f.optFilterPoly2.setValue(true); }, "BAD FILTER"},
        // Typed with its comma the airflow gives the screen the output of 10 CFM; the output is put right.
        {"10,276",
         [](frmAT& f) {
             f.optFilterPleat2.setValue(true);
             // 10,276 x 30 x 1.08 = 332,942, inside the 240-450 MBH of the row. Left at the output
             // of 10 CFM, the row would fail on capacity too, and that tag would replace BAD
             // FILTER.
             f.lblBTUH.setCaption("332,942");
         },
         "BAD FILTER"},
        {"10275", [](frmAT& f) { f.optFilterPleat2.setValue(true); }, "GOOD"},
        {"10276", [](frmAT& f) { f.optFilterNo.setValue(true); }, "GOOD"},
        {"10276", [](frmAT& f) { f.optFilterPleat3.setValue(true); }, "GOOD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cfm);
        // The rise keeps the output inside the window of the first row.
        select(c.cfm, "30", c.filter);
        // Naming the row first makes sure that the status read next belongs to the model whose
        // limit is tried.
        EXPECT_EQ(ChoiceTable(1, ATField::HeatType).toText(), "45-3.0");
        EXPECT_EQ(ChoiceTable(1, ATField::Status).toText(), c.status);
    }
}

TEST_F(ATSelection, CapacityWindowHoldsBothLimits) {
    struct Case {
        std::int64_t output;
        const char* status;
    };
    // The one candidate at 4,000 CFM has the window 240-450 MBH with both ends included, so a
    // single BTUH beyond either end fails. The last case shows that a good output is GOOD again
    // after two refused ones.
    for (const Case& c : std::vector<Case>{{240000, "GOOD"},
                                           {450000, "GOOD"},
                                           {450001, "BAD BTUH"},
                                           {239999, "BAD BTUH"},
                                           {300000, "GOOD"}}) {
        SCOPED_TRACE(c.output);
        event([&] {
            at().txtCFM.setText("4000");
            // The output is set directly and CheckATInputs is left out, since the checks would set
            // it from the screen and the cases need it exact to one BTUH.
            BtuhOutput = c.output;
            // The table is cleared before the candidates are filled in, so that no status of the
            // case before is read.
            ChoiceTable.erase();
            FillATCandidates();
            EliminateATModels();
        });
        EXPECT_EQ(ChoiceTable(1, ATField::Status).toText(), c.status);
    }
}

TEST_F(ATSelection, SinglePhaseRefusesTenHorsepower) {
    select("70000", "20", [](frmAT& f) { f.optVol2081.setValue(true); });
    EXPECT_EQ(rows(), (std::vector<std::string>{"TAR-260-250-7.5 GOOD", "TAR-260-300-7.5 GOOD",
                                                "TAR-260-400-7.5 GOOD", "TAR-272-250-10.0 BAD HP",
                                                "TAR-272-300-10.0 BAD HP", "TAR-272-400-10.0 BAD HP",
                                                "TAR-272-450-10.0 BAD HP"}));
    EXPECT_EQ(eliminations(),
              paragraph("TAR-272-250-10.0", SinglePhase) + paragraph("TAR-272-300-10.0", SinglePhase) +
                  paragraph("TAR-272-400-10.0", SinglePhase) + paragraph("TAR-272-450-10.0", SinglePhase));
    // Three-phase supplies take the 10 HP motor.
    select("70000", "20", [](frmAT& f) { f.optVol4603.setValue(true); });
    // Row 4 is TAR-272-250-10.0, refused above on 208/1.
    EXPECT_EQ(ChoiceTable(4, ATField::Status).toText(), "GOOD");
}

TEST_F(ATSelection, LastFamilyToFireLeavesItsTagAndEveryReasonStays) {
    // 10 HP on 230/1/60 below its window: the motor reason, then the capacity one.
    select("70000", "5", [](frmAT& f) { f.optVol2301.setValue(true); });
    EXPECT_EQ(ChoiceTable(4, ATField::Status).toText(), "BAD BTUH");
    // The two paragraphs must stand back to back: the reasons of one row are written together. The
    // output is 70,000 x 5 x 1.08 = 378,000 BTUH, below the 600 MBH where this row's window
    // begins.
    EXPECT_NE(eliminations().find(paragraph("TAR-272-250-10.0", SinglePhase) +
                                  paragraph("TAR-272-250-10.0", mbh("378", "600-2500"))),
              std::string::npos);
    // 10 HP on 208/1/60 beyond the 2-sided filter limit, inside its window: the filter tag.
    select("97000", "15", [](frmAT& f) {
        f.optVol2081.setValue(true);
        f.optFilterPoly2.setValue(true);
    });
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"TAR-272-250-10.0 BAD FILTER", "TAR-272-300-10.0 BAD FILTER",
                                        "TAR-272-400-10.0 BAD FILTER", "TAR-272-450-10.0 BAD FILTER"}));
    // Only the start of the text is compared, which is enough to show that the motor reason stays
    // although the tag now names the filter.
    EXPECT_EQ(eliminations().substr(0, paragraph("TAR-272-250-10.0", SinglePhase).size()),
              paragraph("TAR-272-250-10.0", SinglePhase));
}

TEST_F(ATSelection, EveryCandidateBelowItsWindow) {
    select("17600", "10");
    const std::vector<std::string> r = rows();
    ASSERT_EQ(r.size(), 15u);
    for (const std::string& row : r)
        EXPECT_TRUE(row.ends_with(" BAD BTUH")) << row;
    std::size_t count = 0;
    // Inside this loop the local `at` hides the fixture's at(). Each search resumes one character
    // past the last hit, so the same paragraph isn't counted twice.
    for (std::size_t at = eliminations().find("mbh =  190.08."); at != std::string::npos;
         at = eliminations().find("mbh =  190.08.", at + 1))
        ++count;
    EXPECT_EQ(count, 15u);
}

TEST_F(ATSelection, TheWindowHoldsOnlyTheLastSelectionsReasons) {
    select("4000", "50");
    select("17600", "10");
    // The first selection eliminated this model; its absence shows that the second one replaces
    // the text instead of adding to it.
    EXPECT_EQ(eliminations().find("TAR-136-45-1.0"), std::string::npos);
    EXPECT_TRUE(eliminations().starts_with(paragraph("TAR-154-100-5.0", mbh("190.08", "520-1000"))));
}

TEST_F(ATSelection, RowsCarryTheAddedPressureAndTheBaseMotor) {
    event([] {
        form<frmSpecials>().txtAddSP01.setText("0.25");
        form<frmSpecials>().txtAddSP02.setText("0.1");
        // Made visible beforehand, so that the check at the end proves the selection hides it.
        form<frmMain>().optSelect(10).setVisible(true);
    });
    select("22001", "30");
    // 0.25 + 0.1, compared with a tolerance because 0.1 and 0.35 have no exact binary form.
    EXPECT_DOUBLE_EQ(AccessoryISP, 0.35);
    // The rows without a candidate are checked as well: row 20 carries the pressure too, while
    // both of its motor fields are empty and so equal.
    for (int row = 1; row <= 20; ++row) {
        SCOPED_TRACE(row);
        EXPECT_DOUBLE_EQ(ChoiceTable(row, ATField::AccessoryISP).toDouble(), 0.35);
        EXPECT_EQ(ChoiceTable(row, ATField::BaseMotorHP), ChoiceTable(row, ATField::MotorHP));
    }
    EXPECT_EQ(ChoiceTable(1, ATField::BaseMotorHP), Variant(7.5));
    EXPECT_TRUE(ChoiceTable(20, ATField::BaseMotorHP).isEmpty());
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(form<frmMain>().optSelect(i).Visible()) << i;
}

} // namespace
} // namespace korvane
