#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The housing screen of a direct-fired job (screen 5).
class frmHousing : public ScreenForm {
public:
    static constexpr const char* Name = "frmHousing";
    frmHousing();
    void Form_Load() override;

    Frame& fraMainHousing =
        frame("fraMainHousing", {0, 840, 8296, 6401}).borderless().back(Palette::PanelGrey);
};

// The look and the layout the housing screen gets at its load.
void SetColorHousing();
void SetFramesHousing();

} // namespace korvane
