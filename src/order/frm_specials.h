#pragma once
#include "navigation/choice_grid.h"
#include "navigation/screen_form.h"
#include "state/candidate_totals.h"
#include "state/entry_bounds.h"

#include <vector>

namespace korvane {

// The supplemental-items screen, shared by the product lines: up to twenty items the option screens do not
// offer, each a description, the internal static pressure it adds, its weight and its list price, on the two
// pages of a tab strip. Its bar jumps into the line the dispatcher last showed it for.
class frmSpecials : public ScreenForm {
public:
    static constexpr const char* Name = "frmSpecials";
    frmSpecials();
    void Form_Load() override;
    void Form_Activate() override;

    // The four boxes of item row n (1 to 20), for the readers that go through the rows in order.
    struct ItemRow {
        TextBox& description;
        TextBox& addedIsp;
        TextBox& weight;
        TextBox& listPrice;
    };
    ItemRow itemRow(int n) const { return rows_.at(n - 1); }

    // clang-format off
    // The tab strip and its two pages of ten rows each; the load puts the pages on the strip's client area.
    TabStrip& tsSpecials = tabStrip("tsSpecials", {30, 870, 7995, 6270})
                               .tabs({"Supplemental Items #1", "Supplemental Items #2"}).font("Tahoma", 8.25, true);
    Frame& fraMainSpecials = itemPage("fraMainSpecials");
    Frame& fraSpecials2 = itemPage("fraSpecials2");

    // The column headings of each page: 0 to 3 on the first, 4 to 7 on the second.
    ControlArray<Label> lblHeading = controlArray<Label>("lblHeading", [&](auto& add) {
        constexpr const char* captions[] = {"Additional Items:", "Add'l ISP:", "Weight:", "List Price:"};
        for (int i = 0; i < 8; ++i) {
            const Column column = static_cast<Column>(i % 4);
            add(i, {ColumnLeft[column], 150, ColumnWidth[column], 285}).in(i < 4 ? fraMainSpecials : fraSpecials2)
                .caption(captions[column]).font("Tahoma", 9.75, true).fore(Palette::DarkRed).transparent();
        }
    });

