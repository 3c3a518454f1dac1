/*
 * Marks a candidate row as eliminated and matches designations against a rule's list of models.
 */
#include "navigation/elimination_rules.h"

#include "navigation/frm_elimination.h"
#include "state/choice_table.h"

#include <algorithm>

namespace korvane {

void eliminateRow(int row, std::string_view tag, std::string_view opening, std::string_view model,
                  const std::string& body) {
    // A later rule replaces the tag, while its paragraph joins the earlier ones.
    ChoiceTable.status(row) = tag;
    AppendElimination(std::string(opening) + std::string(model) + body + "\r\n\r\n");
}

bool namesModel(const Models& models, std::string_view model) {
    return std::ranges::find(models, model) != models.end();
}

} // namespace korvane
