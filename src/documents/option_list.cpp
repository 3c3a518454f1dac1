#include "documents/option_list.h"

#include "documents/document_state.h"
#include "documents/job_readers.h"
#include "documents/page_frame.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"

#include <algorithm>
#include <string>
#include <utility>

namespace korvane {

namespace {

constexpr std::int16_t RowStep = 13;
constexpr std::int16_t ColumnShift = 255;
constexpr std::int16_t ListTop = 145;
constexpr std::int16_t HeadStep = 19;
constexpr std::int16_t RowsPerColumn = 25;
constexpr double PartIndent = 10;
constexpr double RowFontSize = 9;
constexpr double RowHeight = 15;
// The bottom edge of the list frame (0, 130, 504, 390) of every list page.
constexpr double ListFrameBottom = 520;

const Variant& chosen(int field) { return ChoiceTable(GetSelectedRow(), field); }

double priceValue(const Variant& field) { return field.isNull() ? 0 : field.toDouble(); }

std::int16_t advanced(std::int16_t value, int by) { return static_cast<std::int16_t>(value + by); }

void drawColumnHeads() {
    DrawText("Description ", ListDescX, ListY, 140, 15, PdfFont::HelveticaBold);
    DrawText("Weight", ListWeightX, ListY, 40, 15, PdfFont::HelveticaBold);
    DrawText("Price", ListPriceX, ListY, 35, 15, PdfFont::HelveticaBold);
}

void drawRowText(const std::string& text, std::int16_t x, double width) {
    DrawText(text, x, ListY, width, RowHeight, PdfFont::Helvetica, RowFontSize);
}

// The rows an entry's description lines take in the description's width.
std::vector<std::string> descriptionRows(const std::vector<std::string>& entryLines, double width) {
    std::vector<std::string> rows;
    for (const std::string& line : entryLines)
        for (std::string& row : ListRows(line, width, PdfFont::Helvetica, RowFontSize))
            rows.push_back(std::move(row));
    return rows;
}

// The list goes on in its next column, or on a continuation page after a page's second column.
void breakColumn() {
    if (ListColumn == 1)
        StartOptionListColumn(2);
    else
        AddOptionListPage();
}

// A group of rows that would cross the bottom of the list frame from the cursor moves whole to the next
// column first. A column with nothing in it yet keeps the group: it would fit no better in the next one.
void makeRoomFor(std::size_t rows) {
    if (rows == 0 || ListRowCount == 0) return;
    const double bottom = ListY + RowStep * (static_cast<double>(rows) - 1) + RowHeight;
    if (bottom > ListFrameBottom) breakColumn();
}

// A heading and the first entry under it stand in one column. rowsToHeading counts the rows from the
// cursor up to and including the heading, whose row step ends with the break check; entryRows the rows of
// the entry (and of any rows that stand with it). When that break check would leave the heading alone at
// the column's foot, or the rows would cross the frame's bottom, the column breaks before the heading.
void keepHeadingWithEntry(std::size_t rowsToHeading, std::size_t entryRows) {
    if (ListRowCount == 0) return;
    if (ListRowCount + static_cast<int>(rowsToHeading) >= RowsPerColumn)
        breakColumn();
    else
        makeRoomFor(rowsToHeading + entryRows);
}

// The part-number line of a row, when it has one.
std::optional<std::string> partLineOf(const OptionRow& row) {
    // A part number prints as stored, as a weight does.
    if (row.partField == NoField) return std::nullopt;
    return "-(" + OptionWeightText(chosen(row.partField)) + ")";
}

// The rows of the list a row takes.
std::size_t rowsTaken(const OptionRow& row) {
    switch (row.kind) {
    case RowKind::Blank:
    case RowKind::Heading:
        return 1;
    case RowKind::BreakCheck:
        return 0;
    case RowKind::Entry:
        break;
    }
    return descriptionRows(row.lines, row.width).size() + (row.partField != NoField ? 1 : 0);
}

// A break check after the row ends the group it belongs to: the rows from one break check to the next
// stand together.
bool endsGroup(const OptionRow& row) { return row.kind == RowKind::BreakCheck || row.breakCheck; }

void drawRow(const OptionRow& row) {
    switch (row.kind) {
    case RowKind::Blank:
        OptionRowStep(row.breakCheck);
        break;
    case RowKind::Heading:
        DrawText(row.lines.front(), ListDescX, ListY, row.width, RowHeight, PdfFont::HelveticaBold);
        OptionRowStep(row.breakCheck);
        break;
    case RowKind::BreakCheck:
        CheckOptionListBreak();
        break;
    case RowKind::Entry: {
        std::optional<std::string> weight, price;
        if (row.weightField != NoField) weight = OptionWeightText(chosen(row.weightField));
        if (row.rule != PriceRule::None)
            price = OptionPriceText(row.priceField == NoField ? Variant() : chosen(row.priceField), row.rule);
        DrawOptionEntry(row.lines, weight, price, row.breakCheck, partLineOf(row), row.width,
                        row.priceOnLastLine);
        break;
    }
    }
}

} // namespace

std::string OptionPriceText(const Variant& field, PriceRule rule) {
    if (rule == PriceRule::B) return "B/Others";
    if (rule == PriceRule::S) return "Std";
    if (rule == PriceRule::F) return "C/F";
    const double price = priceValue(field);
    switch (rule) {
    case PriceRule::N:
        if (price == 0) return "N/C";
        break;
    case PriceRule::C:
        if (price == 0) return "C/F";
        break;
    case PriceRule::M:
        if (price == -9) return "C/F";
        if (price == 0) return "N/C";
        break;
    case PriceRule::N9:
        if (price == -9) return "N/C";
        break;
    case PriceRule::P:
    case PriceRule::B:
    case PriceRule::S:
    case PriceRule::F:
    case PriceRule::None:
        break;
    }
    return FormatNumber(price, "$###,###");
}

bool PricedByFactory(const Variant& field, PriceRule rule) { return OptionPriceText(field, rule) == "C/F"; }

std::string OptionWeightText(const Variant& field) { return field.isNull() ? std::string() : field.toText(); }

void DrawOptionListPageTop() {
    auto& s = form<frmShipping>();
    DrawText("Project: " + s.txtProject.Text() + "\r\nTag: " + s.txtTag.Text() +
                 "\r\nQuantity: " + form<frmMain>().txtQty.Text(),
             0, 70, 504, 45, PdfFont::Helvetica);
    DrawFrame(0, 130, 504, 390);
    StartOptionListColumn(1);
}

void StartOptionListPage() {
    AppendPdfPage();
    ListColumn = 1;
    DrawPageHeader("2");
    DrawOptionListPageTop();
}

void StartOptionListColumn(std::int16_t column) {
    if (column == 1) {
        ListDescX = 10;
        ListWeightX = 160;
        ListPriceX = 205;
    } else {
        ListDescX = advanced(ListDescX, ColumnShift);
        ListWeightX = advanced(ListWeightX, ColumnShift);
        ListPriceX = advanced(ListPriceX, ColumnShift);
    }
    ListRowCount = 0;
    ListY = ListTop;
    drawColumnHeads();
    ListColumn = column;
    ListY = advanced(ListY, HeadStep);
}

void DrawOptionEntry(const std::vector<std::string>& entryLines, const std::optional<std::string>& weight,
                     const std::optional<std::string>& price, bool breakCheck,
                     const std::optional<std::string>& partLine, double descriptionWidth,
                     bool priceOnLastLine, double weightWidth) {
    const std::vector<std::string> lines = descriptionRows(entryLines, descriptionWidth);
    makeRoomFor(lines.size() + (partLine ? 1 : 0));
    const std::size_t priceLine = priceOnLastLine && !lines.empty() ? lines.size() - 1 : 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) ListY = advanced(ListY, RowStep);
        if (!lines[i].empty()) drawRowText(lines[i], ListDescX, descriptionWidth);
        if (i != priceLine) continue;
        if (weight) drawRowText(*weight, ListWeightX, weightWidth);
        if (price) drawRowText(*price, ListPriceX, 40);
    }
    ListY = advanced(ListY, RowStep);
    std::size_t count = lines.size();
    if (partLine) {
        drawRowText(*partLine, advanced(ListDescX, PartIndent), 140);
        ListY = advanced(ListY, RowStep);
        ++count;
    }
    ListRowCount = advanced(ListRowCount, static_cast<int>(count));
    if (breakCheck) CheckOptionListBreak();
}

