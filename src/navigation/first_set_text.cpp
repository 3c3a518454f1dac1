/*
 * Copies the text of the first set button into a string, leaving later pairs unread.
 */
#include "navigation/first_set_text.h"

namespace korvane {

std::optional<std::string>
FirstSetText(std::initializer_list<std::pair<const OptionButton*, const char*>> buttons) {
    for (const auto& [button, text] : buttons)
        if (button->Value()) return text;
    return std::nullopt;
}

} // namespace korvane
