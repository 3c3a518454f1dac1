#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// The data folder's text files (the conditions of use, the notes file, job files) are written in the
// Windows code page 1252, as the reps' machines always wrote them; the program holds texts as UTF-8.
// These two convert at the file boundary, so "é" and "’" read and write as themselves.

// Every byte of a Windows-1252 text as its UTF-8 character; the five bytes the code page leaves
// undefined pass through as the control characters of the same number.
std::string Windows1252ToUtf8(std::string_view text);

// A UTF-8 text in Windows-1252. A character the code page cannot hold is written "?"; a byte that is not
// part of a well-formed UTF-8 sequence is taken as a Windows-1252 byte and kept as it stands.
std::string Utf8ToWindows1252(std::string_view text);

// True when the code page holds the character, so that a document or a job file writes it as itself.
bool InWindows1252(char32_t c);

// Decodes the well-formed UTF-8 sequence (an ASCII byte included) that starts at text[i] into c; its length,
// or 0 when the bytes there are not one.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& c);

} // namespace korvane
