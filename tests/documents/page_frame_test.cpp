/*
 * Checks the page header, the address line, the job information, the key parameters, the costing
 * and the notes, together with the heat-source line and the chosen row. A drawing test fills the
 * shared forms and globals, calls StartPdfDocument, which opens the first page, then makes the
 * drawing call and compares the recorded items in drawing order. DrawJobInformation and
 * DrawImportantNotesPage draw a page header themselves, so three header texts come first on their
 * pages, while the key parameters, the costing and the notes box start on the current page without
 * one.
 */
#include "documents/document_state.h"
#include "documents/document_test_fixture.h"
#include "documents/important_notes.h"
#include "documents/job_readers.h"
#include "documents/page_frame.h"
#include "navigation/frm_main.h"
#include "navigation/screen_form.h"
#include "order/frm_shipping.h"
#include "platform/dates.h"
#include "platform/services.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::Placed;
using testing::placedTexts;
using testing::RecordedPage;

constexpr PdfFont Helvetica = PdfFont::Helvetica;
constexpr PdfFont Bold = PdfFont::HelveticaBold;

// Sets an environment setting for one test and puts the earlier value back.
class Setting {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not survive the change. The name is kept as a plain pointer and has to outlive the
    // object, which the literals passed here do.
    Setting(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    // A variable that did not exist before is removed again, not left empty, so later tests find
    // the environment as it was. Copying is ruled out below because a copy would restore the value
    // a second time.
    ~Setting() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class PageFrameTest : public testing::DocumentTest {};

TEST_F(PageFrameTest, EveryPageOpensWithThePictureTheRuleTheVersionTheAddressAndItsNumber) {
    StartPdfDocument();
    DrawPageHeader("7");
    const RecordedPage& page = document().pages.at(0);
    // The items keep their drawing order whatever their kind: the picture, the rule, then the
    // three texts. std::get throws when an item is of another kind, so a changed order fails here
    // as well.
    ASSERT_EQ(page.items.size(), 5u);
    EXPECT_EQ(std::get<testing::RecordedImage>(page.items[0]),
              (testing::RecordedImage{ProgramFolder() / "data" / "KORVANE page header.jpg", 0, -20, 100}));
    EXPECT_EQ(std::get<testing::RecordedLine>(page.items[1]),
              (testing::RecordedLine{0, 50, 504, 50, 1, {}, LineStyle::Solid}));
    EXPECT_EQ(placedTexts(page), (std::vector<Placed>{
                                     {"Version 13A", 0, 40, 200, 20, Helvetica, 6},
                                     {MakerAddressLine(), 0, 50, 504, 20, Helvetica, 9},
                                     {"Page 7", 420, 40, 100, 30, Helvetica, 9},
                                 }));
}

TEST_F(PageFrameTest, TheAddressLineJoinsTheStreetThePhonesAndTheWebAddressFromTheSettings) {
    {
        // These settings end with the block, so in the second half the web address is again
        // whatever the environment gave before. That is why the line expected there is put
        // together from MakerStreetAddress and MakerWebAddress and not from literals.
        Setting street("KORVANE_STREET_ADDRESS", "12 Mill Lane, Ferris, ND 58999");
        Setting web("KORVANE_WEB_ADDRESS", "https://korvane.test/");
        EXPECT_EQ(MakerAddressLine(),
                  "12 Mill Lane, Ferris, ND 58999   Phone: 555-014-3300    Fax: 555-014-3307     "
                  "https://korvane.test/");
    }
    Setting street("KORVANE_STREET_ADDRESS", "");
    EXPECT_EQ(MakerAddressLine(),
              MakerStreetAddress() + "   Phone: 555-014-3300    Fax: 555-014-3307     " + MakerWebAddress());
    EXPECT_FALSE(MakerStreetAddress().empty());
}

TEST_F(PageFrameTest, JobInformationShowsTheRepTheProjectAndTheInvoice) {
    // The stray blanks here and below show what is trimmed. The rep's city and the ship-to city
    // lose theirs, while the state and the zip code are printed as typed, so the ship-to line has
    // two blanks before WA and one at its end.
    RepCity = "  Dunmore Falls ";
    auto& s = form<frmShipping>();
    s.txtRepEmail.setText("quotes@brannockpell.example");
    s.txtRepContact.setText("Dana Brannock");
    s.optRelease.setValue(true);
    s.txtSimilarTo.setText("Job 2231");
    s.txtProject.setText("Harbor Street Kitchen");
    s.txtProjectContact.setText("never printed");
    s.txtShipDate.setText("06/15");
    s.cboShipTo.setText("Harbor Street LLC");
    s.txtShipToAddress1.setText("200 Harbor Street");
    s.txtShipToCity.setText(" Port Alder  ");
    s.txtShipToState.setText(" WA");
    s.txtShipToZipCode.setText("98999 ");
    s.opt48Hours.setValue(true);
    s.txtCallAheadPhone.setText("555-010-4400");
    s.txtCallAheadContact.setText("Lee");
    s.optPPA.setValue(true);
    s.cboCustName.setText("Northline Mechanical");
    s.txtCustAddress1.setText("9 Depot Road");
    s.txtCustCity.setText("Port Alder");
    s.txtCustState.setText("WA");
    s.txtCustZip.setText("98998");
    s.txtCustPhone.setText("555-010-1000");
    s.txtCustFax.setText("555-010-1001");
    s.txtCustEmail.setText("ap@northline.example");
    s.txtCustContact.setText("Robin");
    s.txtPONumber.setText("PO-7781");

    StartPdfDocument();
    DrawJobInformation();
    const RecordedPage& page = document().pages.at(0);
    const std::vector<Placed> texts = placedTexts(page);
    // Three header texts, two block titles, and three columns in each of the blocks of 5, 6 and 4
    // lines make 3 + 2 + 45 = 50. Blank lines count because they are drawn too, which keeps a
    // label such as "Contact:" level with its value.
    ASSERT_EQ(texts.size(), 3u + 2 + 3 * (5 + 6 + 4));
    EXPECT_EQ(texts[2].text, "Page 1");
    std::vector<Placed> expected;
    // Each line of a column is a text of its own, 14.4 points (a line at 12 points) below the one before.
    auto column = [&](std::vector<std::string> lines, double x, double y, double width) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            expected.push_back({lines[i], x, y + 14.4 * static_cast<double>(i), width, 14.4, Helvetica, -1});
    };
    column({"Rep:", "", "", "Contact:", "Proj Status:"}, 15, 75, 80);
    column({"Brannock & Pell Equipment Co.", "4120 Larkspur Avenue", "Dunmore Falls, OH  43099",
            "Dana Brannock", "Released for Production"},
           90, 75, 170);
    column({"Phone: (555) 014-2200", "Fax:   (555) 014-2201", "E-mail: quotes@brannockpell.example",
            "Quotation Date: " + TodayShortDate(), "Similar to: Job 2231"},
           280, 75, 200);
    expected.push_back({"Project Information:", 0, 155, 504, 70, Bold, -1});
    column({"Project: ", "", "Ship to:", "", "", "Contact:"}, 15, 175, 90);
    // The last value is blank although txtProjectContact was filled: the label is printed, the
    // contact is not.
    column({"Harbor Street Kitchen", "", "Harbor Street LLC", "200 Harbor Street", "Port Alder,  WA  98999 ",
            ""},
           75, 175, 170);
    column({"Ship Date: 06/15", "", "Shipping Instructions:", "Call 48 hrs ahead - 555-010-4400",
            "Contact: Lee", "Ship Via: Prepaid/Add"},
           280, 175, 220);
    expected.push_back({"Invoice Information:", 0, 270, 504, 70, Bold, -1});
    column({"Invoice to: ", "", "", "Contact: "}, 15, 290, 90);
    column({"Northline Mechanical", "9 Depot Road", "Port Alder, WA  98998", "Robin"}, 75, 290, 170);
    column({"Phone: 555-010-1000", "Fax:   555-010-1001", "E-mail: ap@northline.example",
            "Purchase Order: PO-7781"},
           280, 290, 200);
    EXPECT_EQ(std::vector<Placed>(texts.begin() + 3, texts.end()), expected);
    std::vector<testing::RecordedRectangle> frames;
    for (double y : {70, 170, 285})
        frames.push_back({0,
                          y,
                          504,
                          y == 70    ? 75.0
                          : y == 170 ? 90.0
                                     : 60.0,
                          {},
                          {},
                          1,
                          LineStyle::Solid,
                          ApplyColour::Stroke});
    EXPECT_EQ(page.rectangles(), frames);
}

TEST_F(PageFrameTest, WithTheOrderScreenEmptyEveryLabelAndLiteralIsStillPrinted) {
    StartPdfDocument();
    DrawJobInformation();
    const std::vector<std::string> texts = document().pages.at(0).texts();
    ASSERT_EQ(texts.size(), 50u);
    // The index counts from the top of the page with the header included. 3 header texts and 5
    // labels put the rep's lines at 8 and the phone column at 13; the project title at 18 and its
    // 6 labels put the ship-to lines at 25. A line added to a block shifts the indexes after it.
    auto lines = [&](std::size_t first, std::size_t count) {
        return std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(first),
                                        texts.begin() + static_cast<std::ptrdiff_t>(first + count));
    };
    EXPECT_EQ(lines(8, 5), (std::vector<std::string>{"Brannock & Pell Equipment Co.", "4120 Larkspur Avenue",
                                                     "Dunmore Falls, OH  43099", "", ""}));
    EXPECT_EQ(lines(13, 5),
              (std::vector<std::string>{"Phone: (555) 014-2200", "Fax:   (555) 014-2201",
                                        "E-mail: ", "Quotation Date: " + TodayShortDate(), "Similar to: "}));
    EXPECT_EQ(lines(25, 6), (std::vector<std::string>{"", "", "", "", ",   ", ""}));
    EXPECT_EQ(lines(31, 6), (std::vector<std::string>{"Ship Date: ", "", "Shipping Instructions:",
                                                      "Call  hrs ahead - ", "Contact: ", "Ship Via: "}));
    EXPECT_EQ(lines(42, 4), (std::vector<std::string>{"", "", ",   ", ""}));
    // The customer's phone and fax boxes hold a blank as designed, printed as it stands.
    EXPECT_EQ(lines(46, 4),
              (std::vector<std::string>{"Phone:  ", "Fax:    ", "E-mail: ", "Purchase Order: "}));
}

