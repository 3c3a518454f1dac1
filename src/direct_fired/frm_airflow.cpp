#include "direct_fired/frm_airflow.h"

#include "shell/set_colors.h"
#include "shell/set_frames.h"

namespace korvane {

frmAirflow::frmAirflow() : ScreenForm(Name, {.line = ProductLine::DirectFired, .bottomMarkerHeight = 195}) {}

FormDesign frmAirflow::design() {
    FormDesign d = screenDesign(" Direct-Fired Airflow");
    d.backColor = RGB(128, 128, 128);
    d.controls.push_back(frame("fraMainAir", {0, 840, 8296, 7500}).borderless().back(RGB(192, 192, 192)));
    for (auto& spec : navigationDesign())
        d.controls.push_back(spec);
    return d;
}

void frmAirflow::Form_Load() {
    SetColorAirflow();
    SetFramesAirflow();
}

} // namespace korvane
