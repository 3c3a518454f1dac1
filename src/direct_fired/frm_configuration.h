#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The arrangement screen of a direct-fired job (screen 1).
class frmConfiguration : public ScreenForm {
public:
    static constexpr const char* Name = "frmConfiguration";
    frmConfiguration();
    FormDesign design() override;
    void Form_Load() override;
};

} // namespace korvane
