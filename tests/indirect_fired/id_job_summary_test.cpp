// The job summary beside the indirect-fired choice grid repeats the arrangement and engineering screens as
// the rep entered them.
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_job_summary.h"
#include "navigation/frm_main.h"
#include "shell/new_selection.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {
namespace {

// Starts the program up to its main form and gives the tests short ways to fill the summary and
// read its second column.
class IDJobSummaryTest : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    static Grid& summary() { return form<frmMain>().grdStaticInfo; }

    void fill(const std::function<void(frmIDConfiguration&, frmIDEngineering&)>& enter) {
        // Entries and summary are handled in one event, with FillIDJobSummary last: the grid holds
        // a copy of the entries, so what changes afterwards wouldn't show.
        event([&] {
            enter(form<frmIDConfiguration>(), form<frmIDEngineering>());
            FillIDJobSummary();
        });
    }
    static std::string value(int row) { return summary().TextMatrix(row, 1); }
};

TEST_F(IDJobSummaryTest, EveryRowOfAJobOnTheScreensDesign) {
    fill([](frmIDConfiguration& c, frmIDEngineering& e) {
        // Voltage, fuel, insurance, motor and location aren't set here, so their rows show the
        // choices the screens start with.
        c.optUnitHHL.setValue(true);
        e.txtCFM.setText("12500");
        e.txtTempRise.setText("70");
        e.txtInletGas.setText("7");
        // The output row is read from this label and the input row from BtuhInput, so the test
        // sets both by hand. The figures fit the job: 12500 × 1.08 × 70 = 945,000, and divided by
        // 0.8 that is 1,181,250.
        e.lblBTUH.setCaption("945,000");
        BtuhInput = 1181250;
    });
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Arrangement:", " HHL"},  {"CFM:", " 12,500"},          {"Temp Rise:", " 70"},
        {"Altitude:", " 0 Ft"},    {"BTUH Output:", " 945,000"}, {"BTUH Input:", " 1,181,250"},
        {"Voltage:", " 460/3/60"}, {"Fuel:", " Natural Gas"},    {"Insurance:", " FM"},
        {"Gas Press:", " 7 w.c."}, {"Motor Type:", " ODP-HIGH"}, {"Blwr Mtr:", " 1 SP"},
        {"Location:", " Indoor"},
    };
    // An assertion that ends the test, because the loop below reads 13 rows and would go on to
    // rows that don't exist.
    ASSERT_EQ(summary().Rows(), 13);
    ASSERT_EQ(summary().Cols(), 2);
    for (int row = 0; row < 13; ++row) {
        EXPECT_EQ(summary().TextMatrix(row, 0), expected[row].first) << row;
        EXPECT_EQ(value(row), expected[row].second) << row;
    }
    EXPECT_EQ(summary().ColWidth(0), 1200);
    EXPECT_EQ(summary().ColWidth(1), 1000);
    for (int row = 0; row <= 10; ++row)
        EXPECT_EQ(summary().RowHeight(row), 270) << row;
    for (int row : {11, 12})
        EXPECT_NE(summary().RowHeight(row), 270) << row << " keeps the grid's own height";
    // The empty altitude box now says what the summary shows.
    EXPECT_EQ(form<frmIDEngineering>().txtAltitude.Text(), "0");
}

TEST_F(IDJobSummaryTest, ValuesByTheScreensChoices) {
    struct Case {
        const char* what;
        std::function<void(frmIDConfiguration&, frmIDEngineering&)> enter;
        // The single row a case looks at, counted from 0 in the order of the test above, so a new
        // row in the summary shifts these numbers.
        int row;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"horizontal, opposite hand",
         [](auto& c, auto&) {
             c.OptUnitHBL.setValue(true);
             // The opposite hand turns the last letter of a horizontal arrangement, HBL into HBR.
             // An upright one already names its side, so the next case stays VTL.
             c.chkOppHand.setValue(1);
         },
         0, " HBR"},
        {"upright, the opposite hand changes nothing",
         [](auto& c, auto&) {
             c.optUnitVTL.setValue(true);
             c.chkOppHand.setValue(1);
         },
         0, " VTL"},
        {"no arrangement chosen", [](auto&, auto&) {}, 0, ""},
        {"altitude as typed", [](auto&, auto& e) { e.txtAltitude.setText("2500"); }, 3, " 2500 Ft"},
        {"208 volt single phase", [](auto&, auto& e) { e.optVol2081.setValue(true); }, 6, " 208/1/60"},
        {"575 volt", [](auto&, auto& e) { e.optVol5753.setValue(true); }, 6, " 575/3/60"},
        {"LP gas", [](auto&, auto& e) { e.optGasLP.setValue(true); }, 7, " LP Gas"},
        {"combination LP and oil", [](auto&, auto& e) { e.optGasLPOil.setValue(true); }, 7, " Combo LP/Oil"},
        {"combination natural gas and oil", [](auto&, auto& e) { e.optGasNatOil.setValue(true); }, 7,
         " Comb Nat Gas/Oil"},
        {"oil", [](auto&, auto& e) { e.optGasOil.setValue(true); }, 7, " Oil"},
        {"oil has no gas pressure",
         [](auto&, auto& e) {
             // The pressure is typed after oil was chosen, so the box isn't empty and the row must
             // go by the fuel to show N/A.
             e.optGasOil.setValue(true);
             e.txtInletGas.setText("7");
         },
         9, " N/A"},
        {"gas pressure in PSI",
         [](auto&, auto& e) {
             // The figure is shown as typed with its unit and isn't converted to inches.
             e.txtInletGas.setText("2");
             e.optInletPSI.setValue(true);
         },
         9, " 2 PSI"},
        {"XL insurance", [](auto&, auto& e) { e.optGasTrainIRI.setValue(true); }, 8, " XL"},
        {"TEFC standard", [](auto&, auto& e) { e.optMtrTEFCStd.setValue(true); }, 10, " TEFC-STD"},
        {"outdoor", [](auto&, auto& e) { e.optLocateOut.setValue(true); }, 12, " Outdoor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the choices of the case before. Otherwise the oil of one case would still be
        // chosen in the next, and its gas pressure would read N/A instead of 2 PSI.
        event(StartNewSelection);
        fill(c.enter);
        EXPECT_EQ(value(c.row), c.shown);
    }
}

} // namespace
} // namespace korvane
