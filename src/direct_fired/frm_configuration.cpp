/*
 * Builds the arrangement buttons and turns the chosen one back into a code. A button and its row
 * in ArrangementCode are separate entries: a button without a row would give an empty code when
 * set.
 */
#include "direct_fired/frm_configuration.h"

#include <utility>

namespace korvane {

frmConfiguration::frmConfiguration()
    : ScreenForm(Name, screenWindow("Direct Fired Arrangement"),
                 {.menuPlacement = BarVariant::MenuPlacement::FrameAndHeader}) {}

// The code picks the drawing: "hhl" loads pictures/arrangement_hhl.png. It is lower case here,
// while ArrangementCode returns upper case.
ControlDesign<OptionButton> frmConfiguration::arrangement(std::string name, Rect place, const char* code) {
    return optionButton(std::move(name), place)
        .in(fraMainUnit)
        .graphical()
        .picture(std::string("pictures/arrangement_") + code + ".png")
        .back(Palette::PanelGrey);
}

std::string frmConfiguration::ArrangementCode() const {
    const std::pair<const OptionButton&, const char*> arrangements[] = {
        {optUnitHHL, "HHL"}, {OptUnitHBL, "HBL"}, {OptUnitHTL, "HTL"},
        {optUnitVT, "VT"},   {optUnitVTL, "VTL"}, {optUnitVTR, "VTR"},
    };
    for (const auto& [button, code] : arrangements)
        if (button.Value()) return code;
    return {};
}

void frmConfiguration::Form_Load() {
    // The load lays out the bar itself; the menu keeps its design place until the bar places it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
}

} // namespace korvane
