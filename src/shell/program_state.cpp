/*
 * Puts the program-wide values back to a fresh start and reads one of them as text by its name.
 * Both functions work on the inline variables of the header, of which the whole program shares one
 * copy. Nothing ties the two lists to the header, so a value added there must be entered in both
 * by hand. The reset also empties ChoiceTable, which has no name to ask for.
 */
#include "shell/program_state.h"

#include "direct_fired/choice_table.h"
#include "platform/values.h"

#include <functional>
#include <map>

namespace korvane {

void ResetProgramState() {
    CurrentScreen = 0;
    VisibleScreen = 0;
    ScreenLeft = 0;
    ScreenTop = 0;
    UnitType.clear();
    ChosenColumn = 0;
    SavedChoice = 0;
    SavedLargerHP.clear();
    ChoiceCount = 0;
    ResettingForms = false;
    VersionName.clear();
    // The list holds addresses, so the assignment empties the globals themselves and not copies.
    for (Variant* v :
         {&RepName, &RepAddress1, &RepAddress2, &RepCity, &RepState, &RepZipCode, &RepPhone, &RepFax})
        *v = Variant();
    RepMultiplier.clear();
    // Prices are divided by this value, so 1.0 leaves them unchanged until a rep profile is read.
    RepCanMult = 1.0;
    ChoiceTable.erase();
}

std::optional<std::string> DescribeGlobal(const std::string& name) {
    // Built once, at the first call. The entries are functions that read their global when called,
    // so a later call still gives the current value.
    static const std::map<std::string, std::function<std::string()>> globals = {
        {"CurrentScreen", [] { return std::to_string(CurrentScreen); }},
        {"VisibleScreen", [] { return std::to_string(VisibleScreen); }},
        {"ScreenLeft", [] { return std::to_string(ScreenLeft); }},
        {"ScreenTop", [] { return std::to_string(ScreenTop); }},
        {"UnitType", [] { return UnitType; }},
        {"ChosenColumn", [] { return std::to_string(ChosenColumn); }},
        {"SavedChoice", [] { return std::to_string(SavedChoice); }},
        {"SavedLargerHP", [] { return SavedLargerHP; }},
        {"ChoiceCount", [] { return std::to_string(ChoiceCount); }},
        {"ResettingForms", [] { return std::string(ResettingForms ? "True" : "False"); }},
        {"VersionName", [] { return VersionName; }},
        {"RepName", [] { return RepName.describe(); }},
        {"RepAddress1", [] { return RepAddress1.describe(); }},
        {"RepAddress2", [] { return RepAddress2.describe(); }},
        {"RepCity", [] { return RepCity.describe(); }},
        {"RepState", [] { return RepState.describe(); }},
        {"RepZipCode", [] { return RepZipCode.describe(); }},
        {"RepPhone", [] { return RepPhone.describe(); }},
        {"RepFax", [] { return RepFax.describe(); }},
        {"RepMultiplier", [] { return RepMultiplier; }},
        {"RepCanMult", [] { return ShortestDecimal(RepCanMult); }},
    };
    auto it = globals.find(name);
    // An unknown name differs from an empty value: after a reset "UnitType" gives an empty string,
    // not nullopt.
    if (it == globals.end()) return std::nullopt;
    return it->second();
}

} // namespace korvane
