#include "direct_fired/frm_airflow.h"

#include "platform/runtime.h"

namespace korvane {

frmAirflow::frmAirflow()
    : ScreenForm(Name, screenWindow(" Direct-Fired Airflow", Palette::MidGrey),
                 {.line = ProductLine::DirectFired, .bottomMarkerHeight = 195}) {}

Spec<Label> frmAirflow::heading(std::string name, Frame& container, Rect place, const char* caption) {
    return label(std::move(name), place)
        .in(container)
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .fore(Palette::DarkRed)
        .transparent();
}

Spec<Label> frmAirflow::note(std::string name, Frame& container, Rect place, const char* caption) {
    return label(std::move(name), place).in(container).caption(caption).wordWrap().transparent();
}

void frmAirflow::Form_Load() {
    SetColorAirflow();
    SetFramesAirflow();
}

void SetColorAirflow() {
    auto& f = form<frmAirflow>();
    paintPanelGrey({&f.fraMainAir, &f.fraMisc, &f.fraMenu});
    f.setBackColor(Palette::PanelGrey);
}

void SetFramesAirflow() {
    auto& f = form<frmAirflow>();
    BarLayout layout = ScreenForm::standardLayout();
    layout.bottomMarkerTop = -135;
    layout.pages = {{&f.fraMainAir, 7500}};
    f.layOut(layout);
}

} // namespace korvane
