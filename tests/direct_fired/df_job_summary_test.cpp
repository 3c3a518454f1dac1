// The job summary beside the choice grid repeats the engineering screen as the rep entered it.
#include "direct_fired/df_job_summary.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/frm_main.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Fills the summary grid of the main form from the engineering form. The program is started once
// for each test, so within a test both forms keep what earlier fills left in them.
class DFJobSummaryTest : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    static frmDFEngineering& engineering() { return form<frmDFEngineering>(); }
    static Grid& summary() { return form<frmMain>().grdStaticInfo; }

    // Entry and fill run inside one event, as they would in the running program. Called without an
    // argument, it fills again from the screen as it stands.
    void fill(const std::function<void(frmDFEngineering&)>& enter = {}) {
        event([&] {
            if (enter) enter(engineering());
            FillDFJobSummary();
        });
    }
    // Column 1 holds the values, each with a leading blank that the expected texts must include;
    // column 0 holds the labels.
    static std::string value(int row) { return summary().TextMatrix(row, 1); }
};

TEST_F(DFJobSummaryTest, DesignDefaultsFillEveryRow) {
    fill([](frmDFEngineering& e) {
        e.txtCFM.setText("5000");
        e.txtTempRise.setText("50");
        e.txtInletDFGas.setText("7");
        // Set last, since entering CFM and rise may rewrite the caption. The summary shows this
        // caption's text in its BTUH row.
        e.lblBTUH.setCaption("270,000");
    });
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"R/A Option:", " MUA"},      {"CFM:", " 5,000"},
        {"Temp Rise:", " 50"},        {"Altitude:", " 0 Ft"},
        {"BTUH:", " 270,000"},        {"Voltage:", " 460/3/60"},
        {"Fuel:", " Natural"},        {"Gas Train:", " ANSI"},
        {"Gas Press:", " 7 w.c."},    {"", ""},
        {"Motor Type:", " ODP-PREM"}, {"Blwr Mtr:", " Single SP"},
        {"Location:", " Indoor"},
    };
    // Asserted, not just expected, because the loop below reads 13 rows and 2 columns and would
    // make no sense on a smaller grid.
    ASSERT_EQ(summary().Rows(), 13);
    ASSERT_EQ(summary().Cols(), 2);
    EXPECT_EQ(summary().FixedRows(), 0);
    EXPECT_EQ(summary().FixedCols(), 0);
    for (int row = 0; row < 13; ++row) {
        EXPECT_EQ(summary().TextMatrix(row, 0), expected[row].first) << row;
        EXPECT_EQ(value(row), expected[row].second) << row;
    }
    EXPECT_EQ(summary().ColWidth(0), 1200);
    EXPECT_EQ(summary().ColWidth(1), 1000);
    for (int row = 0; row <= 11; ++row)
        EXPECT_EQ(summary().RowHeight(row), 270) << row;
    EXPECT_NE(summary().RowHeight(12), 270) << "the last row keeps the grid's own height";
}

