// The indirect-fired choice page: the choice grid and buttons from the priced candidates, the rows the
// option screens call for and the cells by their rules.
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_passing_job.h"
#include "indirect_fired/id_pricing.h"
#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "shell/new_selection.h"
#include "shell/screen_dispatcher.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {
namespace {

using namespace IDField;
using Cells = std::vector<std::string>;

// Fills the choice grid from candidates written straight into ChoiceTable and compares its titles,
// cells, sizes and buttons with expected text. The usual path is candidate(), then the test's own
// prices, then fill(), whose callback sets the option screens before FillIDChoiceGrid() runs. Grid
// rows stand for facts and options, columns for candidates, with the titles in column 0. The last
// test instead lets the program select and price a job, then changes a motor. The table,
// ChoiceCount, AltitudeRatio and the forms are shared program state, so the order of these steps
// matters.
class IDChoiceGridTest : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    static frmMain& main() { return form<frmMain>(); }
    static Grid& grid() { return main().grdKVSelect; }

    // A passing, sized and priced candidate as the selection, pricing and the totals leave it.
    static void candidate(int row, const std::string& model, double motor, double total) {
        ChoiceTable(row, Model) = model;
        ChoiceTable(row, Status) = "GOOD";
        // The pressures and the brake horsepower carry more digits than the grid shows, so the
        // expected cells also prove the rounding: 0.671562 becomes ".67", 1.171562 becomes "1.17"
        // and 2.017609 becomes "2.02".
        ChoiceTable(row, InternalSP) = 0.671562;
        ChoiceTable(row, TotalSP) = 1.171562;
        ChoiceTable(row, FanRPM) = 752;
        ChoiceTable(row, BrakeHP) = 2.017609;
        // Both motor fields start equal, as for a candidate whose motor has not been changed for a
        // larger one.
        ChoiceTable(row, BaseMotorHP) = motor;
        ChoiceTable(row, MotorHP) = motor;
        // These fields hold a written zero and not an empty value, a difference that some cells
        // depend on. A test must set its own prices after calling candidate(), or this loop wipes
        // them.
        for (int field = 8; field <= 200; ++field)
            ChoiceTable(row, field) = 0;
        // Written after the loop so that the zeroing cannot touch the total.
        ChoiceTable(row, ListTotal) = total;
    }
    void fill(const std::function<void()>& enter = [] {}) {
        event([&] {
            // The ratio is reset before the callback runs, so a test can set its own, as the coil
            // housing test does with 0.8435, and the next fill does not inherit it.
            AltitudeRatio = 1;
            enter();
            FillIDChoiceGrid();
        });
    }
    // Enters the three values as text and does not refill the grid. Called before fill(), they
    // shape the first prices; called after it, they show whether the price rows follow the entries
    // by themselves.
    void prices(const std::string& multiplier, const std::string& quantity, const std::string& freight) {
        event([&] {
            main().txtMultiplier.setText(multiplier);
            main().txtQty.setText(quantity);
            main().txtFreight.setText(freight);
        });
    }

    // Reads a whole row, title included, so comparing it with an expected row also catches a
    // missing or surplus column.
    static Cells row(int r) {
        Cells cells;
        for (int c = 0; c < grid().Cols(); ++c)
            cells.push_back(grid().TextMatrix(r, c));
        return cells;
    }
    static std::vector<std::string> titles() {
        std::vector<std::string> all;
        for (int r = 0; r < grid().Rows(); ++r)
            all.push_back(grid().TextMatrix(r, 0));
        return all;
    }
    // The row a title first stands in; -1 when the grid has none.
    static int rowOf(const std::string& title) {
        // Searches from the top, so a title that stands twice, such as "Mag Gauge", gives its
        // upper row.
        for (int r = 0; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, 0) == title) return r;
        return -1;
    }
};

const std::vector<std::string> DesignHeader = {
    "Model",           "ESP", "ISP",     "TSP", "RPM", "BHP", "HP", "List Price (ea)", "Rep Price (ea)",
    "Final Rep Price", "",    "Details:"};
