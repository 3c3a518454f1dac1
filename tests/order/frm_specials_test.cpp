#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "shell/screen_dispatcher.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

class SpecialsScreen : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    static frmSpecials& f() { return form<frmSpecials>(); }

    void go(int screen) {
        event([screen] {
            CurrentScreen = static_cast<std::int16_t>(screen);
            ShowScreen();
        });
    }
};

TEST_F(SpecialsScreen, EightyEmptyBoxesOnTwoPagesOfTheStrip) {
    auto& s = f();
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        const auto row = s.itemRow(n);
        const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
        EXPECT_EQ(row.description.Name(), "txtAdd" + nn);
        EXPECT_EQ(row.addedIsp.Name(), "txtAddSP" + nn);
        EXPECT_EQ(row.weight.Name(), "txtAddWt" + nn);
        EXPECT_EQ(row.listPrice.Name(), "txtAddPr" + nn);
        const Frame& page = n <= 10 ? s.fraMainSpecials : s.fraSpecials2;
        for (const TextBox* box : {&row.description, &row.addedIsp, &row.weight, &row.listPrice}) {
            EXPECT_EQ(box->Text(), "");
            EXPECT_EQ(box->container(), &page) << box->Name();
        }
        EXPECT_EQ(row.description.MaxLength(), 35);
        EXPECT_EQ(row.listPrice.MaxLength(), 0);
    }
    // Shown for no line yet, the bar routes nothing before the first showing.
    EXPECT_EQ(s.line(), nullptr);

    const Rect client{s.tsSpecials.ClientLeft(), s.tsSpecials.ClientTop(), s.tsSpecials.ClientWidth(),
                      s.tsSpecials.ClientHeight()};
    EXPECT_EQ(s.fraMainSpecials.rect(), client);
    EXPECT_EQ(s.fraSpecials2.rect(), client);
    EXPECT_EQ(s.tsSpecials.SelectedIndex(), 1);
    EXPECT_TRUE(s.fraMainSpecials.Visible() && s.fraMainSpecials.Enabled());
    EXPECT_FALSE(s.fraSpecials2.Visible() || s.fraSpecials2.Enabled());

    go(6);
    event([&] { s.tsSpecials.userSelectTab(2); });
    EXPECT_FALSE(s.fraMainSpecials.Visible() || s.fraMainSpecials.Enabled());
    EXPECT_TRUE(s.fraSpecials2.Visible() && s.fraSpecials2.Enabled());
    event([&] { s.tsSpecials.userSelectTab(1); });
    EXPECT_TRUE(s.fraMainSpecials.Visible() && s.fraMainSpecials.Enabled());
    EXPECT_FALSE(s.fraSpecials2.Visible() || s.fraSpecials2.Enabled());
}

TEST_F(SpecialsScreen, TabGoesRowByRowFromDescriptionToPrice) {
    auto& s = f();
    for (const Frame* page : {&s.fraMainSpecials, &s.fraSpecials2}) {
        std::vector<std::string> order, expected;
        for (const Control* c : s.childrenOf(page))
            if (c->canTakeFocus()) order.push_back(c->Name());
        const int first = page == &s.fraMainSpecials ? 1 : 11;
        for (int n = first; n < first + 10; ++n) {
            const auto row = s.itemRow(n);
            for (const TextBox* box : {&row.description, &row.addedIsp, &row.weight, &row.listPrice})
                expected.push_back(box->Name());
        }
        EXPECT_EQ(order, expected);
    }
}

// Texts assigned by code, as the job-file reader restores a job: the rules read the number as the totals
// do, thousands commas included.
TEST_F(SpecialsScreen, PricesAndWeightsOutsideTheirBoundsAreEmptied) {
    struct Case {
        const char* text;
        bool priceStays;
        bool weightStays;
    };
    const std::vector<Case> cases = {
        {"1000000", true, false}, {"1000001", false, false},   {"10000", true, true},
        {"10001", true, false},   {"1,500,000", false, false}, {"10,001", true, false},
        {"1 500", true, true},    {"1500 lbs", true, true},    {"-50", true, true},
        {"-2000000", true, true}, {"0.5", true, true},         {"0", false, false},
        {"0.0", false, false},    {"$500", false, false},      {".", false, false},
        {"-", false, false},      {" ", false, false},         {"abc", false, false},
        {"1e400", false, false},  {"&H10", true, true},        {"999999.99", true, false},
    };
    auto& s = f();
    for (int n : {1, 10, 11, 20}) {
        const auto row = s.itemRow(n);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(n) + " \"" + c.text + "\"");
            event([&] {
                row.listPrice.setText(c.text);
                row.weight.setText(c.text);
                row.description.setText(c.text);
                row.addedIsp.setText(c.text);
            });
            EXPECT_EQ(row.listPrice.Text(), c.priceStays ? c.text : "");
            EXPECT_EQ(row.weight.Text(), c.weightStays ? c.text : "");
            // Descriptions and added pressures take anything.
            EXPECT_EQ(row.description.Text(), c.text);
            EXPECT_EQ(row.addedIsp.Text(), c.text);
        }
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(SpecialsScreen, AirTurnoverScreenDisablesArrangementAndAirflowUntilTheFormIsLoadedAgain) {
    auto& s = f();
    go(6);
    go(34);
    go(35);
    EXPECT_TRUE(s.cmdM(3).Enabled());
    EXPECT_TRUE(s.cmdM(5).Enabled());
    // Another caption changes nothing when the form becomes the active window again.
    event([&] {
        s.setCaption(" Air-Turnover Supplemental Items");
        Runtime::instance().activate(&form<frmMain>());
        Runtime::instance().activate(&s);
    });
    EXPECT_TRUE(s.cmdM(3).Enabled());
    EXPECT_TRUE(s.cmdM(5).Enabled());
    // The test is made when the form becomes the active window shown for the air-turnover line.
    go(52);
    go(53);
    EXPECT_FALSE(s.cmdM(3).Enabled());
    EXPECT_FALSE(s.cmdM(5).Enabled());
    EXPECT_TRUE(s.cmdM(4).Enabled());
    // Shown again on another line, the buttons stay disabled.
    go(5);
    go(6);
    EXPECT_EQ(s.Caption(), " Direct-Fired Supplemental Items");
    EXPECT_FALSE(s.cmdM(3).Enabled());
    EXPECT_FALSE(s.cmdM(5).Enabled());
    // Loaded again by NEW SELECTION, the form has them back.
    event([] { form<frmSpecials>().lblMenuNewSelection.userClick(); });
    EXPECT_TRUE(f().cmdM(3).Enabled());
    EXPECT_TRUE(f().cmdM(5).Enabled());
}

} // namespace
} // namespace korvane