// The cases share one screen, and choices stay in place from one to the next: after the PSI case
// the unit remains PSI. Each case therefore checks only the row that its own entry decides.
TEST_F(DFJobSummaryTest, EachValueAsTheScreenHoldsIt) {
    using Enter = std::function<void(frmDFEngineering&)>;
    struct Case {
        const char* what;
        Enter enter;
        int row;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"CFM without commas", [](auto& e) { e.txtCFM.setText("12000"); }, 1, " 12,000"},
        {"CFM with commas", [](auto& e) { e.txtCFM.setText("12,000"); }, 1, " 12,000"},
        {"altitude is not grouped", [](auto& e) { e.txtAltitude.setText("5000"); }, 3, " 5000 Ft"},
        {"rise unchanged", [](auto& e) { e.txtTempRise.setText("55.5"); }, 2, " 55.5"},
        {"pressure in PSI", [](auto& e) { e.optInletPSI.setValue(true); }, 8, " 7 PSI"},
        {"FM gas train", [](auto& e) { e.optGasTrainFM.setValue(true); }, 7, " FM"},
        {"LP gas", [](auto& e) { e.optFuelPropane.setValue(true); }, 6, " Propane"},
        {"XL gas train", [](auto& e) { e.optGasTrainIRI.setValue(true); }, 7, " XL"},
        {"fresh and return air", [](auto& e) { e.optFR.setValue(true); }, 0, " FR"},
        {"VAV", [](auto& e) { e.optVAV.setValue(true); }, 0, " VAV"},
        {"spray booth", [](auto& e) { e.optSprayBooth.setValue(true); }, 0, " SC"},
        {"spray booth two-position", [](auto& e) { e.optSprayBooth2Pos.setValue(true); }, 0, " SC2"},
        {"575 V", [](auto& e) { e.optVol5753.setValue(true); }, 5, " 575/3/60"},
        {"230/1", [](auto& e) { e.optVol2301.setValue(true); }, 5, " 230/1/60"},
        {"standard ODP", [](auto& e) { e.optMtrODPStd.setValue(true); }, 10, " ODP-STD"},
        {"standard TEFC", [](auto& e) { e.optMtrTEFCStd.setValue(true); }, 10, " TEFC-STD"},
        {"premium TEFC", [](auto& e) { e.optMtrTEFCHigh.setValue(true); }, 10, " TEFC-PREM"},
        {"outdoor", [](auto& e) { e.optLocateOut.setValue(true); }, 12, " Outdoor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fill([&](frmDFEngineering& e) {
            // Entered before the case's own change, so a case can replace it. The PSI case relies
            // on it for " 7 PSI".
            e.txtInletDFGas.setText("7");
            c.enter(e);
        });
        EXPECT_EQ(value(c.row), c.shown);
    }
}

// The fill also writes to the engineering form: an empty altitude is replaced by "0" in the box
// itself, not only in row 3 of the grid.
TEST_F(DFJobSummaryTest, AnEmptyAltitudeBecomesZeroOnTheScreenToo) {
    fill([](frmDFEngineering& e) { e.txtAltitude.setText(""); });
    EXPECT_EQ(engineering().txtAltitude.Text(), "0");
    EXPECT_EQ(value(3), " 0 Ft");
}

TEST_F(DFJobSummaryTest, RowsWithoutAChoiceKeepTheirText) {
    // This first fill puts real texts into the rows; without it there would be nothing for the
    // later fills to keep.
    fill([](frmDFEngineering& e) { e.txtInletDFGas.setText("7"); });
    // No fuel: gas train and pressure do not apply; with a fuel but no gas train the row keeps its text.
    fill([](frmDFEngineering& e) {
        // With every option of a group off, rows 0, 5, 6 and 10 have no new value to write and
        // still show the previous choice.
        e.optFuelNat.setValue(false);
        e.optFuelPropane.setValue(false);
        e.optMUA.setValue(false);
        e.optVol4603.setValue(false);
        e.optMtrODPHigh.setValue(false);
    });
    EXPECT_EQ(value(6), " Natural");
    EXPECT_EQ(value(7), " N/A");
    EXPECT_EQ(value(8), " N/A");
    EXPECT_EQ(value(0), " MUA");
    EXPECT_EQ(value(5), " 460/3/60");
    EXPECT_EQ(value(10), " ODP-PREM");
    fill([](frmDFEngineering& e) {
        e.optFuelPropane.setValue(true);
        e.optGasTrainStd.setValue(false);
    });
    // The "N/A" is left over from the fill before, because no gas train is chosen to replace it.
    // The pressure row depends on the fuel alone and returns with the 7 still in its box.
    EXPECT_EQ(value(7), " N/A");
    EXPECT_EQ(value(8), " 7 w.c.");
    // The spacer row is emptied on every fill, its label never written.
    event([] {
        // Marks both cells of the spacer row, so the next fill shows which of the two it touches.
        summary().setTextMatrix(9, 0, "x");
        summary().setTextMatrix(9, 1, "y");
    });
    fill();
    EXPECT_EQ(summary().TextMatrix(9, 0), "x");
    EXPECT_EQ(value(9), "");
}

} // namespace
} // namespace korvane
