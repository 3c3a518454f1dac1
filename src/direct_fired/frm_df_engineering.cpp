#include "direct_fired/frm_df_engineering.h"

#include "shell/set_frames.h"

namespace korvane {

frmDFEngineering::frmDFEngineering() : ScreenForm(Name, {.line = ProductLine::DirectFired}) {}

FormDesign frmDFEngineering::design() {
    FormDesign d = screenDesign(" Direct-Fired Engineering");
    d.controls.push_back(frame("fraMainMotor", {0, 840, 8296, 7000}).borderless().back(RGB(192, 192, 192)));
    for (auto& spec : navigationDesign())
        d.controls.push_back(spec);
    d.controls.push_back(textBox("txtCFM", {120, 420, 1215, 405})
                             .in("fraMainMotor")
                             .maxLength(6)
                             .alignRight()
                             .font("Tahoma", 12, true));
    return d;
}

void frmDFEngineering::Form_Load() {
    // The load lays out the bar itself; the menu keeps its design place until the bar places it.
    BarLayout layout = StandardBarLayout();
    layout.placeMenu = false;
    LayoutScreenForm(*this, layout);
}

} // namespace korvane
