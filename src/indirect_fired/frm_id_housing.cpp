#include "indirect_fired/frm_id_housing.h"

#include "platform/runtime.h"

namespace korvane {

frmIDHousing::frmIDHousing()
    : ScreenForm(Name, screenWindow(" Indirect-Fired Housing"), {.line = ProductLine::IndirectFired}) {}

void frmIDHousing::Form_Load() {
    SetColorIDHousing();
    SetFramesIDHousing();
    // The page reaches below the layout's height, over the whole window as the dispatcher sizes it.
    fraMainHousing.setHeight(7700);
}

void SetColorIDHousing() {
    auto& f = form<frmIDHousing>();
    paintPanelGrey({&f.fraMainHousing, &f.fraMisc, &f.fraMenu});
    for (Frame* group : f.fraOptH.members())
        group->setBackColor(Palette::PanelGrey);
    paintPanelGrey({&f.optCoilHousing, &f.optCoilHousingNo});
}

void SetFramesIDHousing() {
    auto& f = form<frmIDHousing>();
    f.layOut(ScreenForm::otherLinesLayout({{&f.fraMainHousing, 6001}}));
}

} // namespace korvane
