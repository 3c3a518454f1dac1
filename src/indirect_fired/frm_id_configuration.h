#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The arrangement screen of an indirect-fired job (screen 30).
class frmIDConfiguration : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDConfiguration";
    frmIDConfiguration();
    FormDesign design() override;
    void Form_Load() override;
};

} // namespace korvane
