#include "direct_fired/frm_controls.h"

#include "platform/runtime.h"

namespace korvane {

frmControls::frmControls()
    : ScreenForm(Name, screenWindow(" Direct-Fired Controls", Palette::PanelGrey),
                 {.line = ProductLine::DirectFired}) {}

// A page of the tab strip: a borderless grey frame that the load puts on the strip's client area.
Spec<Frame> frmControls::page(std::string name) {
    return frame(std::move(name), {60, 1260, 7935, 5850}).borderless().back(Palette::PanelGrey);
}

// The frames of the BMS sub-options; nothing in them can be chosen until their package is.
Spec<Frame> frmControls::subFrame(std::string name, Rect place) {
    return frame(std::move(name), place).in(fratb1).back(Palette::PanelGrey).disabled();
}

// The eleven remotes stand on two pages and form one group.
Spec<OptionButton> frmControls::remote(std::string name, Frame& onPage, Twips top, const char* caption) {
    return optionButton(std::move(name), {240, top, 5220, 255})
        .in(onPage)
        .group("remotes")
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .back(Palette::PanelGrey);
}

Spec<OptionButton> frmControls::subOption(std::string name, Frame& inFrame, Rect place, const char* caption) {
    return optionButton(std::move(name), place)
        .in(inFrame)
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .back(Palette::PanelGrey)
        .disabled();
}

Spec<CheckBox> frmControls::checkOption(std::string name, Frame& onPage, Rect place, const char* caption) {
    return checkBox(std::move(name), place)
        .in(onPage)
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .back(Palette::PanelGrey);
}

Spec<Label> frmControls::labelOn(std::string name, Frame& container, Rect place, const char* caption) {
    return label(std::move(name), place)
        .in(container)
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .transparent();
}

// What a remote includes, or a note beside an option, in dark grey.
Spec<Label> frmControls::description(std::string name, Frame& container, Rect place, const char* caption) {
    return labelOn(std::move(name), container, place, caption).fore(Palette::DarkGrey);
}

void frmControls::Form_Load() {
    SetColorControls();
    SetFramesControls();
    // The form lays itself and its bar out once more in panel grey; only the menu keeps the place the
    // layout procedure gave it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
}

void SetColorControls() {
    auto& f = form<frmControls>();
    paintPanelGrey({&f.fraMenu, &f.fraMisc, &f.fratb1});
}

void SetFramesControls() {
    BarLayout layout = ScreenForm::standardLayout();
    layout.colour = Palette::HighlightGrey;
    layout.bottomMarkerTop = -135;
    form<frmControls>().layOut(layout);
}

} // namespace korvane
