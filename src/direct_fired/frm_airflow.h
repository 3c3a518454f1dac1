#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The airflow screen of a direct-fired job (screen 3).
class frmAirflow : public ScreenForm {
public:
    static constexpr const char* Name = "frmAirflow";
    frmAirflow();
    FormDesign design() override;
    void Form_Load() override;
};

} // namespace korvane
