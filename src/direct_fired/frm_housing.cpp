#include "direct_fired/frm_housing.h"

#include "shell/set_colors.h"
#include "shell/set_frames.h"

namespace korvane {

frmHousing::frmHousing()
    : ScreenForm(Name, {.line = ProductLine::DirectFired,
                        .menuPlacement = BarVariant::MenuPlacement::Frame,
                        .image4Left = 0,
                        .image4Top = -15,
                        .bottomMarkerHeight = 195}) {}

FormDesign frmHousing::design() {
    FormDesign d = screenDesign(" Direct-Fired Housing");
    d.controls.push_back(frame("fraMainHousing", {0, 840, 8296, 6401}).borderless().back(RGB(192, 192, 192)));
    for (auto& spec : navigationDesign())
        d.controls.push_back(spec);
    return d;
}

void frmHousing::Form_Load() {
    SetColorHousing();
    SetFramesHousing();
}

} // namespace korvane
