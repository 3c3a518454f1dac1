#pragma once
#include "platform/control.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace korvane {

// The text of the first set option button, tested in the order given; none when none is set. The screens'
// option groups are read so wherever a group stands for one text: the job summaries, the documents.
std::optional<std::string>
FirstSetText(std::initializer_list<std::pair<const OptionButton*, const char*>> buttons);

} // namespace korvane