TEST_F(PageFrameTest, KeyParametersStandUnderTheirTitleInOneFrame) {
    StartPdfDocument();
    // A label stands at the y of its line and the value 13 below it, so 380 gives 393, and the
    // next line at 406 leaves room for both. The last number of a cell moves the value alone: 220
    // + 30 = 250. For a cell without a value no second text is drawn, not even an empty one.
    DrawKeyParameters({
        {"Performance Specs:",
         380,
         {{"CFM", 130, 40, 40, "5,000"}, {"Gas Pressure", 220, 80, 80, "14 W.C.", 30}}},
        // A cell without a value shows its label alone.
        {"Motor:", 406, {{"HP", 130, 40, 40, std::nullopt}}},
    });
    const RecordedPage& page = document().pages.at(0);
    EXPECT_EQ(placedTexts(page),
              (std::vector<Placed>{
                  {"Make-Up Air System Key Performance Parameters and Selection:", 0, 355, 504, 70, Bold, -1},
                  {"Performance Specs:", 15, 380, 110, 15, Helvetica, -1},
                  {"CFM", 130, 380, 40, 15, Bold, -1},
                  {"5,000", 130, 393, 40, 15, Helvetica, -1},
                  {"Gas Pressure", 220, 380, 80, 15, Bold, -1},
                  // The value stands its shift right of its label.
                  {"14 W.C.", 250, 393, 80, 15, Helvetica, -1},
                  {"Motor:", 15, 406, 110, 15, Helvetica, -1},
                  {"HP", 130, 406, 40, 15, Bold, -1},
              }));
    EXPECT_EQ(page.rectangles(), (std::vector<testing::RecordedRectangle>{
                                     {0, 370, 504, 140, {}, {}, 1, LineStyle::Solid, ApplyColour::Stroke}}));
}

