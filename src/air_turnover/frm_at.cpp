#include "air_turnover/frm_at.h"

#include "order/frm_shipping.h"
#include "platform/runtime.h"
#include "platform/values.h"

namespace korvane {

frmAT::frmAT()
    : ScreenForm(Name, screenWindow(" Air-Turnover Engineering"), {.line = ProductLine::AirTurnover}) {
    // The line has no arrangement and no airflow screen; the housing button waits for the dispatcher.
    for (int k : {3, 5, 7})
        cmdM(k).setEnabled(false);
}

void frmAT::Form_Load() {
    SetFramesAT();
    SetColorAT();
}

bool frmAT::mayLeaveByBar() {
    if (optVolOther.Value() && Val(txtVolOtherPrice.Text()) == 0) {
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

void SetColorAT() {
    auto& f = form<frmAT>();
    paintPanelGrey({&f.fraMenu, &f.fraMisc, &f.fraATcontrols, &f.fraATHousing, &f.fraMainAT});
}

void SetFramesAT() {
    auto& f = form<frmAT>();
    f.layOut(ScreenForm::otherLinesLayout(
        {{&f.fraMainAT, 6001}, {&f.fraATcontrols, 6001}, {&f.fraATHousing, 6001}}));
}

} // namespace korvane
