#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The engineering screen of a direct-fired job (screen 2).
class frmDFEngineering : public ScreenForm {
public:
    static constexpr const char* Name = "frmDFEngineering";
    frmDFEngineering();
    FormDesign design() override;
    void Form_Load() override;

    TextBox& txtCFM() const { return get<TextBox>("txtCFM"); }
};

} // namespace korvane