TEST_F(PageFrameTest, TheCostingPricesTheChosenModelAtTheMultiplierAndAddsTheFreightOnce) {
    chooseColumn(2);
    ChoiceTable(2, ChoiceField::ListTotal) = 17890;
    auto& m = form<frmMain>();
    m.txtMultiplier.setText("0.55");
    m.txtQty.setText("2");
    m.txtFreight.setText("1,200");
    StartPdfDocument();
    DrawRepresentativeCosting();
    const RecordedPage& page = document().pages.at(0);
    // 17,890 at 0.55 is 9,839.50, shown as $9,840. The total is taken from the unrounded cost, so
    // two units come to $19,679 and not to 2 * 9,840 = 19,680. The freight is added after the
    // quantity: 19,679 + 1,200 = 20,879. Labels and values are two texts of seven lines each,
    // matched by line alone, so a line added to one has to be added to the other.
    EXPECT_EQ(
        placedTexts(page),
        (std::vector<Placed>{
            {"Representative Costing Data:", 0, 520, 504, 90, Bold, -1},
            {"List Price Each: \r\nMultiplier:\r\nRep Cost:\r\nQuantity of Units: \r\nTotal Rep Cost: \r\n"
             "Estimated Freight: \r\nInvoice Price: ",
             15, 540, 150, 150, Helvetica, -1},
            {"$17,890\r\n0.55\r\n$9,840\r\n2\r\n$19,679\r\n$1,200\r\n$20,879", 160, 540, 150, 150, Helvetica,
             -1},
        }));
    EXPECT_EQ(page.rectangles(), (std::vector<testing::RecordedRectangle>{
                                     {0, 535, 504, 130, {}, {}, 1, LineStyle::Solid, ApplyColour::Stroke}}));
}

