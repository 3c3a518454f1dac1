/*
 * Loads the program's sources and build files as text for tests to inspect. Source text passes
 * through a comment stripper before it is stored, while single repository files come back
 * unaltered. The source map and the folder list are built on first use and shared for the rest of
 * the run, so later changes on disk go unseen.
 */
#include "support/source_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace korvane::testing {

namespace fs = std::filesystem;

std::string CodeOnly(const std::string& text) {
    std::string code;
    code.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            // Stops on the newline, which is then copied below, so "a; // b" still ends its line.
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i);
            if (i == std::string::npos) break;
            ++i;
            continue;
        } else if (text[i] == '"' && (i == 0 || text[i - 1] != '\'')) {
            // A string is copied whole, so that "//" within it starts no comment.
            const std::size_t start = i;
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            code.append(text, start, i - start);
        }
        // Also copies a string's closing quote; the bound fails when the string never closes.
        if (i < text.size()) code += text[i];
    }
    return code;
}

const std::map<std::string, std::string>& SourceFiles() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> read;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(KORVANE_SOURCE_DIR) / "src")) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            read[entry.path().string()] = CodeOnly(std::string(std::istreambuf_iterator<char>(in), {}));
        }
        return read;
    }();
    return files;
}

std::string RepositoryFile(const std::string& path) {
    std::ifstream in(fs::path(KORVANE_SOURCE_DIR) / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::vector<std::string>& ProductLineFolders() {
    static const std::vector<std::string> folders = [] {
        std::vector<std::string> read;
        std::ifstream in(KORVANE_LAYER_TABLE);
        // The outer group captures the whole list, since a repeated group keeps just its last
        // match.
        static const std::regex row(R"(product lines:((?: \w+)*)\s*)");
        static const std::regex word(R"(\w+)");
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_match(line, m, row)) continue;
            // A named copy, because the regex iterators point into it throughout the loop.
            const std::string list = m[1];
            for (auto w = std::sregex_iterator(list.begin(), list.end(), word); w != std::sregex_iterator();
                 ++w)
                read.push_back(w->str());
        }
        return read;
    }();
    return folders;
}

// For "{a{b}c}d" from 0, depth runs 1, 2, 1, 0 and "{a{b}c}" returns; without a closing brace, the
// rest of the text does.
std::string Block(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return text.substr(open, i - open + 1);
    }
    return text.substr(open);
}

} // namespace korvane::testing
