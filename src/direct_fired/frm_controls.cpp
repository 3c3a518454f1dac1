#include "direct_fired/frm_controls.h"

#include "platform/runtime.h"

namespace korvane {

frmControls::frmControls()
    : ScreenForm(Name, screenWindow(" Direct-Fired Controls"), {.line = ProductLine::DirectFired}) {}

void frmControls::Form_Load() {
    SetColorControls();
    SetFramesControls();
    // The form lays itself and its bar out once more in panel grey; only the menu keeps the place the
    // layout procedure gave it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
}

void SetColorControls() {
    auto& f = form<frmControls>();
    paintPanelGrey({&f.fraMenu, &f.fraMisc, &f.fratb1});
}

void SetFramesControls() {
    BarLayout layout = ScreenForm::standardLayout();
    layout.colour = Palette::HighlightGrey;
    layout.bottomMarkerTop = -135;
    form<frmControls>().layOut(layout);
}

} // namespace korvane
