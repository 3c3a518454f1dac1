#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The arrangement screen of an indirect-fired job (screen 30): the unit's arrangement, chosen from nine
// drawn buttons (the horizontal units down the left, the upright units in two rows beside them), and
// whether the controls go on the opposite hand.
class frmIDConfiguration : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDConfiguration";
    frmIDConfiguration();
    void Form_Load() override;

    // clang-format off
    // No layout procedure moves this page: it keeps its design place.
    Frame& fraMainUnit = frame("fraMainUnit", {-15, 765, 8295, 7305}).borderless().back(Palette::PanelGrey);
    Label& lblHeading = label("lblHeading", {420, 135, 4635, 330}).in(fraMainUnit)
                            .caption("Please Choose a Unit Arrangement").font("Tahoma", 12, true, true)
                            .fore(Palette::DarkRed).transparent();
    ControlArray<Line> linHeading = controlArray<Line>("linHeading", [&](auto& add) {
        add(0, 390, 480, 7845, 480).in(fraMainUnit).borderColor(Palette::DarkRed);
    });

    // One exclusive group, none set in a new job; each button shows its arrangement and stays down while set.
    OptionButton& optUnitHHL = arrangement("optUnitHHL", {900, 645, 1815, 1140}, "hhl");
    OptionButton& OptUnitHBL = arrangement("OptUnitHBL", {900, 1815, 1815, 1140}, "hbl");
    OptionButton& OptUnitHTL = arrangement("OptUnitHTL", {900, 2985, 1815, 1125}, "htl");
    OptionButton& optUnitVT = arrangement("optUnitVT", {3000, 645, 1230, 1350}, "vt");
    OptionButton& optUnitVTR = arrangement("optUnitVTR", {4245, 645, 1230, 1350}, "vtr");
    OptionButton& optUnitVTL = arrangement("optUnitVTL", {5505, 645, 1230, 1350}, "vtl");
    OptionButton& optUnitVB = arrangement("optUnitVB", {3000, 2025, 1230, 1350}, "vb");
    OptionButton& optUnitVBL = arrangement("optUnitVBL", {4245, 2025, 1230, 1350}, "vbl");
    OptionButton& optUnitVBR = arrangement("optUnitVBR", {5505, 2025, 1230, 1350}, "vbr");

    CheckBox& chkOppHand = checkBox("chkOppHand", {3015, 3585, 2355, 285}).in(fraMainUnit)
                               .caption("Opposite Hand Controls").font("Tahoma", 8.25, true)
                               .back(Palette::PanelGrey);
    Label& lblOppHandNote = label("lblOppHandNote", {3285, 3840, 3420, 900}).in(fraMainUnit)
                                .caption("(As standard, controls on all TMA units are located on the left-hand side "
                                         "of the unit when looking downstream from the inlet end.)")
                                .font("MS Sans Serif", 8.25, true).fore(Palette::DarkGrey).wordWrap().transparent();
    // clang-format on

private:
    ControlDesign<OptionButton> arrangement(std::string name, Rect place, const char* code);
};

} // namespace korvane
