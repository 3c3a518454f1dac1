#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The airflow screen of an indirect-fired job (screen 32).
class frmIDAirflow : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDAirflow";
    frmIDAirflow();
    void Form_Load() override;

    Frame& fraMainAir = frame("fraMainAir", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);
};

// The look and the layout the screen gets at its load.
void SetColorIDAirflow();
void SetFramesIDAirflow();

} // namespace korvane
