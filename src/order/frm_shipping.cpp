#include "order/frm_shipping.h"

#include "order/customer_names.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"

#include <utility>

namespace korvane {

// Until the dispatcher first shows it, the form is shown for no line, so the bar routes nowhere.
frmShipping::frmShipping()
    : ScreenForm(Name, screenWindow("Complete Order Information", Palette::PanelGrey),
                 {.menuPlacement = BarVariant::MenuPlacement::FrameAndHeader,
                  .barMenuPrintQuoteOwnMessages = true}) {}

void frmShipping::Form_Load() {
    LoadCustomerNames();
    // The load lays out the bar itself; the menu keeps its design place until the bar places it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
    // The pages lie on the tab strip's client area; the first is shown.
    for (Frame* page : pages()) {
        page->Move(tsShipping.ClientLeft(), tsShipping.ClientTop(), tsShipping.ClientWidth(),
                   tsShipping.ClientHeight());
        page->setBorderStyle(0);
        page->setBackColor(Palette::PanelGrey);
    }
    showPage(1);
    tsShipping.setSelectedIndex(1);
    // The buttons of the screens the line lacks (the air-turnover arrangement and airflow). Only the line
    // the supplemental-items form is shown for at this load tells it; asking loads that form when it is not
    // loaded yet.
    disableJumpsMissingFrom(form<frmSpecials>().line());
}

Rules frmShipping::rules() {
    return {
        on(tsShipping).click(&frmShipping::tsShipping_Click),
        on(cboCustName).click(&frmShipping::cboCustName_Click),
        on(cboShipTo).click(&frmShipping::cboShipTo_Click),
        on(chkCurbShipSame).click(&frmShipping::chkCurbShipSame_Click),
    };
}

std::array<Frame*, 4> frmShipping::pages() { return {&fraProject, &FraCustomer, &fraShipping, &fraSpecial}; }

// Page k (1 to 4) is shown and takes the rep's entries; the others are hidden and take none.
void frmShipping::showPage(int k) {
    const auto all = pages();
    for (int i = 1; i <= 4; ++i) {
        all[i - 1]->setVisible(i == k);
        all[i - 1]->setEnabled(i == k);
    }
}

void frmShipping::tsShipping_Click() {
    const int selected = tsShipping.SelectedIndex();
    if (selected >= 1 && selected <= 4) showPage(selected);
}

// Only a name picked from the list looks the customer up; a typed name fills nothing.
void frmShipping::cboCustName_Click() { FillCustomerFields(); }

void frmShipping::cboShipTo_Click() { FillShipToFields(); }

// Checking the box copies the shipping destination as it stands now; unchecking keeps the copy, and later
// changes of the destination are not copied until the box is checked again.
void frmShipping::chkCurbShipSame_Click() {
    if (chkCurbShipSame.Value() != 1) return;
    cboShipAhead.setText(cboShipTo.Text());
    const std::pair<const TextBox*, TextBox*> copies[] = {{&txtShipToAddress1, &txtShipAheadAddress1},
                                                          {&txtShipToAddress2, &txtShipAheadAddress2},
                                                          {&txtShipToCity, &txtShipAheadCity},
                                                          {&txtShipToState, &txtShipAheadState},
                                                          {&txtShipToZipCode, &txtShipAheadZip}};
    for (const auto& [from, to] : copies)
        to->setText(from->Text());
}

ControlDesign<Frame> frmShipping::page(std::string name) {
    return frame(std::move(name), {tsShipping.ClientLeft(), tsShipping.ClientTop(), tsShipping.ClientWidth(),
                                   tsShipping.ClientHeight()})
        .borderless()
        .back(Palette::PanelGrey);
}

ControlDesign<Frame> frmShipping::group(std::string name, Rect place, const char* caption) {
    return frame(std::move(name), place)
        .caption(caption)
        .fore(Palette::DarkRed)
        .back(Palette::PanelGrey)
        .font("MS Sans Serif", 8.25, true);
}

ControlDesign<Label> frmShipping::heading(std::string name, Rect place, const char* caption) {
    return label(std::move(name), place)
        .caption(caption)
        .fore(Palette::DarkRed)
        .transparent()
        .font("Tahoma", 9.75, true);
}

ControlDesign<Label> frmShipping::fieldLabel(std::string name, Rect place, const char* caption) {
    return label(std::move(name), place)
        .caption(caption)
        .fore(Palette::DarkRed)
        .transparent()
        .font("MS Sans Serif", 8.25, true);
}

ControlDesign<Label> frmShipping::note(std::string name, Rect place, const char* caption) {
    return label(std::move(name), place).caption(caption).fore(Palette::DarkGrey).transparent();
}

ControlDesign<TextBox> frmShipping::entry(std::string name, Rect place, int limit) {
    auto box = textBox(std::move(name), place).fore(Palette::DarkGrey).back(Palette::HighlightGrey);
    if (limit > 0) box.maxLength(limit);
    return box;
}

ControlDesign<OptionButton> frmShipping::choice(std::string name, Rect place, const char* caption) {
    return optionButton(std::move(name), place).caption(caption).back(Palette::PanelGrey);
}

// The three name boxes take a typed name or one picked from their list, which keeps itself sorted.
ControlDesign<ComboBox> frmShipping::nameList(std::string name, Rect place) {
    return comboBox(std::move(name), place).sorted().fore(Palette::DarkGrey).back(Palette::HighlightGrey);
}

} // namespace korvane