// The option rows of every job on the screens' design: natural gas, no regulator, no disconnect, an indoor
// unit, no airflow option, no control option, no curb, the paint.
const std::vector<std::string> DesignDetails = {"Heat Exch", "Blower",      "Burner", "Manifold",
                                                "Motor",     "Adj. Drives", "Paint"};

// Three candidates differ in one or two prices each, so a value that lands in the wrong column
// shows at once. The final price is list times multiplier times quantity plus freight: 10,000 x
// 0.5 x 2 + 1,250 = 11,250 for the first. The freight is typed with a thousands comma, which must
// still be read as 1250.
TEST_F(IDChoiceGridTest, ThreeCandidatesSideBySide) {
    candidate(1, "TMA-35", 3, 10000);
    candidate(2, "TMA-45", 3, 12000);
    candidate(3, "TMA-50", 1.5, 15000);
    ChoiceTable(3, FanRPM) = 857;
    ChoiceTable(3, BrakeHP) = 1.45;
    ChoiceTable(1, HeatExchangerPrice) = 6200;
    ChoiceTable(2, BlowerPrice) = 2480;
    // Ends in a half to pin the rounding to whole dollars: 1234.5 shows as "$1,235", where
    // rounding to the even neighbour would give 1,234.
    ChoiceTable(3, BurnerPrice) = 1234.5;
    ChoiceTable(1, TrainPrice) = -9; // the train comes with the unit
    ChoiceTable(2, TrainPrice) = 1875;
    event([] { form<frmIDEngineering>().txtESP.setText("0.5"); });
    prices("0.5", "2", "1,250");
    fill();

    // Twelve header rows and seven option rows make the 19 rows counted below; the first option
    // row is therefore row 12.
    std::vector<std::string> expectedTitles = DesignHeader;
    expectedTitles.insert(expectedTitles.end(), DesignDetails.begin(), DesignDetails.end());
    EXPECT_EQ(titles(), expectedTitles);
    const std::vector<Cells> expected = {
        {"Model", "TMA-35", "TMA-45", "TMA-50"},
        {"ESP", ".5", ".5", ".5"},
        {"ISP", ".67", ".67", ".67"},
        {"TSP", "1.17", "1.17", "1.17"},
        {"RPM", "752", "752", "857"},
        {"BHP", "2.02", "2.02", "1.45"},
        {"HP", "3", "3", "1.5"},
        {"List Price (ea)", "$10,000", "$12,000", "$15,000"},
        {"Rep Price (ea)", "$5,000", "$6,000", "$7,500"},
        {"Final Rep Price", "$11,250", "$13,250", "$16,250"},
        {"", "", "", ""},
        {"Details:", "", "", ""},
        {"Heat Exch", "$6,200", "$", "$"},
        {"Blower", "$", "$2,480", "$"},
        {"Burner", "$", "$", "$1,235"},
        {"Manifold", "N/C", "$1,875", "$"},
        {"Motor", "$", "$", "$"},
        {"Adj. Drives", "Std", "Std", "Std"},
        {"Paint", "Std", "Std", "Std"},
    };
    // A zero price leaves the bare "$", because a "#" in the number format prints no digit for
    // zero. The -9 in the train price reads "N/C" instead of an amount.
    for (int r = 0; r < static_cast<int>(expected.size()); ++r)
        EXPECT_EQ(row(r), expected[r]) << r;
    EXPECT_EQ(ChoiceCount, 3);
    EXPECT_EQ(grid().Cols(), 4);
    EXPECT_EQ(grid().Rows(), 19);
    EXPECT_EQ(grid().ColWidth(0), 1400);
    EXPECT_EQ(grid().ColAlignment(0), 1) << "left-centre";
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(grid().ColWidth(k), 1200) << k;
    for (int r = 0; r < grid().Rows(); ++r)
        EXPECT_EQ(grid().RowHeight(r), 270) << r;
    // Each candidate in the table gets its own select button, captioned with its model and
    // matching its grid column; the buttons from 4 to 10 stay hidden because only three candidates
    // exist.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(main().optSelect(k).Caption(), expected[0][k]);
        EXPECT_TRUE(main().optSelect(k).Visible()) << k;
    }
    for (int k = 4; k <= 10; ++k)
        EXPECT_FALSE(main().optSelect(k).Visible()) << k;
    // The same fill writes the job summary.
    EXPECT_EQ(main().grdStaticInfo.TextMatrix(11, 1), " 1 SP");

    // The entries of the choice page rewrite the two price rows in place.
    prices("0.4", "1", "");
    // Without another fill, 10,000 x 0.4 gives $4,000, and with a quantity of 1 and an empty
    // freight box the final price is the same amount.
    EXPECT_EQ(row(8), (Cells{"Rep Price (ea)", "$4,000", "$4,800", "$6,000"}));
    EXPECT_EQ(row(9), (Cells{"Final Rep Price", "$4,000", "$4,800", "$6,000"}));
}

