#pragma once
#include "platform/word_kit.h"

#include <functional>
#include <memory>
#include <string>

namespace korvane {

// What the quotation letters of the three lines share: the word-processor objects of the letter being
// typed, the opening every letter starts with, and how a typed letter is shown.

// The word processor, the document and the insertion point of the last letter. Every letter replaces
// them; a letter refused for its word processor's version leaves the earlier document and insertion point
// in place. Everything a letter types goes through WordSelection.
inline std::shared_ptr<word::Application> WordApp;
inline std::shared_ptr<word::Document> WordDoc;
inline std::shared_ptr<word::Selection> WordSelection;

// Types text at the letter's insertion point (an empty text types nothing), then breaks paragraph breaks.
void TypeLetterLine(const std::string& text, int breaks = 1);

// The opening of every quotation letter:
// - QuoteRow becomes the set choice button of the main window (the last one set; it keeps its value when
//   none is set);
// - a new word processor is started, typing inserts, it is made visible and activated, and its version is
//   read: "9.0" to "15.0" get the document of Documents.Add with document type 1, visible; "8.0" and
//   "8.0b" the document of Documents.Add without arguments; any other version shows the "Install New
//   Version" message and nothing is added or typed (false is returned);
// - the new document becomes WordDoc, its insertion point WordSelection, and the document is activated;
// - paragraphs get no space before or after; then the heading (today's date and the version, the version
//   in 8 point), the customer's address block, the subject, the salutation and the opening sentence, all
//   after the heading in 10 point.
bool OpenQuoteLetter();

// Makes a quotation letter: type() opens and types the whole letter (OpenQuoteLetter, the line's own
// part, WriteQuoteLetterClosing); the letter's document is then written and opened in the desktop's word
// processor.
// - A failure while typing shows a critical message naming it; when the letter's document was already
//   added, what was typed up to the failure is written and opened all the same, as it stayed on the
//   screen in Word.
// - A failure to write or open the document shows a critical message naming the file and the reason.
// Nothing else changes: the screens and the candidate table stay as they were and the rep carries on.
void MakeQuoteLetter(const std::function<void()>& type);

} // namespace korvane
