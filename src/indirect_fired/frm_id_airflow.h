#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The airflow screen of an indirect-fired job (screen 32).
class frmIDAirflow : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDAirflow";
    frmIDAirflow();
    FormDesign design() override;
    void Form_Load() override;
};

} // namespace korvane
