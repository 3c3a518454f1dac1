#pragma once
#include <string>
#include <vector>

namespace korvane {

// The ending every quotation letter shares, typed through WordSelection (10 point, at the start of an
// empty paragraph) for the model in choice row QuoteRow: the supplemental items, the job's notes wrapped
// into lines, the price block, thanks and signature, the currency line and the important notes.
void WriteQuoteLetterClosing();

// The paragraphs the job's notes are typed as, in order; each is typed, then ended.
// - Only the blank separates words, and a word keeps its closing blank.
// - A line is ended when the 90th character since the line began is reached and holds the words finished
//   by then; the word under way, even one whose closing blank is that 90th character, starts the next
//   line, and the count starts again after it, so a line may run past 90 characters by that word.
// - A word longer than 90 characters is never split: each time the count reaches 90 with no finished word
//   on the line, an empty paragraph is typed, and the word whole once it ends.
// - A carriage return ends the line, the word under way included; the character after it (its line feed)
//   is passed over. An empty line is an empty paragraph. Empty notes give none.
std::vector<std::string> WrapLetterNotes(const std::string& notes);

} // namespace korvane
