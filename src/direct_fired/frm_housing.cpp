/*
 * Constructs the housing screen, lays it out at load, and keeps insulation and double wall from
 * being selected together. Loading goes through two free functions that fetch the screen with
 * form<frmHousing>(). The two click handlers resolve a clash in the same way, by selecting
 * OptInsulationNo.
 */
#include "direct_fired/frm_housing.h"

#include "platform/runtime.h"

namespace korvane {

frmHousing::frmHousing()
    : ScreenForm(Name, screenWindow(" Direct-Fired Housing"),
                 {.menuPlacement = BarVariant::MenuPlacement::Frame,
                  .image4Left = 0,
                  .image4Top = -15,
                  .bottomMarkerHeight = 195}) {}

ControlDesign<OptionButton> frmHousing::option(std::string name, Frame& container, Rect place,
                                               const char* caption) {
    return optionButton(std::move(name), place).in(container).caption(caption).back(Palette::PanelGrey);
}

ControlDesign<OptionButton> frmHousing::stand(std::string name, int row, const char* caption) {
    return option(std::move(name), fraOptH(8), {60, standTop(row), 3720, 240}, caption);
}

Rules frmHousing::rules() {
    return {
        on(optInsulation).click(&frmHousing::optInsulation_Click),
        on(optDoubleWall).click(&frmHousing::optDoubleWall_Click),
    };
}

void frmHousing::Form_Load() {
    SetColorHousing();
    SetFramesHousing();
}

// Double wall wins: with it selected, the user gets the message and insulation goes back to "Not
// Required". Otherwise the click stands.
void frmHousing::optInsulation_Click() {
    if (!optDoubleWall.Value()) return;
    MsgBox("Insulation is included in the Double Wall Selection.", vbCritical, "Korvane Message");
    OptInsulationNo.setValue(true);
}

// The opposite order of clicks gives the same result, but without a message.
void frmHousing::optDoubleWall_Click() {
    if (optInsulation.Value()) OptInsulationNo.setValue(true);
}

void SetColorHousing() {
    auto& f = form<frmHousing>();
    paintPanelGrey({&f.fraMisc, &f.fraMenu, &f.fraMainHousing});
}

void SetFramesHousing() {
    auto& f = form<frmHousing>();
    BarLayout layout = ScreenForm::standardLayout();
    layout.bottomMarkerTop = -135;
    // The page height repeats the design height of fraMainHousing, so change both together.
    layout.pages = {{&f.fraMainHousing, 6401}};
    f.layOut(layout);
}

} // namespace korvane
