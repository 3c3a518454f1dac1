#include "order/frm_specials.h"

#include "platform/runtime.h"
#include "platform/values.h"
#include "state/entry_bounds.h"
#include "state/input_checks.h"

#include <string>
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
        rules.push_back(
            on(row.listPrice).change(&frmSpecials::EmptyOutOfBounds, row.listPrice, MaxListPrice));
        rules.push_back(on(row.weight).change(&frmSpecials::EmptyOutOfBounds, row.weight, MaxWeight));
    }
    return rules;
}

// The number is read as the totals read it, so "1,500,000" is above the price bound. A leading "$", "0",
// "." or "-" alone reads as 0 and empties the box while the rep types. The bound itself stays.
void frmSpecials::EmptyOutOfBounds(TextBox& box, double bound) {
    const double value = EntryValue(box.Text());
    if (value == 0 || value > bound) box.setText("");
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
    // A credit or a weight below the negative of its box's bound is a slip: a pasted "-1e308" would run
    // every total to hundreds of digits.
    constexpr EntryBounds Price{-frmSpecials::MaxListPrice, true, frmSpecials::MaxListPrice, true, false};
    constexpr EntryBounds Weight{-frmSpecials::MaxWeight, true, frmSpecials::MaxWeight, true, false};
    constexpr EntryBounds AddedIsp{0, true, frmSpecials::MaxAddedIsp, true, false};
    std::vector<NumberBox> boxes;
    for (int n = 1; n <= 20; ++n) {
        const frmSpecials::ItemRow item = specials.itemRow(n);
        boxes.push_back({"Add'l ISP", item.addedIsp, AddedIsp, true});
        boxes.push_back({"Supplemental Item List Price", item.listPrice, Price});
        boxes.push_back({"Supplemental Item Weight", item.weight, Weight});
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

// The price as the totals count it, so no grid or document shows an amount they do not add.
std::string SupplementalItemPriceText(const frmSpecials::ItemRow& item, std::string_view pattern) {
    const std::string& text = item.listPrice.Text();
    return text.empty() ? std::string() : FormatNumber(EntryValue(text), pattern);
}

} // namespace korvane
