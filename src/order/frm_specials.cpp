#include "order/frm_specials.h"

namespace korvane {

frmSpecials::frmSpecials()
    : ScreenForm(Name, screenWindow(" Direct-Fired Supplemental Items", Palette::PanelGrey),
                 {.menuPlacement = BarVariant::MenuPlacement::FrameAndHeader}) {}

void frmSpecials::Form_Load() {
    // The load lays out the bar itself; the menu keeps its design place until the bar places it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
}

void frmSpecials::Form_Activate() {
    // The air-turnover line has no arrangement and no airflow screen; once disabled here the two buttons
    // stay so until the form is loaded again.
    if (Caption() == " Air-Turnover Supplemental Items") {
        cmdM(3).setEnabled(false);
        cmdM(5).setEnabled(false);
    }
}

// The line is the one the dispatcher's caption names; any other caption names none.
ProductLine frmSpecials::line() const {
    if (Caption() == " Direct-Fired Supplemental Items") return ProductLine::DirectFired;
    if (Caption() == " Indirect-Fired Supplemental Items") return ProductLine::IndirectFired;
    if (Caption() == " Air-Turnover Supplemental Items") return ProductLine::AirTurnover;
    return ProductLine::None;
}

} // namespace korvane