TEST_F(PageFrameTest, TheNotesBoxAndTheImportantNotesPage) {
    FinalPageNumber = "3";
    StartPdfDocument();
    DrawNotesBox("Notes: Roof unit over the kitchen line.");
    DrawImportantNotesPage();
    const auto& pages = document().pages;
    // The notes box goes on the page already open, and the important notes start a page of their
    // own.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(placedTexts(pages[0]), (std::vector<Placed>{{"Notes: Roof unit over the kitchen line.", 15, 550,
                                                           484, 120, PdfFont::Default, -1}}));
    EXPECT_EQ(pages[0].rectangles(),
              (std::vector<testing::RecordedRectangle>{
                  {0, 540, 504, 130, {}, {}, 1, LineStyle::Solid, ApplyColour::Stroke}}));
    // The last page: the worksheet's page header numbered as the last page, then the notes.
    const std::vector<Placed> last = placedTexts(pages[1]);
    ASSERT_EQ(last.size(), 4u);
    EXPECT_EQ(last[2], (Placed{"Page 3", 420, 40, 100, 30, Helvetica, 9}));
    // The body is read through ReadImportantNotes when the test runs, so rewording the notes does
    // not break it; the heading and the price sentence are fixed here.
    EXPECT_EQ(last[3],
              (Placed{"Important Notes:\r\n\r\nPrices are in U.S. dollars, F.O.B. Korvane Plant.\r\n\r\n" +
                          ReadImportantNotes(ImportantNotesFile()),
                      0, 80, 475, 670, PdfFont::Default, -1}));
    EXPECT_EQ(pages[1].images().size(), 1u);
}

// Notes the box cannot hold at a readable size go on under the same heading on a page of their own before
// the last one, which takes the next number; nothing of them is cut or set smaller than the option rows.
TEST_F(PageFrameTest, NotesTheBoxCannotHoldGoOnUnderTheSameHeadingOnAFurtherPage) {
    std::string notes = "Notes: ";
    // Each note is one line. At 9 points a line takes 10.8, as in the invoice block, so the box of
    // 120 holds 11 lines (118.8) and the further page has to start with note 12. All 18 would need
    // 194.4.
    for (int n = 1; n <= 18; ++n)
        notes += (n > 1 ? "\r\n" : "") + std::string("Note ") + std::to_string(n) +
                 ".... roof unit over line " + std::to_string(n);
    FinalPageNumber = "3";
    StartPdfDocument();
    DrawNotesBox(notes);
    DrawImportantNotesPage();
    const auto& pages = document().pages;
    ASSERT_EQ(pages.size(), 3u);
    const std::vector<Placed> first = placedTexts(pages[0]);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].fontSize, 9);
    EXPECT_EQ((std::vector<double>{first[0].x, first[0].y, first[0].width, first[0].height}),
              (std::vector<double>{15, 550, 484, 120}));
    const std::vector<Placed> further = placedTexts(pages[1]);
    ASSERT_EQ(further.size(), 4u);
    EXPECT_EQ(further[2].text, "Page 3");
    EXPECT_TRUE(further[3].text.starts_with("Notes: Note 12...."));
    EXPECT_EQ(further[3].fontSize, 9);
    // The further page took 3, the number FinalPageNumber held, so the important notes move on to
    // 4.
    EXPECT_EQ(placedTexts(pages[2])[2].text, "Page 4");
    // Every note, whole, on one page or the other.
    const std::string all = first[0].text + "\r\n" + further[3].text + "\r\n";
    for (int n = 1; n <= 18; ++n)
        EXPECT_NE(
            all.find("Note " + std::to_string(n) + ".... roof unit over line " + std::to_string(n) + "\r"),
            std::string::npos)
            << n;
    EXPECT_EQ(all.find("..."), all.find("...."));

    // Notes the box holds at a smaller size stay in it, as one text.
    std::string ten = "Notes:";
    // The heading and ten notes make 11 lines, the most that 120 points hold at 9 points. The new
    // document that follows starts with one page again, so the page count shows that no further
    // page was added.
    for (int n = 1; n <= 10; ++n)
        ten += "\r\nNote " + std::to_string(n);
    StartPdfDocument();
    DrawNotesBox(ten);
    ASSERT_EQ(document().pages.size(), 1u);
    EXPECT_EQ(placedTexts(document().pages[0]),
              (std::vector<Placed>{{ten, 15, 550, 484, 120, PdfFont::Default, -1}}));
}

