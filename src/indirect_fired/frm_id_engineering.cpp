#include "indirect_fired/frm_id_engineering.h"

#include "shell/set_colors.h"
#include "shell/set_frames.h"

namespace korvane {

frmIDEngineering::frmIDEngineering()
    : ScreenForm(Name, {.line = ProductLine::IndirectFired, .barHoverResetsMenu = true}) {}

FormDesign frmIDEngineering::design() {
    FormDesign d = screenDesign(" Indirect-Fired Engineering");
    d.controls.push_back(frame("fraIFMainMotor", {0, 840, 8296, 6001}).borderless().back(RGB(192, 192, 192)));
    for (auto& spec : navigationDesign())
        d.controls.push_back(spec);
    d.controls.push_back(textBox("txtCFM", {60, 300, 1215, 405})
                             .in("fraIFMainMotor")
                             .maxLength(6)
                             .alignRight()
                             .font("Tahoma", 12, true));
    // The dispatcher's placement step reads this caption to know whether the form counts as shown.
    d.controls.push_back(
        label("lblpage", {6960, 5520, 1095, 255}).in("fraIFMainMotor").caption("do not delete").hidden());
    return d;
}

void frmIDEngineering::Form_Load() {
    SetColorIDEngineering();
    SetFramesIDEngineering();
}

} // namespace korvane
