#pragma once

#include <cstring>
#include <string>

namespace korvane {

// What the machine says of a system error, in its own language: the reason the program's messages give
// after "could not be written: ". Tests compare with this, never with the English text, so they hold on a
// machine in any language.
inline std::string SystemErrorText(int error) { return std::strerror(error); }

} // namespace korvane
