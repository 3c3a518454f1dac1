/*
 * Creates the submittal of a chosen air-turnover unit and checks what is drawn on its pages: cells
 * are looked up by the header they stand under, the option list is compared row by row. Each job
 * starts with freshJob, which opens a new selection, enters the airflow and fills the chosen row;
 * a test then changes the forms as its case needs and calls CreateATSubmittal. The last test lets
 * the submittal be written as a PDF file and searches the text of that file.
 */
#include "air_turnover/at_fields.h"
#include "air_turnover/at_passing_job.h"
#include "air_turnover/documents/at_documents.h"
#include "air_turnover/frm_at.h"
#include "documents/document_state.h"
#include "documents/submittal_sheet.h"
#include "documents/submittal_test_fixture.h"
#include "navigation/screen_form.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/services.h"
#include "shell/new_selection.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::listRow;
using testing::RecordedPage;
using testing::RecordedTextArea;

// Adds the air-turnover job to the shared submittal tests. A test changes the chosen row through
// `fields` and everything else on the forms afterwards.
class ATSubmittalTest : public testing::SubmittalTest {
protected:
    // The job of 4,500 CFM at a rise of 50 and 7 inches W.C. (natural gas, FM, On/Off, 460/3/60), a TAR-136
    // with a 1 HP motor chosen in column 1.
    void freshJob(const std::map<int, Variant>& fields = {}) {
        newSelection("AT");
        // The job's variable is cleared here and the row's field of the same name below, so no
        // added pressure is left over for the two SP cells. This line stands before the
        // using-directive, which brings in the field's name.
        AccessoryISP = 0;
        testing::EnterAirTurnoverJob("4500");
        using namespace ATField;
        // ATField::AccessoryISP is written in full because the job's variable bears the same name.
        chooseRow(1,
                  {{Model, "TAR-136"},
                   {HeatType, "45-1.0"},
                   {MotorHP, 1},
                   {WeightTotal, 1250},
                   {ATField::AccessoryISP, 0}},
                  fields);
    }
};

TEST_F(ATSubmittalTest, TheDataSheetOfADefaultJob) {
    freshJob();
    form<frmShipping>().txtTag.setText("RTU-4");
    form<frmMain>().txtQty.setText("1");
    CreateATSubmittal();
    ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto& doc = document();
    // Asserted rather than expected, since the pages are read by index below.
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_EQ(doc.filesDrawn, std::vector<std::filesystem::path>{ProgramFolder() / "KorvaneSubmittal.pdf"});
    const RecordedPage& sheet = doc.pages[1];
    EXPECT_EQ(sheet.findText("Air Turnover")->y, 50);
    EXPECT_EQ(sheet.findText("Unit Tag: RTU-4")->x, 300);
    // The test types only the tag on the shipping form, so no job title may appear.
    EXPECT_FALSE(sheet.findText("Job Title: "));
    // Output and input are in thousands: 243,000 gives "243.", which keeps its point, and 243,000
    // / 0.8 = 303,750 is rounded to "303.8". The values are optional because valueUnder returns
    // nullopt when nothing stands under a header.
    const std::pair<const char*, std::optional<std::string>> cells[] = {
        {"Qty", "1"},
        {"Model", "TAR-136"},
        {"Discharge", "N/A"},
        {"Location", "Indoor"},
        {"Arrangement", "N/A"},
        {"Approx. Weight (lb)", "1250"},
        {"Elevation (ft)", "N/A"},
        {"Volume\r\n(CFM)", "4,500"},
        // No pressure added: "0", not the bare point of the patterns.
        {"Total SP\r\n(in wg)", "0"},
        {"Internal SP\r\n(in wg)", "0"},
        {"Voltage", "460/3/60"},
        {"HP", "1"},
        {"BHP", "N/A"},
        {"RPM", "N/A"},
        {"Enclosure", "ODP-HIGH"},
        {"Heating", "Indirect"},
        {"Fuel Type/\r\nPressure", "Natural Gas\r\n7 w.c."},
        {"Temp.\r\nRise", "50"},
        {"Output\r\nMBH", "243."},
        {"Input\r\nMBH", "303.8"},
        {"Burner\r\nEfficiency", "80%"},
        {"Insurance", "FM Compliant"},
    };
    for (const auto& [header, value] : cells)
        EXPECT_EQ(valueUnder(header), value) << header;
    EXPECT_EQ(sheet.findText("AT")->x, 280);
    EXPECT_EQ(
        sheet
            .findText("Unit is constructed of galvanized rolled steel formed and drill screwed. Single or "
                      "multiple prop fans. Motor pulleys are adjustable through 10HP and fixed for 15HP "
                      "and greater.")
            ->width,
        220);
    // The option rows stand in the column at x 360, from y 174 down and 9 apart. Text areas higher
    // up or in other columns are left out.
    std::vector<RecordedTextArea> list;
    for (const auto& a : sheet.textAreas())
        if (a.x == 360 && a.y >= 174) list.push_back(a);
    EXPECT_EQ(list,
              (std::vector<RecordedTextArea>{listRow("Base Unit", 174), listRow("FM Compliant Manifold", 183),
                                             listRow("On/Off Burner Type", 192)}));
    // With position 0, rfind tries only the start of the text, so the notes must begin with these
    // lines.
    EXPECT_EQ(doc.pages[2].texts().back().rfind(
                  "Important Notes:\r\n\r\nPrices are in U.S. dollars, F.O.B. Korvane Plant.\r\n\r\n", 0),
              0u);
}

