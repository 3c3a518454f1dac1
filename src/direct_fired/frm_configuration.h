#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The arrangement screen of a direct-fired job (screen 1): the unit's arrangement, chosen from six drawn
// buttons (the horizontal units down the left, the upright units along the top), and whether the controls
// go on the opposite hand.
class frmConfiguration : public ScreenForm {
public:
    static constexpr const char* Name = "frmConfiguration";
    frmConfiguration();
    void Form_Load() override;

    // clang-format off
    Frame& fraMainUnit = frame("fraMainUnit", {0, 840, 8296, 7000}).borderless().back(Palette::PanelGrey);
    Label& lblHeading = label("lblHeading", {120, 120, 7920, 330}).in(fraMainUnit)
                            .caption("Please Choose a Unit Arrangement").font("Tahoma", 12, true)
                            .fore(Palette::DarkRed).transparent();

    // One exclusive group; each button shows its arrangement and stays down while it is set.
    OptionButton& optUnitHHL = arrangement("optUnitHHL", {120, 570, 2520, 1545}, "hhl").set();
    OptionButton& OptUnitHBL = arrangement("OptUnitHBL", {120, 2205, 2520, 1545}, "hbl");
    OptionButton& OptUnitHTL = arrangement("OptUnitHTL", {120, 3840, 2520, 1545}, "htl");
    OptionButton& optUnitVTL = arrangement("optUnitVTL", {2820, 570, 1680, 2400}, "vtl");
    OptionButton& optUnitVT = arrangement("optUnitVT", {4590, 570, 1680, 2400}, "vt");
    OptionButton& optUnitVTR = arrangement("optUnitVTR", {6360, 570, 1680, 2400}, "vtr");

    CheckBox& chkOppHand = checkBox("chkOppHand", {2820, 3150, 5220, 285}).in(fraMainUnit)
                               .caption("Opposite Hand Controls").font("Tahoma", 8.25, true)
                               .back(Palette::PanelGrey);
    Label& lblOppHandNote = label("lblOppHandNote", {2820, 3480, 5220, 1005}).in(fraMainUnit)
                                .caption("(As standard, controls on a T-350 are located on the left-hand side of the "
                                         "unit when looking downstream from the inlet end. Controls on a T-650 to "
                                         "T-5000 are located on the right hand side of the unit when looking "
                                         "downstream from the inlet end.)")
                                .wordWrap().transparent();
    // clang-format on

    // The code of the set arrangement ("HHL", "HBL", "HTL", "VT", "VTL" or "VTR"): the letter H begins the
    // horizontal units, V the upright ones. Empty when none is set.
    std::string ArrangementCode() const;

private:
    ControlDesign<OptionButton> arrangement(std::string name, Rect place, const char* code);
};

} // namespace korvane
