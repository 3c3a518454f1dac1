/*
 * Fills a direct-fired job on its screens, saves it through the job-file dialog, clears it with
 * NEW SELECTION, opens it again and compares the result with what was there before. Two records
 * carry the comparison: a text snapshot of the controls and a copy of the global ChoiceTable, both
 * taken before the save. The snapshot is corrected for the two texts the file does not give back
 * as entered, and the table for the one price that is lost. The order matters, because NEW
 * SELECTION and the opening change the same global forms and table that the records were taken
 * from.
 */
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "jobfile/dialog_save.h"
#include "jobfile/job_file_fixture.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <map>

namespace korvane {
namespace {

using testing::JobFileTest;

// What every control of the job's screens holds: its value, and whether the rep can use it.
using Snapshot = std::map<std::string, std::string>;

// The first of the three properties the control has decides the text, and the later ones are not
// looked at. Numbers go through std::to_string, so 1 reads as "1.000000"; that is harmless here
// because both snapshots are made the same way.
std::string describe(const Control& c) {
    std::string state;
    for (const char* property : {"Text", "Caption", "Value"})
        if (auto v = c.property(property)) {
            if (auto* s = std::get_if<std::string>(&*v)) state = *s;
            if (auto* d = std::get_if<double>(&*v)) state = std::to_string(*d);
            if (auto* b = std::get_if<bool>(&*v)) state = *b ? "True" : "False";
            break;
        }
    // The suffix makes a control that comes back with the right text but the wrong enabled state
    // differ: "3" against "3 (disabled)".
    return state + (c.Enabled() ? "" : " (disabled)");
}

Snapshot snapshotOfJob() {
    Snapshot shot;
    const auto take = [&](const Form& f, const Control& c) {
        // Labels pass the kind filter below just so that this one can be kept; it is told apart by
        // its address, and every other label is dropped.
        if (c.kind() == ControlKind::Label && &c != &form<frmDFEngineering>().lblBTUH) return;
        // The form name in the key keeps controls of the same name on two forms apart, and gives
        // keys such as "frmSpecials.txtAdd03" that the test uses to correct single entries.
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
    // From the main form just these three boxes are recorded; the chosen model is checked
    // separately through SavedChoice.
    auto& main = form<frmMain>();
    for (const Control* c : {&main.txtQty, &main.txtMultiplier, &main.txtFreight})
        take(main, *c);
    return shot;
}

// Compares the live global table with the expected one cell by cell, row 0 included, so a failure
// names the row and field that differ.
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
    // The columns are description, list price, added ISP and weight, in the order the loop below
    // sets them. The empty strings leave some cells blank, and the doubled quotes in the third
    // item are expected back as single ones.
    const char* items[][4] = {
        {"Roof curb adaptor, 12\" high", "1250", "0.1", "85"},
        {"Spare filters – one set", "310", "", "20"},
        {"Extra \"\"quoted\"\" item", "99", "", ""},
    };
    for (int r = 0; r < 3; ++r) {
        // Rows of the form count from 1 and the array from 0, so the third item (r = 2) lands in
        // row 3, the row of txtAdd03.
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
    // Texts and boxes are paired by position: texts[2], "Québec", goes into boxes[2], txtCustCity.
    // The loop runs to the length of boxes, so a box added there needs a text at the same place,
    // or texts[i] reads past its end.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(texts[i]);
    // Quotes, line breaks and an empty line in one text check that the file keeps it together as a
    // single value.
    shp.txtNotes.setText("Paint to match \"RAL 7035\".\r\nDeliver before 8 a.m.\r\n\r\nCall ahead.");
    shp.optOnHold.setValue(true);
    // Each box gets a text built from its own name without the "txt", so two boxes swapped in the
    // file show up as a difference: txtTag holds "Tag ° txtTag".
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
    // The OK button saves or opens according to the menu item clicked before, so menu() has to run
    // first.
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
    // The choice page, screen 7, has to be shown before the candidates are read and a model is
    // picked.
    event([] {
        CurrentScreen = 7;
        Program().showScreen();
    });
    ASSERT_TRUE(ChoiceTable.isGood(1)) << "the rich job must leave a model to choose";
    event([] { form<frmMain>().optSelect(1).setValue(true); });
    // The choice page's own notes on the job, shown again when the opened job reaches it.
    const std::vector<std::string> notesOfChoicePage = services.messages.texts();
    const Snapshot before = snapshotOfJob();
    // This must be a copy, since ChoiceTable itself changes when the job is opened again.
    const CandidateTable tableBefore = ChoiceTable;

    menu("lblMenuSave");
    // Saving adds the ending, giving rich.KVN; opening takes the name as typed, so the ending is
    // written out there.
    useDialog("rich");
    ASSERT_TRUE(std::filesystem::exists(folder / "rich.KVN"));

    menu("lblMenuNewSelection");
    // Without this check, a NEW SELECTION that cleared nothing would let the later comparison pass
    // on values that never left the screens.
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

    // What the file drops by design.
    Snapshot expected = before;
    expected["frmSpecials.txtAddPr07"] = ""; // the price of a row without a description is no item
    expected["frmSpecials.txtAdd03"] = "Extra \"quoted\" item"; // doubled quotes become single
    const Snapshot after = snapshotOfJob();
    // A control missing from the second snapshot makes at() throw, which fails the test too.
    for (const auto& [name, state] : expected)
        EXPECT_EQ(after.at(name), state) << name;
    // The row-7 price no longer counts in the list totals.
    CandidateTable expectedTable = tableBefore;
    // The amount taken off is the bare 500 entered in row 7, not multiplied by the quantity of 3:
    // a list total of 20500 becomes 20000. Rows without a good candidate stay as they were.
    for (int row = 1; row <= 10; ++row)
        if (expectedTable.isGood(row))
            expectedTable.listTotal(row) = expectedTable.listTotal(row).toDouble() - 500;
    expectSameCandidates(expectedTable);
}

} // namespace
} // namespace korvane
