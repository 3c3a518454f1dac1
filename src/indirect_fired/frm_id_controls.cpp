#include "indirect_fired/frm_id_controls.h"

#include "indirect_fired/id_screen_look.h"
#include "platform/runtime.h"

#include <array>

namespace korvane {

frmIDControls::frmIDControls() : ScreenForm(Name, screenWindow(" Indirect-Fired Controls"), {}) {}

// A page of the tab strip: a borderless frame on the strip's client area.
ControlDesign<Frame> frmIDControls::page(std::string name) {
    return frame(std::move(name), {45, 1245, 7935, 5850}).borderless().back(Palette::PanelGrey);
}

ControlDesign<OptionButton> frmIDControls::remotePanel(std::string name, Twips top, Twips height,
                                                       const char* caption) {
    return optionButton(std::move(name), {240, top, 7440, height})
        .in(fraRemotePanels)
        .caption(caption)
        .font("Tahoma", 8.25, true);
}

ControlDesign<OptionButton> frmIDControls::setback(std::string name, Twips top, const char* caption) {
    return optionButton(std::move(name), {180, top, 3180, 390})
        .in(fraOptYesNoList)
        .caption(caption)
        .font("Tahoma", 8.25, true);
}

// The "No" of a pair has no caption and is set in a new job; the "Yes" beside it carries the caption.
ControlDesign<OptionButton> frmIDControls::noButton(std::string name, int pair) {
    Frame& holder = fraYesNo(pair);
    return optionButton(std::move(name), {0, 0, 300, holder.Height()}).in(holder).set();
}

ControlDesign<OptionButton> frmIDControls::yesButton(std::string name, int pair, const char* caption) {
    Frame& holder = fraYesNo(pair);
    return optionButton(std::move(name), {360, 0, holder.Width() - 360, holder.Height()})
        .in(holder)
        .caption(caption)
        .font("Tahoma", 8.25, true);
}

Rules frmIDControls::rules() {
    return {
        on(tsControls).click(&frmIDControls::tsControls_Click),
        on(optYesExhaustFan1A).click(&frmIDControls::optYesExhaustFan1A_Click),
        on(optYesExhaustFan1B).click(&frmIDControls::optYesExhaustFan1B_Click),
        on(optSOOStandard).click(&frmIDControls::optSOOStandard_Click),
        on(optSOOOther).click(&frmIDControls::optSOOOther_Click),
    };
}

void frmIDControls::Form_Load() {
    SetColorIDControls();
    SetFramesIDControls();
    // The pages stand on the tab strip's client area; the screen opens on the remote panels.
    for (Frame* page : {&fraMainControl, &fraSOO, &fraRemotePanels}) {
        page->Move(tsControls.ClientLeft(), tsControls.ClientTop(), tsControls.ClientWidth(),
                   tsControls.ClientHeight());
        page->setVisible(page == &fraRemotePanels);
        page->setEnabled(page == &fraRemotePanels);
    }
    tsControls.setSelectedIndex(1);
}

// Only the page of the selected tab can be seen; the two hidden ones take no clicks either. The remote
// panels only hide, as they stay enabled from the load on. Any other index changes nothing.
void frmIDControls::tsControls_Click() {
    const int selected = tsControls.SelectedIndex();
    if (selected < 1 || selected > 3) return;
    fraRemotePanels.setVisible(selected == 1);
    const std::array<std::pair<Frame*, int>, 2> others = {{{&fraMainControl, 2}, {&fraSOO, 3}}};
    for (const auto& [page, tab] : others) {
        page->setVisible(selected == tab);
        page->setEnabled(selected == tab);
    }
}

void frmIDControls::optYesExhaustFan1A_Click() {
    if (optYesExhaustFan1A.Value()) optNoExhaustFan1B.setValue(true);
}

void frmIDControls::optYesExhaustFan1B_Click() {
    if (optYesExhaustFan1B.Value()) optNoExhaustFan1A.setValue(true);
}

void frmIDControls::optSOOStandard_Click() {
    txtSOOText.setText("");
    txtSOOText.setEnabled(false);
}

void frmIDControls::optSOOOther_Click() { txtSOOText.setEnabled(true); }

void SetColorIDControls() {
    auto& f = form<frmIDControls>();
    for (Frame* page : {&f.fraRemotePanels, &f.fraMainControl, &f.fraSOO})
        PaintIDPageGrey(f, *page);
}

void SetFramesIDControls() {
    auto& f = form<frmIDControls>();
    f.layOut(ScreenForm::otherLinesLayout({{&f.fraMainControl, 6001}}));
}

} // namespace korvane
