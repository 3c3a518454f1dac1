#include "indirect_fired/frm_id_controls.h"

#include "shell/set_colors.h"
#include "shell/set_frames.h"

namespace korvane {

frmIDControls::frmIDControls() : ScreenForm(Name, {.line = ProductLine::IndirectFired}) {}

FormDesign frmIDControls::design() {
    FormDesign d = screenDesign(" Indirect-Fired Controls");
    d.controls.push_back(frame("fraMainControl", {0, 840, 8296, 6001}).borderless().back(RGB(192, 192, 192)));
    for (auto& spec : navigationDesign())
        d.controls.push_back(spec);
    return d;
}

void frmIDControls::Form_Load() {
    SetColorIDControls();
    SetFramesIDControls();
}

} // namespace korvane
