#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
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

// What a price or weight box holds after each typed sequence (tabbed into, so the first key replaces the
// whole text, or with the caret before the text) and after the focus leaves it: what was typed, or the key
// refused with the box's message, the text standing as it was. A number on its way from 0 stays while the
// rep types and is emptied when the focus leaves the box if it still reads 0; never a reset that turns the
// next keys into another number.
TEST_F(SpecialsScreen, EveryKeyGivesWhatWasTypedOrARefusal) {
    const char* price = "Your Supplemental Item List Price must be a number of dollars from -1,000,000 to "
                        "1,000,000, with commas only between thousands.";
    const char* weight = "Your Supplemental Item Weight must be a number of pounds from -10,000 to 10,000, "
                         "with commas only between thousands.";
    enum Box { Price, Weight };
    struct Case {
        int row;
        Box box;
        const char* before;
        const char* keys; // '\b' is Backspace
        const char* typed;
        const char* left;
        const char* message; // the one message shown, if any
        bool caretAtStart = false;
    };
    const std::vector<Case> cases = {
        // A credit, and the figures on their way from 0 that stay until the focus leaves.
        {1, Price, "", "-50", "-50", "-50", nullptr},
        {1, Price, "", "-", "-", "", nullptr},
        {1, Price, "", "0", "0", "", nullptr},
        {1, Price, "", "0.", "0.", "", nullptr},
        {1, Price, "", ".", ".", "", nullptr},
        {1, Price, "", "-0.", "-0.", "", nullptr},
        {1, Price, "", "0.5", "0.5", "0.5", nullptr},
        {1, Price, "", "-.5", "-.5", "-.5", nullptr},
        {1, Price, "", "-5\b", "-", "", nullptr},
        {1, Price, "300", "\b", "", "", nullptr},
        {1, Price, "50", "-", "-50", "-50", nullptr, true},
        // The bounds, either way, and thousands commas.
        {1, Price, "", "1000000", "1000000", "1000000", nullptr},
        {1, Price, "", "1000001", "100000", "100000", price},
        {1, Price, "", "1,500", "1,500", "1,500", nullptr},
        {1, Price, "", "-1,000,000", "-1,000,000", "-1,000,000", nullptr},
        {1, Price, "", "-1000001", "-100000", "-100000", price},
        // Keys that make no number.
        {1, Price, "", "$750", "750", "750", price},
        {1, Price, "", " 75", "75", "75", price},
        {1, Price, "", "5-", "5", "5", price},
        {1, Price, "", "2.5.", "2.5", "2.5", price},
        {1, Price, "", "25x", "25", "25", price},
        {1, Price, "50", "5", "550", "550", nullptr, true},
        {1, Price, "-50", "5", "-50", "-50", price, true},
        {1, Weight, "", "10000", "10000", "10000", nullptr},
        {1, Weight, "", "10001", "1000", "1000", weight},
        {1, Weight, "", "10000.5", "10000.", "10000.", weight},
        {1, Weight, "", "0250", "0250", "0250", nullptr},
        {1, Weight, "", "-0.5", "-0.5", "-0.5", nullptr},
        {1, Weight, "", "0.", "0.", "", nullptr},
        {1, Weight, "", "-10,000", "-10,000", "-10,000", nullptr},
        // The last row on the second page keeps the same rules.
        {20, Price, "", "-50", "-50", "-50", nullptr},
        {20, Price, "", "0.", "0.", "", nullptr},
        {20, Price, "", "1000001", "100000", "100000", price},
        {20, Weight, "", "$10", "10", "10", weight},
    };
    go(6);
    auto& s = f();
    for (const Case& c : cases) {
        const auto row = s.itemRow(c.row);
        TextBox& box = c.box == Price ? row.listPrice : row.weight;
        SCOPED_TRACE(box.Name() + " \"" + c.before + "\" typed " + c.keys);
        event([&] {
            s.tsSpecials.userSelectTab(c.row <= 10 ? 1 : 2);
            box.setText(c.before);
        });
        services.messages.shown.clear();
        event([&] {
            box.SetFocus();
            box.setSelStart(0);
            box.setSelLength(c.caretAtStart ? 0 : static_cast<int>(box.Text().size()));
            for (char key : std::string(c.keys))
                box.typeKey(key == '\b' ? 8 : static_cast<unsigned char>(key));
        });
        EXPECT_EQ(box.Text(), c.typed);
        if (c.message)
            EXPECT_EQ(services.messages.texts(), std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        event([] { Runtime::instance().leaveFocus(); });
        EXPECT_EQ(box.Text(), c.left);
    }
}

// A text put in at once meets the rule at once, unless it lands where the rep is typing: a paste of a
// number on its way from 0 stays as a typed one does, until the focus leaves. A text set by code while the
// rep is elsewhere (a job file read back from the file dialog) is judged as it comes.
TEST_F(SpecialsScreen, PastedAndSetTexts) {
    struct Case {
        const char* text;
        bool pasted;
        const char* held;
        const char* left;
    };
    const std::vector<Case> cases = {
        {"-", true, "-", ""},
        {"0.", true, "0.", ""},
        {"$500", true, "", ""},
        {"25 each", true, "25 each", "25 each"},
        {"-2,500", true, "-2,500", "-2,500"},
        {"1,500,000", true, "", ""},
        {"-", false, "", ""},
        {"0.", false, "", ""},
        {"-2,500", false, "-2,500", "-2,500"},
    };
    go(6);
    auto& box = f().txtAddPr03;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pasted ? "pasted " : "set ") + c.text);
        event([&] {
            box.setText("");
            if (c.pasted) {
                box.SetFocus();
                box.userSetText(c.text);
            } else {
                f().txtAdd03.SetFocus();
                box.setText(c.text);
            }
        });
        EXPECT_EQ(box.Text(), c.held);
        event([] { Runtime::instance().leaveFocus(); });
        EXPECT_EQ(box.Text(), c.left);
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

// While a figure on its way from 0 stands in a box, the totals count no amount for it, and the grid, the
// documents and the job file take it as the empty box it becomes when the focus leaves.
TEST_F(SpecialsScreen, AFigureStillBeingTypedIsNoAmount) {
    go(6);
    auto& s = f();
    const auto row = s.itemRow(1);
    for (TextBox* typing : {&row.listPrice, &row.weight}) {
        SCOPED_TRACE(typing->Name());
        event([&] {
            row.description.setText("Trade-in allowance");
            row.listPrice.setText("-50");
            row.weight.setText("85");
            typing->SetFocus();
            typing->setSelStart(0);
            typing->setSelLength(static_cast<int>(typing->Text().size()));
            typing->typeKey('-');
        });
        ASSERT_EQ(typing->Text(), "-");
        const SupplementalAmounts amounts = SupplementalItemAmounts();
        EXPECT_EQ(amounts.prices[0], typing == &row.listPrice ? 0 : -50);
        EXPECT_EQ(amounts.weights[0], typing == &row.weight ? 0 : 85);
        EXPECT_EQ(SupplementalAmountText(*typing), "");
        EXPECT_EQ(SupplementalItemPriceText(row, "$###,###"), typing == &row.listPrice ? "" : "-$50");
        EXPECT_EQ(CheckSupplementalItemEntries(), 0);
        event([] { Runtime::instance().leaveFocus(); });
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
