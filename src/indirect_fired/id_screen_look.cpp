/*
 * Greys a screen's menu panels and page, then every frame, option button and check box whose chain
 * of containers leads to that page.
 */
#include "indirect_fired/id_screen_look.h"

namespace korvane {

namespace {

bool onPage(const Control& c, const Frame& page) {
    // Starts at the control's container, so the page does not count as lying on itself.
    for (const Control* p = c.container(); p; p = p->container())
        if (p == &page) return true;
    return false;
}

} // namespace

void PaintIDPageGrey(ScreenForm& form, Frame& page) {
    paintPanelGrey({&form.fraMisc, &form.fraMenu, &page});
    for (const auto& c : form.controls()) {
        const ControlKind kind = c->kind();
        const bool painted =
            kind == ControlKind::Frame || kind == ControlKind::OptionButton || kind == ControlKind::CheckBox;
        if (painted && onPage(*c, page)) c->setBackColor(Palette::PanelGrey);
    }
}

} // namespace korvane
