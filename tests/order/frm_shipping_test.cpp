#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

class OrderScreenTest : public testing::KorvaneTest {
protected:
    static frmShipping& shipping() { return form<frmShipping>(); }

    // The page frames that can be seen and used, by their tab number.
    static std::vector<int> openPages() {
        std::vector<int> open;
        const Frame* pages[] = {&shipping().fraProject, &shipping().FraCustomer, &shipping().fraShipping,
                                &shipping().fraSpecial};
        for (int k = 1; k <= 4; ++k) {
            const Frame& page = *pages[k - 1];
            EXPECT_EQ(page.Visible(), page.Enabled()) << k;
            if (page.Visible()) open.push_back(k);
        }
        return open;
    }
};

TEST_F(OrderScreenTest, LoadsOnTheProjectPageWithOnlyTheTermsSetAndThePagesOnTheTabStrip) {
    startAndAccept();
    auto& f = shipping();
    EXPECT_EQ(f.tsShipping.SelectedIndex(), 1);
    EXPECT_EQ(openPages(), std::vector<int>{1});
    for (const Frame* page : {&f.fraProject, &f.FraCustomer, &f.fraShipping, &f.fraSpecial}) {
        EXPECT_EQ(page->rect(), (Rect{f.tsShipping.ClientLeft(), f.tsShipping.ClientTop(),
                                      f.tsShipping.ClientWidth(), f.tsShipping.ClientHeight()}))
            << page->Name();
        EXPECT_EQ(page->BorderStyle(), 0);
        EXPECT_EQ(page->BackColor(), RGB(192, 192, 192));
    }
    for (const auto& c : f.controls()) {
        if (const auto* option = dynamic_cast<const OptionButton*>(c.get())) {
            EXPECT_EQ(option->Value(), option == &f.optTermsNet30) << option->Name();
        }
        const auto* box = dynamic_cast<const TextBox*>(c.get());
        if (box && box != &f.txtRepName) {
            const bool blank = box == &f.txtProjectPhone || box == &f.txtProjectFax ||
                               box == &f.txtCustPhone || box == &f.txtCustFax;
            EXPECT_EQ(box->Text(), blank ? " " : "") << box->Name();
        }
    }
    EXPECT_EQ(f.chkCurbShipSame.Value(), 0);
    EXPECT_EQ(f.optTermsNet30.Caption(), "Net 45 ");
    // The start-up wrote the rep's name, and loading this form loaded the supplemental-items form.
    EXPECT_FALSE(f.txtRepName.Text().empty());
    EXPECT_TRUE(isLoaded<frmSpecials>());
    // Until the dispatcher first shows it, it is shown for no line.
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.line(), nullptr);
}

TEST_F(OrderScreenTest, EachTabShowsItsPageOnly) {
    startAndAccept();
    for (int k : {3, 2, 4, 1, 4}) {
        event([&] { shipping().tsShipping.userSelectTab(k); });
        EXPECT_EQ(openPages(), std::vector<int>{k}) << "tab " << k;
    }
}

// The notes take at most LongestNotes characters, typed or pasted: a longer paste is refused whole with a
// message and the notes stay as they were. A job file's longer notes are kept whole.
TEST_F(OrderScreenTest, TheNotesTakeAtMostTheLongestNotes) {
    startAndAccept();
    auto& notes = shipping().txtNotes;
    EXPECT_EQ(notes.MaxLength(), frmShipping::LongestNotes);
    const std::string longest(frmShipping::LongestNotes - 2, 'n');
    event([&] { notes.userSetText(longest + "\r\n"); });
    EXPECT_EQ(notes.Text(), longest + "\r\n");
    EXPECT_TRUE(services.messages.shown.empty());
    event([&] { notes.userSetText(longest + "\r\nn"); });
    event([&] { notes.userSetText(std::string(10 << 20, 'x')); });
    EXPECT_EQ(notes.Text(), longest + "\r\n");
    EXPECT_EQ(services.messages.texts(),
              std::vector<std::string>(2,
                                       "The pasted text is too long for this box, which takes at most 10,000 "
                                       "characters; the box keeps what it held."));
    event([&] { notes.setText(std::string(frmShipping::LongestNotes + 1, 'r')); });
    EXPECT_EQ(notes.Text().size(), frmShipping::LongestNotes + 1u);
}

