#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The arrangement screen of a direct-fired job (screen 1).
class frmConfiguration : public ScreenForm {
public:
    static constexpr const char* Name = "frmConfiguration";
    frmConfiguration();
    void Form_Load() override;

    Frame& fraMainUnit = frame("fraMainUnit", {0, 840, 8296, 7000}).borderless().back(Palette::PanelGrey);
};

} // namespace korvane
