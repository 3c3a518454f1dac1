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

namespace korvane {

namespace {

constexpr std::int16_t RowStep = 13;
constexpr std::int16_t ColumnShift = 255;
constexpr std::int16_t ListTop = 145;
constexpr std::int16_t HeadStep = 19;
constexpr std::int16_t RowsPerColumn = 25;
constexpr double PartIndent = 10;
constexpr double RowFontSize = 9;

const Variant& chosen(int field) { return ChoiceTable(GetSelectedRow(), field); }

double priceValue(const Variant& field) { return field.isNull() ? 0 : field.toDouble(); }

std::int16_t advanced(std::int16_t value, int by) { return static_cast<std::int16_t>(value + by); }

void drawColumnHeads() {
    DrawText("Description ", ListDescX, ListY, 140, 15, PdfFont::HelveticaBold);
    DrawText("Weight", ListWeightX, ListY, 40, 15, PdfFont::HelveticaBold);
    DrawText("Price", ListPriceX, ListY, 35, 15, PdfFont::HelveticaBold);
}

void drawRowText(const std::string& text, std::int16_t x, double width) {
    DrawText(text, x, ListY, width, 15, PdfFont::Helvetica, RowFontSize);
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
                     const std::optional<std::string>& partNumber, double descriptionWidth,
                     bool priceOnLastLine) {
    std::vector<std::string> lines;
    for (const std::string& line : entryLines)
        for (std::string& row : ListRows(line, descriptionWidth, PdfFont::Helvetica, RowFontSize))
            lines.push_back(std::move(row));
    const std::size_t priceLine = priceOnLastLine && !lines.empty() ? lines.size() - 1 : 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) ListY = advanced(ListY, RowStep);
        if (!lines[i].empty()) drawRowText(lines[i], ListDescX, descriptionWidth);
        if (i != priceLine) continue;
        if (weight) drawRowText(*weight, ListWeightX, 35);
        if (price) drawRowText(*price, ListPriceX, 40);
    }
    ListY = advanced(ListY, RowStep);
    std::size_t count = lines.size();
    if (partNumber) {
        drawRowText("-(" + *partNumber + ")", advanced(ListDescX, PartIndent), 140);
        ListY = advanced(ListY, RowStep);
        ++count;
    }
    ListRowCount = advanced(ListRowCount, static_cast<int>(count));
    if (breakCheck) CheckOptionListBreak();
}

void DrawOptionRows(const std::vector<OptionRow>& rows) {
    std::optional<int> drawnGroup;
    for (const OptionRow& row : rows) {
        if (row.group == drawnGroup || !row.holds) continue;
        drawnGroup = row.group;
        switch (row.kind) {
        case RowKind::Blank:
            OptionRowStep(row.breakCheck);
            break;
        case RowKind::Heading:
            DrawText(row.lines.front(), ListDescX, ListY, row.width, 15, PdfFont::HelveticaBold);
            OptionRowStep(row.breakCheck);
            break;
        case RowKind::BreakCheck:
            CheckOptionListBreak();
            break;
        case RowKind::Entry: {
            std::optional<std::string> weight, price, part;
            if (row.weightField != NoField) weight = OptionWeightText(chosen(row.weightField));
            if (row.rule != PriceRule::None)
                price =
                    OptionPriceText(row.priceField == NoField ? Variant() : chosen(row.priceField), row.rule);
            // A part number prints as stored, as a weight does.
            if (row.partField != NoField) part = OptionWeightText(chosen(row.partField));
            DrawOptionEntry(row.lines, weight, price, row.breakCheck, part, row.width, row.priceOnLastLine);
            break;
        }
        }
    }
}

void OptionRowStep(bool breakCheck) {
    ListY = advanced(ListY, RowStep);
    ListRowCount = advanced(ListRowCount, 1);
    if (breakCheck) CheckOptionListBreak();
}

void CheckOptionListBreak() {
    // Twenty-five or more: a count that passed 25 between checks breaks at the next one.
    if (ListRowCount < RowsPerColumn) return;
    if (ListColumn == 1)
        StartOptionListColumn(2);
    else
        AddOptionListPage();
}

void AddOptionListPage() {
    const std::string pageNumber = FinalPageNumber;
    FinalPageNumber = std::to_string(CInt(Val(pageNumber)) + 1);
    AppendPdfPage();
    DrawPageHeader(pageNumber);
    DrawOptionListPageTop();
}

void DrawSupplementalItems() {
    OptionRowStep(false);
    DrawText("Other:", ListDescX, ListY, 140, 15, PdfFont::HelveticaBold);
    OptionRowStep(true);
    auto& specials = form<frmSpecials>();
    for (int n = 1; n <= 20; ++n) {
        const frmSpecials::ItemRow item = specials.itemRow(n);
        if (item.description.Text().empty()) continue;
        std::optional<std::string> weight, price;
        if (!item.weight.Text().empty()) weight = item.weight.Text();
        if (!item.listPrice.Text().empty()) price = FormatText(item.listPrice.Text(), "$###,###");
        DrawOptionEntry({item.description.Text()}, weight, price, true);
    }
}

} // namespace korvane
