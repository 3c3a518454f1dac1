#include "order/frm_specials.h"

#include "shell/set_frames.h"

namespace korvane {

frmSpecials::frmSpecials()
    : ScreenForm(Name, {.lineSource = BarVariant::LineSource::OwnCaption,
                        .menuPlacement = BarVariant::MenuPlacement::FrameAndHeader}) {}

FormDesign frmSpecials::design() {
    FormDesign d = screenDesign(" Direct-Fired Supplemental Items");
    d.backColor = RGB(192, 192, 192);
    d.controls.push_back(
        frame("fraMainSpecials", {0, 840, 8296, 7000}).borderless().back(RGB(192, 192, 192)));
    for (auto& spec : navigationDesign())
        d.controls.push_back(spec);
    return d;
}

void frmSpecials::Form_Load() {
    // The load lays out the bar itself; the menu keeps its design place until the bar places it.
    BarLayout layout = StandardBarLayout();
    layout.placeMenu = false;
    LayoutScreenForm(*this, layout);
}

void frmSpecials::Form_Activate() {
    // The air-turnover line has no arrangement and no airflow screen; once disabled here the two buttons
    // stay so until the form is loaded again.
    if (Caption() == " Air-Turnover Supplemental Items") {
        cmdM(3).setEnabled(false);
        cmdM(5).setEnabled(false);
    }
}

} // namespace korvane
