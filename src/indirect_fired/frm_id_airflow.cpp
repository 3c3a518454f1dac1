#include "indirect_fired/frm_id_airflow.h"

#include "shell/set_colors.h"
#include "shell/set_frames.h"

namespace korvane {

frmIDAirflow::frmIDAirflow() : ScreenForm(Name, {.line = ProductLine::IndirectFired}) {}

FormDesign frmIDAirflow::design() {
    FormDesign d = screenDesign(" Indirect-Fired Airflow");
    d.controls.push_back(frame("fraMainAir", {0, 840, 8296, 6001}).borderless().back(RGB(192, 192, 192)));
    for (auto& spec : navigationDesign())
        d.controls.push_back(spec);
    return d;
}

void frmIDAirflow::Form_Load() {
    SetColorIDAirflow();
    SetFramesIDAirflow();
}

} // namespace korvane