// The customer's second address line stands under the first; the five lines of the block are set smaller
// so that they stand inside its frame, the purchase order still beside the contact.
TEST_F(PageFrameTest, TheInvoiceBlockPrintsTheCustomersSecondAddressLine) {
    auto& s = form<frmShipping>();
    s.cboCustName.setText("Northline Mechanical");
    s.txtCustAddress1.setText("9 Depot Road");
    s.txtCustAddress2.setText("Suite 210");
    s.txtCustCity.setText("Port Alder");
    s.txtCustState.setText("WA");
    s.txtCustZip.setText("98998");
    s.txtCustContact.setText("Robin");
    s.txtPONumber.setText("PO-7781");
    StartPdfDocument();
    DrawJobInformation();
    std::vector<Placed> invoice;
    // Picks the invoice block by height: its title stands above 290, at 270, and its frame runs
    // from 285 to 345.
    for (const Placed& p : placedTexts(document().pages.at(0)))
        if (p.y >= 290 && p.y < 345) invoice.push_back(p);
    std::vector<Placed> expected;
    auto column = [&](std::vector<std::string> lines, double x, double width) {
        // 10.8 is the line height at 9 points. Five lines from 290 then end at 290 + 54 = 344,
        // inside the frame; at the usual 14.4 they would end at 362. The blank fourth line of the
        // last column keeps the purchase order level with the contact.
        for (std::size_t i = 0; i < lines.size(); ++i)
            expected.push_back({lines[i], x, 290 + 10.8 * static_cast<double>(i), width, 10.8, Helvetica, 9});
    };
    column({"Invoice to: ", "", "", "", "Contact: "}, 15, 90);
    column({"Northline Mechanical", "9 Depot Road", "Suite 210", "Port Alder, WA  98998", "Robin"}, 75, 170);
    column({"Phone:  ", "Fax:    ", "E-mail: ", "", "Purchase Order: PO-7781"}, 280, 200);
    ASSERT_EQ(invoice.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(invoice[i].text, expected[i].text);
        EXPECT_NEAR(invoice[i].y, expected[i].y, 1e-9);
        EXPECT_LE(invoice[i].y + invoice[i].height, 345) << invoice[i].text;
        EXPECT_EQ(invoice[i].fontSize, 9);
    }
}

// Oil takes no gas: its heat-source line holds the fuel and the insurance and no gas pressure or gas-train
// size; the combination fuels, which burn gas too, keep both.
TEST_F(PageFrameTest, AnOilHeatSourceHasNoGasPressureAndNoGasTrain) {
    OptionButton lp("optGasLP"), oil("optGasOil"), nat("optGasNat"), lpOil("optGasLPOil"),
        natOil("optGasNatOil"), psi("optInletPSI"), fm("optGasTrainFM"), xl("optGasTrainIRI");
    TextBox inlet("txtInletGas");
    // The struct refers to these controls and does not copy their state, since the values set
    // after this line show up in the result. Its members are filled by position, so the order has
    // to match its declaration.
    const HeatSourceControls controls{lp, oil, nat, lpOil, natOil, inlet, psi, fm, xl};
    fm.setValue(true);
    const auto labelsAndValues = [&] {
        std::vector<std::string> out;
        for (const KeyParameter& cell : HeatSourceLine(458, controls, "1.5").cells)
            out.push_back(std::string(cell.label) + "=" + cell.value.value_or("(none)"));
        return out;
    };
    oil.setValue(true);
    EXPECT_EQ(labelsAndValues(), (std::vector<std::string>{"Gas Type=Oil", "Insurance=FM Compliant"}));
    // Oil is switched off by hand so that just one fuel button is set when the combination is
    // tried.
    oil.setValue(false);
    natOil.setValue(true);
    inlet.setText("20");
    EXPECT_EQ(labelsAndValues(),
              (std::vector<std::string>{"Gas Type=Combo Nat.Gas/Oil", "Gas Pressure=20 W.C.",
                                        "Insurance=FM Compliant", "Gas Train Size=1.5 inch"}));
}

TEST_F(PageFrameTest, TheChosenRowIsTheIndexOfTheSetChoiceButton) {
    // Before a choice is made the row is 0, so callers can tell that state from the choices, which
    // are tried here from 1 to 10. Choosing again without a reset has to replace the earlier
    // choice.
    EXPECT_EQ(GetSelectedRow(), 0);
    for (int i : {1, 4, 10}) {
        chooseColumn(i);
        EXPECT_EQ(GetSelectedRow(), i);
    }
}

} // namespace
} // namespace korvane
