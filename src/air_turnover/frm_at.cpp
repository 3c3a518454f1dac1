/*
 * Gives the air-turnover screen its behaviour: it connects the controls to their reactions, works
 * out the heating output, keeps dependent choices consistent and holds back navigation while a
 * required price is missing. rules() lists the connections, and the reactions read and write the
 * controls directly, so a result such as the BTUH caption is at once what the documents read.
 * Form_Load gives the form its layout and colours.
 */
#include "air_turnover/frm_at.h"

#include "order/frm_shipping.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/entry_bounds.h"
#include "state/heating_figures.h"

namespace korvane {

frmAT::frmAT() : ScreenForm(Name, screenWindow(" Air-Turnover Engineering"), {.menuPrintsQuoteOnly = true}) {
    // The line has no arrangement and no airflow screen; the housing button waits for the dispatcher.
    for (int k : {3, 5, 7})
        cmdM(k).setEnabled(false);
}

// The No button starts set, so an untouched pair means "not wanted". Its height comes from its
// frame, which must therefore exist first.
ControlDesign<OptionButton> frmAT::no(std::string name, int frame) {
    return optionButton(std::move(name), {60, 0, 300, fraOptA(frame).Height()})
        .in(fraOptA(frame))
        .caption("")
        .set();
}

ControlDesign<OptionButton> frmAT::yes(std::string name, int frame, const char* caption) {
    return optionButton(std::move(name), {420, 0, 3796, fraOptA(frame).Height()})
        .in(fraOptA(frame))
        .caption(caption);
}

Rules frmAT::rules() {
    Rules rules = {
        on(txtCFM).change(&frmAT::ComputeBtuh),
        on(txtTempRise).change(&frmAT::ComputeBtuh),
        on(optVolOther).click(&frmAT::optVolOther_Click),
        on(optYesExhaustFan1A).click(&frmAT::optYesExhaustFan1A_Click),
        on(optYesExhaustFan1B).click(&frmAT::optYesExhaustFan1B_Click),
        on(txtMotorPrice).change(&frmAT::LimitPrice, txtMotorPrice),
        on(txtVolOtherPrice).change(&frmAT::LimitPrice, txtVolOtherPrice),
    };
    // The voltage and fuel buttons share one reaction per group, with the button's own supply or
    // fuel bound as the argument.
    for (const auto& [button, supply] : VoltageSuppliesOf(*this))
        rules.push_back(on(*button).click(&frmAT::ApplyVoltageToMotors, supply));
    for (const auto& [button, fuel] : FuelKindsOf(*this))
        rules.push_back(on(*button).click(&frmAT::ApplyFuelType, fuel));
    return rules;
}

void frmAT::Form_Load() {
    SetFramesAT();
    SetColorAT();
}

// LimitPrice empties a price such as 12000, so a refused price also stops the user here.
bool frmAT::mayLeaveByBar() {
    if (optVolOther.Value() && EntryValue(txtVolOtherPrice.Text()) == 0) {
        MsgBox("You have selected Other voltage.  Please enter a price before continuing.", vbCritical,
               "Korvane Message");
        return false;
    }
    return true;
}

void frmAT::afterBarPress() {
    auto& shipping = form<frmShipping>();
    shipping.cmdM(3).setEnabled(false);
    shipping.cmdM(5).setEnabled(false);
}

void frmAT::ComputeBtuh() {
    // When the entries give no output the caption becomes a blank, so an old figure does not stay
    // behind.
    lblBTUH.setCaption(HeatingOutputCaption(txtCFM.Text(), txtTempRise.Text()).value_or(" "));
}

void frmAT::ApplyVoltageToMotors(Supply supply) {
    // The qualification is needed: inside the class the plain name finds this member and hides the
    // free function.
    korvane::ApplyVoltageToMotors(supply, MotorTypesOf(*this));
}

void frmAT::ApplyFuelType(Fuel fuel) { korvane::ApplyFuelType(fuel, FuelButtonsOf(*this)); }

void frmAT::optVolOther_Click() {
    // "Not Required" is chosen before the other two are disabled, so no disabled button stays
    // selected.
    optDisconnectNo.setValue(true);
    optDisconnectMount.setEnabled(false);
    optDisconnectSL.setEnabled(false);
    optBlower2sp.setEnabled(false);
    optBlower2sp.setValue(false);
}

// The pairs stand in separate frames, so the buttons do not exclude each other by themselves.
void frmAT::optYesExhaustFan1A_Click() { optNoExhaustFan1B.setValue(true); }

void frmAT::optYesExhaustFan1B_Click() { optNoExhaustFan1A.setValue(true); }

void frmAT::LimitPrice(TextBox& box) {
    // A number beyond a double reads as the largest one, so it counts as above the limit.
    const double price = EntryValue(box.Text());
    // 10000 itself is accepted; 10001 is emptied.
    if (price == 0 || price > 10000) box.setText("");
}

double FieldExtensionCount() {
    return BoundedEntry(form<frmAT>().txtFieldQty.Text(), FieldExtensionBounds).value_or(0);
}

std::string FieldExtensionText() { return CountText(form<frmAT>().txtFieldQty.Text(), FieldExtensionBounds); }

void SetColorAT() {
    auto& f = form<frmAT>();
    paintPanelGrey({&f.fraMenu, &f.fraMisc, &f.fraATcontrols, &f.fraATHousing, &f.fraMainAT});
    // Every frame, option button and label on the three pages takes the grey of its page; the heating
    // output keeps its white box.
    const auto onPage = [&f](const Control& c) {
        if (&c == &f.lblBTUH) return false;
        // The climb is needed because controls nest: optInletWC sits in fraInlet, then fraAT(4),
        // then fraMainAT.
        for (const Control* up = c.container(); up; up = up->container())
            if (up == &f.fraMainAT || up == &f.fraATcontrols || up == &f.fraATHousing) return true;
        return false;
    };
    for (const auto& c : f.controls()) {
        const ControlKind kind = c->kind();
        if ((kind == ControlKind::Frame || kind == ControlKind::OptionButton || kind == ControlKind::Label) &&
            onPage(*c))
            c->setBackColor(Palette::PanelGrey);
    }
}

void SetFramesAT() {
    auto& f = form<frmAT>();
    f.layOut(ScreenForm::otherLinesLayout(
        {{&f.fraMainAT, 6001}, {&f.fraATcontrols, 6001}, {&f.fraATHousing, 6001}}));
}

} // namespace korvane
