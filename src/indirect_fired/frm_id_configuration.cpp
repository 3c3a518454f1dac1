#include "indirect_fired/frm_id_configuration.h"

namespace korvane {

frmIDConfiguration::frmIDConfiguration()
    : ScreenForm(Name, screenWindow(" Indirect-Fired Arrangement"), {.webClosesMenu = false}) {}

ControlDesign<OptionButton> frmIDConfiguration::arrangement(std::string name, Rect place, const char* code) {
    return optionButton(std::move(name), place)
        .in(fraMainUnit)
        .graphical()
        .picture(std::string("pictures/arrangement_") + code + ".png")
        .back(Palette::PanelGrey);
}

void frmIDConfiguration::Form_Load() {
    // The form lays out its own copy of the bar, in the direct-fired numbers; the menu stays where the
    // design put it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
}

} // namespace korvane
