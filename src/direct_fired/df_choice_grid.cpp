// The choice page of a direct-fired job: the job summary, one choice button and one grid column per
// candidate, and the rows from the model through the prices to the details of every option.
#include "direct_fired/df_fields.h"
#include "direct_fired/df_job_summary.h"
#include "direct_fired/df_option_rows.h"
#include "direct_fired/df_pricing.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <functional>
#include <string>

namespace korvane {

namespace {

constexpr int FillRows = 200;
constexpr int FlexAlignLeftCenter = 1;
constexpr Twips TitleWidth = 1400;
constexpr Twips ModelWidth = 1200;
constexpr Twips RowHeight = 270;

// A field as the grid reads it: nothing in it is 0 and the empty text.
double numberIn(int row, int field) {
    const Variant& v = ChoiceTable(row, field);
    return v.isEmpty() || v.isNull() ? 0 : v.toDouble();
}
std::string textIn(int row, int field) {
    const Variant& v = ChoiceTable(row, field);
    return v.isNull() ? std::string() : v.toText();
}

// The grid as the fill writes it: whole rows, each its title in column 0, then the cell of every candidate.
class ChoiceGridWriter {
public:
    explicit ChoiceGridWriter(Grid& grid) : grid_(grid) {}

    void write(int row, const std::string& title, const std::function<std::string(int column)>& cell) {
        grid_.setTextMatrix(row, 0, title);
        for (int k = 1; k <= ChoiceCount; ++k)
            grid_.setTextMatrix(row, k, cell(k));
    }
    // Below the last row written from the "Base Unit" row on.
    void append(const std::string& title, const std::function<std::string(int column)>& cell) {
        ++cursor_;
        write(cursor_, title, cell);
    }
    int cursor() const { return cursor_; }

private:
    Grid& grid_;
    int cursor_ = 8; // the "Base Unit" row
};

double multiplier() { return Val(form<frmMain>().txtMultiplier.Text()); }

} // namespace

void FillDFChoiceGrid() {
    FillDFJobSummary();

    ChoiceCount = 0;
    for (int row = 1; row <= 10; ++row)
        if (ChoiceTable.isGood(row)) ++ChoiceCount;

    auto& main = form<frmMain>();
    Grid& grid = main.grdKVSelect;
    grid.setCols(ChoiceCount + 1);
    // Buttons beyond the candidates stay as the selection left them: hidden.
    for (int k = 1; k <= ChoiceCount; ++k) {
        main.optSelect(k).setCaption(textIn(k, ChoiceField::Model));
        main.optSelect(k).setVisible(true);
    }

    grid.setRows(FillRows);
    grid.setColWidth(0, TitleWidth);
    grid.setColAlignment(0, FlexAlignLeftCenter);
    for (int k = 1; k <= ChoiceCount; ++k)
        grid.setColWidth(k, ModelWidth);
    for (int col = 0; col <= ChoiceCount; ++col)
        for (int row = 0; row < FillRows; ++row)
            grid.setTextMatrix(row, col, "");

    ChoiceGridWriter rows(grid);
    rows.write(0, "Model", [](int k) { return textIn(k, ChoiceField::Model); });
    rows.write(1, "TSP", [](int k) { return FormatNumber(numberIn(k, ChoiceField::TotalSP), "##.##"); });
    rows.write(2, "HP", [](int k) { return textIn(k, ChoiceField::MotorHP); });
    rows.write(3, "List Price(ea)",
               [](int k) { return FormatNumber(numberIn(k, ChoiceField::ListTotal), "$###,###"); });
    rows.write(4, "Rep Price(ea)", [](int k) {
        return FormatNumber(multiplier() * numberIn(k, ChoiceField::ListTotal), "$###,###,###");
    });
    const double quantity = Val(RemoveCommas(main.txtQty.Text()));
    const double freight = Val(RemoveCommas(main.txtFreight.Text()));
    rows.write(5, "Final Rep Price", [&](int k) {
        return FormatNumber(multiplier() * numberIn(k, ChoiceField::ListTotal) * quantity + freight,
                            "$###,###,###");
    });
    grid.setTextMatrix(7, 0, "Details:");
    rows.write(8, "Base Unit",
               [](int k) { return DFOptionCell(ChoiceTable(k, DFField::BaseUnit), DFCellRule::Price); });

    for (const DFOptionRow& option : ShownDFOptionRows())
        rows.append(option.title, [&](int k) {
            return DFOptionCell(
                option.rule == DFCellRule::ByOthers ? Variant() : ChoiceTable(k, option.field), option.rule);
        });

    rows.append(form<frmDFEngineering>().optCanada.Value() ? "Canada Dest" : "US Dest", [](int k) {
        return DFOptionCell(ChoiceTable(k, DFField::CanadianDestination), DFCellRule::NoCharge);
    });

    auto& specials = form<frmSpecials>();
    for (int n = 1; n <= 20; ++n) {
        const frmSpecials::ItemRow item = specials.itemRow(n);
        if (item.description.Text().empty()) continue;
        const std::string price = FormatText(item.listPrice.Text(), "$###,###");
        rows.append(item.description.Text(), [&](int) { return price; });
    }

    grid.setRows(rows.cursor() + 1);
    for (int row = 0; row <= rows.cursor(); ++row)
        grid.setRowHeight(row, RowHeight);
}

} // namespace korvane
