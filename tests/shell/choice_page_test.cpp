#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_df_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "shell/new_selection.h"
#include "shell/screen_dispatcher.h"
#include "state/choice_table.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace korvane {
namespace {

class ShellChoicePageTest : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    static frmMain& main() { return form<frmMain>(); }
    // A line's start-page button, by the name the scenarios know it by.
    static CommandButton& startButton(const char* name) {
        return dynamic_cast<CommandButton&>(main().control(name));
    }

    // The rep tabs into the box, which selects its whole text, and types the keys ('\b' is Backspace).
    void typeInto(TextBox& box, const std::string& keys) {
        event([&] {
            box.SetFocus();
            box.setSelStart(0);
            box.setSelLength(static_cast<int>(box.Text().size()));
            for (char key : keys)
                box.typeKey(key == '\b' ? 8 : static_cast<unsigned char>(key));
        });
    }
    void leave() {
        event([] { Runtime::instance().leaveFocus(); });
    }

    // Focuses a box of the page and puts a text in it, as the program does (a job file) or as a paste.
    TextBox& enterInBox(const char* name, const std::string& text, bool byCode) {
        auto& box = dynamic_cast<TextBox&>(main().control(name));
        event([&] {
            box.SetFocus();
            if (byCode)
                box.setText(text);
            else
                box.userSetText(text);
        });
        return box;
    }

    // Three direct-fired models with the list totals of the worked example.
    static void threeModels(const std::string& designation = "T-350") {
        const double totals[] = {10000, 12000, 15000};
        for (int row = 1; row <= 3; ++row) {
            ChoiceTable(row, 1) = row == 1 ? designation : "T-" + std::to_string(row);
            ChoiceTable(row, 200) = totals[row - 1];
        }
        ChoiceCount = 3;
    }

    static std::vector<std::string> gridRow(int row) {
        std::vector<std::string> cells;
        for (int col = 1; col <= 3; ++col)
            cells.push_back(main().grdKVSelect.TextMatrix(row, col));
        return cells;
    }

    void enterPrices(const std::string& multiplier, const std::string& quantity, const std::string& freight) {
        event([&] {
            main().txtMultiplier.setText(multiplier);
            main().txtQty.setText(quantity);
            main().txtFreight.setText(freight);
        });
    }
};

using Cells = std::vector<std::string>;

TEST_F(ShellChoicePageTest, StartPageOffersOnlyTheDirectFiredLine) {
    // Each line's button and its two headings on the start page, as the lines' descriptors build them: the
    // names, places, pictures and captions the scenarios and the rep know.
    struct Entry {
        const char* button;
        Rect place;
        const char* picture;
        int heading;
        const char* caption;
        Rect headingPlace;
        int subheading;
        Rect subheadingPlace;
        bool offered;
    };
    const Entry entries[] = {{"cmdDF",
                              {600, 1050, 990, 555},
                              "pictures/line_df.png",
                              2,
                              "Direct-Fired",
                              {1650, 990, 3600, 495},
                              5,
                              {1665, 1380, 3000, 300},
                              true},
                             {"cmdIF",
                              {585, 2250, 990, 570},
                              "pictures/line_id.png",
                              7,
                              "Indirect-Fired",
                              {1650, 2145, 3600, 495},
                              6,
                              {1665, 2550, 3000, 300},
                              false},
                             {"cmdAT",
                              {600, 3405, 990, 570},
                              "pictures/line_at.png",
                              3,
                              "Air Turnover",
                              {1665, 3300, 3600, 495},
                              4,
                              {1680, 3705, 3000, 300},
                              false}};
    auto& m = main();
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.button);
        const CommandButton& button = startButton(e.button);
        EXPECT_EQ(button.rect(), e.place);
        EXPECT_EQ(button.Picture(), e.picture);
        EXPECT_EQ(button.container(), &m.fraMainBegin);
        EXPECT_EQ(button.Visible(), e.offered);
        EXPECT_EQ(m.lblHeader2(e.heading).Caption(), e.caption);
        EXPECT_EQ(m.lblHeader2(e.heading).rect(), e.headingPlace);
        EXPECT_EQ(m.lblHeader2(e.heading).Visible(), e.offered);
        EXPECT_EQ(m.lblHeader2(e.subheading).Caption(), "Selection Program");
        EXPECT_EQ(m.lblHeader2(e.subheading).rect(), e.subheadingPlace);
        EXPECT_EQ(m.lblHeader2(e.subheading).Visible(), e.offered);
    }

    struct Case {
        const char* button;
        const char* line;
        int screen;
        const char* form;
    };
    const std::vector<Case> cases = {{"cmdDF", "DF", 1, "frmConfiguration"},
                                     {"cmdIF", "ID", 30, "frmIDConfiguration"},
                                     {"cmdAT", "AT", 50, "frmAT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        event([] {
            CurrentScreen = 0;
            ShowScreen();
        });
        // The rule each button's click runs, as program code runs it: two of the buttons are hidden.
        event([&] { main().StartLine(startButton(c.button)); });
        EXPECT_EQ(UnitType, c.line);
        EXPECT_EQ(CurrentScreen, c.screen);
        EXPECT_TRUE(Runtime::instance().form(c.form).Visible());
        EXPECT_FALSE(main().Visible());
    }
}

