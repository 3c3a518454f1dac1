/*
 * Gives the letters their field values from the row at QuoteRow and types their option lines. The
 * conditions and texts of a table run only when TypeOptionLines reaches them, so they see the
 * screens as they stand then.
 */
#include "documents/letter_lines.h"

#include "documents/quote_letter.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

namespace korvane {

namespace {

const Variant& quotedField(int field) { return ChoiceTable(QuoteRow, field); }

} // namespace

std::string QuotedFieldText(int field) {
    const Variant& v = quotedField(field);
    return v.isNull() ? std::string() : v.toText();
}

std::string QuotedFieldFormatted(int field, std::string_view pattern) {
    const Variant& v = quotedField(field);
    if (v.isNumber()) return FormatNumber(v.toDouble(), pattern);
    if (v.isText()) return FormatText(v.toText(), pattern);
    return {};
}

double QuotedFieldNumber(int field) {
    const Variant& v = quotedField(field);
    return v.isNull() ? 0 : v.toDouble();
}

std::string FactoryPricedLine(const std::string& line, int field, PriceRule rule) {
    // Without a price field an empty value is judged: rule C takes it as 0 and adds the note, rule
    // P does not.
    if (!PricedByFactory(field == NoField ? Variant() : quotedField(field), rule)) return line;
    return line + " (price to be confirmed by the factory)";
}

std::function<bool()> IsSet(const OptionButton& button) {
    // The control is held by reference and must outlive the returned function.
    return [&button] { return button.Value(); };
}

std::function<bool()> IsChecked(const CheckBox& box) {
    return [&box] { return box.Value() == 1; };
}

bool Always() { return true; }

void TypeOptionLines(const std::vector<OptionLine>& lines) {
    // Groups are numbered from 1 up, since a table opening with group 0 would have those lines
    // skipped.
    int typedGroup = 0;
    for (const OptionLine& line : lines) {
        if (line.group == typedGroup || !line.holds()) continue;
        for (const LineText& text : line.lines)
            TypeLetterLine("\t" + text());
        typedGroup = line.group;
    }
}

} // namespace korvane
