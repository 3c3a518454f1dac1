/*
 * Turns price fields into the texts of a choice grid's option rows and appends the detail rows
 * that apply. A cell rule first gets its chance to replace 0 or the marker with a word; a price it
 * does not replace falls through to the common price text.
 */
#include "navigation/option_cells.h"

#include "platform/values.h"
#include "state/choice_table.h"
#include "state/price_lookup.h"

namespace korvane {

namespace {

std::string priceText(double price) {
    // The marker is no amount: a rep must never read "-$9" as a price.
    if (price == MarkerPrice) return "C/F";
    return FormatNumber(price, "$###,###");
}

} // namespace

using enum CellRule;

std::string OptionCell(const Variant& field, CellRule rule) {
    // Answered before the field is converted, so the field's content has no bearing on this rule.
    if (rule == ByOthers) return "By Others";
    const double price = FieldNumber(field);
    switch (rule) {
    case NoCharge:
        if (price == 0) return "N/C";
        break;
    case Arrangement:
        if (price == 0 || price == MarkerPrice) return "N/C";
        break;
    case Motor:
        if (price == 0) return "N/C";
        if (price == MarkerPrice) return "C/F";
        break;
    case ContactFactory:
        if (price == 0) return "C/F";
        break;
    // Zero is not special here: -9 gives "Std", while 0 goes on to priceText.
    case Standard:
        if (price == MarkerPrice) return "Std";
        break;
    case NotApplicable:
        if (price == 0) return "N/A";
        break;
    case MarkerNoCharge:
        if (price == MarkerPrice) return "N/C";
        break;
    case EmptyForZero:
        if (price == 0) return {};
        break;
    case Price:
    case ByOthers:
        break;
    }
    return priceText(price);
}

std::string StandardCell(int) { return "Std"; }
std::string ByOthersCell(int) { return "By Others"; }

void AppendDetailRows(ChoiceGridWriter& rows, std::span<const DetailRow> details) {
    // `shown` is asked afresh on each call, so the rows follow the current state of the screens.
    for (const DetailRow& detail : details)
        if (detail.shown()) rows.append(detail.title, detail.cell);
}

} // namespace korvane
