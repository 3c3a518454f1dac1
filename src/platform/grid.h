#pragma once
#include "platform/control.h"

namespace korvane {

// Column alignments of the flex grid: 0 to 8 are left, centre and right, each top, centre and bottom
// (flexAlignLeftTop 0, flexAlignLeftCenter 1 ... flexAlignRightBottom 8); a column whose alignment was
// never set has the general alignment, its text at the left and centred up and down.
inline constexpr int flexAlignGeneral = 9;

// The flex grid the choice page uses: a matrix of text cells with fixed rows and columns,
// a current cell, a selection, widths, heights, alignments and colours.
//
// Setting the number of rows or columns rebuilds the grid's shape: the selection collapses onto the
// current cell, so nothing a rule selected before (a chosen model's column) stays highlighted in the
// grid that a fill writes afresh.
class Grid : public Control {
public:
    explicit Grid(std::string name, int index = -1);

    int Rows() const { return rows_; }
    void setRows(int n); // keeps the text of the cells that remain; drops the selection
    int Cols() const { return cols_; }
    void setCols(int n); // the same
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);

    // The current cell. Setting either also collapses the selection onto the current cell.
    int Row() const { return row_; }
    void setRow(int r);
    int Col() const { return col_; }
    void setCol(int c);
    // The far corner of the selection.
    int RowSel() const { return rowSel_; }
    void setRowSel(int r);
    int ColSel() const { return colSel_; }
    void setColSel(int c);
    bool isSelected(int r, int c) const;

    // Text of the current cell.
    const std::string& Text() const { return cell(row_, col_); }
    void setText(const std::string& t) { setTextMatrix(row_, col_, t); }
    const std::string& TextMatrix(int r, int c) const { return cell(r, c); }
    void setTextMatrix(int r, int c, const std::string& t);

    Twips ColWidth(int c) const;
    void setColWidth(int c, Twips w);
    Twips RowHeight(int r) const;
    void setRowHeight(int r, Twips h);
    int ColAlignment(int c) const;
    void setColAlignment(int c, int a);

    // Colours: ordinary cells, the area beyond the last cell, fixed cells, selected cells, fixed grid lines.
    Color BackColorBkg() const { return backColorBkg_; }
    void setBackColorBkg(Color c);
    Color BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(Color c);
    Color ForeColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(Color c);
    Color BackColorSel() const { return backColorSel_; }
    void setBackColorSel(Color c);
    Color ForeColorSel() const { return foreColorSel_; }
    void setForeColorSel(Color c);
    Color GridColorFixed() const { return gridColorFixed_; }
    void setGridColorFixed(Color c);
    int GridLinesFixed() const { return gridLinesFixed_; } // 1 flat, 2 inset
    void setGridLinesFixed(int v);

    // The rep clicks a cell: it becomes current and Click runs.
    void userClickCell(int r, int c);
    bool canTakeFocus() const override { return true; }
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    const std::string& cell(int r, int c) const;
    void checkCell(int r, int c) const;
    // Makes (r, c) the current cell with the selection collapsed onto it.
    void setCurrent(int r, int c);
    int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    // The first rows_ rows are the grid's; any beyond them are empty, kept for when it grows again.
    std::vector<std::vector<std::string>> cells_;
    std::vector<Twips> colWidths_;
    std::vector<Twips> rowHeights_;
    std::vector<int> colAlignments_;
    Color backColorBkg_ = RGB(128, 128, 128);
    Color backColorFixed_ = ButtonFace;
    Color foreColorFixed_ = WindowText;
    Color backColorSel_ = RGB(0, 0, 128);
    Color foreColorSel_ = RGB(255, 255, 255);
    Color gridColorFixed_ = RGB(0, 0, 0);
    int gridLinesFixed_ = 2;
};

// A strip of tabs; each tab's page is a borderless frame that the form places on the client area.
class TabStrip : public Control {
public:
    explicit TabStrip(std::string name, int index = -1);

    int tabCount() const { return static_cast<int>(tabs_.size()); }
    const std::string& tabCaption(int i) const; // 1-based
    void addTab(const std::string& caption);
    void clearTabs();
    // The selected tab, 1-based; 0 while there is none. Selecting another tab raises Click.
    int SelectedIndex() const { return selected_; }
    void setSelectedIndex(int i);
    void userSelectTab(int i);

    // The area the pages stand on, inside the strip's container.
    Twips ClientLeft() const;
    Twips ClientTop() const;
    Twips ClientWidth() const;
    Twips ClientHeight() const;
    static constexpr Twips TabHeight = 360;

    bool canTakeFocus() const override { return true; }
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    std::vector<std::string> tabs_;
    int selected_ = 0;
};

} // namespace korvane
