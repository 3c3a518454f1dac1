#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace korvane::testing {

// The text without its comments; strings are kept whole.
std::string CodeOnly(const std::string& text);

// Every source file of the system (src/, .h and .cpp) by path, as code only, read once.
const std::map<std::string, std::string>& SourceFiles();

// The text from an opening brace to the brace that closes it.
std::string Block(const std::string& text, std::size_t open);

} // namespace korvane::testing
