#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The controls screen of a direct-fired job (screen 4).
class frmControls : public ScreenForm {
public:
    static constexpr const char* Name = "frmControls";
    frmControls();
    FormDesign design() override;
    void Form_Load() override;
};

} // namespace korvane
