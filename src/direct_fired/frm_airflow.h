#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The airflow screen of a direct-fired job (screen 3).
class frmAirflow : public ScreenForm {
public:
    static constexpr const char* Name = "frmAirflow";
    frmAirflow();
    void Form_Load() override;

    Frame& fraMainAir = frame("fraMainAir", {0, 840, 8296, 7500}).borderless().back(Palette::PanelGrey);
};

// The panel-grey look and the layout the airflow screen gets at its load.
void SetColorAirflow();
void SetFramesAirflow();

} // namespace korvane
