#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The engineering screen of a direct-fired job (screen 2).
class frmDFEngineering : public ScreenForm {
public:
    static constexpr const char* Name = "frmDFEngineering";
    frmDFEngineering();
    void Form_Load() override;

    Frame& fraMainMotor = frame("fraMainMotor", {0, 840, 8296, 7000}).borderless().back(Palette::PanelGrey);
    TextBox& txtCFM = textBox("txtCFM", {120, 420, 1215, 405})
                          .in(fraMainMotor)
                          .maxLength(6)
                          .alignRight()
                          .font("Tahoma", 12, true);
};

} // namespace korvane