TEST_F(OrderScreenTest, CheckingShipAheadCopiesTheDestinationAsItStandsThen) {
    startAndAccept();
    auto& f = shipping();
    auto shipAhead = [&] {
        return std::vector<std::string>{f.cboShipAhead.Text(),         f.txtShipAheadAddress1.Text(),
                                        f.txtShipAheadAddress2.Text(), f.txtShipAheadCity.Text(),
                                        f.txtShipAheadState.Text(),    f.txtShipAheadZip.Text()};
    };
    const std::vector<std::string> typed = {"Curb Co", "5 Curb Way", "Dock 2", "Macon", "GA", "31201"};
    event([&] {
        f.cboShipAhead.setText(typed[0]);
        f.txtShipAheadAddress1.setText(typed[1]);
        f.txtShipAheadAddress2.setText(typed[2]);
        f.txtShipAheadCity.setText(typed[3]);
        f.txtShipAheadState.setText(typed[4]);
        f.txtShipAheadZip.setText(typed[5]);
    });
    // An empty destination empties the ship-ahead fields.
    event([&] { f.chkCurbShipSame.userClick(); });
    EXPECT_EQ(shipAhead(), std::vector<std::string>(6, ""));

    const std::vector<std::string> destination = {
        "O'Brien Heating", "12 \"Old\" Mill", "Suite B", "Troy", "NY", "12180-0001"};
    event([&] {
        f.cboShipTo.setText(destination[0]);
        f.txtShipToAddress1.setText(destination[1]);
        f.txtShipToAddress2.setText(destination[2]);
        f.txtShipToCity.setText(destination[3]);
        f.txtShipToState.setText(destination[4]);
        f.txtShipToZipCode.setText(destination[5]);
    });
    // Unchecking keeps what was copied; a later change of the destination is not copied.
    event([&] { f.chkCurbShipSame.userClick(); });
    EXPECT_EQ(f.chkCurbShipSame.Value(), 0);
    EXPECT_EQ(shipAhead(), std::vector<std::string>(6, ""));
    // Checked by code, as a reopened job does, it copies just the same.
    event([&] { f.chkCurbShipSame.setValue(1); });
    EXPECT_EQ(shipAhead(), destination);
    event([&] { f.txtShipToCity.setText("Albany"); });
    EXPECT_EQ(f.txtShipAheadCity.Text(), "Troy");
}

TEST_F(OrderScreenTest, TheAirTurnoverBarButtonsAreDisabledOnlyByTheLineSeenAtLoad) {
    struct Case {
        const char* specialsLine; // the line the supplemental-items form is shown for
        bool disabled;
    };
    for (const Case& c : {Case{"AT", true}, Case{"DF", false}, Case{"ID", false}}) {
        SCOPED_TRACE(c.specialsLine);
        event([&] {
            // The caption says another line: only the line the form is shown for counts.
            form<frmSpecials>().showAsScreenOf(lineOfUnitType(c.specialsLine));
            form<frmSpecials>().setCaption(c.disabled ? " Direct-Fired Supplemental Items"
                                                      : " Air-Turnover Supplemental Items");
            shipping();
        });
        for (int b = 0; b <= 12; ++b)
            EXPECT_EQ(shipping().cmdM(b).Enabled(), !(c.disabled && (b == 3 || b == 5))) << b;
        // The line is read at this form's load only.
        event([] { form<frmSpecials>().showAsScreenOf(lineOfUnitType("AT")); });
        EXPECT_EQ(shipping().cmdM(3).Enabled(), !c.disabled);
        Runtime::instance().reset();
    }
}

} // namespace
} // namespace korvane