// The coil row goes in below ESP and pushes the later rows down by one, but "Details:" stays in
// row 11 because the blank row above it is given up. The three price rows therefore stand in rows
// 8 to 10 instead of 7 to 9, and code that updates them must allow for both places.
TEST_F(IDChoiceGridTest, ACoilHousingAddsItsPressureAndMovesThePricesDown) {
    candidate(1, "TMA-150", 7.5, 10000);
    prices("0.5", "2", "1,250");
    fill([] {
        auto& housing = form<frmIDHousing>();
        housing.optCoilHousing.setValue(true);
        housing.txtCoilESP.setText("0.3");
        form<frmIDEngineering>().txtESP.setText("0.5");
        form<frmIDEngineering>().txtAltitude.setText("5000");
        // At this ratio the shown pressures agree with division by it: 0.5 / 0.8435 is .59, 0.3 /
        // 0.8435 is .36 and 0.671562 / 0.8435 is .80, printed as ".8". TSP keeps its stored 1.17.
        AltitudeRatio = 0.8435;
    });
    const std::vector<Cells> expected = {
        {"Model", "TMA-150"},
        {"ESP", ".59"},
        {"Coil SP", ".36"},
        {"ISP", ".8"},
        {"TSP", "1.17"},
        {"RPM", "752"},
        {"BHP", "2.02"},
        {"HP", "7.5"},
        {"List Price (ea)", "$10,000"},
        {"Rep Price (ea)", "$5,000"},
        {"Final Rep Price", "$11,250"},
        {"Details:", ""},
    };
    for (int r = 0; r < static_cast<int>(expected.size()); ++r)
        EXPECT_EQ(row(r), expected[r]) << r;
    EXPECT_EQ(row(rowOf("Coil Housing")), (Cells{"Coil Housing", "Consult Fact"}));
    EXPECT_EQ(rowOf("Coil Housing"), grid().Rows() - 1) << "the last option row";

    // The choice page's entries find the moved rows.
    prices("0.4", "1", "");
    EXPECT_EQ(row(9), (Cells{"Rep Price (ea)", "$4,000"}));
    EXPECT_EQ(row(10), (Cells{"Final Rep Price", "$4,000"}));

    // No pressure of the job's own nor of the coil: "0", not the bare point of "##.##".
    fill([] {
        // The coil housing is still chosen from the first fill, so the "Coil SP" row remains
        // although its box is now empty.
        form<frmIDEngineering>().txtESP.setText("0");
        form<frmIDHousing>().txtCoilESP.setText("");
    });
    EXPECT_EQ(row(1), (Cells{"ESP", "0"}));
    EXPECT_EQ(row(2), (Cells{"Coil SP", "0"}));
}

