#include "order/frm_specials.h"

#include "platform/runtime.h"
#include "platform/values.h"
#include "state/entry_bounds.h"
#include "state/input_checks.h"

#include <string>
#include <utility>
#include <vector>

namespace korvane {

// Until the dispatcher first shows it, the form is shown for no line.
frmSpecials::frmSpecials()
    : ScreenForm(Name, screenWindow(" Supplemental Items", Palette::PanelGrey),
                 {.menuPlacement = BarVariant::MenuPlacement::FrameAndHeader}) {
    // The names carry the row in two digits: txtAdd01 to txtAdd20.
    for (int n = 1; n <= 20; ++n) {
        const auto box = [&](const char* prefix) -> TextBox& {
            std::string name = prefix;
            if (n < 10) name += '0';
            name += std::to_string(n);
            return static_cast<TextBox&>(control(name));
        };
        rows_.push_back({box("txtAdd"), box("txtAddSP"), box("txtAddWt"), box("txtAddPr")});
    }
}

// A page of the tab strip: a borderless grey frame that the load puts on the strip's client area.
ControlDesign<Frame> frmSpecials::itemPage(std::string name) {
    return frame(std::move(name), {60, 1260, 7935, 5850}).borderless().back(Palette::PanelGrey);
}

// One box of an item row: rows 01 to 10 on the first page, 11 to 20 on the second.
ControlDesign<TextBox> frmSpecials::itemBox(std::string name, int row, Column column) {
    auto box =
        textBox(std::move(name), {ColumnLeft[column], RowTop[(row - 1) % 10], ColumnWidth[column], 390})
            .in(row <= 10 ? fraMainSpecials : fraSpecials2)
            .font("Tahoma", 11.25, true)
            .fore(Palette::DarkGrey)
            .back(Palette::White);
    if (column == Description) box.maxLength(35);
    return box;
}

Rules frmSpecials::rules() {
    Rules rules = {on(tsSpecials).click(&frmSpecials::tsSpecials_Click)};
    for (int n = 1; n <= 20; ++n) {
        const ItemRow row = itemRow(n);
        for (const auto& [box, amount] :
             {std::pair{&row.listPrice, Amount::Price}, std::pair{&row.weight, Amount::Weight}}) {
            rules.push_back(on(*box).keyPress(&frmSpecials::RefuseUntakenKey, *box, amount));
            rules.push_back(on(*box).change(&frmSpecials::EmptyOutOfBounds, *box, amount));
            rules.push_back(on(*box).lostFocus(&frmSpecials::EmptyOutOfBoundsOnLeaving, *box, amount));
        }
    }
    return rules;
}

namespace {

// What a price or weight box takes, and the message that tells the rep so.
struct AmountBox {
    EntryBounds bounds;
    const char* rule;
};

const AmountBox& amountBox(frmSpecials::Amount amount) {
    static constexpr AmountBox Price{frmSpecials::PriceBounds,
                                     "Your Supplemental Item List Price must be a number of dollars from "
                                     "-1,000,000 to 1,000,000, with commas only between thousands."};
    static constexpr AmountBox Weight{frmSpecials::WeightBounds,
                                      "Your Supplemental Item Weight must be a number of pounds from -10,000 "
                                      "to 10,000, with commas only between thousands."};
    return amount == frmSpecials::Amount::Price ? Price : Weight;
}

// The number is read as the totals read it, so "1,500,000" is above the price bound. The bound itself stays.
bool outOfBounds(double value, const EntryBounds& bounds) { return value == 0 || value > bounds.highest; }

} // namespace

void frmSpecials::RefuseUntakenKey(TextBox& box, Amount amount, int& keyAscii) {
    const AmountBox& taken = amountBox(amount);
    korvane::RefuseUntakenKey(box, taken.bounds, taken.rule, keyAscii);
}

void frmSpecials::EmptyOutOfBounds(TextBox& box, Amount amount) {
    const EntryBounds& bounds = amountBox(amount).bounds;
    const std::string& text = box.Text();
    const double value = EntryValue(text);
    if (!outOfBounds(value, bounds)) return;
    // Emptied while the rep types, a "-" or "0." would turn the next keys into another number: "-50" into
    // 50, "0.5" into 5. A paste of one lands where the rep is typing and stays the same way, as does what
    // Backspace or Delete leaves of "-5".
    const bool typing = ActiveControl() == &box && ZeroStillBeingTyped(text, bounds);
    if (!typing) box.setText("");
}

void frmSpecials::EmptyOutOfBoundsOnLeaving(TextBox& box, Amount amount) {
    if (outOfBounds(EntryValue(box.Text()), amountBox(amount).bounds)) box.setText("");
}

// Only the page of the selected tab can be seen and used; any other index changes nothing.
void frmSpecials::tsSpecials_Click() {
    const int selected = tsSpecials.SelectedIndex();
    if (selected != 1 && selected != 2) return;
    fraMainSpecials.setVisible(selected == 1);
    fraMainSpecials.setEnabled(selected == 1);
    fraSpecials2.setVisible(selected == 2);
    fraSpecials2.setEnabled(selected == 2);
}

void frmSpecials::Form_Load() {
    // The load lays out the bar itself; the menu keeps its design place until the bar places it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
    // Both pages stand on the tab strip's client area, the first one in front.
    for (Frame* page : {&fraMainSpecials, &fraSpecials2}) {
        page->Move(tsSpecials.ClientLeft(), tsSpecials.ClientTop(), tsSpecials.ClientWidth(),
                   tsSpecials.ClientHeight());
        page->setVisible(page == &fraMainSpecials);
        page->setEnabled(page == &fraMainSpecials);
    }
    tsSpecials.setSelectedIndex(1);
}

void frmSpecials::Form_Activate() {
    // The buttons of the screens the line the form is shown for lacks (the air-turnover arrangement and
    // airflow); once disabled here they stay so until the form is loaded again.
    disableJumpsMissingFrom(line());
}

double SupplementalItemsISP() {
    auto& specials = form<frmSpecials>();
    double sum = 0;
    for (int n = 1; n <= 20; ++n)
        sum += EntryValue(specials.itemRow(n).addedIsp.Text());
    return sum;
}

SupplementalAmounts SupplementalItemAmounts() {
    auto& specials = form<frmSpecials>();
    SupplementalAmounts amounts;
    for (int n = 1; n <= 20; ++n) {
        const frmSpecials::ItemRow item = specials.itemRow(n);
        amounts.prices[n - 1] = EntryValue(item.listPrice.Text());
        amounts.weights[n - 1] = EntryValue(item.weight.Text());
    }
    return amounts;
}

int CheckSupplementalItemEntries() {
    auto& specials = form<frmSpecials>();
    constexpr EntryBounds AddedIsp{0, true, frmSpecials::MaxAddedIsp, true, false};
    std::vector<NumberBox> boxes;
    for (int n = 1; n <= 20; ++n) {
        const frmSpecials::ItemRow item = specials.itemRow(n);
        boxes.push_back({"Add'l ISP", item.addedIsp, AddedIsp, true});
        // A credit or a weight below the negative of its box's bound is a slip: a pasted "-1e308" would run
        // every total to hundreds of digits. A figure still being typed ("-") is no entry yet.
        if (!SupplementalAmountText(item.listPrice).empty())
            boxes.push_back({"Supplemental Item List Price", item.listPrice, frmSpecials::PriceBounds});
        if (!SupplementalAmountText(item.weight).empty())
            boxes.push_back({"Supplemental Item Weight", item.weight, frmSpecials::WeightBounds});
    }
    return CheckNumberBoxes(boxes);
}

void AppendSupplementalItemRows(ChoiceGridWriter& rows) {
    auto& specials = form<frmSpecials>();
    for (int n = 1; n <= 20; ++n) {
        const frmSpecials::ItemRow item = specials.itemRow(n);
        if (item.description.Text().empty()) continue;
        const std::string price = SupplementalItemPriceText(item, "$###,###");
        rows.append(item.description.Text(), [&](int) { return price; });
    }
}

// Set by code or left by the rep, a text that reads 0 is emptied: only one being typed stands in a box.
std::string SupplementalAmountText(const TextBox& box) {
    return EntryValue(box.Text()) == 0 ? std::string() : box.Text();
}

// The price as the totals count it, so no grid or document shows an amount they do not add.
std::string SupplementalItemPriceText(const frmSpecials::ItemRow& item, std::string_view pattern) {
    const std::string text = SupplementalAmountText(item.listPrice);
    return text.empty() ? std::string() : FormatNumber(EntryValue(text), pattern);
}

} // namespace korvane
