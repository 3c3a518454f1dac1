#include "air_turnover/frm_at.h"

#include "shell/set_colors.h"
#include "shell/set_frames.h"

namespace korvane {

frmAT::frmAT() : ScreenForm(Name, {.line = ProductLine::AirTurnover, .otherVoltageCheck = true}) {}

FormDesign frmAT::design() {
    constexpr Color Grey = RGB(192, 192, 192);
    FormDesign d = screenDesign(" Air-Turnover Engineering");
    d.controls.push_back(frame("fraMainAT", {0, 840, 8296, 6001}).borderless().back(Grey));
    d.controls.push_back(frame("fraATcontrols", {0, 840, 8296, 6001}).borderless().back(Grey));
    d.controls.push_back(frame("fraATHousing", {0, 840, 8296, 6001}).borderless().back(Grey));
    for (auto& spec : navigationDesign()) {
        // The line has no arrangement and no airflow screen; the housing button waits for the dispatcher.
        const Control& c = *spec.control();
        if (c.Name() == "cmdM" && (c.Index() == 3 || c.Index() == 5 || c.Index() == 7)) spec.disabled();
        d.controls.push_back(spec);
    }
    // The "Other" voltage line, never shown: standing on the page itself, it lies outside the voltage group.
    d.controls.push_back(
        optionButton("optVolOther", {120, 5280, 855, 255}).in("fraMainAT").caption("Other:").hidden());
    d.controls.push_back(
        textBox("txtVolOtherPrice", {4080, 5250, 1095, 315}).in("fraMainAT").alignRight().hidden());
    return d;
}

void frmAT::Form_Load() {
    SetFramesAT();
    SetColorAT();
}

} // namespace korvane
