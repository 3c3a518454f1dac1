#include "direct_fired/frm_df_engineering.h"

namespace korvane {

frmDFEngineering::frmDFEngineering()
    : ScreenForm(Name, screenWindow(" Direct-Fired Engineering"), {.line = ProductLine::DirectFired}) {}

void frmDFEngineering::Form_Load() {
    // The load lays out the bar itself; the menu keeps its design place until the bar places it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
}

} // namespace korvane
