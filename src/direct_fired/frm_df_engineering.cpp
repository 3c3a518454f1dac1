#include "direct_fired/frm_df_engineering.h"

namespace korvane {

frmDFEngineering::frmDFEngineering()
    : ScreenForm(Name, screenWindow(" Direct-Fired Engineering"), {.line = ProductLine::DirectFired}) {}

Spec<Label> frmDFEngineering::heading(std::string name, Frame& container, Rect place, const char* caption) {
    return label(std::move(name), place)
        .in(container)
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .fore(Palette::DarkRed)
        .transparent();
}

Spec<Label> frmDFEngineering::note(std::string name, Frame& container, Rect place, const char* caption) {
    return label(std::move(name), place).in(container).caption(caption).wordWrap().transparent();
}

void frmDFEngineering::Form_Load() {
    // The load lays out the bar itself; the menu keeps its design place until the bar places it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
}

} // namespace korvane
