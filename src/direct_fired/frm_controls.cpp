#include "direct_fired/frm_controls.h"

#include "shell/set_colors.h"
#include "shell/set_frames.h"

namespace korvane {

frmControls::frmControls() : ScreenForm(Name, {.line = ProductLine::DirectFired}) {}

FormDesign frmControls::design() {
    FormDesign d = screenDesign(" Direct-Fired Controls");
    // The first page of the screen's tab strip.
    d.controls.push_back(frame("fratb1", {0, 840, 8296, 5160}).borderless().back(RGB(192, 192, 192)));
    for (auto& spec : navigationDesign())
        d.controls.push_back(spec);
    return d;
}

void frmControls::Form_Load() {
    SetColorControls();
    SetFramesControls();
    // The form lays itself and its bar out once more in panel grey; only the menu keeps the place the
    // layout procedure gave it.
    BarLayout layout = StandardBarLayout();
    layout.placeMenu = false;
    LayoutScreenForm(*this, layout);
}

} // namespace korvane