    // Row by row, each row's boxes from left to right, which is also the order the Tab key takes.
    TextBox& txtAdd01 = itemBox("txtAdd01", 1, Description);
    TextBox& txtAddSP01 = itemBox("txtAddSP01", 1, AddedIsp);
    TextBox& txtAddWt01 = itemBox("txtAddWt01", 1, Weight);
    TextBox& txtAddPr01 = itemBox("txtAddPr01", 1, ListPrice);
    TextBox& txtAdd02 = itemBox("txtAdd02", 2, Description);
    TextBox& txtAddSP02 = itemBox("txtAddSP02", 2, AddedIsp);
    TextBox& txtAddWt02 = itemBox("txtAddWt02", 2, Weight);
    TextBox& txtAddPr02 = itemBox("txtAddPr02", 2, ListPrice);
    TextBox& txtAdd03 = itemBox("txtAdd03", 3, Description);
    TextBox& txtAddSP03 = itemBox("txtAddSP03", 3, AddedIsp);
    TextBox& txtAddWt03 = itemBox("txtAddWt03", 3, Weight);
    TextBox& txtAddPr03 = itemBox("txtAddPr03", 3, ListPrice);
    TextBox& txtAdd04 = itemBox("txtAdd04", 4, Description);
    TextBox& txtAddSP04 = itemBox("txtAddSP04", 4, AddedIsp);
    TextBox& txtAddWt04 = itemBox("txtAddWt04", 4, Weight);
    TextBox& txtAddPr04 = itemBox("txtAddPr04", 4, ListPrice);
    TextBox& txtAdd05 = itemBox("txtAdd05", 5, Description);
    TextBox& txtAddSP05 = itemBox("txtAddSP05", 5, AddedIsp);
    TextBox& txtAddWt05 = itemBox("txtAddWt05", 5, Weight);
    TextBox& txtAddPr05 = itemBox("txtAddPr05", 5, ListPrice);
    TextBox& txtAdd06 = itemBox("txtAdd06", 6, Description);
    TextBox& txtAddSP06 = itemBox("txtAddSP06", 6, AddedIsp);
    TextBox& txtAddWt06 = itemBox("txtAddWt06", 6, Weight);
    TextBox& txtAddPr06 = itemBox("txtAddPr06", 6, ListPrice);
    TextBox& txtAdd07 = itemBox("txtAdd07", 7, Description);
    TextBox& txtAddSP07 = itemBox("txtAddSP07", 7, AddedIsp);
    TextBox& txtAddWt07 = itemBox("txtAddWt07", 7, Weight);
    TextBox& txtAddPr07 = itemBox("txtAddPr07", 7, ListPrice);
    TextBox& txtAdd08 = itemBox("txtAdd08", 8, Description);
    TextBox& txtAddSP08 = itemBox("txtAddSP08", 8, AddedIsp);
    TextBox& txtAddWt08 = itemBox("txtAddWt08", 8, Weight);
    TextBox& txtAddPr08 = itemBox("txtAddPr08", 8, ListPrice);
    TextBox& txtAdd09 = itemBox("txtAdd09", 9, Description);
    TextBox& txtAddSP09 = itemBox("txtAddSP09", 9, AddedIsp);
    TextBox& txtAddWt09 = itemBox("txtAddWt09", 9, Weight);
    TextBox& txtAddPr09 = itemBox("txtAddPr09", 9, ListPrice);
    TextBox& txtAdd10 = itemBox("txtAdd10", 10, Description);
    TextBox& txtAddSP10 = itemBox("txtAddSP10", 10, AddedIsp);
    TextBox& txtAddWt10 = itemBox("txtAddWt10", 10, Weight);
    TextBox& txtAddPr10 = itemBox("txtAddPr10", 10, ListPrice);
    TextBox& txtAdd11 = itemBox("txtAdd11", 11, Description);
    TextBox& txtAddSP11 = itemBox("txtAddSP11", 11, AddedIsp);
    TextBox& txtAddWt11 = itemBox("txtAddWt11", 11, Weight);
    TextBox& txtAddPr11 = itemBox("txtAddPr11", 11, ListPrice);
    TextBox& txtAdd12 = itemBox("txtAdd12", 12, Description);
    TextBox& txtAddSP12 = itemBox("txtAddSP12", 12, AddedIsp);
    TextBox& txtAddWt12 = itemBox("txtAddWt12", 12, Weight);
    TextBox& txtAddPr12 = itemBox("txtAddPr12", 12, ListPrice);
    TextBox& txtAdd13 = itemBox("txtAdd13", 13, Description);
    TextBox& txtAddSP13 = itemBox("txtAddSP13", 13, AddedIsp);
    TextBox& txtAddWt13 = itemBox("txtAddWt13", 13, Weight);
    TextBox& txtAddPr13 = itemBox("txtAddPr13", 13, ListPrice);
    TextBox& txtAdd14 = itemBox("txtAdd14", 14, Description);
    TextBox& txtAddSP14 = itemBox("txtAddSP14", 14, AddedIsp);
    TextBox& txtAddWt14 = itemBox("txtAddWt14", 14, Weight);
    TextBox& txtAddPr14 = itemBox("txtAddPr14", 14, ListPrice);
    TextBox& txtAdd15 = itemBox("txtAdd15", 15, Description);
    TextBox& txtAddSP15 = itemBox("txtAddSP15", 15, AddedIsp);
    TextBox& txtAddWt15 = itemBox("txtAddWt15", 15, Weight);
    TextBox& txtAddPr15 = itemBox("txtAddPr15", 15, ListPrice);
    TextBox& txtAdd16 = itemBox("txtAdd16", 16, Description);
    TextBox& txtAddSP16 = itemBox("txtAddSP16", 16, AddedIsp);
    TextBox& txtAddWt16 = itemBox("txtAddWt16", 16, Weight);
    TextBox& txtAddPr16 = itemBox("txtAddPr16", 16, ListPrice);
    TextBox& txtAdd17 = itemBox("txtAdd17", 17, Description);
    TextBox& txtAddSP17 = itemBox("txtAddSP17", 17, AddedIsp);
    TextBox& txtAddWt17 = itemBox("txtAddWt17", 17, Weight);
    TextBox& txtAddPr17 = itemBox("txtAddPr17", 17, ListPrice);
    TextBox& txtAdd18 = itemBox("txtAdd18", 18, Description);
    TextBox& txtAddSP18 = itemBox("txtAddSP18", 18, AddedIsp);
    TextBox& txtAddWt18 = itemBox("txtAddWt18", 18, Weight);
    TextBox& txtAddPr18 = itemBox("txtAddPr18", 18, ListPrice);
    TextBox& txtAdd19 = itemBox("txtAdd19", 19, Description);
    TextBox& txtAddSP19 = itemBox("txtAddSP19", 19, AddedIsp);
    TextBox& txtAddWt19 = itemBox("txtAddWt19", 19, Weight);
    TextBox& txtAddPr19 = itemBox("txtAddPr19", 19, ListPrice);
    TextBox& txtAdd20 = itemBox("txtAdd20", 20, Description);
    TextBox& txtAddSP20 = itemBox("txtAddSP20", 20, AddedIsp);
    TextBox& txtAddWt20 = itemBox("txtAddWt20", 20, Weight);
    TextBox& txtAddPr20 = itemBox("txtAddPr20", 20, ListPrice);
    // clang-format on