// What the box holds after each typed sequence (tabbed into, so the first key replaces the whole text), and
// after the focus leaves it: what was typed, a rounded value, or the key refused with the box's message,
// the text standing as it was; never a reset that turns the next keys into another number.
TEST_F(ShellChoicePageTest, EveryKeyGivesWhatWasTypedARoundedValueOrARefusal) {
    const char* qty = "Your Qty must be a whole number from 1 to 1000.";
    const char* multiplier =
        "Your Multiplier must be a number above 0 and below 1, written with a decimal point.";
    const char* freight = "Your Freight must be a number of dollars above 0 and at most 100,000, with commas "
                          "only between thousands.";
    struct Case {
        const char* box;
        const char* before;
        const char* keys;
        bool leaves;
        const char* after;
        const char* message; // the one message shown, if any
    };
    const std::vector<Case> cases = {
        {"txtQty", "25", "12", false, "12", nullptr},
        {"txtQty", "25", "x", false, "25", qty},
        {"txtQty", "25", "\b", false, "1", nullptr},
        {"txtQty", "1", "\b", false, "1", nullptr},
        {"txtQty", "1", "1000", false, "1000", nullptr},
        {"txtQty", "1", "1001", false, "100", qty},
        {"txtQty", "1", "0", false, "1", nullptr},
        // A 0 becomes the 1 the box keeps, selected, so the next digit replaces it.
        {"txtQty", "1", "05", false, "5", nullptr},
        {"txtQty", "1", "012", false, "12", nullptr},
        {"txtQty", "1", "0\b7", false, "7", nullptr},
        {"txtQty", "1", "1,000", false, "1000", qty},
        {"txtQty", "1", "2.5", false, "25", qty},
        {"txtQty", "1", "1e3", false, "13", qty},
        // The multiplier's bounds hold when the focus leaves the box: a 1 becomes 0.5 then.
        {"txtMultiplier", "0.5", "1", false, "1", nullptr},
        {"txtMultiplier", "0.5", "1", true, "0.5", nullptr},
        {"txtMultiplier", "0.5", "0.99", true, "0.99", nullptr},
        {"txtMultiplier", "0.5", "0.65", false, "0.65", nullptr},
        {"txtMultiplier", "0.5", ".55", true, ".55", nullptr},
        {"txtMultiplier", "0.5", "\b", false, "", nullptr},
        {"txtMultiplier", "0.5", "\b", true, "0.5", nullptr},
        {"txtMultiplier", "0.5", "0", true, "0.5", nullptr},
        {"txtMultiplier", "0.5", "0.6x", false, "0.6", multiplier},
        {"txtMultiplier", "0.5", "0.6x", true, "0.6", multiplier},
        {"txtMultiplier", "0.5", "0.5.5", true, "0.55", multiplier},
        {"txtFreight", "", "2500", false, "2500", nullptr},
        {"txtFreight", "", "2500", true, "2,500", nullptr},
        {"txtFreight", "", "100000", true, "100,000", nullptr},
        {"txtFreight", "", "100001", false, "10000", freight},
        {"txtFreight", "", "0", true, "", nullptr},
        {"txtFreight", "", "2,500", true, "2,500", nullptr},
        {"txtFreight", "300", "25a", false, "25", freight},
        // Cents are rounded to the dollar when the focus leaves the box.
        {"txtFreight", "", "1500.50", false, "1500.50", nullptr},
        {"txtFreight", "", "1500.50", true, "1,501", nullptr},
        {"txtFreight", "", "2,500.75", true, "2,501", nullptr},
        {"txtFreight", "", "0.5", false, "0.5", nullptr},
        {"txtFreight", "", "0.5", true, "1", nullptr},
        {"txtFreight", "", "0.4", true, "", nullptr},
        {"txtFreight", "", "1e5", true, "15", freight},
        {"txtFreight", "", "1.5.0", true, "2", freight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box << " typed " << c.keys << (c.leaves ? " and left" : ""));
        auto& box = dynamic_cast<TextBox&>(main().control(c.box));
        event([&] { box.setText(c.before); });
        services.messages.shown.clear();
        typeInto(box, c.keys);
        if (c.leaves) leave();
        EXPECT_EQ(box.Text(), c.after);
        if (c.message)
            EXPECT_EQ(services.messages.texts(), std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        leave();
    }
}

TEST_F(ShellChoicePageTest, ANumberBeyondADoubleMeetsTheBoxesBoundsWithoutAMessage) {
    struct Case {
        const char* box;
        std::string entered;
        bool byCode; // set by the program rather than pasted by the rep
        const char* whileIn;
        std::string firstRepPrice; // the first model's rep price while the entry stands
        const char* afterLeaving;
    };
    // A multiplier beyond its bounds prices nothing until the rep leaves the box and it becomes 0.5. A paste
    // longer than its box is refused whole (below).
    const std::vector<Case> cases = {
        {"txtFreight", "1e400", false, "", "$5,000", ""},
        {"txtFreight", "-1e400", false, "", "$5,000", ""},
        {"txtFreight", std::string(330, '9'), false, "", "$5,000", ""},
        {"txtMultiplier", "999999", false, "999999", "", "0.5"},
        {"txtQty", "9999", false, "1", "$5,000", "1"},
        {"txtQty", "1e400", true, "1", "$5,000", "1"},
        {"txtFreight", "1e400", true, "", "$5,000", ""},
    };
    threeModels();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box << (c.byCode ? " set to " : " pasted ") << c.entered);
        enterPrices("0.5", "2", "300");
        auto& box = enterInBox(c.box, c.entered, c.byCode);
        EXPECT_EQ(box.Text(), c.whileIn);
        EXPECT_EQ(gridRow(4)[0], c.firstRepPrice);
        leave();
        EXPECT_EQ(box.Text(), c.afterLeaving);
        EXPECT_EQ(gridRow(4), (Cells{"$5,000", "$6,000", "$7,500"}));
        EXPECT_FALSE(Runtime::instance().ended());
        EXPECT_TRUE(services.messages.shown.empty());
    }
}

