/*
 * Fills the choice page's grid by rows and works out rep prices from the page's boxes.
 * Constructing a writer counts the candidates and blanks the grid, the write calls fill rows while
 * lastRow_ keeps the highest one, and finish() cuts the grid to it. The column count lives in the
 * global ChoiceCount, so the candidate table must be settled before a writer is made.
 */
#include "navigation/choice_grid.h"

#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <algorithm>

namespace korvane {

namespace {

constexpr int FillRows = 200;
constexpr int FlexAlignLeftCenter = 1;
constexpr Twips TitleWidth = 1400;
constexpr Twips ModelWidth = 1200;
constexpr Twips RowHeight = 270;

Grid& choiceGrid() { return form<frmMain>().grdKVSelect; }

} // namespace

ChoiceGridWriter::ChoiceGridWriter() {
    ChoiceCount = 0;
    for (int row = 1; row <= 10; ++row)
        if (ChoiceTable.isGood(row)) ++ChoiceCount;

    auto& main = form<frmMain>();
    Grid& grid = main.grdKVSelect;
    grid.setCols(ChoiceCount + 1);
    for (int k = 1; k <= ChoiceCount; ++k) {
        main.optSelect(k).setCaption(CellText(k, ChoiceField::Model));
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
}

void ChoiceGridWriter::write(int row, const std::string& title, const Cell& cell) {
    writeTitle(row, title);
    for (int k = 1; k <= ChoiceCount; ++k)
        choiceGrid().setTextMatrix(row, k, cell(k));
}

void ChoiceGridWriter::writeTitle(int row, const std::string& title) {
    choiceGrid().setTextMatrix(row, 0, title);
    // Rows may come out of order: 12 and then 5 leaves 12, so append() goes on at 13.
    lastRow_ = std::max(lastRow_, row);
}

void ChoiceGridWriter::append(const std::string& title, const Cell& cell) {
    write(lastRow_ + 1, title, cell);
}

void ChoiceGridWriter::finish() {
    Grid& grid = choiceGrid();
    // Rows count from 0, so a last row of 41 needs 42.
    grid.setRows(lastRow_ + 1);
    for (int row = 0; row <= lastRow_; ++row)
        grid.setRowHeight(row, RowHeight);
}

double UnitRepPrice(double listPrice) { return Val(form<frmMain>().txtMultiplier.Text()) * listPrice; }

// Freight is added once for the whole order: list price 1000, multiplier 0.5, quantity 3 and
// freight 200 give 1700.
double FinalRepPrice(double listPrice) {
    const auto& main = form<frmMain>();
    const double quantity = Val(RemoveCommas(main.txtQty.Text()));
    const double freight = Val(RemoveCommas(main.txtFreight.Text()));
    return quantity * UnitRepPrice(listPrice) + freight;
}

} // namespace korvane
