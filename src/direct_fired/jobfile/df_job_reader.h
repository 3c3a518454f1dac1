#pragma once
#include "jobfile/job_file.h"

#include <span>
#include <string>
#include <string_view>

namespace korvane {

// Reads the direct-fired job file at path back into the screens, in one pass in file order. Each value
// goes into its control the way the rep's entry does, so the screens' own rules run as the file is read;
// then the selection, the compaction of the candidates, the pricing and the totals run again on the
// restored job. A file that cannot be read to its end keeps what was restored up to there, reruns nothing
// and tells the rep once: "The job file could not be read completely." A failure of the selection or
// pricing after a complete reading ends the load without a message.
void LoadDFJob(const std::string& path);

// The lines of a multi-line text (the notes, the freight bill-to address, the special shipping
// instructions) run up to the first line whose characters inside its first and its last one are one of
// the text's terminators (a fuel token after the notes, ";;;" after the others); the terminator line is
// not part of the text.
bool EndsMultiLineText(std::string_view line, std::span<const std::string_view> terminators);
// What a line of a multi-line text gives the text: the line without a double quote that opens it and one
// that closes it. A line of a single double quote gives nothing.
std::string_view MultiLineTextPart(std::string_view line);

// A description line of the supplemental items with doubled double quotes made single: scanning from its
// second to its last-but-one position as the line first stood, a double quote followed by another loses
// the second one.
std::string CollapseDoubledQuotes(std::string_view line);

} // namespace korvane