// The multiplier is a plain decimal, however it arrives, and a paste longer than its box is refused whole,
// never cut into another number ("4.9e-324" into "4.9e-3").
TEST_F(ShellChoicePageTest, AMultiplierIsAPlainDecimalAndALongPasteIsRefusedWhole) {
    const std::string refused =
        "Your Multiplier must be a number above 0 and below 1, written with a decimal "
        "point.  It has been set to 0.5.";
    const auto tooLong = [](int limit) {
        return "The pasted text is too long for this box, which takes at most " + std::to_string(limit) +
               " characters; the box keeps what it held.";
    };
    struct Case {
        const char* box;
        std::string entered;
        bool byCode; // set by the program (a job file), rather than pasted by the rep
        const char* whileIn;
        const char* afterLeaving;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"txtMultiplier", "4.9e-324", false, "0.5", "0.5", {tooLong(6)}},
        {"txtMultiplier", std::string(330, '9'), false, "0.5", "0.5", {tooLong(6)}},
        {"txtMultiplier", "1e-300", false, "1e-300", "0.5", {refused}},
        {"txtMultiplier", "1e-300", true, "1e-300", "0.5", {refused}},
        {"txtMultiplier", "9e999", false, "9e999", "0.5", {refused}},
        {"txtMultiplier", "5E-1", false, "5E-1", "0.5", {refused}},
        {"txtMultiplier", "0.1234", false, "0.1234", "0.1234", {}},
        {"txtQty", "12345", false, "2", "2", {tooLong(4)}},
        {"txtQty", std::string(330, '9'), false, "2", "2", {tooLong(4)}},
    };
    threeModels();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box << (c.byCode ? " set to " : " pasted ") << c.entered);
        enterPrices("0.5", "2", "300");
        services.messages.shown.clear();
        auto& box = enterInBox(c.box, c.entered, c.byCode);
        EXPECT_EQ(box.Text(), c.whileIn);
        leave();
        EXPECT_EQ(box.Text(), c.afterLeaving);
        EXPECT_EQ(services.messages.texts(), c.messages);
        // No price rests on a multiplier the box refused.
        const double m = ChoiceMultiplier().value();
        EXPECT_EQ(gridRow(4)[0], FormatNumber(m * 10000, "$###,###,###"));
    }
}

