#include "documents/quote_letter_closing.h"

#include "documents/important_notes.h"
#include "documents/quote_letter.h"
#include "navigation/choice_grid.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

namespace korvane {

namespace {

constexpr std::size_t NotesLineLength = 90;

void typeSupplementalItems() {
    const auto& specials = form<frmSpecials>();
    for (int n = 1; n <= 20; ++n)
        if (const std::string& item = specials.itemRow(n).description.Text(); !item.empty())
            TypeLetterLine("\t" + item);
}

void typeNotes() {
    const std::string& notes = form<frmShipping>().txtNotes.Text();
    if (notes.empty()) return;
    TypeLetterLine("");
    TypeLetterLine("Notes:");
    for (const std::string& line : WrapLetterNotes(notes))
        TypeLetterLine(line);
}

void typePriceBlock() {
    const auto& page = form<frmMain>();
    const Variant& listTotal = ChoiceTable(QuoteRow, ChoiceField::ListTotal);
    // The entries as the choice grid reads them; an amount that rests on an entry its box refuses is left
    // blank rather than typed as nothing.
    const double listPrice = listTotal.isNull() ? 0 : listTotal.toDouble();
    // The labels' own blanks line the figures up after the tab.
    const std::pair<const char*, std::string> lines[] = {
        {"Total Net Price FOB Factory     ", PriceCell(UnitRepPrice(listPrice), "$###,###,###")},
        {"Quantity of Units                           ", page.txtQty.Text()},
        {"Freight Allowance                         ", PriceCell(ChoiceFreight(), "$###,###")},
        {"Total Quotation                          ", PriceCell(FinalRepPrice(listPrice), "$###,###,###")},
    };
    for (const auto& [label, value] : lines)
        TypeLetterLine(label + ("\t" + value));
    TypeLetterLine("");
}

void typeSignature() {
    const auto& s = form<frmShipping>();
    TypeLetterLine(
        "Thank you for this opportunity to be of service.  If you have any questions please do not "
        "hesitate to contact me.",
        2);
    TypeLetterLine("Sincerely, ", 4);
    TypeLetterLine(s.txtRepContact.Text());
    TypeLetterLine(s.txtRepName.Text());
    TypeLetterLine("", 2);
}

// The important notes run on line after line as the file holds them; an empty line of the file is a
// paragraph break, which the notes' text holds as CR LF CR LF and the letter types as two paragraphs.
void typeImportantNotes() {
    TypeLetterLine("Important Notes:", 2);
    TypeLetterLine(CurrencyLine(), 2);
    const std::string notes = ReadImportantNotes(ImportantNotesFile());
    constexpr std::string_view Break = "\r\n\r\n";
    std::size_t at = 0;
    while (true) {
        const std::size_t end = notes.find(Break, at);
        TypeLetterLine(notes.substr(at, end == std::string::npos ? std::string::npos : end - at), 0);
        if (end == std::string::npos) break;
        TypeLetterLine("", 2);
        at = end + Break.size();
    }
}

} // namespace

std::vector<std::string> WrapLetterNotes(const std::string& notes) {
    std::vector<std::string> typed;
    std::size_t column = 1;
    std::string line, word;
    for (std::size_t at = 0; at < notes.size();) {
        const char c = notes[at];
        if (c != '\r') word += c;
        if (c == '\r') {
            typed.push_back(line + word);
            column = 0;
            ++at; // the line feed after it
            line.clear();
            word.clear();
        }
        if (column == NotesLineLength) {
            typed.push_back(line);
            column = 0;
            line.clear();
        }
        if (c == ' ') {
            line += word;
            word.clear();
        }
        ++at;
        ++column;
        if (at >= notes.size() && !(line.empty() && word.empty())) {
            line += word;
            typed.push_back(line);
        }
    }
    return typed;
}

void WriteQuoteLetterClosing() {
    typeSupplementalItems();
    typeNotes();
    TypeLetterLine("");
    typePriceBlock();
    typeSignature();
    typeImportantNotes();
}

} // namespace korvane
