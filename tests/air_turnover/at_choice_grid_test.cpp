// The air-turnover choice page: the job summary, the choice grid and its buttons, from the shipped database
// through the screen's choice run or from candidate rows priced by hand.
#include "air_turnover/at_passing_job.h"
#include "air_turnover/at_pricing_fixture.h"
#include "direct_fired/df_passing_job.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "platform/values.h"
#include "shell/screen_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvane {
namespace {

using namespace ATField;
using testing::ATPricingTest;

class ATChoiceGridTest : public ATPricingTest {
protected:
    void SetUp() override { startAndAccept(); }

    // ShowScreen takes no argument and goes by CurrentScreen, so the number has to be set first,
    // within the same event.
    void go(int screen) {
        event([screen] {
            CurrentScreen = static_cast<std::int16_t>(screen);
            ShowScreen();
        });
    }
    // The air-turnover job, entered on its screen and run to the choice page.
    void choicePage(const std::string& cfm, const std::string& rise = "50") {
        event([&] {
            UnitType = "AT";
            testing::EnterAirTurnoverJob(cfm, rise);
        });
        // 54 is the choice page. Each screen is shown in its own event once the job's entries are
        // complete.
        go(53);
        go(54);
    }

    static Grid& grid() { return form<frmMain>().grdKVSelect; }
    // Reads down to the grid's own last row, so comparing the result with a full list also catches
    // a row too many or too few.
    static std::vector<std::string> column(int k) {
        std::vector<std::string> cells;
        for (int row = 0; row < grid().Rows(); ++row)
            cells.push_back(grid().TextMatrix(row, k));
        return cells;
    }
    // Reads a fixed 13 rows, 0 to 12, so the blank row below the burner type is compared too.
    static std::vector<std::string> summary(int col) {
        std::vector<std::string> cells;
        for (int row = 0; row <= 12; ++row)
            cells.push_back(form<frmMain>().grdStaticInfo.TextMatrix(row, col));
        return cells;
    }
    // Candidate rows priced by hand, then the grid filled.
    static void fill() { FillATChoiceGrid(); }
};

TEST_F(ATChoiceGridTest, ADefaultJobShowsOneModelWithItsManifoldAndMotorAdd) {
    // 4,500 CFM is the upper end of the 45-1.0 window and lies in no other variant's window, so
    // exactly one choice can come out.
    choicePage("4500");
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(ChoiceCount, 1);
    EXPECT_EQ(grid().Cols(), 2);
    EXPECT_EQ(column(0),
              (std::vector<std::string>{"Model", "Heat Type", "ISP", "TSP", "HP", "List Price (ea)",
                                        "Rep Price (ea)", "Final Rep Price", "Details:", "Base Price",
                                        "Burner", "Manifold", "Motor Add"}));
    const auto cells = column(1);
    EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 5),
              (std::vector<std::string>{"TAR-136", "45-1.0", "0", "0", "1"}));
    // The manifold is no part of this sum. Its row shows N/C, so the list price is base unit,
    // motor and burner alone.
    const double list = ChoiceTable(1, ChoiceField::ListTotal).toDouble();
    EXPECT_EQ(list, ChoiceTable(1, BaseUnitPrice).toDouble() + ChoiceTable(1, MotorPrice).toDouble() +
                        ChoiceTable(1, BurnerPrice).toDouble());
    EXPECT_EQ(cells[5], FormatNumber(list, "$###,###"));
    EXPECT_EQ(cells[8], "");
    EXPECT_EQ(cells[9], FormatNumber(ChoiceTable(1, BaseUnitPrice).toDouble(), "$###,###"));
    EXPECT_EQ(cells[11], "N/C");
    EXPECT_EQ(cells[12], FormatNumber(ChoiceTable(1, MotorPrice).toDouble(), "$###,###"));
    for (int row = 0; row < grid().Rows(); ++row)
        EXPECT_EQ(grid().RowHeight(row), 270) << row;

    EXPECT_EQ(summary(0),
              (std::vector<std::string>{
                  "CFM:", "Temp Rise:", "BTUH Output:", "BTUH Input:", "Capacity:", "Voltage:", "Fuel:",
                  "Insurance:", "Gas Press:", "Motor Type:", "Blwr Mtr:", "Brnr Type:", ""}));
    // 4,500 x 50 x 1.08 = 243,000 BTUH output. Divided by 0.8 that is 303,750 input, and 303.75
    // thousand rounds to a capacity of 304. The leading space of each value counts in the
    // comparison.
    EXPECT_EQ(summary(1), (std::vector<std::string>{" 4,500", " 50", " 243,000", " 303,750", " 304",
                                                    " 460/3/60", " Natural Gas", " FM", " 7 w.c.",
                                                    " ODP-HIGH", " 1 SP", " On/Off", ""}));
    auto& info = form<frmMain>().grdStaticInfo;
    EXPECT_EQ(info.ColWidth(0), 1200);
    EXPECT_EQ(info.ColWidth(1), 1000);
    EXPECT_EQ(info.RowHeight(10), 280);

    auto& main = form<frmMain>();
    EXPECT_TRUE(main.optSelect(1).Visible());
    EXPECT_EQ(main.optSelect(1).Caption(), "TAR-136");
    EXPECT_FALSE(main.optSelect(2).Visible());
}

