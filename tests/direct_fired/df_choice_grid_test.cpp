// The direct-fired choice page: the choice grid and buttons from the priced candidates, and the whole road
// from a job typed on the engineering screen to a chosen model whose price rows follow the rep's entries.
#include "direct_fired/df_passing_job.h"
#include "direct_fired/df_pricing.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "shell/screen_dispatcher.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using Cells = std::vector<std::string>;

class DFChoiceGridTest : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    static frmMain& main() { return form<frmMain>(); }
    static Grid& grid() { return main().grdKVSelect; }

    // A passing, priced candidate as pricing and the totals leave it.
    static void candidate(int row, const std::string& model, double tsp, double hp, double total) {
        ChoiceTable(row, ChoiceField::Model) = model;
        ChoiceTable(row, ChoiceField::Status) = "GOOD";
        ChoiceTable(row, ChoiceField::TotalSP) = tsp;
        ChoiceTable(row, ChoiceField::MotorHP) = hp;
        ChoiceTable(row, ChoiceField::ListTotal) = total;
        for (int field = 8; field <= 400; ++field)
            if (field != ChoiceField::ListTotal) ChoiceTable(row, field) = 0;
    }

    void prices(const std::string& multiplier, const std::string& quantity, const std::string& freight) {
        event([&] {
            main().txtMultiplier.setText(multiplier);
            main().txtQty.setText(quantity);
            main().txtFreight.setText(freight);
        });
    }
    void fill() { event(FillDFChoiceGrid); }

    // Every cell of a grid row, title first.
    static Cells row(int r) {
        Cells cells;
        for (int c = 0; c < grid().Cols(); ++c)
            cells.push_back(grid().TextMatrix(r, c));
        return cells;
    }
    static std::vector<Cells> wholeGrid() {
        std::vector<Cells> rows;
        for (int r = 0; r < grid().Rows(); ++r)
            rows.push_back(row(r));
        return rows;
    }

    // The rep types into a box as at the keyboard, the whole text selected first, and leaves it.
    void typeInto(TextBox& box, const std::string& keys) {
        event([&] {
            box.SetFocus();
            box.setSelStart(0);
            box.setSelLength(static_cast<int>(box.Text().size()));
            for (char key : keys)
                box.typeKey(static_cast<unsigned char>(key));
        });
        event([] { Runtime::instance().leaveFocus(); });
    }
};

TEST_F(DFChoiceGridTest, TwoCandidatesSideBySide) {
    candidate(1, "T-350", 0.75, 3, 12345);
    candidate(2, "T-650", 2, 7.5, 20000);
    ChoiceTable(1, 10) = 9000;
    ChoiceTable(2, 10) = 14250;
    ChoiceTable(2, 11) = -9; // the arrangement marker is no charge
    ChoiceTable(2, 42) = 500;
    ChoiceTable(1, 12) = -9; // the motor marker asks the rep to contact the factory
    ChoiceTable(1, 51) = -150;
    ChoiceTable(2, 183) = 350;
    event([] {
        auto& s = form<frmSpecials>();
        s.txtAdd02.setText("Curb adapter");
        s.txtAddPr02.setText("1,500");
        s.txtAdd05.setText("Spare belts");
        s.txtAddPr07.setText("300"); // a price with no description gives no row
    });
    prices("0.4", "2", "1,500");
    fill();

    const std::vector<Cells> expected = {
        {"Model", "T-350", "T-650"},
        {"TSP", ".75", "2."},
        {"HP", "3", "7.5"},
        {"List Price(ea)", "$12,345", "$20,000"},
        {"Rep Price(ea)", "$4,938", "$8,000"},
        {"Final Rep Price", "$11,376", "$17,500"},
        {"", "", ""},
        {"Details:", "", ""},
        {"Base Unit", "$9,000", "$14,250"},
        {"Arrangement", "N/C", "N/C"},
        {"Gas Train", "N/C", "$500"},
        {"Motor Add", "C/F", "N/C"},
        {"Unpainted Galv", "-$150", "N/C"},
        {"Remote", "$", "$350"},
        {"US Dest", "N/C", "N/C"},
        {"Curb adapter", "$1,500", "$1,500"},
        {"Spare belts", "", ""},
    };
    EXPECT_EQ(wholeGrid(), expected);
    EXPECT_EQ(ChoiceCount, 2);
    EXPECT_EQ(grid().Cols(), 3);
    EXPECT_EQ(grid().FixedRows(), 1);
    EXPECT_EQ(grid().FixedCols(), 1);
    EXPECT_EQ(grid().ColWidth(0), 1400);
    EXPECT_EQ(grid().ColAlignment(0), 1) << "left-centre";
    EXPECT_EQ(grid().ColWidth(1), 1200);
    EXPECT_EQ(grid().ColWidth(2), 1200);
    for (int r = 0; r < grid().Rows(); ++r)
        EXPECT_EQ(grid().RowHeight(r), 270) << r;

    EXPECT_EQ(main().optSelect(1).Caption(), "T-350");
    EXPECT_EQ(main().optSelect(2).Caption(), "T-650");
    EXPECT_TRUE(main().optSelect(1).Visible());
    EXPECT_TRUE(main().optSelect(2).Visible());
    for (int k = 3; k <= 10; ++k)
        EXPECT_FALSE(main().optSelect(k).Visible()) << k;
    EXPECT_FALSE(main().optSelect(1).Value()) << "the fill chooses no model";
    // The job summary is written by the same fill.
    EXPECT_EQ(main().grdStaticInfo.TextMatrix(0, 1), " MUA");
}

