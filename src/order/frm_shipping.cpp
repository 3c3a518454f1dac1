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

// The line is the one the dispatcher's caption names; any other caption names none.
ProductLine frmShipping::line() const {
    if (Caption() == " Direct-Fired Complete Order Information") return ProductLine::DirectFired;
    if (Caption() == " Indirect-Fired Complete Order Information") return ProductLine::IndirectFired;
    if (Caption() == " Air-Turnover Complete Order Information") return ProductLine::AirTurnover;
    return ProductLine::None;
}

} // namespace korvane