TEST_F(ShellChoicePageTest, WorkedPriceExample) {
    threeModels();
    main().grdKVSelect.setTextMatrix(3, 1, "$10,000");
    enterPrices("0.5", "2", "300");
    EXPECT_EQ(gridRow(4), (Cells{"$5,000", "$6,000", "$7,500"}));
    EXPECT_EQ(gridRow(5), (Cells{"$10,300", "$12,300", "$15,300"}));
    // Only the two price rows change, and only the models' columns.
    EXPECT_EQ(main().grdKVSelect.TextMatrix(3, 1), "$10,000");
    EXPECT_EQ(main().grdKVSelect.TextMatrix(4, 4), "");

    // A freight shown with its thousands comma still counts in full.
    typeInto(main().txtFreight, "2500");
    leave();
    EXPECT_EQ(main().txtFreight.Text(), "2,500");
    EXPECT_EQ(gridRow(5), (Cells{"$12,500", "$14,500", "$17,500"}));
}

TEST_F(ShellChoicePageTest, AMultiplierItsBoxRefusesPricesNothing) {
    threeModels();
    enterPrices("0.5", "2", "300");
    // Emptied while the rep types: no price at all rather than a price of nothing.
    typeInto(main().txtMultiplier, "\b");
    EXPECT_EQ(gridRow(4), (Cells{"", "", ""}));
    EXPECT_EQ(gridRow(5), (Cells{"", "", ""}));
    leave();
    EXPECT_EQ(main().txtMultiplier.Text(), "0.5");
    EXPECT_EQ(gridRow(4), (Cells{"$5,000", "$6,000", "$7,500"}));
    EXPECT_TRUE(services.messages.shown.empty());

    // A comma in a multiplier separates no thousands: the grid prices nothing with it, and leaving the box
    // refuses it with a message, as the bounds check before a document does.
    for (const char* text : {"1,5", ",.5", "0.5.5"}) {
        SCOPED_TRACE(text);
        services.messages.shown.clear();
        event([&] {
            main().txtMultiplier.SetFocus();
            main().txtMultiplier.setText(text);
        });
        EXPECT_EQ(gridRow(4), (Cells{"", "", ""}));
        EXPECT_EQ(gridRow(5), (Cells{"", "", ""}));
        leave();
        EXPECT_EQ(main().txtMultiplier.Text(), "0.5");
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(
            services.messages.shown[0].text,
            "Your Multiplier must be a number above 0 and below 1, written with a decimal point.  It has "
            "been set to 0.5.");
        EXPECT_EQ(gridRow(5), (Cells{"$10,300", "$12,300", "$15,300"}));
    }
}