TEST_F(ATChoiceGridTest, AnOilJobShowsEachModelAndNoGasPressure) {
    // The fuel is chosen before choicePage enters the job. The entry leaves it alone, as the Oil
    // in the summary confirms.
    event([] { form<frmAT>().optGasOil.setValue(true); });
    // 8,000 x 40 x 1.08 gives 345,600 BTUH output and 432,000 input, about 3 GPH at 140,000 BTUH a
    // gallon. That is inside the oil limits, so no message is due.
    choicePage("8000", "40");
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(ChoiceCount, 3);
    std::vector<std::string> models, heatTypes;
    for (int k = 1; k <= 3; ++k) {
        models.push_back(grid().TextMatrix(0, k));
        heatTypes.push_back(grid().TextMatrix(1, k));
    }
    EXPECT_EQ(models, (std::vector<std::string>{"TAR-136", "TAR-148", "TAR-236"}));
    EXPECT_EQ(heatTypes, (std::vector<std::string>{"45-2.0", "45-3.0", "45-1.0"}));
    EXPECT_EQ(summary(1)[6], " Oil");
    EXPECT_EQ(summary(1)[8], " N/A");
}

// A filter section's fans take the next motor size: the HP row shows it, while the heat type stays the
// catalog row the base unit is priced from.
TEST_F(ATChoiceGridTest, TheHeatTypeNamesThePricedRowAndTheHPTheLargerMotor) {
    event([] { form<frmAT>().optFilterPleat2.setValue(true); });
    choicePage("5000");
    // At 5,000 CFM the airflow windows hold both 45-2.0 and 75-2.0 of TAR-136. Just one may be
    // left before its column is read.
    ASSERT_EQ(ChoiceCount, 1);
    EXPECT_EQ(ChoiceTable(1, HeatType), Variant("45-2.0"));
    EXPECT_EQ(grid().TextMatrix(1, 1), "45-2.0");
    // The catalog motor of 45-2.0 is 2 HP, and the filter section moves it to the next size, 3.
    EXPECT_EQ(grid().TextMatrix(4, 1), "3");
}

TEST_F(ATChoiceGridTest, PriceRowsUseTheMultiplierQuantityAndFreight) {
    ChoiceTable.erase();
    candidate(1, "TAR-136", "45-1.0", 1);
    // The odd figure shows where rounding happens. 10,001 x 0.5 = 5,000.5 is shown as $5,001, but
    // the final price is 5,000.5 x 2 + 1,500 = 11,501. Doubling the rounded 5,001 would give
    // 11,502.
    ChoiceTable(1, ChoiceField::ListTotal) = 10001;
    auto& main = form<frmMain>();
    main.txtMultiplier.setText("0.5");
    main.txtQty.setText("2");
    main.txtFreight.setText("1,500");
    fill();
    EXPECT_EQ(grid().TextMatrix(5, 1), "$10,001");
    EXPECT_EQ(grid().TextMatrix(6, 1), "$5,001");
    EXPECT_EQ(grid().TextMatrix(7, 1), "$11,501");
    // A multiplier the box refuses prices nothing: no rep price and no final price rather than a price of
    // nothing.
    for (const char* multiplier : {"", "1,5", "0"}) {
        // The fill above left prices in these two cells, so the blanks also show that a refill
        // clears old text.
        main.txtMultiplier.setText(multiplier);
        fill();
        EXPECT_EQ(grid().TextMatrix(6, 1), "") << multiplier;
        EXPECT_EQ(grid().TextMatrix(7, 1), "") << multiplier;
    }
}

TEST_F(ATChoiceGridTest, PressuresShowAsTheyStand) {
    ChoiceTable.erase();
    candidate(1, "TAR-136", "45-1.0", 1);
    for (const auto& [isp, shown] :
         std::vector<std::pair<double, std::string>>{{0, "0"}, {0.35, ".35"}, {1, "1."}}) {
        // ISP comes from the job and TSP from the candidate's own row. Both get the same value, so
        // one expected text serves for both rows.
        Job.AccessoryISP = isp;
        ChoiceTable(1, ChoiceField::TotalSP) = isp;
        fill();
        EXPECT_EQ(grid().TextMatrix(2, 1), shown) << isp;
        EXPECT_EQ(grid().TextMatrix(3, 1), shown) << isp;
    }
}

