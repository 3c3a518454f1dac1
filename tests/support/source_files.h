#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace korvane::testing {

// The text without its comments; strings are kept whole.
std::string CodeOnly(const std::string& text);

// Every source file of the system (src/, .h and .cpp) by path, as code only, read once.
const std::map<std::string, std::string>& SourceFiles();

// A file of the repository by its path from the repository's root ("tests/CMakeLists.txt"), as it stands;
// empty when there is none.
std::string RepositoryFile(const std::string& path);

// The folders of src/ the build's layer table marks as product lines ("product lines: folders"), in its
// order.
const std::vector<std::string>& ProductLineFolders();

// The text from an opening brace to the brace that closes it.
std::string Block(const std::string& text, std::size_t open);

} // namespace korvane::testing
