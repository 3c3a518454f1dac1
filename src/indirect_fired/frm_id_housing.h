#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The housing screen of an indirect-fired job (screen 34).
class frmIDHousing : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDHousing";
    frmIDHousing();
    void Form_Load() override;

    // clang-format off
    Frame& fraMainHousing = frame("fraMainHousing", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);
    // The coil-housing group: its two buttons are one exclusive pair.
    ControlArray<Frame> fraOptH = controlArray<Frame>("fraOptH", [&](auto& add) {
        add(6, {4035, 4605, 3930, 690}).in(fraMainHousing).back(Palette::PanelGrey);
    });
    OptionButton& optCoilHousing = optionButton("optCoilHousing", {120, 240, 1395, 225}).in(fraOptH(6))
                                       .caption(" Coil Housing ").font("Tahoma", 8.25, true);
    OptionButton& optCoilHousingNo = optionButton("optCoilHousingNo", {120, 450, 2655, 225}).in(fraOptH(6))
                                         .caption(" Coil Housing Not Required ").font("Tahoma", 8.25, true).set();
    // clang-format on
};

// The look and the layout the screen gets at its load.
void SetColorIDHousing();
void SetFramesIDHousing();

} // namespace korvane