    // The bounds of the entry rules: a price or weight whose number (EntryValue) is 0 or above its bound is
    // emptied.
    static constexpr double MaxListPrice = 1'000'000;
    static constexpr double MaxWeight = 10'000;
    // The static pressure one item adds, in inches W.C.: ten inches is beyond any fan of the three lines,
    // so a larger figure is a slip that would otherwise print as the unit's total static pressure.
    static constexpr double MaxAddedIsp = 10;
    // The two boxes of a row with rules: each holds a number, a credit or a negative weight included, no
    // further from 0 than its bound either way, with commas only between thousands.
    enum class Amount { Price, Weight };
    static constexpr EntryBounds PriceBounds{-MaxListPrice, true, MaxListPrice, true, false, true};
    static constexpr EntryBounds WeightBounds{-MaxWeight, true, MaxWeight, true, false, true};
    // A typed key the box cannot take is refused with the box's message, the text standing as it was.
    Reaction RefuseUntakenKey(TextBox& box, Amount amount, int& keyAscii);
    // After every change of the text, typed, pasted or set by code (a job file read back): a number above
    // the bound empties the box. So does a text that reads 0 ("$500", "-", "0."), except a number the rep
    // is still typing in the box ("-" on its way to "-50", "0." to "0.5"): it stays until the focus leaves.
    Reaction EmptyOutOfBounds(TextBox& box, Amount amount);
    // The focus leaves the box: a number left reading 0 is emptied, as the rule empties it at once when the
    // rep is not typing.
    Reaction EmptyOutOfBoundsOnLeaving(TextBox& box, Amount amount);
    // The rep picked a tab: its page is shown, the other hidden.
    Reaction tsSpecials_Click();

protected:
    Rules rules() override;

private:
    enum Column { Description, AddedIsp, Weight, ListPrice };
    static constexpr Twips ColumnLeft[] = {285, 4665, 5715, 6765};
    static constexpr Twips ColumnWidth[] = {4350, 1005, 1005, 1065};
    // The tops of the ten rows within their page.
    static constexpr Twips RowTop[] = {510, 915, 1335, 1740, 2145, 2565, 2970, 3375, 3795, 4200};

    // The boxes of rows 1 to 20, found by their names once, when the form is made.
    std::vector<ItemRow> rows_;

    ControlDesign<Frame> itemPage(std::string name);
    ControlDesign<TextBox> itemBox(std::string name, int row, Column column);
};

// The internal static pressure the twenty items add, in inches W.C.: the numbers of their "Add'l ISP:"
// boxes (EntryValue) added in row order (a box without a leading number adds 0).
double SupplementalItemsISP();

// The list prices and the weights of the twenty items as the totals count them, read once for a run of the
// totals: each the number of its box read by the one rule of the number boxes (EntryValue: "1,250.50" is
// 1250.5; "$200" and an empty box are 0), whatever its sign.
SupplementalAmounts SupplementalItemAmounts();

// The input checks of the items' number boxes, run by every line that counts the items before its other
// checks, one row per box of the shared number-box checks: each box's text must be wholly a number, an
// "Add'l ISP:" with no comma (a decimal comma would end its number), from 0 (below it would lower the total
// static pressure and undersize the motor) to MaxAddedIsp, and a price or weight no lower than the negative
// of its box's bound (the box keeps a negative number as a credit); a figure still being typed is the empty
// box it becomes (SupplementalAmountText). 1 when one was refused, else 0.
int CheckSupplementalItemEntries();

// The text of an item's price or weight box as the checks, the grid, the documents and the job file take it:
// the empty text while the rep is still typing a number that so far reads 0 ("-", "0."), which the box
// empties if the focus leaves it so; else the text as the rule left it.
std::string SupplementalAmountText(const TextBox& box);

// One row of a choice grid for each item with a description, first to last, below the last row written: the
// description as its title and, in every candidate column, the item's list price as a price ("2,500" shows
// "$2,500": the amount the totals count; an empty price leaves the cells empty).
// An item without a description has no row, whatever its price.
void AppendSupplementalItemRows(ChoiceGridWriter& rows);

// The item's list price as the grid and the worksheet show it: the amount the totals count, written with
// the pattern ("1 250" gives "$1,250"); the empty text for an empty box, or one whose number is still being
// typed (SupplementalAmountText).
std::string SupplementalItemPriceText(const frmSpecials::ItemRow& item, std::string_view pattern);

} // namespace korvane
