#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The one screen form of an air-turnover job: engineering, control options and housing options on three
// pages (screens 50, 51 and 52).
class frmAT : public ScreenForm {
public:
    static constexpr const char* Name = "frmAT";
    frmAT();
    void Form_Load() override;

    // While "Other:" voltage has no price the bar refuses every move.
    bool mayLeaveByBar() override;
    // Every press on this bar disables the order screen's arrangement and airflow buttons.
    void afterBarPress() override;
    // Closing the hidden form does not end the program.
    bool closeEndsProgram() const override { return Visible(); }

    // clang-format off
    Frame& fraMainAT = frame("fraMainAT", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);
    Frame& fraATcontrols = frame("fraATcontrols", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);
    Frame& fraATHousing = frame("fraATHousing", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);
    // The "Other" voltage line, never shown: standing on the page itself, it lies outside the voltage group.
    OptionButton& optVolOther = optionButton("optVolOther", {120, 5280, 855, 255}).in(fraMainAT).caption("Other:")
                                    .hidden();
    TextBox& txtVolOtherPrice = textBox("txtVolOtherPrice", {4080, 5250, 1095, 315}).in(fraMainAT).alignRight()
                                    .hidden();
    // clang-format on
};

// The look and the layout the form gets at its load.
void SetColorAT();
void SetFramesAT();

} // namespace korvane
