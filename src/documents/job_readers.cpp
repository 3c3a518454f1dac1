/*
 * Reads the row selected at the moment of each call, so a changed selection changes the next
 * result.
 */
#include "documents/job_readers.h"

#include "navigation/frm_main.h"
#include "state/choice_table.h"

namespace korvane {

std::string ChosenFieldText(int field) {
    const Variant& v = ChoiceTable(GetSelectedRow(), field);
    const std::string text = v.isNull() ? std::string() : v.toText();
    const auto first = text.find_first_not_of(' ');
    // A text of blanks alone must return here, as substr would throw on npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

double ChosenFieldNumber(int field) {
    const Variant& v = ChoiceTable(GetSelectedRow(), field);
    return v.isNull() ? 0 : v.toDouble();
}

} // namespace korvane