TEST_F(DFChoiceGridTest, EachFillRebuildsTheGrid) {
    candidate(1, "T-350", 0.75, 3, 12345);
    candidate(2, "T-650", 2, 7.5, 20000);
    event([] { form<frmSpecials>().txtAdd01.setText("Curb adapter"); });
    fill();
    ASSERT_EQ(grid().Rows(), 16);
    // The rep chose the second model: its column is selected from the top row to the last.
    event([] {
        Grid& g = form<frmMain>().grdKVSelect;
        g.setRow(0);
        g.setCol(2);
        g.setRowSel(g.Rows() - 1);
        g.setColSel(2);
    });

    ChoiceTable.erase();
    candidate(1, "T-1000", 1.1, 10, 30000);
    ChoiceTable(1, 286) = 650;
    event([] {
        form<frmSpecials>().txtAdd01.setText("");
        form<frmDFEngineering>().optCanada.setValue(true);
    });
    fill();
    EXPECT_EQ(ChoiceCount, 1);
    EXPECT_EQ(grid().Cols(), 2);
    EXPECT_EQ(grid().Rows(), 15);
    EXPECT_EQ(row(0), (Cells{"Model", "T-1000"}));
    EXPECT_EQ(row(14), (Cells{"Canada Dest", "$650"}));
    // Nothing of the earlier choice is highlighted in the new grid: the selection is the current cell.
    EXPECT_EQ(grid().RowSel(), grid().Row());
    EXPECT_EQ(grid().ColSel(), grid().Col());
}

TEST_F(DFChoiceGridTest, WorkedPriceExampleOfThreeModels) {
    // No direct-fired job reaches three models; the table is seeded as pricing would leave it.
    const double totals[] = {10000, 12000, 15000};
    for (int r = 1; r <= 3; ++r)
        candidate(r, "T-" + std::to_string(r), 1, 5, totals[r - 1]);
    fill();
    EXPECT_EQ(ChoiceCount, 3);
    prices("0.5", "2", "300");
    EXPECT_EQ(row(4), (Cells{"Rep Price(ea)", "$5,000", "$6,000", "$7,500"}));
    EXPECT_EQ(row(5), (Cells{"Final Rep Price", "$10,300", "$12,300", "$15,300"}));
    // The fill writes the same figures from the boxes as they stand.
    fill();
    EXPECT_EQ(row(4), (Cells{"Rep Price(ea)", "$5,000", "$6,000", "$7,500"}));
    EXPECT_EQ(row(5), (Cells{"Final Rep Price", "$10,300", "$12,300", "$15,300"}));
    EXPECT_EQ(row(3), (Cells{"List Price(ea)", "$10,000", "$12,000", "$15,000"}));
}

