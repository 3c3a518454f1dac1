#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The engineering screen of an indirect-fired job (screen 31); its bar is the reference for the markers
// of screens 30 to 34.
class frmIDEngineering : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDEngineering";
    frmIDEngineering();
    void Form_Load() override;

    // clang-format off
    Frame& fraIFMainMotor = frame("fraIFMainMotor", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);
    TextBox& txtCFM = textBox("txtCFM", {60, 300, 1215, 405}).in(fraIFMainMotor).maxLength(6).alignRight()
                          .font("Tahoma", 12, true);
    // The dispatcher's placement step reads this caption to know whether the form counts as shown.
    Label& lblpage = label("lblpage", {6960, 5520, 1095, 255}).in(fraIFMainMotor).caption("do not delete").hidden();
    // clang-format on
};

// The look and the layout the screen gets at its load.
void SetColorIDEngineering();
void SetFramesIDEngineering();

} // namespace korvane