TEST_F(ShellChoicePageTest, AQuantityIsAWholeNumberFromOneTo1000HoweverItArrives) {
    threeModels();
    enterPrices("0.5", "2", "300");
    const std::string rule = "Your Qty must be a whole number from 1 to 1000.";
    const std::string refused = rule + "  It has been set to 1.";
    struct Case {
        const char* text;
        bool typed; // typed key by key, else pasted
        const char* after;
        std::string message; // the last message shown, if any
    };
    const std::vector<Case> cases = {
        // A typed point is refused at once with the box's rule, and the digit after it follows the 2.
        {"2.5", true, "25", rule}, {"2.5", false, "1", refused},  {".5", false, "1", refused},
        {"999", false, "999", ""}, {"1,00", false, "1", refused}, {"1e2", false, "1e2", ""},
        {"0", false, "1", ""},     {"1001", true, "100", rule},   {"abc", false, "1", refused},
        {"", false, "1", ""},      {"7", true, "7", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.typed ? "typed " : "pasted ") << c.text);
        services.messages.shown.clear();
        event([] { main().txtQty.setText("2"); });
        if (c.typed)
            typeInto(main().txtQty, c.text);
        else
            event([&] {
                main().txtQty.SetFocus();
                main().txtQty.userSetText(c.text);
            });
        EXPECT_EQ(main().txtQty.Text(), c.after);
        if (!c.message.empty()) {
            ASSERT_FALSE(services.messages.shown.empty());
            EXPECT_EQ(services.messages.shown.back().text, c.message);
        } else {
            EXPECT_TRUE(services.messages.shown.empty());
        }
        // The grid prices the quantity that stands, never a fraction of a unit.
        const double quantity = ChoiceQuantity().value();
        EXPECT_EQ(std::trunc(quantity), quantity);
        EXPECT_EQ(gridRow(5)[0], FormatNumber(quantity * 5000 + 300, "$###,###,###"));
        leave();
    }
}

TEST_F(ShellChoicePageTest, TheModelsLineDecidesThePriceRows) {
    struct Case {
        const char* designation;
        bool coilHousing;
        int repRow, finalRow; // -1: nothing written
    };
    const std::vector<Case> cases = {
        {"TMA-200", false, 8, 9}, {"TMA-200", true, 9, 10},  {"T-350", false, 4, 5},
        {"TAR-40", false, 6, 7},  {"XT-350", false, -1, -1}, {"TA-40", false, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designation + std::string(c.coilHousing ? " with coil housing" : ""));
        event([&] {
            auto& housing = form<frmIDHousing>();
            (c.coilHousing ? housing.optCoilHousing : housing.optCoilHousingNo).setValue(true);
            for (int row = 0; row < main().grdKVSelect.Rows(); ++row)
                main().grdKVSelect.setTextMatrix(row, 1, "");
        });
        threeModels(c.designation);
        enterPrices("0.5", "2", "300");
        // Force a new price pass whatever the boxes held before.
        event([] { main().UpdateChoicePrices(); });
        for (int row = 0; row < main().grdKVSelect.Rows(); ++row) {
            std::string expected = row == c.repRow ? "$5,000" : row == c.finalRow ? "$10,300" : "";
            EXPECT_EQ(main().grdKVSelect.TextMatrix(row, 1), expected) << "row " << row;
        }
    }
}

TEST_F(ShellChoicePageTest, ChoiceButtonHighlightsItsColumn) {
    auto& grid = main().grdKVSelect;
    for (int screen : {7, 36, 54}) {
        SCOPED_TRACE(screen);
        CurrentScreen = static_cast<std::int16_t>(screen);
        for (int k : {2, 5, 10}) {
            event([&] { main().optSelect(k).userClick(); });
            EXPECT_EQ(grid.Row(), 0);
            EXPECT_EQ(grid.Col(), k);
            EXPECT_EQ(grid.RowSel(), grid.Rows() - 1);
            EXPECT_EQ(grid.ColSel(), k);
            EXPECT_TRUE(grid.isSelected(grid.Rows() - 1, k));
            EXPECT_FALSE(grid.isSelected(1, k - 1));
            EXPECT_EQ(ChosenColumn, k);
        }
    }
}

