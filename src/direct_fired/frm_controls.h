#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The controls screen of a direct-fired job (screen 4).
class frmControls : public ScreenForm {
public:
    static constexpr const char* Name = "frmControls";
    frmControls();
    void Form_Load() override;

    // The first page of the screen's tab strip.
    Frame& fratb1 = frame("fratb1", {0, 840, 8296, 5160}).borderless().back(Palette::PanelGrey);
};

// The look and the layout the controls screen gets at its load.
void SetColorControls();
void SetFramesControls();

} // namespace korvane