// The road a rep takes: a job typed on the engineering screen, " Display Available Units ", the choice
// page with both models priced from the shipped database, a model chosen, quantity, multiplier and freight.
TEST_F(DFChoiceGridTest, FromTheEngineeringScreenToAChosenModel) {
    event([] {
        CurrentScreen = 2;
        ShowScreen();
    });
    event([] { testing::EnterDirectFiredJob("4000"); });
    event([] {
        CurrentScreen = 7;
        ShowScreen();
    });
    ASSERT_TRUE(services.messages.shown.empty()) << services.messages.shown.front().text;
    ASSERT_TRUE(main().Visible());
    ASSERT_EQ(ChoiceCount, 2);
    EXPECT_EQ(row(0), (Cells{"Model", "T-350", "T-650"}));
    EXPECT_EQ(main().optSelect(1).Caption(), "T-350");
    EXPECT_EQ(main().optSelect(2).Caption(), "T-650");
    for (int k = 1; k <= 2; ++k) {
        const double total = ChoiceTable(k, ChoiceField::ListTotal).toDouble();
        ASSERT_GT(total, 0);
        EXPECT_EQ(grid().TextMatrix(3, k), FormatNumber(total, "$###,###"));
    }
    // Every option screen at its design state: the four rows of every fill, the basic remote, the
    // destination; fifteen rows in all.
    const char* titles[] = {"Arrangement", "Gas Train", "Motor Add", "Unpainted Galv", "Remote", "US Dest"};
    for (int r = 9; r <= 14; ++r)
        EXPECT_EQ(grid().TextMatrix(r, 0), titles[r - 9]) << r;
    EXPECT_EQ(row(14), (Cells{"US Dest", "N/C", "N/C"}));
    EXPECT_EQ(grid().Rows(), 15);
    EXPECT_EQ(main().grdStaticInfo.TextMatrix(1, 1), " 4,000");

    event([] { main().optSelect(2).userClick(); });
    EXPECT_TRUE(main().optSelect(2).Value());
    EXPECT_EQ(ChosenColumn, 2);
    EXPECT_EQ(grid().Col(), 2);
    EXPECT_EQ(grid().RowSel(), grid().Rows() - 1);

    typeInto(main().txtQty, "3");
    typeInto(main().txtMultiplier, "0.45");
    typeInto(main().txtFreight, "1250");
    EXPECT_EQ(main().txtFreight.Text(), "1,250");
    for (int k = 1; k <= 2; ++k) {
        const double total = ChoiceTable(k, ChoiceField::ListTotal).toDouble();
        EXPECT_EQ(grid().TextMatrix(4, k), FormatNumber(0.45 * total, "$###,###,###")) << k;
        EXPECT_EQ(grid().TextMatrix(5, k), FormatNumber(3 * (0.45 * total) + 1250, "$###,###,###")) << k;
    }
    // The chosen model stays chosen while the rep prices it.
    EXPECT_TRUE(main().optSelect(2).Value());
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(DFChoiceGridTest, VavShowsItsDriveRowFirst) {
    event([] {
        testing::EnterDirectFiredJob("10,000");
        form<frmDFEngineering>().optVAV.setValue(true);
    });
    event([] {
        CurrentScreen = 7;
        ShowScreen();
    });
    ASSERT_EQ(ChoiceCount, 2);
    // The smaller models' drive is part of their base price.
    EXPECT_EQ(row(9), (Cells{"VAV", "N/A", "N/A"}));
    EXPECT_EQ(grid().TextMatrix(10, 0), "Arrangement");
    EXPECT_EQ(grid().TextMatrix(15, 0), "US Dest");
    EXPECT_EQ(grid().Rows(), 16);
    EXPECT_EQ(main().grdStaticInfo.TextMatrix(0, 1), " VAV");
}

} // namespace
} // namespace korvane