TEST_F(ATSubmittalTest, AmperageAndMcaByModelAndSupply) {
    // At 3 HP on 230/1 the second blower doubles the amperage from 15.0 to 30.0. The MCA grows by
    // the same 15.0, from 17.2 to 32.2, and does not double.
    const struct {
        const char* model;
        double hp;
        // A plain function pointer, so these lambdas can't capture anything. An empty one keeps
        // the 460/3/60 of the job.
        void (*voltage)();
        const char* amperage;
        const char* mca;
    } cases[] = {
        {"TAR-136", 2, [] {}, "2.5", "4.3"},
        {"TAR-248", 5, [] {}, "12.5", "16.8"},
        {"TAR-172", 10, [] { form<frmAT>().optVol5753.userClick(); }, "11.0", "13.2"},
        {"TAR-136", 3, [] { form<frmAT>().optVol2301.userClick(); }, "15.0", "17.2"},
        // Two blowers on one phase: the MCA from the doubled amperage, as on three phases.
        {"TAR-236", 3, [] { form<frmAT>().optVol2301.userClick(); }, "30.0", "32.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.hp));
        freshJob({{ATField::Model, c.model}, {ATField::MotorHP, c.hp}});
        // Clicked after freshJob, which would otherwise put the supply back to 460/3/60.
        c.voltage();
        CreateATSubmittal();
        // A failed ASSERT leaves the whole test, so the cases after it don't run.
        ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        EXPECT_EQ(valueUnder("Name Plate\r\nAmperage"), c.amperage);
        EXPECT_EQ(valueUnder("MCA"), c.mca);
    }
}

TEST_F(ATSubmittalTest, HeatingCells) {
    freshJob();
    // The caption follows the typed airflow before any submittal is made: 3,000 x 50 x 1.08 =
    // 162,000. The input is 162,000 / 0.8 = 202,500.
    form<frmAT>().txtCFM.setText("3000");
    ASSERT_EQ(form<frmAT>().lblBTUH.Caption(), "162,000");
    CreateATSubmittal();
    EXPECT_EQ(valueUnder("Output\r\nMBH"), "162.");
    EXPECT_EQ(valueUnder("Input\r\nMBH"), "202.5");
    // After the submittal the job's variables hold the full BTUH figures behind the two cells.
    EXPECT_EQ(BtuhOutput, 162000);
    EXPECT_EQ(BtuhInput, 202500);

    // Without a rise there is no output: the caption is a single blank, the cells stay empty
    // instead of showing 0, and the 162,000 of the sheet before must not remain in the variable.
    form<frmAT>().txtTempRise.setText("0");
    ASSERT_EQ(form<frmAT>().lblBTUH.Caption(), " ");
    CreateATSubmittal();
    EXPECT_EQ(valueUnder("Output\r\nMBH"), std::nullopt);
    EXPECT_EQ(valueUnder("Input\r\nMBH"), std::nullopt);
    EXPECT_EQ(BtuhOutput, 0);

    // A new job is needed because the rise is still 0.
    freshJob();
    form<frmAT>().optGasOil.userClick();
    CreateATSubmittal();
    EXPECT_EQ(valueUnder("Heat Source"), "Oil");
}

TEST_F(ATSubmittalTest, TheOptionList) {
    // The quantity is read as a number: "00" and " 0" are 0 and give no row, "02" gives 2, and the
    // double nearest to 9.99999999999999999 is exactly 10, so that row says 10.
    const struct {
        const char* name;
        std::function<void()> setup;
        std::vector<std::string> rows;
    } cases[] = {
        {"an 8:1 burner on two lines",
         [] {
             form<frmAT>().optGasNatOil.userClick();
             // In the list the burner type and its turndown take a row each.
             form<frmAT>().optBurnFull81.setValue(true);
         },
         {"Base Unit", "FM Compliant Manifold", "Full Modulating Burner Type", "(8:1 Turndown)"}},
        {"extensions of 2",
         [] { form<frmAT>().txtFieldQty.setText("2"); },
         {"Base Unit", "FM Compliant Manifold", "On/Off Burner Type", "Qty 2 Field Assembled Ext."}},
        // Listed when priced: a quantity that reads as no number or as 0 is none.
        {"extensions typed 00",
         [] { form<frmAT>().txtFieldQty.setText("00"); },
         {"Base Unit", "FM Compliant Manifold", "On/Off Burner Type"}},
        {"extensions typed with a blank",
         [] { form<frmAT>().txtFieldQty.setText(" 0"); },
         {"Base Unit", "FM Compliant Manifold", "On/Off Burner Type"}},
        // A count prints as its whole number, however it was typed.
        {"extensions typed 02",
         [] { form<frmAT>().txtFieldQty.setText("02"); },
         {"Base Unit", "FM Compliant Manifold", "On/Off Burner Type", "Qty 2 Field Assembled Ext."}},
        {"extensions typed 9.99999999999999999",
         [] { form<frmAT>().txtFieldQty.setText("9.99999999999999999"); },
         {"Base Unit", "FM Compliant Manifold", "On/Off Burner Type", "Qty 10 Field Assembled Ext."}},
        {"controls and supplemental items without gaps",
         [] {
             // The text of this remote panel is split over three rows, and the next option follows
             // directly on them.
             auto& f = form<frmAT>();
             f.optRP85mod.setValue(true);
             f.optYesCO2.setValue(true);
             // Item row 3 is filled while rows 1 and 2 stay blank; the description must still come
             // right after the CO2 detector.
             form<frmSpecials>().itemRow(3).description.setText("Roof curb adapter");
         },
         {"Base Unit", "FM Compliant Manifold", "On/Off Burner Type", "8.5 Remote Panel Room Temp Control",
          "with Room Sensor (Remote panel mounted", "Outside the Heated Space) Sensor Shipped Loose",
          "CO2 Detector Shipped Loose", "Roof curb adapter"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshJob();
        c.setup();
        CreateATSubmittal();
        ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        EXPECT_EQ(listRows(), c.rows);
    }
}

TEST_F(ATSubmittalTest, TheWrittenSubmittalReadsBack) {
    testing::TemporaryFolder folder;
    // With the kit set to null the submittal goes to a file, which the test reads back.
    setPdfKit(nullptr);
    freshJob();
    // Taken before setProgramFolder, after which ProgramFolder() names the temporary folder.
    const auto installed = ProgramFolder() / "data";
    // copy_file creates no directories, so the data folder has to exist before the two files are
    // copied.
    std::filesystem::create_directory(folder / "data");
    for (const char* name : {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"})
        std::filesystem::copy_file(installed / name, folder / "data" / name);
    // From here on the submittal finds its data files in the temporary folder and writes its PDF
    // there.
    Runtime::instance().setProgramFolder(folder.path());
    CreateATSubmittal();
    ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const std::string text = testing::pdfText(folder / "KorvaneSubmittal.pdf");
    // Each text only has to occur somewhere in the file; places and order are checked on the
    // recorded pages in the tests above.
    for (const char* expected :
         {"SUBMITTAL", "Air Turnover", "TAR-136", "Standard Construction Features",
          "Selected Options and Accessories", "FM Compliant Manifold", "Important Notes:"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

} // namespace
} // namespace korvane
