#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The engineering screen of an indirect-fired job (screen 31); its bar is the reference for the markers
// of screens 30 to 34.
class frmIDEngineering : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDEngineering";
    frmIDEngineering();
    FormDesign design() override;
    void Form_Load() override;

    Label& lblpage() const { return get<Label>("lblpage"); }
    TextBox& txtCFM() const { return get<TextBox>("txtCFM"); }
};

} // namespace korvane
