/*
 * Turns entries and clicks on the engineering screen into a computed heating output and into the
 * choices a supply or fuel allows. rules() binds the events, and the reactions hand the form's
 * controls or texts to shared functions that hold the actual heating rules. The small builders
 * give the controls their common look.
 */
#include "indirect_fired/frm_id_engineering.h"

#include "indirect_fired/id_screen_look.h"
#include "platform/runtime.h"
#include "state/heating_figures.h"

namespace korvane {

frmIDEngineering::frmIDEngineering()
    : ScreenForm(Name, screenWindow(" Indirect-Fired Engineering"), {.barHoverResetsMenu = true}) {}

bool frmIDEngineering::countsAsScreenShown() const {
    // The comparison is exact, and the label's design caption is none of the three, so the form
    // doesn't count until one of them is written into it.
    const std::string& page = lblpage.Caption();
    return page == "Menu" || page == "Unit" || page == "Eng";
}

ControlDesign<Label> frmIDEngineering::entryHeading(std::string name, Rect place, const char* caption,
                                                    double points) {
    return label(std::move(name), place)
        .in(fraIFMainMotor)
        .caption(caption)
        .font("Tahoma", points, true)
        .fore(Palette::DarkRed)
        .transparent();
}

ControlDesign<TextBox> frmIDEngineering::entry(std::string name, Rect place) {
    return textBox(std::move(name), place).in(fraIFMainMotor).alignRight().font("Tahoma", 12, true);
}

ControlDesign<Frame> frmIDEngineering::group(std::string name, Rect place) {
    return frame(std::move(name), place).in(fraIFMainMotor).borderless().back(Palette::PanelGrey);
}

ControlDesign<OptionButton> frmIDEngineering::option(std::string name, Frame& inGroup, Rect place,
                                                     const char* caption) {
    return optionButton(std::move(name), place).in(inGroup).caption(caption).font("Tahoma", 8.25, true);
}

ControlDesign<Label> frmIDEngineering::groupNote(std::string name, Frame& inGroup, Rect place,
                                                 const char* caption) {
    return note(std::move(name), inGroup, place, caption).font("Tahoma", 8.25, true).fore(Palette::DarkGrey);
}

Rules frmIDEngineering::rules() {
    // Either factor recomputes the output, as both feed the same product. txtESP only selects its
    // text on entry.
    Rules rules = {
        on(txtCFM).change(&frmIDEngineering::ComputeBtuh),
        on(txtTempRise).change(&frmIDEngineering::ComputeBtuh),
        on(txtCFM).gotFocus(&frmIDEngineering::SelectWholeText, txtCFM),
        on(txtTempRise).gotFocus(&frmIDEngineering::SelectWholeText, txtTempRise),
        on(txtESP).gotFocus(&frmIDEngineering::SelectWholeText, txtESP),
    };
    // Each button's supply is bound into its rule, so one reaction serves the whole group; the
    // fuel loop works the same way.
    for (const auto& [button, supply] : VoltageSuppliesOf(*this))
        rules.push_back(on(*button).click(&frmIDEngineering::ApplyVoltageToMotors, supply));
    for (const auto& [button, fuel] : FuelKindsOf(*this))
        rules.push_back(on(*button).click(&frmIDEngineering::ApplyFuelType, fuel));
    return rules;
}

// Nothing is computed here, so lblBTUH keeps its design caption until a change yields a figure.
void frmIDEngineering::Form_Load() {
    SetColorIDEngineering();
    SetFramesIDEngineering();
}

void frmIDEngineering::ComputeBtuh() {
    // An empty result leaves the previous caption standing.
    if (const auto caption = HeatingOutputCaption(txtCFM.Text(), txtTempRise.Text()))
        lblBTUH.setCaption(*caption);
}

void frmIDEngineering::ApplyVoltageToMotors(Supply supply) {
    // The korvane:: prefix is needed: the member of the same name hides the shared function, and
    // an unqualified call would not compile.
    korvane::ApplyVoltageToMotors(supply, MotorTypesOf(*this));
}

void frmIDEngineering::ApplyFuelType(Fuel fuel) { korvane::ApplyFuelType(fuel, FuelButtonsOf(*this)); }

void frmIDEngineering::SelectWholeText(TextBox& box) {
    box.setSelStart(0);
    // Empty text gives a length of 0, so nothing is selected.
    box.setSelLength(static_cast<int>(box.Text().size()));
}

void SetColorIDEngineering() {
    auto& f = form<frmIDEngineering>();
    PaintIDPageGrey(f, f.fraIFMainMotor);
}

void SetFramesIDEngineering() {
    auto& f = form<frmIDEngineering>();
    // 6001 repeats the height in fraIFMainMotor's design rectangle.
    f.layOut(ScreenForm::otherLinesLayout({{&f.fraIFMainMotor, 6001}}));
}

} // namespace korvane