void DrawOptionRows(const std::vector<OptionRow>& rows) {
    // Of the rows of a group that stand together, the first that holds.
    std::vector<const OptionRow*> drawn;
    std::optional<int> drawnGroup;
    for (const OptionRow& row : rows) {
        if (row.group == drawnGroup || !row.holds) continue;
        drawnGroup = row.group;
        drawn.push_back(&row);
    }
    bool groupStarts = true;
    for (auto at = drawn.begin(); at != drawn.end(); ++at) {
        if (groupStarts) {
            std::size_t taken = 0;
            // The rows up to the last heading that opens the group under it, when there is one.
            std::optional<std::size_t> toHeading;
            for (auto next = at; next != drawn.end(); ++next) {
                taken += rowsTaken(**next);
                const bool heading = (*next)->kind == RowKind::Heading;
                if (heading && (*next)->breakCheck && next + 1 != drawn.end()) toHeading = taken;
                // A heading stands with the group under it.
                if (endsGroup(**next) && !heading) break;
            }
            if (toHeading)
                keepHeadingWithEntry(*toHeading, taken - *toHeading);
            else
                makeRoomFor(taken);
        }
        drawRow(**at);
        groupStarts = endsGroup(**at);
    }
}

void OptionRowStep(bool breakCheck) {
    ListY = advanced(ListY, RowStep);
    ListRowCount = advanced(ListRowCount, 1);
    if (breakCheck) CheckOptionListBreak();
}