TEST_F(ATChoiceGridTest, ACombinationFuelShowsBothManifoldsAndEveryChosenOptionFollows) {
    auto& s = screen();
    s.optGasNatOil.setValue(true);
    s.optInletHighRegOther.setValue(true);
    s.optDisconnectSL.setValue(true);
    s.optYesExhaustFan1A.setValue(true);
    s.optRP85RS.setValue(true);
    s.OptYesReceptacleBO.setValue(true);
    s.OptYesReceptacleWU.setValue(true);
    s.optFilterPoly2.setValue(true);
    s.txtFieldQty.setText("2");
    // A special gets a row once it has a text, in the order of its number, 02 before 07. The
    // second has no price, which leaves its cell empty rather than showing $ or N/C.
    form<frmSpecials>().txtAdd02.setText("Roof curb");
    form<frmSpecials>().txtAddPr02.setText("2500");
    form<frmSpecials>().txtAdd07.setText("Start-up");
    ChoiceTable.erase();
    candidate(1, "TAR-154", "100-5.0", 5);
    ChoiceTable(1, TrainPrice) = 2290;
    // A price of -9 shows as N/C in the Oil Manifold row, whereas the 0 set on the next line shows
    // as a dollar sign.
    ChoiceTable(1, OilTrainPrice) = -9;
    ChoiceTable(1, DisconnectPrice) = 0;
    fill();
    EXPECT_EQ(
        column(0),
        (std::vector<std::string>{
            "Model",          "Heat Type",       "ISP",       "TSP",        "HP",        "List Price (ea)",
            "Rep Price (ea)", "Final Rep Price", "Details:",  "Base Price", "Burner",    "Gas Manifold",
            "Oil Manifold",   "Motor Add",       "Press Reg", "Disconnect", "Exh Fan",   "8.5 Rem Panel",
            "Service Recpt",  "Service Recpt",   "Filter",    "Extensions", "Roof curb", "Start-up"}));
    // The combination fuel puts manifolds in rows 11 and 12, so Motor Add and what follows sit one
    // row lower than with a single fuel, 13 instead of 12.
    const auto cells = column(1);
    EXPECT_EQ(cells[11], "$2,290");
    EXPECT_EQ(cells[12], "N/C");
    EXPECT_EQ(cells[14], "By Others");
    EXPECT_EQ(cells[15], "$"); // a price of 0 is a lone dollar sign
    EXPECT_EQ(cells[16], "Std");
    EXPECT_EQ(cells[22], "$2,500");
    EXPECT_EQ(cells[23], "");
}

// The blower motor is an addition unless a three-phase single-speed unit takes the standard ODP motor.
TEST_F(ATChoiceGridTest, TheMotorAddRowIsLeftOutOnlyForTheStandardThreePhaseMotor) {
    auto& s = screen();
    struct Case {
        OptionButton* voltage;
        OptionButton* motor;
        bool twoSpeed;
        bool shown;
    };
    // The first two cases meet all three conditions and hide the row. Each of the others breaks
    // one of them: motor, phase or speed. The last digit of a voltage option is its phase, so
    // optVol2301 is 230/1/60.
    const std::vector<Case> cases = {
        {&s.optVol4603, &s.optMtrODPStd, false, false}, {&s.optVol2083, &s.optMtrODPStd, false, false},
        {&s.optVol4603, &s.optMtrODPHigh, false, true}, {&s.optVol5753, &s.optMtrTEFCHigh, false, true},
        {&s.optVol2081, &s.optMtrODPStd, false, true},  {&s.optVol2301, &s.optMtrODPStd, false, true},
        {&s.optVol4603, &s.optMtrODPStd, true, true},
    };
    ChoiceTable.erase();
    candidate(1, "TAR-136", "45-1.0", 1);
    for (const Case& c : cases) {
        // The options keep their state from one case to the next, so every case sets voltage,
        // motor and speed anew.
        c.voltage->setValue(true);
        c.motor->setValue(true);
        (c.twoSpeed ? s.optBlower2sp : s.optBlowerSingle).setValue(true);
        fill();
        const auto titles = column(0);
        EXPECT_EQ(std::count(titles.begin(), titles.end(), "Motor Add"), c.shown ? 1 : 0)
            << c.voltage->Name() << " " << c.motor->Name() << " " << c.twoSpeed;
    }
}

// Ten columns at most; and a later page of another line never shows a button of an earlier page with more
// columns.
TEST_F(ATChoiceGridTest, TwelveModelsShowTenColumnsAndADirectFiredPageHidesTheTenth) {
    ChoiceTable.erase();
    for (int row = 1; row <= 12; ++row)
        candidate(row, row <= 6 ? "TAR-154" : "TAR-248", "100-5.0", 5);
    fill();
    // ChoiceCount itself stops at 10, so it counts the columns shown and not the twelve rows in
    // the table. The eleventh grid column holds the titles.
    EXPECT_EQ(ChoiceCount, 10);
    EXPECT_EQ(grid().Cols(), 11);
    auto& main = form<frmMain>();
    for (int k = 1; k <= 10; ++k)
        EXPECT_TRUE(main.optSelect(k).Visible()) << k;

    event([] {
        UnitType = "DF";
        testing::EnterDirectFiredJob("5000");
    });
    go(6);
    go(7);
    ASSERT_EQ(CurrentScreen, 7);
    // With ten direct-fired choices the loop below would not run once, so the test needs fewer to
    // prove anything.
    ASSERT_LT(ChoiceCount, 10);
    for (int k = ChoiceCount + 1; k <= 10; ++k)
        EXPECT_FALSE(main.optSelect(k).Visible()) << k;
}

} // namespace
} // namespace korvane
