#pragma once
#include <functional>
#include <string>

namespace korvane {

// The choice grid of the choice page as every line's fill writes it: one column per passing candidate
// beside the titles, whole rows at a time.
class ChoiceGridWriter {
public:
    using Cell = std::function<std::string(int column)>;

    // Counts the "GOOD" rows 1 to 10 of the candidate table into ChoiceCount, captions and shows their
    // choice buttons (buttons beyond them stay as the selection left them: hidden), and lays the grid out
    // afresh: ChoiceCount + 1 columns, the titles 1400 twips wide and left-aligned, each candidate 1200,
    // and 200 empty rows, so nothing of an earlier fill with more columns or rows survives.
    ChoiceGridWriter();

    // A row: its title in column 0, then the cell of every candidate column.
    void write(int row, const std::string& title, const Cell& cell);
    // A row with its title alone.
    void writeTitle(int row, const std::string& title);
    // A row below the last row written.
    void append(const std::string& title, const Cell& cell);
    int lastRow() const { return lastRow_; }

    // The grid ends with the last row written; every row 270 twips high.
    void finish();

private:
    int lastRow_ = 0;
};

// The rep's unit price and final price of a model of the given list price, from the multiplier,
// quantity and freight boxes of the choice page as they stand.
double UnitRepPrice(double listPrice);
double FinalRepPrice(double listPrice);

} // namespace korvane
