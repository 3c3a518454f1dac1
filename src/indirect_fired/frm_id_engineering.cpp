#include "indirect_fired/frm_id_engineering.h"

#include "platform/runtime.h"

namespace korvane {

frmIDEngineering::frmIDEngineering()
    : ScreenForm(Name, screenWindow(" Indirect-Fired Engineering"),
                 {.line = ProductLine::IndirectFired, .barHoverResetsMenu = true}) {}

void frmIDEngineering::Form_Load() {
    SetColorIDEngineering();
    SetFramesIDEngineering();
}

void SetColorIDEngineering() {
    auto& f = form<frmIDEngineering>();
    paintPanelGrey({&f.fraMisc, &f.fraMenu, &f.fraIFMainMotor});
}

void SetFramesIDEngineering() {
    auto& f = form<frmIDEngineering>();
    f.layOut(ScreenForm::otherLinesLayout({{&f.fraIFMainMotor, 6001}}));
}

} // namespace korvane