// Each case turns on a set of options and compares the titles below "Details:" in order, so a
// missing, surplus or misplaced row fails. Prices play no part here: candidate() leaves the option
// prices at zero, and the rows appear because of the choices on the screens.
TEST_F(IDChoiceGridTest, EachOptionRowInItsPlace) {
    struct Case {
        const char* what;
        std::function<void()> enter;
        std::vector<std::string> details; // the option rows after "Details:"
    };
    // Each case starts a new selection, which loads the screens afresh: the forms are found anew each time.
    auto eng = []() -> frmIDEngineering& { return form<frmIDEngineering>(); };
    auto air = []() -> frmIDAirflow& { return form<frmIDAirflow>(); };
    auto ctl = []() -> frmIDControls& { return form<frmIDControls>(); };
    auto hou = []() -> frmIDHousing& { return form<frmIDHousing>(); };
    const std::vector<Case> cases = {
        {"the screens' design", [] {}, DesignDetails},
        {"combination fuel, a regulator, a disconnect shipped loose, outdoors",
         [&] {
             // A combination fuel replaces the single "Manifold" row with one row for gas and one
             // for oil.
             eng().optGasNatOil.setValue(true);
             eng().optInletHighReg.setValue(true);
             eng().optDisconnectSL.setValue(true);
             eng().optLocateOut.setValue(true);
         },
         {"Heat Exch", "Blower", "Burner", "Gas Manifold", "Oil Manifold", "Press Reg", "Motor",
          "Adj. Drives", "Disconnect", "Weatherizing", "Paint"}},
        {"a regulator by others",
         [&] { eng().optInletHighRegOther.setValue(true); },
         {"Heat Exch", "Blower", "Burner", "Manifold", "Press Reg", "Motor", "Adj. Drives", "Paint"}},
        {"every airflow option",
         [&] {
             // The eight settings below give eight rows between "Adj. Drives" and "Paint". The
             // extra filter set is a check box apart from the filter group, so it adds a row of
             // its own beside "Filter".
             air().optInlet.setValue(true);
             air().optDisDampMtr.setValue(true);
             air().optHeatSS.setValue(true);
             air().optHoodBird.setValue(true);
             air().optFiltPleat.setValue(true);
             air().chkFilterExtraPleated.setValue(1);
             air().optDisLouvDouble.setValue(true);
             air().optMixingBoxLowLeak.setValue(true);
         },
         {"Heat Exch", "Blower", "Burner", "Manifold", "Motor", "Adj. Drives", "Inlet Damper", "Disch Damper",
          "SS Secondary", "Hood", "Filter", "Extra Filt", "Dis Louv", "Mixing Box", "Paint"}},
        {"every control option, the 8.1 panel",
         [&] {
             // The panel is entered first, yet its row comes after "Brn On/Off": the grid keeps
             // its own row order, whatever the order of entry.
             ctl().optRP81SL.setValue(true);
             ctl().optSetback7day.setValue(true);
             // The buttons sit in separate yes/no pairs, so they can all be set together. The 21
             // settings give 20 rows, because the two exhaust fan interlocks share one "Exh Fan"
             // row, while the two gauges and the two receptacles keep a row each under the same
             // title.
             for (OptionButton* yes : {&ctl().optYesExhaustFan1A,
                                       &ctl().optYesExhaustFan1B,
                                       &ctl().optYesBurnTherm,
                                       &ctl().optYesPhotoSL,
                                       &ctl().optYesPhotoMtd,
                                       &ctl().optYesRoomOverrideTherm,
                                       &ctl().optYesUnitToggle,
                                       &ctl().optYesLowLimit,
                                       &ctl().optYesPostPurge,
                                       &ctl().optYesPrePurge,
                                       &ctl().optYesClogSwitch,
                                       &ctl().optYesAlarm,
                                       &ctl().optYesUL,
                                       &ctl().optYesMixBoxEcon,
                                       &ctl().optYesMagnahelicInstalled,
                                       &ctl().OptYesMagnahelicSL,
                                       &ctl().OptYesReceptacleBO,
                                       &ctl().OptYesReceptacleWU,
                                       &ctl().OptYesSmokeDetector,
                                       &ctl().OptYesCODetector,
                                       &ctl().optYesCO2})
                 yes->setValue(true);
         },
         {"Heat Exch",
          "Blower",
          "Burner",
          "Manifold",
          "Motor",
          "Adj. Drives",
          "Night Setback",
          "Exh Fan",
          "Brn On/Off",
          "8.1 Rem Panel",
          "Photohelic PG SL",
          "Photohelic PG Mtd",
          "Room Therm",
          "Toggle Sw",
          "Low Limit",
          "PostPurge",
          "PrePurge",
          "Cl Filt Sw",
          "Alarm",
          "UL Listed Ctrl Pnl",
          "Mixing Ctrl",
          "Mag Gauge",
          "Mag Gauge",
          "Service Recpt",
          "Service Recpt",
          "Smoke Detector",
          "CO Detector",
          "CO2 Detector",
          "Paint"}},
        {"the 8.5 panel",
         [&] { ctl().optRP85mod.setValue(true); },
         {"Heat Exch", "Blower", "Burner", "Manifold", "Motor", "Adj. Drives", "8.5 Rem Panel", "Paint"}},
        {"a factory curb shipped ahead and every housing option",
         [&] {
             // Picking the curb gives the "Curb" row and shipping it ahead adds "Curb Shp Ahd";
             // the 24-inch height has no row. Lube lines, the coil housing and the vertical stand
             // follow "Paint", so that row is not the last one in this case.
             hou().optUnitCurb.userClick();
             hou().optUnitCurb24.setValue(true);
             hou().optUnitCurbShpHed.setValue(true);
             hou().optPlatformAll.setValue(true);
             hou().optInsulationAll.setValue(true);
             hou().optPadSpring.setValue(true);
             hou().optRoofPitched.setValue(true);
             hou().optLubeLines.setValue(true);
             hou().optCoilHousing.setValue(true);
             hou().optVerticalMount.setValue(true);
         },
         {"Heat Exch", "Blower", "Burner", "Manifold", "Motor", "Adj. Drives", "Curb", "Curb Shp Ahd",
          "Serv Plat", "Insul", "Ext Vib", "Pitched Roof", "Paint", "Lube Lines", "Coil Housing",
          "Vert Stand"}},
        {"a curb by others",
         [&] { hou().optCurbByOthers.userClick(); },
         {"Heat Exch", "Blower", "Burner", "Manifold", "Motor", "Adj. Drives", "Curb By Others", "Paint"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        event(StartNewSelection);
        // Cleared before the single candidate is written, so no row of an earlier case can be
        // counted as a candidate.
        ChoiceTable.erase();
        candidate(1, "TMA-150", 7.5, 10000);
        fill(c.enter);
        const std::vector<std::string> all = titles();
        const int details = rowOf("Details:");
        // Stops here if the title is missing: rowOf() would return -1, and the comparison below
        // would then start at the top of the grid.
        ASSERT_GE(details, 0);
        EXPECT_EQ(std::vector<std::string>(all.begin() + details + 1, all.end()), c.details);
    }
}

// Shows that one stored value reads differently from row to row. A -9 is "N/C" for a manifold but
// "Std" for weatherizing and the pitched roof; a zero is "$" for most prices, "N/A" for the drives
// of a 15 HP motor and blank for a curb by others.
TEST_F(IDChoiceGridTest, CellsByTheirRules) {
    candidate(1, "TMA-150", 7.5, 10000);
    candidate(2, "TMA-175", 15, 10000);
    candidate(3, "TMA-200", 20, 10000);
    ChoiceTable(1, DrivesPrice) = 640; // a 7.5 HP motor's drives are standard whatever is stored
    ChoiceTable(2, DrivesPrice) = 0;
    ChoiceTable(3, DrivesPrice) = 880;
    ChoiceTable(1, TrainPrice) = -9;
    ChoiceTable(2, OilTrainPrice) = -9;
    ChoiceTable(3, OilTrainPrice) = 960;
    ChoiceTable(1, WeatherizingPrice) = -9;
    ChoiceTable(2, WeatherizingPrice) = 1210;
    ChoiceTable(1, PitchedRoofPrice) = -9;
    ChoiceTable(3, PitchedRoofPrice) = 3100;
    ChoiceTable(1, CurbPrice) = 0;
    ChoiceTable(2, CurbPrice) = 455;
    ChoiceTable(3, CurbPrice) = Variant(); // never written
    // These choices bring up the rows under test: the combination fuel gives both manifold rows,
    // and outdoors, the pitched roof and the curb by others give one row each.
    fill([] {
        form<frmIDEngineering>().optGasLPOil.setValue(true);
        form<frmIDEngineering>().optLocateOut.setValue(true);
        form<frmIDHousing>().optRoofPitched.setValue(true);
        form<frmIDHousing>().optCurbByOthers.userClick();
    });
    // The motor is judged before the price: 7.5 HP reads "Std" despite the stored 640, while 15
    // and 20 HP go by their prices, 0 and 880.
    EXPECT_EQ(row(rowOf("Adj. Drives")), (Cells{"Adj. Drives", "Std", "N/A", "$880"}));
    EXPECT_EQ(row(rowOf("Gas Manifold")), (Cells{"Gas Manifold", "N/C", "$", "$"}));
    EXPECT_EQ(row(rowOf("Oil Manifold")), (Cells{"Oil Manifold", "$", "N/C", "$960"}));
    EXPECT_EQ(row(rowOf("Weatherizing")), (Cells{"Weatherizing", "Std", "$1,210", "$"}));
    EXPECT_EQ(row(rowOf("Pitched Roof")), (Cells{"Pitched Roof", "Std", "$", "$3,100"}));
    // A zero and a value never written both leave the cell blank, without the "$" other rows show.
    EXPECT_EQ(row(rowOf("Curb By Others")), (Cells{"Curb By Others", "", "$455", ""}));
    EXPECT_EQ(rowOf("Gas Manifold"), 15);
    EXPECT_EQ(rowOf("Oil Manifold"), 16);
}

// Supplemental items are entered once for the job, so both candidate columns show the same price.
// The second item has a price but no description and gets no row; the last two have descriptions
// but no usable price and keep a row with blank cells.
TEST_F(IDChoiceGridTest, SupplementalItemsFollowTheOptions) {
    candidate(1, "TMA-150", 7.5, 10000);
    candidate(2, "TMA-175", 7.5, 10000);
    fill([] {
        auto& s = form<frmSpecials>();
        const std::vector<std::pair<const char*, const char*>> items = {
            {"Roof adapter", "2,500"},  {"", "300"},      {"Credit", "-75"},
            {"Spare filters", "99.99"}, {"Crane", "abc"}, {"Spare belts", ""}};
        // Item rows count from 1 and the list from 0, hence the n - 1 below.
        for (int n = 1; n <= static_cast<int>(items.size()); ++n) {
            s.itemRow(n).description.setText(items[n - 1].first);
            s.itemRow(n).listPrice.setText(items[n - 1].second);
        }
    });
    const int last = grid().Rows() - 1;
    // Five of the six items get a row, so "Paint" must stand five rows above the last. Stopping
    // here keeps a wrong row count from turning every comparison below into a misleading failure.
    ASSERT_EQ(grid().TextMatrix(last - 5, 0), "Paint");
    // A price that is no number is emptied by its box as the rep types it; as the grid reads it, a text
    // that is no number would show as typed.
    const std::vector<Cells> expected = {
        {"Roof adapter", "$2,500", "$2,500"},
        {"Credit", "-$75", "-$75"},
        {"Spare filters", "$100", "$100"},
        {"Crane", "", ""},
        {"Spare belts", "", ""},
    };
    for (int i = 0; i < static_cast<int>(expected.size()); ++i)
        EXPECT_EQ(row(last - 4 + i), expected[i]) << i;
}

TEST_F(IDChoiceGridTest, EachFillRebuildsTheGrid) {
    for (int r = 1; r <= 3; ++r)
        candidate(r, "TMA-" + std::to_string(100 + r), 7.5, 10000);
    // A description alone is enough for a row, which makes 20 rows out of the usual 19.
    fill([] { form<frmSpecials>().txtAdd01.setText("Roof adapter"); });
    ASSERT_EQ(grid().Cols(), 4);
    ASSERT_EQ(grid().Rows(), 20);
    // Selects the third candidate, whose column no longer exists after the next fill, so a
    // highlight carried over would point outside the new grid.
    event([] { main().optSelect(3).userClick(); });

    ChoiceTable.erase();
    candidate(1, "TMA-150", 7.5, 10000);
    // The text has to be emptied by hand, because erasing ChoiceTable does not clear the forms and
    // the item would come back as a row.
    fill([] { form<frmSpecials>().txtAdd01.setText(""); });
    EXPECT_EQ(ChoiceCount, 1);
    EXPECT_EQ(grid().Cols(), 2);
    EXPECT_EQ(grid().Rows(), 19);
    EXPECT_EQ(grid().TextMatrix(18, 0), "Paint");
    // Nothing of the earlier choice is highlighted in the new grid.
    EXPECT_EQ(grid().RowSel(), grid().Row());
    // A selection whose end equals its start in both row and column covers a single cell.
    EXPECT_EQ(grid().ColSel(), grid().Col());
}

// The whole choice run of a job with adjustable drives, then a larger motor for the first model: its column
// shows the new motor, its drives priced above 10 HP and its higher prices; the other columns stay.
TEST_F(IDChoiceGridTest, ALargerMotorRepricesItsColumn) {
    event([] {
        testing::EnterIndirectFiredJob("15000", "40");
        form<frmIDEngineering>().optAdjDrYes.setValue(true);
        // Sends the job through the screen dispatcher, so the candidates come from the program's
        // own selection and pricing and not from candidate().
        CurrentScreen = 36;
        ShowScreen();
    });
    // A second candidate is needed, or the closing check that the other columns stay would compare
    // nothing.
    ASSERT_GE(ChoiceCount, 2);
    ASSERT_EQ(row(0)[1], "TMA-125");
    const int hp = rowOf("HP"), drives = rowOf("Adj. Drives"), motor = rowOf("Motor");
    // The list price row stands directly below "HP", so hp + 1 finds it. The four rows are saved
    // in the order in which the last loop reads them again.
    const std::vector<Cells> before = {row(hp), row(drives), row(motor), row(hp + 1)};
    ASSERT_EQ(before[0][1], "7.5");
    ASSERT_EQ(before[1][1], "Std");
    // Kept as the unrounded number from the table, since the grid cell holds only whole dollars.
    const double listBefore = ChoiceTable(1, ListTotal).toDouble();

    // The TMA-125 carries up to 30 HP; the 30 HP motor and its priced drives replace the 7.5 HP motor, whose
    // drives are standard and cost nothing.
    event([] { main().optSelect(1).userClick(); });
    ComboBox& box = main().cboLargerHP;
    ASSERT_EQ(box.List(box.ListCount() - 1), "30");
    // The pick goes by position, and the check above has made sure that the last entry is the 30
    // HP motor.
    event([&] { box.userPick(box.ListCount() - 1); });
    EXPECT_EQ(row(hp)[1], "30");
    EXPECT_EQ(row(motor)[1], "$3,330");
    EXPECT_EQ(row(drives)[1], "$4,880");
    // The motor adds 3,330 - 1,080 = 2,250 and the drives, free until now, add 4,880: together the
    // 7,130 used in the next check.
    EXPECT_DOUBLE_EQ(ChoiceTable(1, ListTotal).toDouble() - listBefore, (3330 - 1080) + 4880);
    EXPECT_EQ(row(hp + 1)[1], FormatNumber(listBefore + 7130, "$###,###"));
    // Starts at 2 because column 1 is the one that was repriced.
    for (int k = 2; k <= ChoiceCount; ++k)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(row(std::vector<int>{hp, drives, motor, hp + 1}[r])[k], before[r][k]) << k;
}

} // namespace
} // namespace korvane
