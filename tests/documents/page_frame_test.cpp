#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_df_engineering.h"
#include "documents/document_state.h"
#include "documents/document_test_fixture.h"
#include "documents/job_readers.h"
#include "documents/page_frame.h"
#include "navigation/screen_form.h"
#include "order/frm_shipping.h"
#include "platform/dates.h"
#include "platform/services.h"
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
    Setting(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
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
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts[2].text, "Page 1");
    EXPECT_EQ(std::vector<Placed>(texts.begin() + 3, texts.end()),
              (std::vector<Placed>{
                  {"Rep:\r\n\r\n\r\nContact:\r\nProj Status:", 15, 75, 80, 70, Helvetica, -1},
                  {"Brannock & Pell Equipment Co.\r\n4120 Larkspur Avenue\r\nDunmore Falls, OH  43099\r\n"
                   "Dana Brannock\r\nReleased for Production",
                   90, 75, 170, 70, Helvetica, -1},
                  {"Phone: (555) 014-2200\r\nFax:   (555) 014-2201\r\nE-mail: quotes@brannockpell.example\r\n"
                   "Quotation Date: " +
                       TodayShortDate() + "\r\nSimilar to: Job 2231",
                   280, 75, 200, 80, Helvetica, -1},
                  {"Project Information:", 0, 155, 504, 70, Bold, -1},
                  {"Project: \r\n\r\nShip to:\r\n\r\n\r\nContact:", 15, 175, 90, 90, Helvetica, -1},
                  {"Harbor Street Kitchen\r\n\r\nHarbor Street LLC\r\n200 Harbor Street\r\nPort Alder,  WA  "
                   "98999 \r\n",
                   75, 175, 170, 90, Helvetica, -1},
                  {"Ship Date: 06/15\r\n\r\nShipping Instructions:\r\nCall 48 hrs ahead - 555-010-4400\r\n"
                   "Contact: Lee\r\nShip Via: Prepaid/Add",
                   280, 175, 220, 90, Helvetica, -1},
                  {"Invoice Information:", 0, 270, 504, 70, Bold, -1},
                  {"Invoice to: \r\n\r\n\r\nContact: ", 15, 290, 90, 60, Helvetica, -1},
                  {"Northline Mechanical\r\n9 Depot Road\r\nPort Alder, WA  98998\r\nRobin", 75, 290, 170, 60,
                   Helvetica, -1},
                  {"Phone: 555-010-1000\r\nFax:   555-010-1001\r\nE-mail: ap@northline.example\r\n"
                   "Purchase Order: PO-7781",
                   280, 290, 200, 60, Helvetica, -1},
              }));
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
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts[4],
              "Brannock & Pell Equipment Co.\r\n4120 Larkspur Avenue\r\nDunmore Falls, OH  43099\r\n\r\n");
    EXPECT_EQ(texts[5], "Phone: (555) 014-2200\r\nFax:   (555) 014-2201\r\nE-mail: \r\nQuotation Date: " +
                            TodayShortDate() + "\r\nSimilar to: ");
    EXPECT_EQ(texts[8], "\r\n\r\n\r\n\r\n,   \r\n");
    EXPECT_EQ(texts[9],
              "Ship Date: \r\n\r\nShipping Instructions:\r\nCall  hrs ahead - \r\nContact: \r\nShip Via: ");
    EXPECT_EQ(texts[12], "\r\n\r\n,   \r\n");
    // The customer's phone and fax boxes hold a blank as designed, printed as it stands.
    EXPECT_EQ(texts[13], "Phone:  \r\nFax:    \r\nE-mail: \r\nPurchase Order: ");
}

TEST_F(PageFrameTest, TheChosenRowIsTheIndexOfTheSetChoiceButton) {
    EXPECT_EQ(GetSelectedRow(), 0);
    for (int i : {1, 4, 10}) {
        chooseColumn(i);
        EXPECT_EQ(GetSelectedRow(), i);
    }
}

TEST_F(PageFrameTest, ArrangementAndVoltageComeFromTheirButtons) {
    auto& c = form<frmConfiguration>();
    const std::pair<OptionButton*, const char*> arrangements[] = {
        {&c.OptUnitHBL, "HBL"}, {&c.optUnitHHL, "HHL"}, {&c.OptUnitHTL, "HTL"},
        {&c.optUnitVT, "VT"},   {&c.optUnitVTL, "VTL"}, {&c.optUnitVTR, "VTR"},
    };
    for (const auto& [button, code] : arrangements) {
        button->setValue(true);
        EXPECT_EQ(GetDFArrangement(), code);
    }
    c.optUnitVTR.setValue(false);
    EXPECT_EQ(GetDFArrangement(), "");

    auto& e = form<frmDFEngineering>();
    const std::pair<OptionButton*, const char*> voltages[] = {
        {&e.optVol2081, "208/1/60"}, {&e.optVol2083, "208/3/60"}, {&e.optVol2301, "230/1/60"},
        {&e.optVol2303, "230/3/60"}, {&e.optVol4603, "460/3/60"}, {&e.optVol5753, "575/3/60"},
    };
    for (const auto& [button, voltage] : voltages) {
        button->setValue(true);
        EXPECT_EQ(GetDFVoltage(), voltage);
    }
    e.optVol5753.setValue(false);
    EXPECT_EQ(GetDFVoltage(), "");
}

} // namespace
} // namespace korvane
