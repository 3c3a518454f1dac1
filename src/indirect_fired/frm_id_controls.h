#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The controls screen of an indirect-fired job (screen 33).
class frmIDControls : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDControls";
    frmIDControls();
    void Form_Load() override;

    Frame& fraMainControl =
        frame("fraMainControl", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);
};

// The look and the layout the screen gets at its load.
void SetColorIDControls();
void SetFramesIDControls();

} // namespace korvane
