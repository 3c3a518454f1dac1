#include "indirect_fired/frm_id_airflow.h"

#include "platform/runtime.h"

namespace korvane {

frmIDAirflow::frmIDAirflow()
    : ScreenForm(Name, screenWindow(" Indirect-Fired Airflow"), {.line = ProductLine::IndirectFired}) {}

void frmIDAirflow::Form_Load() {
    SetColorIDAirflow();
    SetFramesIDAirflow();
}

void SetColorIDAirflow() {
    auto& f = form<frmIDAirflow>();
    f.setBackColor(Palette::PanelGrey);
    paintPanelGrey({&f.fraMisc, &f.fraMainAir, &f.fraMenu});
}

void SetFramesIDAirflow() {
    auto& f = form<frmIDAirflow>();
    f.layOut(ScreenForm::otherLinesLayout({{&f.fraMainAir, 6001}}));
}

} // namespace korvane
