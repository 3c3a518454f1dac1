#include "direct_fired/frm_housing.h"

#include "platform/runtime.h"

namespace korvane {

frmHousing::frmHousing()
    : ScreenForm(Name, screenWindow(" Direct-Fired Housing"),
                 {.line = ProductLine::DirectFired,
                  .menuPlacement = BarVariant::MenuPlacement::Frame,
                  .image4Left = 0,
                  .image4Top = -15,
                  .bottomMarkerHeight = 195}) {}

void frmHousing::Form_Load() {
    SetColorHousing();
    SetFramesHousing();
}

void SetColorHousing() {
    auto& f = form<frmHousing>();
    paintPanelGrey({&f.fraMisc, &f.fraMenu, &f.fraMainHousing});
}

void SetFramesHousing() {
    auto& f = form<frmHousing>();
    BarLayout layout = ScreenForm::standardLayout();
    layout.bottomMarkerTop = -135;
    layout.pages = {{&f.fraMainHousing, 6401}};
    f.layOut(layout);
}

} // namespace korvane
