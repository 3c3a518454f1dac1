#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The housing screen of a direct-fired job (screen 5).
class frmHousing : public ScreenForm {
public:
    static constexpr const char* Name = "frmHousing";
    frmHousing();
    FormDesign design() override;
    void Form_Load() override;
};

} // namespace korvane