void CheckOptionListBreak() {
    // Twenty-five or more: a count that passed 25 between checks breaks at the next one.
    if (ListRowCount >= RowsPerColumn) breakColumn();
}

void AddOptionListPage() {
    const std::string pageNumber = FinalPageNumber;
    FinalPageNumber = std::to_string(CInt(Val(pageNumber)) + 1);
    AppendPdfPage();
    DrawPageHeader(pageNumber);
    DrawOptionListPageTop();
}

void DrawSupplementalItems(const SupplementalItemsLayout& layout) {
    auto& specials = form<frmSpecials>();
    // The items that take a row: those with a description.
    std::vector<int> described;
    for (int n = 1; n <= 20; ++n)
        if (!specials.itemRow(n).description.Text().empty()) described.push_back(n);
    if (layout.breakCheckAroundOpening) CheckOptionListBreak();
    OptionRowStep(layout.breakCheckAroundOpening);
    if (described.empty())
        makeRoomFor(1);
    else
        keepHeadingWithEntry(
            1, descriptionRows({specials.itemRow(described.front()).description.Text()}, 140).size());
    DrawText("Other:", ListDescX, ListY, 140, RowHeight, PdfFont::HelveticaBold);
    OptionRowStep(true);
    for (int n : described) {
        const frmSpecials::ItemRow item = specials.itemRow(n);
        std::optional<std::string> weight, price;
        if (std::string typed = SupplementalAmountText(item.weight); !typed.empty())
            weight = std::move(typed);
        if (std::string priced = SupplementalItemPriceText(item, "$###,###"); !priced.empty())
            price = std::move(priced);
        const bool wide = std::find(layout.wideWeightItems.begin(), layout.wideWeightItems.end(), n) !=
                          layout.wideWeightItems.end();
        DrawOptionEntry({item.description.Text()}, weight, price, true, std::nullopt, 140, false,
                        wide ? 40 : 35);
    }
}

} // namespace korvane
