#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "direct_fired/jobfile/df_job_tokens.h"
#include "direct_fired/jobfile/job_file_fixture.h"
#include "jobfile/dialog_save.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <map>
#include <random>

namespace korvane {
namespace {

using testing::JobFileTest;
using Lines = std::vector<std::string>;

// What every control of the job's screens holds: its value, and whether the rep can use it.
using Snapshot = std::map<std::string, std::string>;

std::string describe(const Control& c) {
    std::string state;
    for (const char* property : {"Text", "Caption", "Value"})
        if (auto v = c.property(property)) {
            if (auto* s = std::get_if<std::string>(&*v)) state = *s;
            if (auto* d = std::get_if<double>(&*v)) state = std::to_string(*d);
            if (auto* b = std::get_if<bool>(&*v)) state = *b ? "True" : "False";
            break;
        }
    return state + (c.Enabled() ? "" : " (disabled)");
}

Snapshot snapshotOfJob() {
    Snapshot shot;
    const auto take = [&](const Form& f, const Control& c) {
        if (c.kind() == ControlKind::Label && &c != &form<frmDFEngineering>().lblBTUH) return;
        shot[f.Name() + "." + c.path()] = describe(c);
    };
    for (Form* f : std::initializer_list<Form*>{
             &form<frmConfiguration>(), &form<frmDFEngineering>(), &form<frmAirflow>(), &form<frmControls>(),
             &form<frmHousing>(), &form<frmSpecials>(), &form<frmShipping>()})
        for (const auto& c : f->controls())
            if (c->kind() == ControlKind::TextBox || c->kind() == ControlKind::ComboBox ||
                c->kind() == ControlKind::OptionButton || c->kind() == ControlKind::CheckBox ||
                c->kind() == ControlKind::Label)
                take(*f, *c);
    auto& main = form<frmMain>();
    for (const Control* c : {&main.txtQty, &main.txtMultiplier, &main.txtFreight})
        take(main, *c);
    return shot;
}

void expectSameCandidates(const CandidateTable& expected) {
    for (int row = 0; row < CandidateTable::Rows; ++row)
        for (int field = 0; field < CandidateTable::Fields; ++field)
            EXPECT_TRUE(ChoiceTable(row, field) == expected(row, field))
                << "ChoiceTable(" << row << "," << field << ") = " << ChoiceTable(row, field).describe()
                << ", expected " << expected(row, field).describe();
}

// A job with every screen changed from its design: options the models still allow, a chosen model,
// texts of several lines, supplemental items and characters beyond ASCII.
void enterRichJob() {
    auto& cfg = form<frmConfiguration>();
    cfg.OptUnitHBL.setValue(true);
    cfg.chkOppHand.setValue(1);

    auto& eng = form<frmDFEngineering>();
    eng.txtCFM.setText("9000");
    eng.txtTempRise.setText("65");
    eng.txtESP.setText("0.75");
    eng.txtAltitude.setText("1500");
    eng.optVol2083.setValue(true);
    eng.optFuelPropane.setValue(true);
    eng.optInletPSI.setValue(true);
    eng.txtInletDFGas.setText("2");
    eng.optGasTrainFM.setValue(true);
    eng.optInletHighRegOther.setValue(true);
    eng.optMtrTEFCHigh.setValue(true);
    eng.optLocateOut.setValue(true);
    eng.optCanada.setValue(true);
    eng.optWhitePaint.setValue(true);
    eng.optFR.setValue(true);

    auto& air = form<frmAirflow>();
    air.optInlet.setValue(true);
    air.optDisDampMtr.setValue(true);
    air.optHoodWashable.setValue(true);
    air.optFiltDisposable.setValue(true);
    air.optHead3Way.setValue(true);
    air.chkVFDExUnit.setValue(1);
    air.cboVFDExHP.setText("3");
    air.chkDAuxMotorStart.setValue(1);
    air.cboDAuxMotorHP.setText("2");

    auto& ctl = form<frmControls>();
    ctl.optDig60Remote.setValue(true);
    ctl.chkBurnerLLT.setValue(1);
    ctl.chkCloggedFL.setValue(1);
    ctl.chkRemoteRK.setValue(1);
    ctl.txtAuxiliaryRelay.setText("2");
    for (CheckBox* box : {&ctl.chkFailSafe, &ctl.chkFreezestat, &ctl.chkOutsideAirStat, &ctl.chkLowFireStart,
                          &ctl.chkCEHeater, &ctl.chkCDDetector, &ctl.chkCDInterlock, &ctl.chkCMDetector,
                          &ctl.chkCMInterlock, &ctl.chkGFIWired, &ctl.chkSigCond420ma, &ctl.chkSmokeDet,
                          &ctl.chkLightingBox, &ctl.chkPotentCE, &ctl.chkROS})
        box->setValue(1);

    auto& hou = form<frmHousing>();
    hou.optCurb.setValue(true);
    hou.optDoubleWall.setValue(true);
    hou.optLubeLines.setValue(true);
    hou.optLegs46.setValue(true);

    auto& specials = form<frmSpecials>();
    const char* items[][4] = {
        {"Roof curb adaptor, 12\" high", "1250", "0.1", "85"},
        {"Spare filters – one set", "310", "", "20"},
        {"Extra \"\"quoted\"\" item", "99", "", ""},
    };
    for (int r = 0; r < 3; ++r) {
        const frmSpecials::ItemRow row = specials.itemRow(r + 1);
        row.description.setText(items[r][0]);
        row.listPrice.setText(items[r][1]);
        row.addedIsp.setText(items[r][2]);
        row.weight.setText(items[r][3]);
    }
    // A price without a description is no item.
    specials.itemRow(7).listPrice.setText("500");

    auto& shp = form<frmShipping>();
    // Letters of the code page beyond Latin-1 (OE ligature, S caron, em dash) come back as themselves.
    shp.cboCustName.setText("Nordvik Müller \u0152degaard \u2014 \u0160imek Heating");
    shp.cboShipTo.setText("Site 4");
    std::vector<std::string> texts = {
        "1 Harbour Road", "Unit 2",   "Québec",        "QC",   "G1K 3X2",         "418-555-0100",
        "418-555-0101",   "Anne Roy", "Rep of record", "Marc", "Depot extension", "PO-77",
        "Dock 3",         "Gate B",   "Lévis",         "QC",   "G6V 1A1"};
    std::vector<TextBox*> boxes = {&shp.txtCustAddress1,   &shp.txtCustAddress2,   &shp.txtCustCity,
                                   &shp.txtCustState,      &shp.txtCustZip,        &shp.txtCustPhone,
                                   &shp.txtCustFax,        &shp.txtCustContact,    &shp.txtRepName,
                                   &shp.txtRepContact,     &shp.txtProject,        &shp.txtPONumber,
                                   &shp.txtShipToAddress1, &shp.txtShipToAddress2, &shp.txtShipToCity,
                                   &shp.txtShipToState,    &shp.txtShipToZipCode};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(texts[i]);
    shp.txtNotes.setText("Paint to match \"RAL 7035\".\r\nDeliver before 8 a.m.\r\n\r\nCall ahead.");
    shp.optOnHold.setValue(true);
    for (TextBox* box : {&shp.txtProjectContact, &shp.txtProjectAddress1, &shp.txtProjectAddress2,
                         &shp.txtProjectCity, &shp.txtProjectState, &shp.txtProjectZip, &shp.txtProjectPhone,
                         &shp.txtProjectFax, &shp.txtProjectEmail, &shp.txtSimilarTo, &shp.txtRepEmail,
                         &shp.txtShipDate, &shp.txtTotalQty, &shp.txtCallAheadContact, &shp.txtCallAheadPhone,
                         &shp.txtCallAheadEmail, &shp.txtCustEmail, &shp.txtTag})
        box->setText(box->Name().substr(3) + " ° " + box->Name());
    shp.optTermsOther.setValue(true);
    shp.txtTermsOther.setText("Net 60, 2% 10");
    shp.opt48Hours.setValue(true);
    shp.Opt3RDParty.setValue(true);
    shp.txtFreightBillTo.setText("Freight Payers Inc.\r\nBox 12\r\nHalifax NS");
    shp.chkCurbShipSame.setValue(1);
    shp.cboShipAhead.setText("Curb yard");
    shp.txtShipAheadAddress1.setText("9 Quai Ouest");
    shp.txtSpecialShipping.setText("Tarp the load.\r\n");

    auto& main = form<frmMain>();
    main.txtQty.setText("3");
    main.txtMultiplier.setText("0.48");
    main.txtFreight.setText("1,250");
}

class JobFileRoundTrip : public JobFileTest {
protected:
    void menu(const char* item) {
        event([&] { form<frmDFEngineering>().control(item).userClick(); });
    }
    void useDialog(const std::string& name) {
        event([&] {
            auto& dialog = form<DialogSave>();
            dialog.Dir1.setPath(folder.string());
            dialog.txtFileName.setText(name);
            dialog.OKButton.userClick();
        });
    }
};

// The rep saves a job with every screen changed, starts a NEW SELECTION and opens the job again: every
// control comes back, and the selection and pricing give the same candidates, except what the file
// leaves out by design.
TEST_F(JobFileRoundTrip, EveryScreenComesBackAfterNewSelection) {
    event(enterRichJob);
    event([] {
        CurrentScreen = 7;
        Program().showScreen();
    });
    ASSERT_TRUE(ChoiceTable.isGood(1)) << "the rich job must leave a model to choose";
    event([] { form<frmMain>().optSelect(1).setValue(true); });
    // The choice page's own notes on the job, shown again when the opened job reaches it.
    const std::vector<std::string> notesOfChoicePage = services.messages.texts();
    const Snapshot before = snapshotOfJob();
    const CandidateTable tableBefore = ChoiceTable;

    menu("lblMenuSave");
    useDialog("rich");
    ASSERT_TRUE(std::filesystem::exists(folder / "rich.KVN"));

    menu("lblMenuNewSelection");
    ASSERT_NE(snapshotOfJob(), before);
    services.messages.shown.clear();
    menu("lblMenuOpen");
    useDialog("rich.KVN");

    EXPECT_EQ(services.messages.texts(), notesOfChoicePage) << "the reading itself says nothing";
    EXPECT_EQ(SavedChoice, 1);
    EXPECT_EQ(CurrentScreen, 7);
    EXPECT_TRUE(form<frmMain>().Visible());
    EXPECT_EQ(UnitType, "DF");
    EXPECT_EQ(JobFileVersion, "NEW");

    // What the file drops by design: the price of a row without a description is no item.
    Snapshot expected = before;
    expected["frmSpecials.txtAddPr07"] = "";
    const Snapshot after = snapshotOfJob();
    for (const auto& [name, state] : expected)
        EXPECT_EQ(after.at(name), state) << name;
    // The row-7 price no longer counts in the list totals.
    CandidateTable expectedTable = tableBefore;
    for (int row = 1; row <= 10; ++row)
        if (expectedTable.isGood(row))
            expectedTable.listTotal(row) = expectedTable.listTotal(row).toDouble() - 500;
    expectSameCandidates(expectedTable);
}

// Lines of the notes and of the freight bill-to address that read like the fuel or the end marker behind
// them are written in a form the reader gives back whole: the fields after them keep their own boxes.
TEST_F(JobFileRoundTrip, TextLinesThatReadAsMarkersComeBackWhole) {
    struct Case {
        std::string notes;
        Lines notesLines;
        std::string billTo;
        Lines billToLines;
    };
    const Case cases[] = {
        {"Natural Gas Fuel: none on site\r\nCall ahead",
         {"\"Natural Gas Fuel: none on site", "Call ahead\""},
         ";;;\r\nBox 12",
         {"\";;;", "Box 12\""}},
        {"Natural Gas Fuel:\r\nsecond", {"\"Natural Gas Fuel:\"", "second\""}, "x;;;y", {"\"x;;;y\""}},
        {"a\r\n(Propane Fuel)\r\n Propane Fuel \r\nb",
         {"\"a", "\"(Propane Fuel)\"", "\" Propane Fuel \"", "b\""},
         "a\r\n;;;;;\r\n",
         {"\"a", "\";;;;;\"", "\""}},
        {"Propane Fuel", {"Propane Fuel"}, ";;;", {";;;"}},
        {"(Natural Gas Fuel\r\n\"Propane Fuel", {"\"(Natural Gas Fuel", "\"\"Propane Fuel\""}, "", {"\"\""}},
        // Double quotes that open or close an inner line, or close the first or open the last, stay.
        {"size 12\"\r\n\"quoted\"\r\n\"\r\nend",
         {"\"size 12\"\"", "\"\"quoted\"\"", "\"\"\"", "end\""},
         "\"A\"\r\n\"B\"",
         {"\"\"A\"\"", "\"\"B\"\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        freshScreens();
        event([&] {
            auto& shp = form<frmShipping>();
            form<frmDFEngineering>().optFuelPropane.setValue(true);
            form<frmHousing>().optLegs46.setValue(true);
            form<frmSpecials>().itemRow(1).description.setText("Roof curb adaptor");
            shp.txtNotes.setText(c.notes);
            shp.optCollect.setValue(true);
            shp.txtFreightBillTo.setText(c.billTo);
        });
        const Lines lines = save();
        const auto at = lines.begin() + 37;
        EXPECT_EQ(Lines(at, at + c.notesLines.size()), c.notesLines);
        EXPECT_EQ(at[c.notesLines.size()], "\"Propane Fuel\"");
        const auto billTo = std::find(lines.begin(), lines.end(), "\"Ship Via Collect\"") + 2;
        EXPECT_EQ(Lines(billTo, billTo + c.billToLines.size()), c.billToLines);
        EXPECT_EQ(billTo[c.billToLines.size()], "\";;;\"");

        freshScreens();
        load(lines);
        EXPECT_TRUE(services.messages.shown.empty()) << services.messages.shown[0].text;
        auto& shp = form<frmShipping>();
        EXPECT_EQ(shp.txtNotes.Text(), c.notes);
        EXPECT_EQ(shp.txtFreightBillTo.Text(), c.billTo);
        EXPECT_TRUE(form<frmDFEngineering>().optFuelPropane.Value());
        EXPECT_TRUE(form<frmHousing>().optLegs46.Value());
        EXPECT_EQ(form<frmSpecials>().itemRow(1).description.Text(), "Roof curb adaptor");
        EXPECT_TRUE(shp.optCollect.Value());
    }
}

// A random text of the pieces a careless paste or an odd file brings: the fuel tokens and the end marker
// inside and around other characters, double quotes, every kind of line break, tabs, NUL and the letters
// of the code page beyond ASCII.
std::string randomText(std::mt19937& random) {
    static const std::string pieces[] = {
        "Propane Fuel",
        "Natural Gas Fuel",
        "Natural Gas Fuel:",
        "(Propane Fuel)",
        " Propane Fuel ",
        ";;;",
        "x;;;",
        "\"",
        "\"\"",
        "\r",
        "\n",
        "\r\n",
        "\t",
        std::string(1, '\0'),
        "a",
        "Depot",
        " ",
        "12",
        "\u00E9",
        "\u0152",
        "\u2014",
        "\u20AC",
        "\u00FF",
        "\u0160",
        "\u2019",
    };
    std::string text;
    for (int n = std::uniform_int_distribution(0, 8)(random); n > 0; --n)
        text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    return text;
}

// Random jobs saved, opened on fresh screens and saved again: the two files are alike byte for byte, and
// every box holds what it held before the first save.
TEST_F(JobFileRoundTrip, RandomJobsComeBackWhole) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        const auto coin = [&] { return std::uniform_int_distribution(0, 1)(random) == 1; };
        freshScreens();
        event([&] {
            form<frmMain>().txtMultiplier.setText("0.5");
            auto& shp = form<frmShipping>();
            auto& eng = form<frmDFEngineering>();
            (coin() ? eng.optFuelPropane : eng.optFuelNat).setValue(true);
            OptionButton* shipVias[] = {&shp.OptPickup, &shp.optCollect, &shp.optPPA, &shp.Opt3RDParty,
                                        nullptr};
            if (OptionButton* via = shipVias[std::uniform_int_distribution(0, 4)(random)])
                via->setValue(true);
            // Terms of Net 30 leave the other terms unsaved.
            if (coin()) {
                shp.optTermsOther.setValue(true);
                shp.txtTermsOther.setText(randomText(random));
            }
            for (TextBox* box : {&shp.txtNotes, &shp.txtFreightBillTo, &shp.txtSpecialShipping, &shp.txtTag})
                box->setText(randomText(random));
            for (ComboBox* box : {&shp.cboCustName, &shp.cboShipTo, &shp.cboShipAhead})
                box->setText(randomText(random));
            for (auto run : {CustomerTexts, ShipToTexts, ProjectTexts, CallAheadTexts, ShipAheadTexts})
                for (TextRef box : run)
                    box().setText(randomText(random));
            for (int row = 1; row <= 20; ++row)
                if (coin()) form<frmSpecials>().itemRow(row).description.setText(randomText(random));
        });
        const Snapshot before = snapshotOfJob();
        const std::string first = (save("first.KVN"), bytesOf(pathOf("first.KVN")));

        freshScreens();
        event([&] { LoadDFJob(pathOf("first.KVN")); });
        EXPECT_TRUE(services.messages.shown.empty()) << services.messages.shown[0].text;
        const Snapshot after = snapshotOfJob();
        for (const auto& [name, state] : before)
            EXPECT_EQ(after.at(name), state) << name;
        save("second.KVN");
        EXPECT_EQ(bytesOf(pathOf("second.KVN")), first);
    }
}

// The job files kept as fixtures of the tests, written by earlier versions of the program, read the same
// before and after a save: the writer keeps everything they hold as the reader takes it.
TEST_F(JobFileRoundTrip, TheFixtureFilesReadTheSameAfterASave) {
    const std::filesystem::path source = KORVANE_SOURCE_DIR;
    std::vector<std::filesystem::path> fixtures;
    for (const auto& folder : {source / "tests/fuzz/corpus", source / "tests/scenarios"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".KVN" && entry.path().filename() != "indirect.KVN")
                fixtures.push_back(entry.path());
    int whole = 0;
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.string());
        services.messages.shown.clear();
        freshScreens();
        event([&] { LoadDFJob(fixture.string()); });
        // A file cut short is read as far as it goes and priced no more: no saved file can be like it.
        const std::vector<std::string> messages = services.messages.texts();
        if (std::ranges::count(messages, "The job file could not be read completely.") > 0) continue;
        ++whole;
        const Snapshot read = snapshotOfJob();
        const std::string saved = (save("saved.KVN"), bytesOf(pathOf("saved.KVN")));
        freshScreens();
        event([&] { LoadDFJob(pathOf("saved.KVN")); });
        const Snapshot again = snapshotOfJob();
        for (const auto& [name, state] : read)
            EXPECT_EQ(again.at(name), state) << name;
        save("again.KVN");
        EXPECT_EQ(bytesOf(pathOf("again.KVN")), saved);
    }
    EXPECT_EQ(whole, static_cast<int>(fixtures.size()) - 1) << "only the file cut short reads in part";
}

} // namespace
} // namespace korvane
