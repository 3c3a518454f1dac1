#include "indirect_fired/frm_id_controls.h"

#include "platform/runtime.h"

namespace korvane {

frmIDControls::frmIDControls()
    : ScreenForm(Name, screenWindow(" Indirect-Fired Controls"), {.line = ProductLine::IndirectFired}) {}

void frmIDControls::Form_Load() {
    SetColorIDControls();
    SetFramesIDControls();
}

void SetColorIDControls() {
    auto& f = form<frmIDControls>();
    paintPanelGrey({&f.fraMenu, &f.fraMisc, &f.fraMainControl});
}

void SetFramesIDControls() {
    auto& f = form<frmIDControls>();
    f.layOut(ScreenForm::otherLinesLayout({{&f.fraMainControl, 6001}}));
}

} // namespace korvane
