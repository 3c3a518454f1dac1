#include "indirect_fired/frm_id_housing.h"

#include "indirect_fired/id_screen_look.h"
#include "platform/runtime.h"

#include <algorithm>
#include <array>
#include <vector>

namespace korvane {

frmIDHousing::frmIDHousing() : ScreenForm(Name, screenWindow(" Indirect-Fired Housing"), {}) {}

void frmIDHousing::styleHeading(ControlDesign<Label> spec, const char* caption) {
    spec.caption(caption).font("Tahoma", 9.75, true).fore(Palette::DarkRed).transparent();
}

// A row of curb sub-options: a borderless frame of its own, so the row is a group of its own.
ControlDesign<Frame> frmIDHousing::subRow(std::string name, Rect place) {
    return frame(std::move(name), place).in(fraOptH(0)).borderless().back(Palette::PanelGrey);
}

ControlDesign<OptionButton> frmIDHousing::option(std::string name, Frame& group, Rect place,
                                                 const char* caption) {
    return optionButton(std::move(name), place)
        .in(group)
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .tabIndex(nextTabIndex_++);
}

ControlDesign<Label> frmIDHousing::groupNote(std::string name, Frame& group, Rect place,
                                             const char* caption) {
    return note(std::move(name), group, place, caption).font("Tahoma", 8.25, true).fore(Palette::DarkGrey);
}

Rules frmIDHousing::rules() {
    return {
        on(optCurbByOthers).click(&frmIDHousing::ApplyCurb, optCurbByOthers),
        on(optUnitCurb).click(&frmIDHousing::ApplyCurb, optUnitCurb),
        on(optCurbNo).click(&frmIDHousing::ApplyCurb, optCurbNo),
        on(optCoilHousing).click(&frmIDHousing::optCoilHousing_Click),
        on(optCoilHousingNo).click(&frmIDHousing::optCoilHousingNo_Click),
    };
}

void frmIDHousing::Form_Load() {
    SetColorIDHousing();
    SetFramesIDHousing();
    // The page reaches below the layout's height, over the whole window as the dispatcher sizes it.
    fraMainHousing.setHeight(7700);
    for (OptionButton* sub : {&optCurbBOBB, &optCurbBOFull, &optUnitCurbBB, &optUnitCurbFull, &optUnitCurb16,
                              &optUnitCurb24, &optUnitCurbShpHed, &optUnitCurbShpUnt})
        sub->setEnabled(false);
}

// A sub-option is offered, and can be set, only while its main option is chosen; every change of the main
// option starts its sub-options again from their presets.
void frmIDHousing::ApplyCurb(OptionButton& curb) {
    struct CurbRow {
        OptionButton* curb;
        std::vector<OptionButton*> offered;
        std::vector<OptionButton*> presets;
    };
    const std::array<CurbRow, 3> rows = {{
        {&optCurbByOthers, {&optCurbBOBB, &optCurbBOFull}, {&optCurbBOBB}},
        {&optUnitCurb,
         {&optUnitCurbBB, &optUnitCurbFull, &optUnitCurb16, &optUnitCurb24, &optUnitCurbShpHed,
          &optUnitCurbShpUnt},
         {&optUnitCurbBB, &optUnitCurb16, &optUnitCurbShpUnt}},
        {&optCurbNo, {}, {}},
    }};
    const std::array<OptionButton*, 8> subOptions = {&optCurbBOBB,       &optCurbBOFull,    &optUnitCurbBB,
                                                     &optUnitCurbFull,   &optUnitCurb16,    &optUnitCurb24,
                                                     &optUnitCurbShpHed, &optUnitCurbShpUnt};
    for (const CurbRow& row : rows) {
        if (row.curb != &curb) continue;
        for (OptionButton* sub : subOptions) {
            const bool offered = std::find(row.offered.begin(), row.offered.end(), sub) != row.offered.end();
            sub->setEnabled(offered);
            if (!offered) sub->setValue(false);
        }
        for (OptionButton* preset : row.presets)
            preset->setValue(true);
    }
}

void frmIDHousing::optCoilHousing_Click() {
    lblESP.setEnabled(true);
    txtCoilESP.setEnabled(true);
    if (Visible()) txtCoilESP.SetFocus();
}

// The box keeps one blank, which its readers take as 0.
void frmIDHousing::optCoilHousingNo_Click() {
    txtCoilESP.setEnabled(false);
    txtCoilESP.setText(" ");
    lblESP.setEnabled(false);
}

void SetColorIDHousing() {
    auto& f = form<frmIDHousing>();
    PaintIDPageGrey(f, f.fraMainHousing);
}

void SetFramesIDHousing() {
    auto& f = form<frmIDHousing>();
    f.layOut(ScreenForm::otherLinesLayout({{&f.fraMainHousing, 6001}}));
}

} // namespace korvane
