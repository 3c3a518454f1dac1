#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The arrangement screen of an indirect-fired job (screen 30).
class frmIDConfiguration : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDConfiguration";
    frmIDConfiguration();
    void Form_Load() override;

    // No layout procedure moves this page: it keeps its design place.
    Frame& fraMainUnit = frame("fraMainUnit", {-15, 765, 8295, 7305}).borderless().back(Palette::PanelGrey);
};

} // namespace korvane
