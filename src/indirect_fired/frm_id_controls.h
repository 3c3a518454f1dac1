#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The controls screen of an indirect-fired job (screen 33).
class frmIDControls : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDControls";
    frmIDControls();
    FormDesign design() override;
    void Form_Load() override;
};

} // namespace korvane
