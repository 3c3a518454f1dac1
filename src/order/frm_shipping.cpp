#include "order/frm_shipping.h"

#include "order/customer_names.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "shell/set_frames.h"

namespace korvane {

frmShipping::frmShipping()
    : ScreenForm(Name, {.lineSource = BarVariant::LineSource::OwnCaption,
                        .menuPlacement = BarVariant::MenuPlacement::FrameAndHeader,
                        .barMenuPrintQuoteOwnMessages = true}) {}

FormDesign frmShipping::design() {
    constexpr Color DarkGrey = RGB(64, 64, 64);
    constexpr Color LightGrey = RGB(224, 224, 224);
    FormDesign d = screenDesign(" Direct-Fired Complete Order Information");
    d.backColor = RGB(192, 192, 192);
    // Behind the bar and the menu, which open over them.
    d.controls.push_back(
        textBox("txtRepName", {4320, 1320, 3735, 315}).maxLength(40).fore(DarkGrey).back(LightGrey));
    d.controls.push_back(
        comboBox("cboCustName", {240, 1320, 3735, 315}).sorted().fore(DarkGrey).back(LightGrey));
    d.controls.push_back(
        comboBox("cboShipTo", {240, 1800, 3735, 315}).sorted().fore(DarkGrey).back(LightGrey));
    for (auto& spec : navigationDesign())
        d.controls.push_back(spec);
    return d;
}

void frmShipping::Form_Load() {
    LoadCustomerNames();
    // The load lays out the bar itself; the menu keeps its design place until the bar places it.
    BarLayout layout = StandardBarLayout();
    layout.placeMenu = false;
    LayoutScreenForm(*this, layout);
    // Reading the caption loads the supplemental-items form when it is not loaded yet.
    if (form<frmSpecials>().Caption() == " Air-Turnover Supplemental Items") {
        cmdM(3).setEnabled(false);
        cmdM(5).setEnabled(false);
    }
}

} // namespace korvane