TEST_F(ShellChoicePageTest, LargerMotorGoesIntoTheChosenModel) {
    auto& combo = main().cboLargerHP;
    event([&] {
        for (const char* item : {"10", "7.5 HP", "HP"})
            combo.AddItem(item);
    });
    CurrentScreen = 7;
    // No choice button clicked yet: nothing changes.
    event([&] { combo.userPick(0); });
    for (int row = 0; row <= 10; ++row)
        EXPECT_TRUE(ChoiceTable(row, 7).isEmpty()) << row;

    event([] { main().optSelect(3).userClick(); });
    struct Case {
        int item;
        double motor;
    };
    for (const auto& c : std::vector<Case>{{0, 10}, {1, 7.5}, {2, 0}}) {
        event([&] { combo.userPick(c.item); });
        EXPECT_EQ(ChoiceTable(3, 7), Variant(c.motor)) << combo.Text();
    }
    EXPECT_TRUE(ChoiceTable(1, 7).isEmpty());
}

TEST_F(ShellChoicePageTest, NewSelectionPutsEveryScreenBackToItsDesign) {
    event([] { main().StartLine(startButton("cmdDF")); });
    event([] {
        form<frmConfiguration>().Move(3000, 2500);
        form<frmDFEngineering>().txtCFM.setText("5000");
        form<frmShipping>().txtRepName.setText("Someone Else");
        main().txtQty.setText("5");
        main().txtFreight.setText("300");
        main().txtMultiplier.setText("0.7");
        main().optSelect(2).setVisible(true);
        main().optSelect(2).setValue(true);
    });
    ChoiceTable(1, 1) = "T-350";
    ChoiceCount = 1;
    SavedChoice = 2;
    SavedLargerHP = "5";

    event([] {
        StartNewSelection();
        CurrentScreen = 0;
        ShowScreen();
    });

    EXPECT_FALSE(Runtime::instance().ended());
    EXPECT_FALSE(ResettingForms);
    auto& m = main();
    EXPECT_TRUE(m.Visible());
    EXPECT_EQ(m.Left(), 720);
    EXPECT_EQ(m.Top(), 720);
    EXPECT_EQ(m.lblpage.Caption(), "Menu");
    EXPECT_FALSE(form<frmConfiguration>().Visible());
    EXPECT_EQ(m.childrenOf(nullptr).back(), &m.fraMainBegin);
    EXPECT_EQ(m.txtQty.Text(), "1");
    EXPECT_EQ(m.txtFreight.Text(), "");
    EXPECT_EQ(m.txtMultiplier.Text(), RepMultiplier);
    EXPECT_FALSE(m.optSelect(2).Visible());
    EXPECT_FALSE(m.optSelect(2).Value());
    EXPECT_EQ(form<frmDFEngineering>().txtCFM.Text(), "");
    EXPECT_EQ(form<frmShipping>().txtRepName.Text(), RepName.toText()) << "as after the agreement";
    // The job's line and the candidates outlive the reset; the model the last job remembered does not, so
    // that the next job's choice page shows none chosen.
    EXPECT_EQ(UnitType, "DF");
    EXPECT_EQ(ChoiceTable(1, 1), Variant("T-350"));
    EXPECT_EQ(ChoiceCount, 1);
    EXPECT_EQ(SavedChoice, 0);
    EXPECT_EQ(SavedLargerHP, "");
    EXPECT_EQ(ChosenColumn, 0);

    // The next screen stands where the reset put the main window.
    event([] { main().StartLine(startButton("cmdDF")); });
    EXPECT_EQ(form<frmConfiguration>().Left(), 720);
    EXPECT_EQ(form<frmConfiguration>().Top(), 720);
}

} // namespace
} // namespace korvane
