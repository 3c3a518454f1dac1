#include "direct_fired/frm_configuration.h"

#include "shell/set_frames.h"

namespace korvane {

frmConfiguration::frmConfiguration()
    : ScreenForm(Name, {.line = ProductLine::DirectFired,
                        .menuPlacement = BarVariant::MenuPlacement::FrameAndHeader}) {}

FormDesign frmConfiguration::design() {
    FormDesign d = screenDesign(" Direct-Fired Arrangement");
    d.controls.push_back(frame("fraMainUnit", {0, 840, 8296, 7000}).borderless().back(RGB(192, 192, 192)));
    for (auto& spec : navigationDesign())
        d.controls.push_back(spec);
    return d;
}

void frmConfiguration::Form_Load() {
    // The load lays out the bar itself; the menu keeps its design place until the bar places it.
    BarLayout layout = StandardBarLayout();
    layout.placeMenu = false;
    LayoutScreenForm(*this, layout);
}

} // namespace korvane
