#include "order/frm_shipping.h"

#include "order/customer_names.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"

namespace korvane {

frmShipping::frmShipping()
    : ScreenForm(Name, screenWindow(" Direct-Fired Complete Order Information", Palette::PanelGrey),
                 {.menuPlacement = BarVariant::MenuPlacement::FrameAndHeader,
                  .barMenuPrintQuoteOwnMessages = true}) {}

void frmShipping::Form_Load() {
    LoadCustomerNames();
    // The load lays out the bar itself; the menu keeps its design place until the bar places it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
    // Reading the caption loads the supplemental-items form when it is not loaded yet.
    if (form<frmSpecials>().Caption() == " Air-Turnover Supplemental Items") {
        cmdM(3).setEnabled(false);
        cmdM(5).setEnabled(false);
    }
}

Spec<Frame> frmShipping::page(std::string name) {
    return frame(std::move(name), {tsShipping.ClientLeft(), tsShipping.ClientTop(), tsShipping.ClientWidth(),
                                   tsShipping.ClientHeight()})
        .borderless()
        .back(Palette::PanelGrey);
}

Spec<Frame> frmShipping::group(std::string name, Rect place, const char* caption) {
    return frame(std::move(name), place)
        .caption(caption)
        .fore(Palette::DarkRed)
        .back(Palette::PanelGrey)
        .font("MS Sans Serif", 8.25, true);
}

Spec<Label> frmShipping::heading(std::string name, Rect place, const char* caption) {
    return label(std::move(name), place)
        .caption(caption)
        .fore(Palette::DarkRed)
        .transparent()
        .font("Tahoma", 9.75, true);
}

Spec<Label> frmShipping::fieldLabel(std::string name, Rect place, const char* caption) {
    return label(std::move(name), place)
        .caption(caption)
        .fore(Palette::DarkRed)
        .transparent()
        .font("MS Sans Serif", 8.25, true);
}

Spec<Label> frmShipping::note(std::string name, Rect place, const char* caption) {
    return label(std::move(name), place).caption(caption).fore(Palette::DarkGrey).transparent();
}

Spec<TextBox> frmShipping::entry(std::string name, Rect place, int limit) {
    auto box = textBox(std::move(name), place).fore(Palette::DarkGrey).back(Palette::HighlightGrey);
    if (limit > 0) box.maxLength(limit);
    return box;
}

Spec<OptionButton> frmShipping::choice(std::string name, Rect place, const char* caption) {
    return optionButton(std::move(name), place).caption(caption).back(Palette::PanelGrey);
}

// The three name boxes take a typed name or one picked from their list, which keeps itself sorted.
Spec<ComboBox> frmShipping::nameList(std::string name, Rect place) {
    return comboBox(std::move(name), place).sorted().fore(Palette::DarkGrey).back(Palette::HighlightGrey);
}

// The line is the one the dispatcher's caption names; any other caption names none.
ProductLine frmShipping::line() const {
    if (Caption() == " Direct-Fired Complete Order Information") return ProductLine::DirectFired;
    if (Caption() == " Indirect-Fired Complete Order Information") return ProductLine::IndirectFired;
    if (Caption() == " Air-Turnover Complete Order Information") return ProductLine::AirTurnover;
    return ProductLine::None;
}

} // namespace korvane
