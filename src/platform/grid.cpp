/*
 * Keeps the contents and the current position of two controls, a grid of text cells and a strip of
 * tabs, and tells the Control base of changes through update() or touched(). In the grid the row
 * and column counts are the authority: text, sizes and alignments sit in vectors that setRows and
 * setCols keep in step with them, and access by index is checked against the counts first. Both
 * controls store their new state before they raise Click, so a bound rule reads the new position.
 * property() offers the same values by name and leaves names it does not know to Control.
 */
#include "platform/grid.h"

#include "platform/errors.h"

#include <algorithm>
#include <charconv>

namespace korvane {

namespace {
constexpr Twips DefaultColWidth = 960;
constexpr Twips DefaultRowHeight = 240;

// Parses "TextMatrix(2,3)" or "ColWidth(1)" into the name and its arguments.
std::pair<std::string_view, std::vector<int>> splitArgs(std::string_view name) {
    // The order of the two tests matters: back() is undefined on an empty view, and an empty name
    // already stops at the first test. For "TextMatrix(2,3)" the bracket is at position 10 of 15
    // characters, so rest holds the 15 - 10 - 2 = 3 characters "2,3". The name returned is a view
    // into the caller's text and must not outlive it.
    auto open = name.find('(');
    if (open == std::string_view::npos || name.back() != ')') return {name, {}};
    std::vector<int> args;
    auto rest = name.substr(open + 1, name.size() - open - 2);
    while (!rest.empty()) {
        auto comma = rest.find(',');
        auto piece = rest.substr(0, comma);
        int v = 0;
        // from_chars leaves v alone when the piece does not start with a number, so such an
        // argument counts as the 0 set above.
        std::from_chars(piece.data(), piece.data() + piece.size(), v);
        args.push_back(v);
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    return {name.substr(0, open), args};
}
} // namespace

// The vectors are sized from the counts the header sets, so a new grid is 2 by 2 and its current
// cell (1, 1) is the only one outside the fixed row and column.
Grid::Grid(std::string name, int index) : Control(ControlKind::Grid, std::move(name), index) {
    setBackColor(WindowBackground);
    cells_.assign(rows_, std::vector<std::string>(cols_));
    colWidths_.assign(cols_, DefaultColWidth);
    rowHeights_.assign(rows_, DefaultRowHeight);
    colAlignments_.assign(cols_, flexAlignGeneral);
}

void Grid::setRows(int n) {
    if (n < 0) throw RuntimeFailure("Invalid Row value");
    // Rows cut off keep their storage, emptied, for when the grid grows again: a fill that lays out many
    // rows and ends with fewer would otherwise build the same rows afresh at every fill.
    for (int r = n; r < rows_; ++r)
        for (std::string& text : cells_[static_cast<std::size_t>(r)])
            text.clear();
    // The cell storage only grows, while the heights are cut to exactly n. A grid taken from 5
    // rows to 3 and back to 5 therefore gets rows 3 and 4 back empty and at the default height,
    // whatever height they had.
    if (cells_.size() < static_cast<std::size_t>(n)) cells_.resize(n, std::vector<std::string>(cols_));
    rows_ = n;
    rowHeights_.resize(n, DefaultRowHeight);
    fixedRows_ = std::min(fixedRows_, n);
    // The inner max keeps the upper bound of clamp from falling below 0 when n is 0; row_ is then
    // 0 although the grid has no such row. Cutting 10 rows to 4 moves a current row of 7 to 3.
    row_ = std::clamp(row_, 0, std::max(0, n - 1));
    rowSel_ = row_;
    colSel_ = col_;
    touched();
}

void Grid::setCols(int n) {
    if (n < 0) throw RuntimeFailure("Invalid Col value");
    cols_ = n;
    // This loop must also reach the spare rows beyond rows_, because setRows takes them back into
    // the grid without looking at their width.
    for (auto& r : cells_)
        r.resize(n);
    colWidths_.resize(n, DefaultColWidth);
    colAlignments_.resize(n, flexAlignGeneral);
    fixedCols_ = std::min(fixedCols_, n);
    col_ = std::clamp(col_, 0, std::max(0, n - 1));
    rowSel_ = row_;
    colSel_ = col_;
    touched();
}

void Grid::setFixedRows(int n) {
    // n may equal the number of rows; every row is then fixed and userClickCell accepts none.
    if (n < 0 || n > rows_) throw RuntimeFailure("Invalid FixedRows value");
    update(fixedRows_, n);
}

void Grid::setFixedCols(int n) {
    if (n < 0 || n > cols_) throw RuntimeFailure("Invalid FixedCols value");
    update(fixedCols_, n);
}

void Grid::checkCell(int r, int c) const {
    // The test uses rows_ and not the size of cells_, which can be larger while emptied rows are
    // kept.
    if (r < 0 || r >= rows_) throw RuntimeFailure("Subscript out of range: grid row " + std::to_string(r));
    if (c < 0 || c >= cols_) throw RuntimeFailure("Subscript out of range: grid column " + std::to_string(c));
}

const std::string& Grid::cell(int r, int c) const {
    checkCell(r, c);
    return cells_[r][c];
}

void Grid::setRow(int r) {
    checkCell(r, std::max(col_, 0) < cols_ ? col_ : 0);
    setCurrent(r, col_);
}

void Grid::setCol(int c) {
    checkCell(row_ < rows_ ? row_ : 0, c);
    setCurrent(row_, c);
}

void Grid::setCurrent(int r, int c) {
    // The far corner is compared too, so choosing the current cell again while a larger area is
    // selected still collapses the selection.
    if (r == row_ && c == col_ && r == rowSel_ && c == colSel_) return;
    row_ = rowSel_ = r;
    col_ = colSel_ = c;
    touched();
}

void Grid::setRowSel(int r) {
    // Only the far corner moves here; the current cell stays as the other corner, and the next
    // change of current cell or of the grid's shape drops the extent.
    if (r < 0 || r >= rows_) throw RuntimeFailure("Invalid Row value");
    update(rowSel_, r);
}

void Grid::setColSel(int c) {
    if (c < 0 || c >= cols_) throw RuntimeFailure("Invalid Col value");
    update(colSel_, c);
}

bool Grid::isSelected(int r, int c) const {
    // The far corner may lie on either side of the current cell, hence min and max: with row_ 4
    // and rowSel_ 2, rows 2 to 4 are selected.
    return r >= std::min(row_, rowSel_) && r <= std::max(row_, rowSel_) && c >= std::min(col_, colSel_) &&
           c <= std::max(col_, colSel_);
}

void Grid::setTextMatrix(int r, int c, const std::string& t) {
    checkCell(r, c);
    update(cells_[r][c], t);
}

Twips Grid::ColWidth(int c) const {
    checkCell(0 < rows_ ? 0 : 0, c);
    return colWidths_[c];
}

void Grid::setColWidth(int c, Twips w) {
    if (c < 0 || c >= cols_) throw RuntimeFailure("Subscript out of range: grid column " + std::to_string(c));
    update(colWidths_[c], w);
}

Twips Grid::RowHeight(int r) const {
    if (r < 0 || r >= rows_) throw RuntimeFailure("Subscript out of range: grid row " + std::to_string(r));
    return rowHeights_[r];
}

void Grid::setRowHeight(int r, Twips h) {
    if (r < 0 || r >= rows_) throw RuntimeFailure("Subscript out of range: grid row " + std::to_string(r));
    update(rowHeights_[r], h);
}

int Grid::ColAlignment(int c) const {
    if (c < 0 || c >= cols_) throw RuntimeFailure("Subscript out of range: grid column " + std::to_string(c));
    return colAlignments_[c];
}

void Grid::setColAlignment(int c, int a) {
    if (c < 0 || c >= cols_) throw RuntimeFailure("Subscript out of range: grid column " + std::to_string(c));
    update(colAlignments_[c], a);
}

void Grid::setBackColorBkg(Color c) { update(backColorBkg_, c); }
void Grid::setBackColorFixed(Color c) { update(backColorFixed_, c); }
void Grid::setForeColorFixed(Color c) { update(foreColorFixed_, c); }
void Grid::setBackColorSel(Color c) { update(backColorSel_, c); }
void Grid::setForeColorSel(Color c) { update(foreColorSel_, c); }
void Grid::setGridColorFixed(Color c) { update(gridColorFixed_, c); }
void Grid::setGridLinesFixed(int v) { update(gridLinesFixed_, v); }

void Grid::userClickCell(int r, int c) {
    // Clicks on fixed cells or past the last cell are ignored instead of throwing. The fixed
    // counts are never below 0, so the first two tests also turn away negative positions.
    if (r < fixedRows_ || c < fixedCols_ || r >= rows_ || c >= cols_) return;
    setCurrent(r, c);
    raise(onClick);
}

std::optional<PropertyValue> Grid::property(std::string_view name) const {
    auto [base, args] = splitArgs(name);
    // Indexed names are matched by the part before the bracket. A wrong number of arguments falls
    // through to Control, while an index outside the grid throws from the getter.
    if (base == "TextMatrix" && args.size() == 2) return TextMatrix(args[0], args[1]);
    if (base == "ColWidth" && args.size() == 1) return static_cast<double>(ColWidth(args[0]));
    if (base == "RowHeight" && args.size() == 1) return static_cast<double>(RowHeight(args[0]));
    if (base == "ColAlignment" && args.size() == 1) return static_cast<double>(ColAlignment(args[0]));
    if (name == "Rows") return static_cast<double>(rows_);
    if (name == "Cols") return static_cast<double>(cols_);
    if (name == "FixedRows") return static_cast<double>(fixedRows_);
    if (name == "FixedCols") return static_cast<double>(fixedCols_);
    if (name == "Row") return static_cast<double>(row_);
    if (name == "Col") return static_cast<double>(col_);
    if (name == "RowSel") return static_cast<double>(rowSel_);
    if (name == "ColSel") return static_cast<double>(colSel_);
    // Text() throws when there is no current cell to read, so a grid without rows or columns
    // answers with an empty string here.
    if (name == "Text") return rows_ > 0 && cols_ > 0 ? Text() : std::string();
    if (name == "BackColorBkg") return static_cast<double>(backColorBkg_);
    if (name == "BackColorFixed") return static_cast<double>(backColorFixed_);
    if (name == "ForeColorFixed") return static_cast<double>(foreColorFixed_);
    if (name == "BackColorSel") return static_cast<double>(backColorSel_);
    if (name == "ForeColorSel") return static_cast<double>(foreColorSel_);
    if (name == "GridColorFixed") return static_cast<double>(gridColorFixed_);
    if (name == "GridLinesFixed") return static_cast<double>(gridLinesFixed_);
    return Control::property(name);
}

// --- TabStrip ---------------------------------------------------------------------------------

TabStrip::TabStrip(std::string name, int index) : Control(ControlKind::TabStrip, std::move(name), index) {}

const std::string& TabStrip::tabCaption(int i) const {
    if (i < 1 || i > tabCount()) throw RuntimeFailure("Index out of bounds: tab " + std::to_string(i));
    return tabs_[i - 1];
}

void TabStrip::addTab(const std::string& caption) {
    tabs_.push_back(caption);
    // The first tab becomes the selected one without a Click, since no one chose it.
    if (selected_ == 0) selected_ = 1;
    touched();
}

void TabStrip::clearTabs() {
    if (tabs_.empty()) return;
    tabs_.clear();
    selected_ = 0;
    touched();
}

void TabStrip::setSelectedIndex(int i) {
    if (i < 1 || i > tabCount()) throw RuntimeFailure("Index out of bounds: tab " + std::to_string(i));
    // Selecting the tab that is already selected raises no Click, so a rule that sets the index it
    // was called for does not run again.
    if (i == selected_) return;
    update(selected_, i);
    raise(onClick);
}

void TabStrip::userSelectTab(int i) {
    // A choice outside the strip is dropped here, where setSelectedIndex would throw.
    if (i < 1 || i > tabCount()) return;
    setSelectedIndex(i);
}

Twips TabStrip::ClientLeft() const { return Left() + 30; }
Twips TabStrip::ClientTop() const { return Top() + TabHeight + 30; }
Twips TabStrip::ClientWidth() const { return std::max(0, Width() - 60); }
// The page area starts 30 twips below the tabs and ends 30 above the lower edge: a strip 2400 high
// leaves 2400 - 360 - 60 = 1980. A strip too small for that gives 0 and not a negative size.
Twips TabStrip::ClientHeight() const { return std::max(0, Height() - TabHeight - 60); }

std::optional<PropertyValue> TabStrip::property(std::string_view name) const {
    if (name == "SelectedIndex" || name == "SelectedItem.Index") return static_cast<double>(selected_);
    if (name == "TabCount" || name == "Tabs.Count") return static_cast<double>(tabCount());
    if (name == "ClientLeft") return static_cast<double>(ClientLeft());
    if (name == "ClientTop") return static_cast<double>(ClientTop());
    if (name == "ClientWidth") return static_cast<double>(ClientWidth());
    if (name == "ClientHeight") return static_cast<double>(ClientHeight());
    return Control::property(name);
}

} // namespace korvane
