/*
 * Builds the controls of the indirect-fired airflow page from a few shared shapes and keeps the
 * extra filter sets in step with the chosen filter section. Form_Load colours the page and lays it
 * out; after that, a click on a filter section runs ApplyFilterSection through the rules.
 */
#include "indirect_fired/frm_id_airflow.h"

#include "indirect_fired/id_screen_look.h"
#include "platform/runtime.h"

#include <algorithm>
#include <array>

namespace korvane {

frmIDAirflow::frmIDAirflow() : ScreenForm(Name, screenWindow(" Indirect-Fired Airflow"), {}) {}

Twips frmIDAirflow::room(const Frame& group) {
    // The window's client area ends 8175 twips from its left edge, the page's left edge.
    constexpr Twips PageRight = 8175;
    // A group may reach past the page, so the nearer edge counts. With Left 4200 and Width 4500,
    // min(4500, 3975) - 120 = 3855; options start at 60, which leaves 60 free on the right.
    return std::min(group.Width(), PageRight - group.Left()) - 120;
}

ControlDesign<OptionButton> frmIDAirflow::option(std::string name, int group, Twips top,
                                                 const char* caption) {
    Frame& inGroup = fraOptA(group);
    return optionButton(std::move(name), {60, top, room(inGroup), 225})
        .in(inGroup)
        .caption(caption)
        .font("Tahoma", 8.25, true);
}

ControlDesign<Frame> frmIDAirflow::extraSetFrame(std::string name, Twips top) {
    return frame(std::move(name), {360, top, 3720, 210}).in(fraOptA(7)).borderless().back(Palette::PanelGrey);
}

ControlDesign<CheckBox> frmIDAirflow::extraSet(std::string name, Frame& holder, const char* caption) {
    // The box fills its holder, whose size must be set by now. It starts disabled until its filter
    // section is clicked.
    return checkBox(std::move(name), {0, 0, holder.Width(), holder.Height()})
        .in(holder)
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .disabled();
}

ControlDesign<Label> frmIDAirflow::groupNote(std::string name, int group, Rect place, const char* caption) {
    return note(std::move(name), fraOptA(group), place, caption)
        .font("Tahoma", 8.25, true)
        .fore(Palette::DarkGrey);
}

ControlDesign<Label> frmIDAirflow::filterNote(std::string name, Twips top, const char* caption) {
    return groupNote(std::move(name), 7, {360, top, 3720, 210}, caption);
}

Rules frmIDAirflow::rules() {
    Rules rules;
    for (OptionButton* section : {&optFiltPerm, &optFiltPleat, &optFiltPoly, &optFilterBag60, &optFilterBag90,
                                  &optFilterCartridge, &optFiltNo})
        rules.push_back(on(*section).click(&frmIDAirflow::ApplyFilterSection, *section));
    return rules;
}

void frmIDAirflow::Form_Load() {
    SetColorIDAirflow();
    SetFramesIDAirflow();
}

// Clears every extra set, the matching one included, so clicking the same section again also drops
// its tick. The bag, cartridge and no-filter sections match no medium and leave all three
// disabled.
void frmIDAirflow::ApplyFilterSection(OptionButton& section) {
    // Each extra set with the filter medium it belongs to, in the order the rule takes them.
    const std::array<std::pair<CheckBox*, OptionButton*>, 3> extraSets = {{
        {&chkFilterExtraPerm, &optFiltPerm},
        {&chkFilterExtraPoly, &optFiltPoly},
        {&chkFilterExtraPleated, &optFiltPleat},
    }};
    for (const auto& [box, medium] : extraSets) {
        box->setEnabled(medium == &section);
        box->setValue(0);
    }
}

void SetColorIDAirflow() {
    auto& f = form<frmIDAirflow>();
    f.setBackColor(Palette::PanelGrey);
    PaintIDPageGrey(f, f.fraMainAir);
}

void SetFramesIDAirflow() {
    auto& f = form<frmIDAirflow>();
    f.layOut(ScreenForm::otherLinesLayout({{&f.fraMainAir, 6001}}));
}

} // namespace korvane
