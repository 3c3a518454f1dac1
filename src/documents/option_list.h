#pragma once
#include "platform/variant.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// The option list of a worksheet: priced rows (description, weight, price) in a framed area of two
// columns of 25 rows, going on to a continuation page when both columns of a page are full. The cursor it
// moves lives in DocumentState (ListDescX ... ListColumn, FinalPageNumber).

// How an option row shows its price field.
enum class PriceRule {
    P,    // always the formatted price
    N,    // "N/C" when the field is 0 (an empty field counts as 0)
    C,    // "C/F" when the field is 0 (an empty field counts as 0)
    M,    // the motor: "C/F" for -9, "N/C" for 0 or an empty field
    N9,   // "N/C" for -9 (so 0 shows the formatted "$")
    B,    // "B/Others", whatever the field holds
    S,    // "Std", whatever the field holds
    F,    // "C/F", whatever the field holds
    None, // no price cell at all
};

// The price text of a row: the field formatted "$###,###" (0 gives "$" alone) unless the rule gives a
// fixed text. A field without a value (Null) counts as an empty one.
std::string OptionPriceText(const Variant& field, PriceRule rule);

// Whether the price text of a field under a rule is "C/F": the factory prices the item later, and no
// total of the documents holds it.
bool PricedByFactory(const Variant& field, PriceRule rule);

// A candidate-table value as the list prints it in its weight column: unchanged, no separators; an empty
// field or one without a value prints nothing.
std::string OptionWeightText(const Variant& field);

// The top of a list page under its page header: the project, tag and quantity, the list frame and the start
// of column 1.
void DrawOptionListPageTop();

// Page 2 of a worksheet, where its option list starts: a new page under the page header numbered 2, then
// the top of a list page.
void StartOptionListPage();

// Column start: the cursor at the top of the given column (1 or 2) of the current page, its three heads
// drawn, the next row under them.
void StartOptionListColumn(std::int16_t column);

// One entry at the cursor: its first line (its last, when priceOnLastLine) with the weight text (when
// given) and the price text (when given), each further line 13 points lower; an empty line draws no
// text. With a part-number line (such as "-(" part ")"), it stands after the last line, indented 10
// points. Then the cursor moves 13 points past the last line, the row count grows by the number of lines,
// and the break check follows when asked. A line too long for the description's width even in a smaller
// size goes on over further lines (ListRows). The weight area is weightWidth points wide.
void DrawOptionEntry(const std::vector<std::string>& lines, const std::optional<std::string>& weight,
                     const std::optional<std::string>& price, bool breakCheck,
                     const std::optional<std::string>& partLine = std::nullopt, double descriptionWidth = 140,
                     bool priceOnLastLine = false, double weightWidth = 35);

// A candidate-table field that a row does not print.
inline constexpr int NoField = -1;

// What an option row draws.
enum class RowKind {
    Entry,      // an entry (DrawOptionEntry) of the description lines and the row's fields
    Blank,      // a row step with nothing drawn
    Heading,    // a bold heading with no price
    BreakCheck, // nothing drawn and no row step: only the break check
};

// One row of a worksheet's option list, read from the screens and the chosen model's candidate-table row.
// Rows that share a group and stand together are alternatives tested in order: only the first that holds
// is drawn. The weight is drawn when the row has a weight field, the price by its rule, the part number on
// a line of its own when the row has a part-number field; the break check follows only where the row says
// so.
struct OptionRow {
    int group;
    bool holds;
    std::vector<std::string> lines;
    int weightField;
    int priceField;
    PriceRule rule;
    bool breakCheck;
    int partField = NoField;
    RowKind kind = RowKind::Entry;
    double width = 140; // of the description
    bool priceOnLastLine = false;
};

// Draws the rows that hold, in their order, at the cursor. Rows from one break check to the next stand in one
// column; a heading stands with the group under it, and goes on to the next column with it where its own
// break check would otherwise leave it alone at the column's foot.
void DrawOptionRows(const std::vector<OptionRow>& rows);

// A row step with nothing drawn: the cursor moves one row down and the row counts.
void OptionRowStep(bool breakCheck);

// After a row step: a column holding 25 rows or more gives way to the second column of the page, or to a
// continuation page when it is the second column.
void CheckOptionListBreak();

// Appends a continuation page, numbered FinalPageNumber, and starts its column 1 there; the worksheet's
// last page then bears the next number.
void AddOptionListPage();

// Where the worksheets' "Other:" sections differ.
struct SupplementalItemsLayout {
    // A break check before and after the blank row that opens the section, so that its heading never
    // stands below a column's 25th row; without, a heading with no item under it may fall on the 26th.
    bool breakCheckAroundOpening = false;
    // The items (1 to 20) whose weight area is 40 points wide; the others' is 35.
    std::vector<int> wideWeightItems;
};

// Ends a worksheet's option list: a blank row, the "Other:" heading, and a row for each supplemental item
// the rep described on the supplemental-items screen. The heading stands in one column with the first item,
// as every heading of a list does with its first entry.
void DrawSupplementalItems(const SupplementalItemsLayout& layout = {});

} // namespace korvane
