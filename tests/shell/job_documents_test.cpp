// The three documents of a job of every line, priced from the product database with many options, written
// with the real PDF and word-processor kits and read back as the customer reads them: the worksheet adds up
// to its list price, and every option it prices is named on the submittal and in the letter.
#include "air_turnover/at_passing_job.h"
#include "air_turnover/at_product_line.h"
#include "air_turnover/frm_at.h"
#include "direct_fired/df_passing_job.h"
#include "direct_fired/df_product_line.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "documents/quote_letter_test_fixture.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_passing_job.h"
#include "indirect_fired/id_product_line.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/docx_word_kit.h"
#include "platform/pdf_kit.h"
#include "platform/services.h"
#include "platform/values.h"
#include "shell/new_selection.h"
#include "state/job_state.h"
#include "support/pdf_tools.h"
#include "support/pricing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::PdfWord;

// Runs of blanks and line ends read as one blank, as a text wrapped over several lines reads.
std::string collapsed(const std::string& text) {
    // A blank is written just when the text so far is not empty and ends in something else. A
    // blank, "a", two line ends and "b " thus become "a b ": leading blanks vanish, while a run at
    // the end still leaves one.
    std::string out;
    for (char c : text) {
        // The form feed counts as a blank too, so a phrase that runs over a page break in the
        // extracted text is still found as one phrase.
        const bool blank = c == ' ' || c == '\n' || c == '\f' || c == '\r' || c == '\t';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

// One line of a worksheet's option list as it reads: its description, and its price when it has one.
struct ListLine {
    int page;
    int column; // 0 or 1
    // The words of the row joined by single blanks, without those that start 150 points or more
    // into the column.
    std::string description;
    // Stays empty for a line that prints nothing in its price place, such as a heading. Otherwise
    // it is the text as printed, a money text or "C/F" among others, which is why callers test it
    // before reading an amount.
    std::string price;
};

// The option-list lines of the pages between page 1 and the last page, column by column. The list frame
// stands 54 points in from the page's edge; each column's description starts 10 points into it and its
// price 205 points in, the second column 255 points further right.
std::vector<ListLine> optionListLines(const std::vector<PdfWord>& words) {
    // The last page has to be known before the words are sorted into lines, since it is left out
    // below. A document of two pages or fewer therefore gives no lines, and no words at all give
    // an empty list.
    int lastPage = 0;
    for (const PdfWord& w : words)
        lastPage = std::max(lastPage, w.page);
    // The key orders the lines by page, then column, then row, which is the order a reader
    // follows. Callers count on neighbours in the result being neighbours on paper:
    // expectNoHeadingAlone compares a line with the next one, and expectTheCatalogRowPriced reads
    // the part number from the line after the base unit.
    std::map<std::tuple<int, int, long>, ListLine> lines;
    for (const PdfWord& w : words) {
        // The list runs from its column heads (y 145) to its frame's bottom (y 520), in page terms.
        if (w.page < 2 || w.page == lastPage || w.yMin < 54 + 150 || w.yMin > 54 + 520) continue;
        // A word starting left of x 309 belongs to the first column, so columnX below is 54 or
        // 309.
        const int column = w.xMin < 54 + 255 ? 0 : 1;
        const double columnX = 54 + 255.0 * column;
        // Rows stand 13 points apart from y 164; a text set smaller to fit keeps its row's baseline, so
        // its top stands a little lower than its row's other texts.
        const long row = std::lround(std::floor((w.yMin - 54 - 164 + 4) / 13));
        // With the 4 points of slack, row 0 takes tops from 214 to just under 227: a top of 218
        // gives 4 / 13, floored to 0, and one of 227 gives 13 / 13, which is 1. Words between 204
        // and 214, where the column heads stand, fall into row -1 and so sort ahead of the
        // entries. The first word of a row creates its line here, even when neither branch below
        // keeps the word.
        ListLine& line = lines[{w.page, column, row}];
        line.page = w.page;
        line.column = column;
        // One point of tolerance lets a price start slightly early: from x 258 in the first column
        // and 513 in the second. A later word in the price place replaces an earlier one, as a
        // price is a single word.
        if (w.xMin >= columnX + 205 - 1) {
            line.price = w.text;
        } else if (w.xMin < columnX + 150) {
            // The words are joined in the order they are given, so a description reads correctly
            // as long as the word list follows the line from left to right. Words starting from
            // 150 to just under 204 points into the column are dropped by both branches, so the
            // names in the tables below have to match what is left.
            line.description += (line.description.empty() ? "" : " ") + w.text;
        }
    }
    // Walking the map gives the lines in page, column and row order, and the keys are not needed
    // after that.
    std::vector<ListLine> out;
    for (auto& [place, line] : lines)
        out.push_back(line);
    return out;
}

// A heading never ends a column while the list goes on: its first entry stands under it.
void expectNoHeadingAlone(const std::vector<ListLine>& lines) {
    // Written as i + 1 < size so that an empty list does not wrap the unsigned size around. The
    // very last line has no successor and is not checked.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const ListLine& line = lines[i];
        const ListLine& next = lines[i + 1];
        // These two texts are the headings the check knows; a heading with another wording would
        // pass through unchecked until it is added here.
        if (line.description != "Other:" && line.description != "Controls:") continue;
        EXPECT_TRUE(next.page == line.page && next.column == line.column)
            << "\"" << line.description << "\" ends column " << line.column + 1 << " of page " << line.page
            << ", its first entry \"" << next.description << "\" opens the next";
    }
}

// The words of a label of page 1 standing side by side on one line, as "Coil SP": the first and the last.
std::optional<std::pair<PdfWord, PdfWord>> labelOnPage(const std::vector<PdfWord>& words, int page,
                                                       const std::string& label) {
    // Splits the label at its blanks because the word list holds single words. "Coil SP" has 7
    // characters: the first pass takes 0 to 4, "Coil", the second 5 to 7, "SP", and the next
    // start, 8, ends the loop.
    std::vector<std::string> parts;
    for (std::size_t at = 0, end = 0; at <= label.size(); at = end + 1) {
        // find gives npos when no blank is left, and min brings that back to the end of the label
        // so that the last word is taken whole.
        end = std::min(label.find(' ', at), label.size());
        parts.push_back(label.substr(at, end - at));
    }
    // Comparing the sum with the size keeps the index in range and skips the loop when the page
    // holds fewer words than the label.
    for (std::size_t i = 0; i + parts.size() <= words.size(); ++i) {
        bool found = true;
        for (std::size_t k = 0; k < parts.size() && found; ++k) {
            const PdfWord& w = words[i + k];
            // The words have to follow one another in the list and stand within a point of the
            // first word's height. Comparing with the first word, and not with the one before,
            // keeps small differences from adding up along the label. keyParameter searches page 1
            // this way and sheetValue page 2.
            found = w.page == page && w.text == parts[k] && std::abs(w.yMin - words[i].yMin) < 1;
        }
        // The first place that fits wins, so a label printed twice on a page is read where the
        // word list names it first.
        if (found) return std::pair{words[i], words[i + parts.size() - 1]};
    }
    return std::nullopt;
}

// The value a key parameter of the worksheet's page 1 prints under its label: the word below it that
// starts within the label's width; none without the label.
std::optional<std::string> keyParameter(const std::vector<PdfWord>& words, const std::string& label) {
    // Two kinds of absence are kept apart: no value when the label is not printed, and "(none)"
    // when the label stands there with nothing under it. expectPressuresAddUp leaves out the first
    // kind but counts the second as a printed part.
    const auto at = labelOnPage(words, 1, label);
    if (!at) return std::nullopt;
    const auto& [first, last] = *at;
    // The value has to begin within 10 points below the label's foot and between the label's left
    // edge, less a point, and its right edge. Only its first word is returned, so a value of
    // several words is read in part.
    for (const PdfWord& w : words)
        if (w.page == 1 && w.yMin > last.yMax && w.yMin < last.yMax + 10 && w.xMin >= first.xMin - 1 &&
            w.xMin < last.xMax)
            return w.text;
    return "(none)";
}

// The value of a cell of the submittal's data sheet (page 2) under its header's first line, as "Total SP":
// the word centred under the header, in the value cell below the header cell; none without the header.
std::optional<std::string> sheetValue(const std::vector<PdfWord>& words, const std::string& header) {
    const auto at = labelOnPage(words, 2, header);
    if (!at) return std::nullopt;
    const auto& [first, last] = *at;
    // Label and value are compared by their middles because the cells are centred and a value can
    // be wider or narrower than its header. A header from x 100 to 140 has its middle at 120; a
    // value from 112 to 130 has its at 121 and fits, while one centred on 126 no longer does.
    const double centre = (first.xMin + last.xMax) / 2;
    // The band from 25 to 50 points below the header's top passes over further lines of the header
    // cell and ends before cells lower down the sheet.
    for (const PdfWord& w : words)
        if (w.page == 2 && w.yMin > first.yMin + 25 && w.yMin < first.yMin + 50 &&
            std::abs((w.xMin + w.xMax) / 2 - centre) < 6)
            return w.text;
    return "(none)";
}

// The pressures a document prints add up to the total it prints, each printed to the hundredth; a part
// the document does not print counts for nothing.
void expectPressuresAddUp(const char* document, const std::vector<std::optional<std::string>>& parts,
                          const std::optional<std::string>& total) {
    SCOPED_TRACE(document);
    // The assertion leaves the function when there is no total, so the dereferences of total below
    // are reached with a value present.
    ASSERT_TRUE(total.has_value()) << "no total static pressure";
    double sum = 0;
    std::string shown;
    int printed = 0;
    for (const auto& part : parts) {
        // A pressure without a label is skipped, not treated as an error, because a job without a
        // coil prints no coil pressure. The count of printed parts then sets the tolerance below.
        if (!part) continue;
        sum += Val(*part);
        shown += (shown.empty() ? "" : " + ") + *part;
        ++printed;
    }
    // Without this, a changed page layout that hides all the parts would compare a sum of 0 with
    // the total and report a wrong sum where the labels are what went missing.
    ASSERT_GT(printed, 0);
    // Rounding to the hundredth moves a number by up to 0.005, and the total is rounded as well.
    // Three parts therefore allow 4 * 0.005 = 0.02: 0.25 + 0.13 + 0.60 makes 0.98 and may stand
    // under a total of 1.00. The 1e-9 absorbs the error of binary fractions right at that limit.
    EXPECT_LE(std::abs(sum - Val(*total)), 0.005 * (printed + 1) + 1e-9)
        << shown << " under a total of " << *total;
}

// A money text: "$1,234", "$" alone for 0, or a credit "-$100".
bool isMoney(const std::string& text) { return text.starts_with("$") || text.starts_with("-$"); }

// The amount a money text prints.
double amountOf(const std::string& money) {
    // A credit is read by dropping its minus sign and negating the rest, so "-$100" becomes
    // "$100", then 100, then -100. The text must hold at least one character, since substr(1)
    // throws on an empty one.
    if (money.starts_with("-")) return -amountOf(money.substr(1));
    // The commas go first because a number reader would stop at them: "$1,275" has to give 1275
    // and not 1.
    return Val(RemoveCommas(money.substr(1)));
}

// The value printed right of "List Price Each: " on page 1.
std::string listPriceEach(const std::vector<PdfWord>& words) {
    // The label is found by its last word, as the list holds single words. The value is the first
    // word at the same height that starts more than 20 points right of that word, which passes
    // over anything printed close to the label.
    for (const PdfWord& label : words)
        if (label.page == 1 && label.text == "Each:")
            for (const PdfWord& w : words)
                if (w.page == 1 && std::abs(w.yMin - label.yMin) < 1 && w.xMin > label.xMax + 20)
                    return w.text;
    return "(none)";
}

// The lines of page 1's costing block, label and value, as "Rep Cost:" -> "$5,000"; the labels stand 15
// points into the frame, the values 160.
std::map<std::string, std::string> costingLines(const std::vector<PdfWord>& words) {
    // Words are gathered into lines by their top edge rounded to a whole point, so a label and its
    // value have to round to the same number. The keys also keep the lines in order from top to
    // bottom.
    std::map<long, std::pair<std::string, std::string>> lines;
    for (const PdfWord& w : words) {
        if (w.page != 1 || w.yMin < 54 + 540 || w.yMin > 54 + 690) continue;
        // Bound by reference, so the words appended below change the line held in the map.
        auto& [label, value] = lines[std::lround(w.yMin)];
        std::string& text = w.xMin < 54 + 160 ? label : value;
        text += (text.empty() ? "" : " ") + w.text;
    }
    // The label becomes the key. If two lines of the block carried the same label, the lower one
    // would replace the upper one here.
    std::map<std::string, std::string> out;
    for (const auto& [y, line] : lines)
        out[line.first] = line.second;
    return out;
}

// The amount after the label of a line of the letter's price block, as "$5,000" of
// "Total Net Price FOB Factory $5,000".
std::string letterAmount(const std::string& letter, const std::string& label) {
    const auto at = letter.find(label);
    if (at == std::string::npos) return "(none)";
    // When the label stands on the last line without a line end, end is npos; the length worked
    // out below is then larger than the text, and substr stops at its end. The letter built by
    // print() closes each paragraph with a line end, so the value normally ends with its
    // paragraph.
    const auto end = letter.find('\n', at);
    std::string value = letter.substr(at + label.size(), end - at - label.size());
    // The blanks between label and amount are removed so the result can be compared directly with
    // an amount of the worksheet: "Quantity of Units 3" gives "3".
    while (!value.empty() && value.front() == ' ')
        value.erase(0, 1);
    return value;
}

// A priced worksheet line and where the other two documents name the same option: the submittal's text
// (the worksheet's own when none is given) and a text of the letter. A worksheet line starting with "*"
// stands for any line ending in the rest; "*" in the other two texts stands for what it matched.
struct Named {
    std::string worksheet;
    std::string letter;
    // Most documents agree on the wording closely enough that this can be left out;
    // expectAgreement then searches the submittal for the worksheet's text. The default lets a
    // table row be written with two texts.
    std::string submittal = {};

    // What "*" stands for in a line this names, or none when it names another line.
    std::optional<std::string> match(const std::string& line) const {
        // A row without a wildcard gives an empty text on a match, which is still a value, so
        // callers have to test has_value() and not whether the text is empty.
        if (!worksheet.starts_with("*")) {
            if (line == worksheet) return "";
            return std::nullopt;
        }
        // For "* HP Motor (includes drive loss)" the ending kept is " HP Motor (includes drive
        // loss)". The line "10 HP Motor (includes drive loss)" ends in it, and the characters
        // ahead of it, "10", are what the wildcard stands for.
        const std::string end = worksheet.substr(1);
        if (line.size() < end.size() || !line.ends_with(end)) return std::nullopt;
        return line.substr(0, line.size() - end.size());
    }
};

std::string filledIn(std::string text, const std::string& wild) {
    // Only the first "*" is filled in, and a text without one comes back unchanged. "- * hp blower
    // motor" with "10" becomes "- 10 hp blower motor", which ties the motor size in the letter to
    // the one priced on the worksheet.
    if (const auto at = text.find('*'); at != std::string::npos) text.replace(at, 1, wild);
    return text;
}

// A job of a line: the options `enter` chooses, run to the choice page of the line and its first model
// chosen; the names of its priced options in the other documents.
struct Job {
    const char* name;
    // Run inside an event after a new selection has been started, so it begins at the main form
    // and has to end by asking for the choice page.
    std::function<void()> enter;
    // Searched from the front, and the first row that matches a line is used, so two rows for the
    // same worksheet text cannot both take effect. Rows for options the job does not choose do no
    // harm: the check goes from the printed lines to the table and not back.
    std::vector<Named> names;
    bool largerMotor = false; // the largest motor the choice page offers, picked after the model
};

// The documents of the chosen model, read back.
struct Documents {
    // Left empty when a job fails before anything is printed. The air-turnover test looks at this
    // to see whether there is something to check.
    std::vector<PdfWord> worksheet;
    // The text of the whole submittal with its blanks collapsed, for finding phrases that may be
    // wrapped; submittalWords holds the same document with positions, for reading cells of the
    // data sheet.
    std::string submittal;
    std::vector<PdfWord> submittalWords;
    // One paragraph a line, so that letterAmount can tell where an amount ends.
    std::string letter;
};

// Runs a job from a new selection to its three documents and compares them. A test hands its jobs
// one by one to expectAgreement, which enters the options, picks the model, sets quantity,
// multiplier and freight, calls print() and then checks amounts, names and pressures. Its helpers
// for entering and comparing are static, so the jobs' lambdas, which capture nothing, can call
// supplementalItems.
class JobDocumentsTest : public testing::QuoteLetterTest {
protected:
    void SetUp() override {
        QuoteLetterTest::SetUp();
        // Comes after the base class's SetUp so that this setting is the one in force when the
        // test body runs.
        setPdfKit(nullptr);
    }

    // The messages shown, one a line.
    std::string messages() const {
        std::string all;
        for (const std::string& text : services.messages.texts())
            all += text + "\n";
        return all;
    }

    // Three supplemental items, priced by the rep.
    static void supplementalItems() {
        // The three rows cover an item without a weight, one with both figures, and one whose
        // price is written with a comma. The prices add 850 + 120 + 1,275 = 2,245 to the list, and
        // since the items are priced they need rows in the names tables, which
        // withSupplementalItems adds.
        auto& s = form<frmSpecials>();
        const char* items[][3] = {{"Factory Startup", "", "850"},
                                  {"Spare Belts Set", "4", "120"},
                                  {"Crating for Export", "60", "1,275"}};
        // The rows of the form are numbered from 1, the array from 0.
        for (int n = 0; n < 3; ++n) {
            s.itemRow(n + 1).description.setText(items[n][0]);
            s.itemRow(n + 1).weight.setText(items[n][1]);
            s.itemRow(n + 1).listPrice.setText(items[n][2]);
        }
    }

    Documents print() {
        Documents d;
        // The model has to be chosen and the quantity, multiplier and freight set before this, as
        // the documents print what the main form holds at this moment.
        event([] { form<frmMain>().lblMenuPrwksht.userClick(); });
        d.worksheet = testing::pdfWords(folder / "KorvaneOutput.pdf");
        event([] { form<frmMain>().lblMenuPrwkshtnoprice.userClick(); });
        // The submittal is read twice: as running text for the names of the options, and below as
        // placed words for the data sheet.
        d.submittal = collapsed(testing::pdfText(folder / "KorvaneSubmittal.pdf"));
        d.submittalWords = testing::pdfWords(folder / "KorvaneSubmittal.pdf");
        // The kit lives only as long as this call. The program gets a pointer to it for the quote
        // and is handed the fixture's own kit again straight after, so no pointer to the local
        // object is left behind when print() returns.
        DocxWordKit kit(ProgramFolder(), [](const std::string& path) { return ShellOpen(path); });
        setWordKit(&kit);
        event([] { form<frmMain>().lblMenuQuote.userClick(); });
        setWordKit(&word);
        // Lets go of the selection, the document and the application that the quote left in these
        // shared variables while the kit is still in scope, innermost first, so the next job
        // starts without them.
        WordSelection.reset();
        WordDoc.reset();
        WordApp.reset();
        // Covers messages shown since the model was picked, because expectAgreement empties the
        // list just before that. A message here usually explains why a document is missing, so its
        // text is part of the failure.
        EXPECT_TRUE(services.messages.shown.empty()) << messages();
        // Without an opened document there is no last entry to read. The letter stays empty, and
        // the checks of its amounts and names then fail on their own.
        if (services.shell.opened.empty()) return d;
        // Each paragraph has its XML escapes undone before it is compared: the "&" of "Post-Purge
        // Timer & Relay" is stored as an escape in the document. Blanks are collapsed paragraph by
        // paragraph, so a break inside one becomes a blank and the line ends added here mark the
        // ends of paragraphs.
        for (const std::string& p : testing::documentParagraphs(
                 testing::readPart(services.shell.opened.back(), "word/document.xml")))
            d.letter += collapsed(testing::xmlUnescaped(p)) + "\n";
        return d;
    }

    // The choice grid's prices of the chosen model, the worksheet's costing block and the letter's price
    // block give the same amounts.
    static void expectSamePrices(const Documents& d) {
        // The grid still shows the chosen model after printing, and it serves as the reference for
        // the worksheet. The letter is then compared with the worksheet, so agreement of both
        // pairs ties the three together.
        const Grid& grid = form<frmMain>().grdKVSelect;
        std::map<std::string, std::string> shown;
        for (int row = 0; row < grid.Rows(); ++row)
            shown[grid.TextMatrix(row, 0)] = grid.TextMatrix(row, 1);
        // The lines spell a row's title with or without a blank before "(ea)".
        const auto unblanked = [](std::string text) {
            // Removing the blanks from both sides makes "List Price(ea)" and "List Price (ea)" the
            // same title, "ListPrice(ea)".
            std::erase(text, ' ');
            return text;
        };
        const auto gridPrice = [&](const std::string& title) {
            for (const auto& [head, cell] : shown)
                if (unblanked(head) == unblanked(title)) return cell;
            // A text that no document prints, so a missing grid row fails the comparison and names
            // its own cause.
            return std::string("(no grid row)");
        };
        // Held by value and not const because the lookups below use operator[], which gives an
        // empty text for a label the page does not print.
        std::map<std::string, std::string> costing = costingLines(d.worksheet);
        EXPECT_EQ(costing["List Price Each:"], gridPrice("List Price (ea)"));
        EXPECT_EQ(costing["Rep Cost:"], gridPrice("Rep Price (ea)"));
        EXPECT_EQ(costing["Invoice Price:"], gridPrice("Final Rep Price"));
        // The multiplier, the quantity and the freight are the ones expectAgreement types in.
        // Change them there and these three lines, the factor 3, the 1250 and the 0.55 below have
        // to follow.
        EXPECT_EQ(costing["Multiplier:"], "0.55");
        EXPECT_EQ(costing["Quantity of Units:"], "3");
        EXPECT_EQ(costing["Estimated Freight:"], "$1,250");
        // The totals are worked out before rounding, so three printed rep costs may be a dollar or two off.
        EXPECT_NEAR(amountOf(costing["Total Rep Cost:"]), 3 * amountOf(costing["Rep Cost:"]), 2);
        // With a list price of $10,000 the rep cost is $5,500, three units cost $16,500 and the
        // invoice comes to $17,750. Both sides here are rounded to the dollar, up to half a dollar
        // each, which gives the tolerance of 1; three rep costs and their total give 3 * 0.5 + 0.5
        // = 2 above.
        EXPECT_NEAR(amountOf(costing["Invoice Price:"]), amountOf(costing["Total Rep Cost:"]) + 1250, 1);
        EXPECT_NEAR(amountOf(costing["Rep Cost:"]), 0.55 * amountOf(costing["List Price Each:"]), 0.5);
        EXPECT_EQ(letterAmount(d.letter, "Total Net Price FOB Factory"), costing["Rep Cost:"]);
        EXPECT_EQ(letterAmount(d.letter, "Quantity of Units"), "3");
        EXPECT_EQ(letterAmount(d.letter, "Freight Allowance"), "$1,250");
        EXPECT_EQ(letterAmount(d.letter, "Total Quotation"), costing["Invoice Price:"]);
    }

    // Every amount on the option pages, which add up to the list price of one unit within the rounding of
    // each printed amount; and each priced line named on the other two documents. No heading of the list
    // stands alone at a column's foot, and the static pressures each document prints add up to its total.
    // The documents, for the checks of a line.
    Documents expectAgreement(const Job& job, int choiceScreen) {
        SCOPED_TRACE(job.name);
        // Several jobs run in one test, so each one starts over here. Messages left from the job
        // before are cleared next, which keeps them out of this job's failure text.
        event(StartNewSelection);
        services.messages.shown.clear();
        event(job.enter);
        // cmdM(9) at the end of a job has to have reached the choice page. If a screen refused an
        // entry, the messages it showed say why.
        if (CurrentScreen != choiceScreen) {
            // ADD_FAILURE and a return take the place of an ASSERT, which GoogleTest allows only
            // in functions returning void. The empty Documents tell the caller that the job
            // stopped early.
            ADD_FAILURE() << "not on the choice page: " << messages();
            return {};
        }
        // Messages from entering the options are accepted once the choice page is reached. From
        // here on none is expected, and print() checks that.
        services.messages.shown.clear();
        // The model comes before the motor: the list of larger motors is read after this choice.
        event([] { form<frmMain>().optSelect(1).userClick(); });
        if (job.largerMotor) {
            auto& larger = form<frmMain>().cboLargerHP;
            if (larger.items().empty()) {
                ADD_FAILURE() << "no larger motor is offered";
                return {};
            }
            // Picks the last entry of the list. The check for an empty list above keeps the index
            // from becoming -1.
            event([&] { larger.userPick(static_cast<int>(larger.items().size()) - 1); });
        }
        event([] {
            auto& m = form<frmMain>();
            // A quantity written otherwise than as its whole number prints as that number.
            m.txtQty.userSetText("3.0");
            m.txtMultiplier.userSetText("0.55");
            m.txtFreight.userSetText("1,250");
        });
        const Documents d = print();
        expectSamePrices(d);

        double printed = 0;
        // Counts the lines that carry an amount; both the tolerance of the sum and the check that
        // enough lines were read depend on it.
        int amounts = 0;
        for (const ListLine& line : optionListLines(d.worksheet)) {
            // An item the factory prices later is named too, and the letter marks it: its total leaves it
            // out.
            const bool pricedLater = line.price == "C/F";
            // Lines without an amount, such as headings and the part number under the base unit,
            // are passed over, while "C/F" goes on to have its name checked.
            if (!isMoney(line.price) && !pricedLater) continue;
            // The product database's mark of an option with no list price is never an amount.
            EXPECT_NE(line.price, "-$9") << line.description;
            if (!pricedLater) {
                printed += amountOf(line.price);
                ++amounts;
            }
            SCOPED_TRACE(line.description);
            // The table is searched from the front, so where a fixed text and a wildcard could
            // both match a line, the earlier row decides.
            const auto named = std::find_if(job.names.begin(), job.names.end(), [&](const Named& n) {
                return n.match(line.description).has_value();
            });
            if (named == job.names.end()) {
                // A newly priced option needs a row in the job's table; until then it is reported
                // here with its page, and the loop goes on so that one run shows each unnamed
                // line.
                ADD_FAILURE() << "a priced line no table names: \"" << line.description << "\" " << line.price
                              << " on page " << line.page;
                continue;
            }
            // The search above stopped at a row whose match has a value, so the dereference holds.
            // What the wildcard stood for, such as the horsepower, is carried over into the other
            // two texts.
            const std::string wild = *named->match(line.description);
            const std::string submittal =
                filledIn(named->submittal.empty() ? named->worksheet : named->submittal, wild);
            const std::string letter = filledIn(named->letter, wild);
            EXPECT_NE(d.submittal.find(submittal), std::string::npos) << "the submittal lacks " << submittal;
            EXPECT_NE(d.letter.find(letter), std::string::npos) << "the letter lacks " << letter;
            const std::string marked = letter + " (price to be confirmed by the factory)";
            // The mark has to follow the option's text directly and must be there exactly when the
            // worksheet shows "C/F": a marked option with a price fails just as an unmarked one
            // without a price does.
            EXPECT_EQ(d.letter.find(marked) != std::string::npos, pricedLater) << marked;
        }
        // Guards the sum below against a reader that no longer finds the lines. A new job
        // therefore has to choose enough options to print at least eleven amounts, its
        // supplemental items included.
        EXPECT_GT(amounts, 10);
        // Compared with the sum of the option pages. With 20 amounts the two may differ by 0.5 *
        // 21 = 10.50 dollars, half a dollar for each amount and another half for the list price
        // itself.
        const std::string list = listPriceEach(d.worksheet);
        EXPECT_TRUE(list.starts_with("$")) << list;
        // Each printed amount is within half a dollar of the amount it stands for.
        EXPECT_LE(std::abs(printed - amountOf(list)), 0.5 * (amounts + 1))
            << "the option pages add up to " << printed << " under a list price of " << list;

        expectNoHeadingAlone(optionListLines(d.worksheet));
        const auto& w = d.worksheet;
        // External, coil and internal pressure make up the total. A job without a coil prints no
        // "Coil SP", so that part is empty and is left out of the sum and the tolerance.
        expectPressuresAddUp("worksheet",
                             {keyParameter(w, "ESP"), keyParameter(w, "Coil SP"), keyParameter(w, "ISP")},
                             keyParameter(w, "TSP"));
        // The submittal has its own wording and layout for the same four figures, so they are read
        // from its data sheet by sheetValue and have to add up independently of the worksheet.
        const auto& s = d.submittalWords;
        expectPressuresAddUp(
            "submittal",
            {sheetValue(s, "External SP"), sheetValue(s, "Coil SP"), sheetValue(s, "Internal SP")},
            sheetValue(s, "Total SP"));
        return d;
    }
};

// The heat type the grid, the worksheet and the letter print names the row of the product database's
// base units that the worksheet prices: its price and its part number. Every job here runs a motor larger
// than that row's (a filter section's, or one the rep picked), which only the HP shows.
void expectTheCatalogRowPriced(const Documents& d) {
    // Reads rows 0, 1 and 4 of the grid by position, as model, heat type and HP. A change in the
    // order of the grid's rows has to be followed here.
    const Grid& grid = form<frmMain>().grdKVSelect;
    const std::string model = grid.TextMatrix(0, 1);
    const std::string heatType = grid.TextMatrix(1, 1);
    const std::string hp = grid.TextMatrix(4, 1);
    EXPECT_EQ(keyParameter(d.worksheet, "Heat Type"), heatType);
    EXPECT_EQ(keyParameter(d.worksheet, "HP"), hp);
    const std::string unit = "Korvane model " + model + "-" + heatType + " Air Turnover unit";
    EXPECT_NE(d.letter.find(unit), std::string::npos) << "the letter lacks " << unit;
    // The blank ahead of the number keeps a smaller motor from being found inside a larger one: "
    // 5 HP Motor" does not occur in "15 HP Motor".
    EXPECT_NE(d.letter.find(" " + hp + " HP Motor"), std::string::npos)
        << "the letter lacks the " << hp << " HP motor";
    // The number after the first hyphen of the heat type is the motor of the catalog row. A heat
    // type ending in "-5" gives 5, so a printed HP of 7.5 shows that the larger motor was taken
    // while the row stayed the same.
    ASSERT_NE(heatType.find('-'), std::string::npos) << heatType;
    EXPECT_GT(Val(hp), Val(heatType.substr(heatType.find('-') + 1)))
        << "the job keeps its catalog row's motor";

    // Model and heat type together pick the row. Price and part are read straight from the
    // database, so the expectation does not depend on the code that prices the unit.
    const testing::StoredKeys row = {{"Model", Variant(model)}, {"HeatType", Variant(heatType)}};
    const Variant price = testing::StoredColumn("ATBaseUnit", "PRICE", row);
    const Variant part = testing::StoredColumn("ATBaseUnit", "Part", row);
    const std::vector<ListLine> lines = optionListLines(d.worksheet);
    const auto base = std::find_if(lines.begin(), lines.end(),
                                   [](const ListLine& l) { return l.description == "Base Unit"; });
    // The line after the base unit is read below, so it has to exist as well; the assertion leaves
    // the function otherwise.
    ASSERT_TRUE(base != lines.end() && base + 1 != lines.end()) << "no base unit on the worksheet";
    // The worksheet shows the stored price divided by RepCanMult, rounded to the dollar. A stored
    // 1,000 with a RepCanMult of 0.8 would print as $1,250.
    EXPECT_EQ(amountOf(base->price), std::round(price.toDouble() / RepCanMult)) << base->price;
    // The part number is printed on the line straight under the base unit, in the form "-(part)".
    // It is found by position, which works because optionListLines returns the lines in reading
    // order.
    EXPECT_EQ((base + 1)->description, "-(" + part.toText() + ")");
}

// The options of the indirect-fired screens, each screen full.
void indirectFiredOptions(bool combination) {
    // The flag switches three choices together: the fuel, the filter section and the height of the
    // curb. Two jobs can thus cover both sides of each while the remaining options stay the same.
    auto& e = form<frmIDEngineering>();
    (combination ? e.optGasNatOil : e.optGasNat).userClick();
    e.txtInletGas.userSetText("14");
    e.optBurnFullMod.userClick();
    e.optInletHighReg.userClick();
    e.optDisconnectMount.userClick();
    e.optAdjDrYes.userClick();
    e.optLocateOut.userClick();
    auto& a = form<frmIDAirflow>();
    a.optInlet.userClick();
    a.optDisDampMtr.userClick();
    (combination ? a.optFilterCartridge : a.optFiltPleat).userClick();
    a.chkFilterExtraPleated.userClick();
    a.optDisLouvDouble.userClick();
    a.optHoodBird.userClick();
    a.optMixBoxYes.userClick();
    a.optHeatSS.userClick();
    auto& h = form<frmIDHousing>();
    // The curb itself is chosen first and its height, 16 or 24 inches, by the flag.
    // IndirectFiredNames holds rows for both heights, so the two jobs share one table.
    for (OptionButton* b :
         {&h.optUnitCurb, combination ? &h.optUnitCurb24 : &h.optUnitCurb16, &h.optUnitCurbShpHed,
          &h.optPlatformAll, &h.optInsulationAll, &h.optPadSpring, &h.optRoofPitched, &h.optLubeLines})
        b->userClick();
    auto& k = form<frmIDControls>();
    for (OptionButton* b : {&k.optSetback7day, &k.optRP85mod, &k.optYesPhotoSL, &k.optYesExhaustFan1B,
                            &k.optYesBurnTherm, &k.optYesRoomOverrideTherm, &k.optYesUnitToggle,
                            &k.optYesLowLimit, &k.optYesPostPurge, &k.optYesPrePurge, &k.optYesClogSwitch,
                            &k.optYesAlarm, &k.optYesUL, &k.optYesMixBoxEcon, &k.OptYesMagnahelicSL,
                            &k.OptYesReceptacleBO, &k.OptYesSmokeDetector, &k.OptYesCODetector, &k.optYesCO2})
        b->userClick();
}

// The supplemental items name themselves on every document.
const std::vector<Named> SupplementalNames = {
    {"Factory Startup", "Factory Startup"},
    {"Spare Belts Set", "Spare Belts Set"},
    {"Crating for Export", "Crating for Export"},
};

// The added rows go to the end, so a row already in the table wins over an added one with the same
// worksheet text. The table is taken by value, which leaves the shared constant it came from
// unchanged.
std::vector<Named> withNames(std::vector<Named> names, const std::vector<Named>& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// Used to initialise the tables below, so SupplementalNames has to stay defined above them:
// constants of one source file that are built at run time are built in the order they are written.
std::vector<Named> withSupplementalItems(std::vector<Named> names) {
    return withNames(std::move(names), SupplementalNames);
}

// The heat exchanger and the blower are priced on separate lines, but the letter and the submittal
// each name them with one text, so both rows point to the same place. For the motor the submittal
// is searched for "Motor Specs:" alone; its size is checked in the letter, where the wildcard is
// filled in.
const std::vector<Named> IndirectFiredNames = withSupplementalItems({
    {"Heat Exchanger", "Heat exchanger/blower section", "Base Unit"},
    {"Blower", "Heat exchanger/blower section", "Base Unit"},
    {"Full Mod Burner", "- Full Modulating Burner Type", "Full Modulating Burner Type"},
    {"On/Off Burner", "- On/Off Burner Type", "On/Off Burner Type"},
    {"FM Gas Manifold", "FM Compliant Gas Train", "FM Compliant Manifold"},
    {"FM Oil Manifold", "Combo Natural Gas/Oil", "FM Compliant Manifold"},
    {"High Gas Pressure Regulator", "- High Gas Pressure Regulator"},
    {"* HP Motor (includes drive loss)", "- * hp blower motor", "Motor Specs:"},
    {"Adjustable Drives", "with adjustable drives"},
    {"Disconnect Mounted", "- Disconnect Mounted"},
    {"Motorized Inlet Damper", "- Motorized Inlet Damper"},
    {"Motorized Discharge Damper", "- Motorized Discharge Damper"},
    {"Filt Sect w/30% Pleated Filters", "- Filter Section with 30% Pleated Filters"},
    {"Filters (+30% Pleated Pre-filt)", "- Filter Section with High Efficiency 90-95% Cartridge Filters",
     "Filt Sect w/High Eff 90-95% Cart"},
    {"Extra Set of Filters", "- Extra set of 30% Pleated Filters"},
    {"Dbl Deflect Discharge Louvers", "- Double Deflection Discharge Louvers"},
    {"F/A Hood w/Birdscreen", "- Fresh Air Hood with Birdscreen"},
    {"Mixing Box", "- Mixing Box"},
    {"Stainless Steel Heat Exch", "- SS Secondary Heat Exchanger"},
    {"Weatherizing", "- Weatherizing"},
    {"16 inch Curb", "- 16 inch Curb"},
    {"24 inch Curb", "- 24 inch Curb"},
    {"- Curb Ship Ahead", " - Ship Ahead"},
    {"Serv Plat on Entire Unit", "- Service Platform on Entire Unit"},
    {"Insulation on Entire Unit", "- Insulation Entire Unit"},
    {"Pad Mnt Spring Type", "- Pad Mount Spring Type"},
    {"Pitched Roof", "- Pitched Roof"},
    {"Extended Lube Lines", "- Extended Lube Lines"},
    {"Night Setback w/7-Day Timeclock", "- Night Setback with 7-Day Electronic TimeClk"},
    {"Sensor Shipped Loose)", "- 8.5 Remote Panel Room Temperature Control with Room Sensor (remote panel",
     "8.5 Remote Panel Room Temp Control"},
    {"Photohelic Pressure Gauge Shipped Loose", "- Photohelic Pressure Gauge Shipped Loose"},
    {"Exh Fan Interlock (Unit Sts Exh)", "- Exhaust Fan Interlock (Unit Sts Exh)",
     "Exh Fan Interlock (Unit Starts Exh)"},
    {"Brnr On/Off Outdoor Therm", "- Brnr On/Off Outdoor Therm"},
    {"Room Thermostat", "- Room Thermostat"},
    {"Unit Mtd On/Off Toggle Sw", "- Unit Mounted On/Off Toggle Switch"},
    {"Low Limit Ctrl", "- Low Limit Ctrl"},
    {"Post-Purge Timer & Relay", "- Post-Purge Timer & Relay"},
    {"Pre-Purge Timer & Relay", "- Pre-Purge Timer & Relay"},
    {"Clogged Filt Switch w/Light", "- Clogged Filter Switch w/Remote Panel Light",
     "Clogged Filt Switch w/Remote Panel Light"},
    {"Audible Alarm", "- Audible Alarm"},
    {"UL Listed Ctrl Panel", "- UL Label - Control Panel"},
    {"Mixing Box Econ Ctrl", "- Mixing Box Economizer Control"},
    {"Magnahelic Filt Gauge S/L", "- Magnahelic Filter Gauge Shipped Loose"},
    {"Serv Recept Installed w/Power B/O", "- Service Receptacle Installed with Power Supplied by Others"},
    {"Smoke Detector Shipped Loose", "- Smoke Detector (Ionization type"},
    {"CO Detector Shipped Loose", "- CO Detector Shipped Loose"},
    {"CO2 Detector Shipped Loose", "- CO2 Detector Shipped Loose"},
});

// The other choice of each option of the indirect-fired screens: the options the first jobs leave out.
void indirectFiredOtherOptions() {
    // Takes the options that indirectFiredOptions leaves out: LP gas, low-leak dampers, bag
    // filters, hangers, a coil housing and others. An option added to a screen needs a click in
    // one of the two functions and a row in the matching table.
    auto& e = form<frmIDEngineering>();
    for (OptionButton* b : {&e.optGasLP, &e.optBurnHighLow, &e.optInletHighRegOther, &e.optDisconnectSL,
                            &e.optGasTrainIRI, &e.optLocateIn})
        b->userClick();
    e.txtInletGas.userSetText("14");
    auto& c = form<frmIDConfiguration>();
    c.chkOppHand.userClick();
    auto& a = form<frmIDAirflow>();
    for (OptionButton* b : {&a.optInletLow, &a.optDisDampLow, &a.optFilterBag90, &a.optDisLouv4way,
                            &a.optMixingBoxLowLeak, &a.optHeatCRS})
        b->userClick();
    a.chkFilterExtraPoly.userClick();
    auto& h = form<frmIDHousing>();
    for (OptionButton* b : {&h.optCoilHousing, &h.optCurbBOFull, &h.optPlatformBBOnly, &h.optInsulationBBOnly,
                            &h.optHangSpring, &h.optPaintWhite})
        b->userClick();
    // Typed after the coil housing has been chosen in the loop above. It gives the documents a
    // coil pressure, so the sum of the pressures has three parts in this job.
    h.txtCoilESP.userSetText(".5");
    auto& k = form<frmIDControls>();
    for (OptionButton* b : {&k.optSetbackSwitch, &k.optRP81SL, &k.optYesPhotoMtd, &k.optYesExhaustFan1A,
                            &k.optYesMagnahelicInstalled, &k.OptYesReceptacleWU, &k.optSOOOther})
        b->userClick();
    k.txtSOOText.userSetText("Runs with the kitchen hood");
}

// A table of its own because some worksheet lines read the same for different options. "Filters
// (+30% Pleated Pre-filt)" means bag filters here and cartridge filters in IndirectFiredNames, and
// "Extra Set of Filters" means poly here and pleated there. In one common table the first row
// would answer for both.
const std::vector<Named> IndirectFiredOtherNames = withSupplementalItems({
    {"Heat Exchanger", "Heat exchanger/blower section", "Base Unit"},
    {"Blower", "Heat exchanger/blower section", "Base Unit"},
    {"High/Low/Off Burner", "- High/Low/Off Burner Type", "High/Low/Off Burner Type"},
    {"XL Gas Manifold", "XL Compliant Gas Train", "XL Compliant Manifold"},
    {"* HP Motor (includes drive loss)", "- * hp blower motor", "Motor Specs:"},
    {"Disconnect Shipped Loose", "- Disconnect Shipped Loose"},
    {"Low Leak Inlet Damper", "- Low-Leak Inlet Damper"},
    {"Motorized Low Leak Disch Damper", "- Motorized Low-Leak Discharge Damper"},
    {"Filters (+30% Pleated Pre-filt)",
     "- Filter Section with High Efficiency 90-95% Bag Filters (Includes 30% Pleated Pre-filter)",
     "Filt Sect w/High Eff 90-95% Bag"},
    {"Extra Set of Filters", "- Extra set of 30% Poly Filters"},
    {"4-Way Discharge Plenum", "- 4-Way Discharge Plenum"},
    {"Mixing Box w/Low Leak Dmprs", "- Mixing Box with Low Leak Dampers"},
    {"Serv Plat Burner/Blower Only", "- Service Platform Brnr/Blr only"},
    {"Insulation Burner/Blower Only", "- Insulation Brnr/Blr only"},
    {"Hanger Mnt Spring Type", "- Hanger Mount Spring Type"},
    {"Coil Housing", "- Coil Housing ONLY"},
    {"Night Setback w/Occ/Unocc Switch", "- Night Setback with Occ/Unocc Switch"},
    {"with Duct Sensor Shipped Loose",
     "- 8.1 Remote Panel Discharge Temp Control with Duct Sensor Shipped Loose",
     "8.1 Remote Panel Discharge Temp Control with Duct Sensor Shipped Loose"},
    {"Photohelic Pressure Gauge", "- Photohelic Pressure Gauge Mounted in NEMA Enclosure",
     "Photohelic Pressure Gauge Mounted in NEMA Enclosure"},
    {"Exh Fan Interlock (Exh Starts Unit)", "- Exhaust Fan Interlock (Exh Sts Unit)"},
    {"Magnahelic Filt Gauge Installed", "- Magnahelic Filter Gauge (Gauge and Pitot Tubes Installed)"},
    {"Serv Recept Installed Power by QD", "- Service Receptacle Installed with Power by Korvane"},
});

TEST_F(JobDocumentsTest, IndirectFiredJobsAddUpAndAgree) {
    // The lambdas are stored now and run later, inside the event in expectAgreement, so
    // form<...>() looks the forms up at that time and not while the array is built.
    const Job jobs[] = {
        {"natural gas, every screen full, a 16-inch curb",
         [] {
             form<frmMain>().StartLine(IndirectFiredLine.startButton());
             testing::EnterIndirectFiredJob("12000", "70");
             indirectFiredOptions(false);
             supplementalItems();
             // Asks for the choice page. expectAgreement checks right after this that the current
             // screen is 36, so it has to be the last step of the job.
             form<frmIDHousing>().cmdM(9).userClick();
         },
         IndirectFiredNames},
        {"combination fuel, cartridge filters, a 24-inch curb",
         [] {
             form<frmMain>().StartLine(IndirectFiredLine.startButton());
             testing::EnterIndirectFiredJob("9000", "60");
             indirectFiredOptions(true);
             supplementalItems();
             form<frmIDHousing>().cmdM(9).userClick();
         },
         IndirectFiredNames, true},
        {"LP gas, the other choice of every option",
         [] {
             form<frmMain>().StartLine(IndirectFiredLine.startButton());
             testing::EnterIndirectFiredJob("12000", "70");
             indirectFiredOtherOptions();
             supplementalItems();
             form<frmIDHousing>().cmdM(9).userClick();
         },
         IndirectFiredOtherNames},
        {"every screen full and a coil housing at 3,000 feet, its pressure beside the others",
         [] {
             form<frmMain>().StartLine(IndirectFiredLine.startButton());
             testing::EnterIndirectFiredJob("12000", "70");
             indirectFiredOptions(false);
             auto& e = form<frmIDEngineering>();
             // The external pressure of .1 and the coil pressure of .2 below are both above zero,
             // so leaving either out of a printed total would show in the sum of the pressures.
             e.txtESP.userSetText(".1");
             e.txtAltitude.userSetText("3000");
             auto& h = form<frmIDHousing>();
             // IndirectFiredNames has no row for a coil housing, so the job adds one through
             // withNames; without it the priced line would be reported as unnamed.
             h.optCoilHousing.userClick();
             h.txtCoilESP.userSetText(".2");
             supplementalItems();
             form<frmIDHousing>().cmdM(9).userClick();
         },
         withNames(IndirectFiredNames, {{"Coil Housing", "- Coil Housing ONLY"}})},
        {"the smallest model, outdoors with a pitched roof, standard on it; \"Other:\" at column 1's foot",
         [] {
             form<frmMain>().StartLine(IndirectFiredLine.startButton());
             testing::EnterIndirectFiredJob("4000", "80");
             form<frmIDEngineering>().optLocateOut.userClick();
             form<frmIDHousing>().optRoofPitched.userClick();
             auto& k = form<frmIDControls>();
             for (OptionButton* b :
                  {&k.optYesRoomOverrideTherm, &k.optYesUnitToggle, &k.optYesAlarm, &k.optYesUL})
                 b->userClick();
             // The few options of this job leave a short list, and the three supplemental items
             // help it past the ten amounts that expectAgreement asks for. They also add the lines
             // that follow the "Other:" heading.
             supplementalItems();
             form<frmIDHousing>().cmdM(9).userClick();
         },
         IndirectFiredNames},
    };
    for (const Job& job : jobs)
        expectAgreement(job, 36);
}

// No worksheet text stands here twice, so the jobs of this line can share one table. The blank at
// the start of " * HP blower motor(s)" matters: filled in with 5 it reads " 5 HP blower motor(s)",
// which is not found in a letter that names a 15 HP motor.
const std::vector<Named> AirTurnoverNames = withSupplementalItems({
    {"Base Unit", "Heat exchanger/blower section"},
    {"High/Low/Off Burner", "- High/Low/Off Burner Type", "High/Low/Off Burner Type"},
    {"XL Gas Manifold", "XL Compliant Gas Train", "XL Compliant Manifold"},
    {"XL Oil Manifold", "Combo LP Gas/Oil", "XL Compliant Manifold"},
    {"High Gas Press Reg", "- High Gas Pressure Regulator", "High Gas Pressure Regulator"},
    {"* HP Motor (includes drive loss)", " * HP blower motor(s)", "Motor Specs:"},
    {"Disconnect Shipped Loose", "- Disconnect Shipped Loose"},
    {"Filter Pleated 3 Sides", "- Filter Section Pleated 3 Sides"},
    {"Filter Poly 4 Sides", "- Filter Section Poly 4 Sides"},
    {"Stainless Steel Heat Exch", "- SS Secondary Heat Exchanger"},
    {"Pad Mnt Spring Type", "- Pad Mount Spring Type"},
    {"Qty 2 Field Assembled Ext.", "- Field Extensions, Qty 2"},
    {"Night Setback w/Occ/Unocc Switch", "- Night Setback with Occ/Unocc Switch"},
    {"with Room Sensor Mtd to Remote Panel",
     "- 8.5 Remote Panel Room Temperature Control with Room Sensor Mounted to Remote Panel",
     "8.5 Remote Panel Room Temp Control with Room Sensor Mtd to Remote Panel"},
    {"Exh Fan Interlock (Unit Starts Exh)", "- Exhaust Fan Interlock (Unit Sts Exh)"},
    {"Room Thermostat", "- Room Thermostat"},
    {"Unit Mtd On/Off Toggle Sw", "- Unit Mounted On/Off Toggle Switch"},
    {"Post-Purge Timer & Relay", "- Post-Purge Timer & Relay"},
    {"Pre-Purge Timer & Relay", "- Pre-Purge Timer & Relay"},
    {"Audible Alarm", "- Audible Alarm"},
    {"UL Listed Ctrl Panel", "- UL Listed Control Panel"},
    {"Serv Recept Installed Power by QD", "- Serv Recpt Power by Korvane"},
    {"Smoke Detector Shipped Loose", "- Smoke Detector Shipped Loose"},
    {"CO Detector Shipped Loose", "- CO Detector Shipped Loose"},
    {"CO2 Detector Shipped Loose", "- CO2 Detector Shipped Loose"},
    {"Full Mod Burner (8:1)", "- Full Modulating 8:1 Turndown Burner Type",
     "Full Modulating Burner Type (8:1 Turndown)"},
    {"FM Gas Manifold", "FM Compliant Gas Train", "FM Compliant Manifold"},
    {"Disconnect Mounted", "- Disconnect Mounted"},
    {"Filter Poly 2 Sides", "- Filter Section Poly 2 Sides"},
    {"Pad Mnt Neoprene Type", "- Pad Mount Neoprene Type"},
    {"Qty 3 Field Assembled Ext.", "- Field Extensions, Qty 3"},
    {"Night Setback w/7-Day Timeclock", "- Night Setback with 7-Day TimeClk"},
    {"with Duct Sensor Shipped Loose",
     "- 8.1 Remote Panel Discharge Temp Control with Duct Sensor Shipped Loose",
     "8.1 Remote Panel Discharge Temp Control with Duct Sensor Shipped Loose"},
    {"Serv Recept Installed w/Power B/O", "- Serv Recpt w/Power Supplied BO"},
});

// The air-turnover screen full: every control option, a filter section, extensions; with `largerMotor`
// the first larger motor of the choice page.
void airTurnoverJob(const std::string& cfm, bool combination, OptionButton& (*filter)(frmAT&)) {
    // The line is started and its basic figures are entered before the options, in the same order
    // as in the jobs of the other lines.
    form<frmMain>().StartLine(AirTurnoverLine.startButton());
    testing::EnterAirTurnoverJob(cfm);
    auto& f = form<frmAT>();
    (combination ? f.optGasLPOil : f.optGasNat).userClick();
    f.txtInletGas.userSetText("7");
    f.optGasTrainIRI.userClick();
    f.optBurnHighLow.userClick();
    f.optInletHighReg.userClick();
    f.optDisconnectSL.userClick();
    // The filter comes in as a function that picks a button of the form it is given, because the
    // form is looked up only inside this job. A lambda without captures converts to the plain
    // function pointer.
    filter(f).userClick();
    f.optHeatSS.userClick();
    f.optPadSpring.userClick();
    // Counts print as their whole numbers, however they were written.
    f.txtFieldQty.userSetText("2.0");
    for (OptionButton* b :
         {&f.optSetbackSwitch, &f.optRP85RS, &f.optYesExhaustFan1B, &f.optYesRoomTherm, &f.optYesUnitToggle,
          &f.optYesPostPurge, &f.optYesPrePurge, &f.optYesAlarm, &f.optYesUL, &f.OptYesReceptacleWU,
          &f.OptYesSmokeDetector, &f.OptYesCODetector, &f.optYesCO2})
        b->userClick();
}

// The other choice of each air-turnover option.
void airTurnoverOtherJob() {
    // Chooses what airTurnoverJob leaves out: the full modulating burner, a mounted disconnect,
    // neoprene pads, the 7-day clock and others.
    form<frmMain>().StartLine(AirTurnoverLine.startButton());
    testing::EnterAirTurnoverJob("5000");
    auto& f = form<frmAT>();
    for (OptionButton* b : {&f.optGasNat, &f.optGasTrainFM, &f.optBurnFull81, &f.optInletHighRegOther,
                            &f.optDisconnectMount, &f.optFilterPoly2, &f.optPadNeo, &f.optSetback7day,
                            &f.optRP81SL, &f.optYesExhaustFan1A, &f.OptYesReceptacleBO})
        b->userClick();
    f.txtInletGas.userSetText("7");
    // Another spelling of a count: 3e0 is 3 times 10 to the power 0, and the documents have to
    // read "Qty 3", as the table does.
    f.txtFieldQty.userSetText("3e0");
}

TEST_F(JobDocumentsTest, AirTurnoverJobsAddUpAndAgree) {
    const Job jobs[] = {
        {"natural gas, every option, pleated filters",
         [] {
             airTurnoverJob("5000", false, [](frmAT& f) -> OptionButton& { return f.optFilterPleat3; });
             JobDocumentsTest::supplementalItems();
             form<frmAT>().cmdM(9).userClick();
         },
         AirTurnoverNames},
        {"combination fuel, poly filters, a larger motor",
         [] {
             // This job takes both ways to a larger motor, a filter section and the rep's own
             // pick, whereas the first and third jobs rely on the filter section alone.
             airTurnoverJob("6000", true, [](frmAT& f) -> OptionButton& { return f.optFilterPoly4; });
             JobDocumentsTest::supplementalItems();
             form<frmAT>().cmdM(9).userClick();
         },
         AirTurnoverNames, true},
        {"the other choice of every option",
         [] {
             airTurnoverOtherJob();
             JobDocumentsTest::supplementalItems();
             form<frmAT>().cmdM(9).userClick();
         },
         AirTurnoverNames},
        {"no filter section, a larger motor",
         [] {
             // Without a filter section nothing but the rep's pick lifts the motor above the one
             // of the catalog row. The job therefore sets largerMotor, as
             // expectTheCatalogRowPriced requires an HP above the number in the heat type.
             airTurnoverJob("5000", false, [](frmAT& f) -> OptionButton& { return f.optFilterNo; });
             JobDocumentsTest::supplementalItems();
             form<frmAT>().cmdM(9).userClick();
         },
         AirTurnoverNames, true},
    };
    for (const Job& job : jobs) {
        const Documents d = expectAgreement(job, 54);
        // Empty when the job did not get as far as printing. That failure is already reported, and
        // reading the grid and the documents now would only add others that follow from it.
        if (d.worksheet.empty()) continue;
        // The trace set inside expectAgreement ended when it returned, so the job's name is set
        // again for the checks below.
        SCOPED_TRACE(job.name);
        expectTheCatalogRowPriced(d);
    }
}

// Used by the first direct-fired job. The base unit is looked for in the letter by the opening
// words of the unit's line, which leaves out the model number; the filter and curb rows carry a
// third text where the submittal shortens its wording differently from the worksheet.
const std::vector<Named> DirectFiredNames = withSupplementalItems({
    {"Base Unit", "Korvane model"},
    {"Cabinet Finish: Unpainted Galv", "- Cabinet Finish: Unpainted Galvanized",
     "Unpainted Galvanized Cabinet Finish"},
    {"* HP Motor (includes drive loss)", "- * hp blower motor", "Motor Specs:"},
    {"Motorized Inlet Damper", "- Motorized Inlet Damper"},
    {"Motorized Discharge Damper", "- Motorized Discharge Damper"},
    {"Filt Sect w/1\" Perm Filters", "- Filter Section with 1\" Permanent Filters",
     "Filter Section w/1\" Perm Filters"},
    {"Inlet Hood with Birdscreen", "- Inlet Hood with Birdscreen"},
    {"Discharge Head, Three Way", "- Discharge Head, Three Way"},
    {"19 inch Curb", "- 19\" Roof Curb", "19\" Roof Curb"},
    {"Housing Insulation", "- Housing Insulation", "Housing Insulation"},
    {"Extended Lube Lines", "- Extended Grease Lines", "Extended Grease Lines"},
    {"FM Gas Train", "FM Compliant Gas Train", "FM Compliant Gas Train"},
    {"Digital 60-160 Remote", "- Digital 60-160 Remote"},
    {"Burner Lockout Light", "- Burner Lockout Light"},
    {"Clogged Filter Light", "- Clogged Filter Light"},
    {"Remote Reset Kit", "- Remote Reset Kit"},
    {"Carbon Dioxide Detector", "- Carbon Dioxide Detector"},
    {"Outside Air Stat", "- Outside Air Stat"},
    {"Smoke Detector", "- Smoke Detector"},
});

// The other choice of each option of the direct-fired screens: the options the first job leaves out.
const std::vector<Named> DirectFiredOtherNames = withSupplementalItems({
    {"Base Unit", "Korvane model"},
    {"* HP Motor (includes drive loss)", "- * hp blower motor", "Motor Specs:"},
    {"Opposite Hand Controls", "- Opposite Hand Controls", "Opposite Hand Controls"},
    {"Side Disch on Upright Config", "- Side Discharge on Upright Configuration",
     "Side Discharge on Upright Configuration"},
    {"Cabinet Finish: White Paint", "- Cabinet Finish: White Paint", "White Paint Cabinet Finish"},
    {"Filt Sect w/1\" Disposable Filters", "- Filter Section with 1\" Disposable Filters",
     "Filter Section w/1\" Disposable Filters"},
    {"Inlet Hood with 1\" Perm Filters", "- Inlet Hood with 1\" Permanent Filters"},
    {"Discharge Head, One Way", "- Discharge Head, One Way"},
    {"VFD for Unit", "- VFD for Unit"},
    {"Discharge Head, Three Way", "- Discharge Head, Three Way"},
    {"Dual Aux Motor Starters (1 HP)", "- Dual Auxiliary Motor Starters (1 HP)",
     "Dual Auxiliary Motor Starters (1 HP)"},
    {"Dbl Wall Liner (includes insulation)",
     "- Double Wall Liner on Burner/Blower Section - includes Insulation",
     "Dbl Wall Liner on Burner/Blower Section"},
    {"Suspension Frame", "- Suspension Frame"},
    {"Service Platform", "- Service Platform", "Service Platform"},
    {"96\" Legs, Set of 4", "- 96\" Legs, Set of 4", "96\" Legs"},
    {"VFD", "- Variable Discharge Air Volume (VAV)", "VFD for Variable Air Volume (VAV)"},
    {"Top Disch on Horizontal Config", "- Top Discharge on Horizontal Configuration",
     "Top Discharge on Horizontal Configuration"},
    {"VFD Kit for Exh Ctrl", "- VFD Kit for Exhaust Control", "VFD Kit for Exhaust Control"},
    {"Sgl Aux Motor Starter (1 HP)", "- Single Auxiliary Motor Starter (1 HP)",
     "Single Auxiliary Motor Starter (1 HP)"},
    {"Cabinet Finish: Unpainted Galv", "- Cabinet Finish: Unpainted Galvanized",
     "Unpainted Galvanized Cabinet Finish"},
    {"Housing Insulation", "- Housing Insulation", "Housing Insulation"},
    {"Standard Gas Train", "ANSI Compliant Gas Train", "ANSI Compliant Gas Train"},
    {"Basic Remote", "- Basic Remote"},
    {"Deluxe Room Control Remote", "- Deluxe Room Control Remote"},
    {"GFI Receptacle-Unwired, mtd", "- GFI Receptacle - Unwired, mounted externally (Powered by others)",
     "GFI Receptacle-Unwired, mounted externally (Powered by others)"},
    {"Manual Potentiometer (Mounted in",
     "- Manual Potentiometer (Mounted in Separate 4x4 Junction Box, Not Wired)",
     "Manual Potentiometer (Mtd in Sep 4x4 Junction Box, Not Wired)"},
    {"Signal Conditioner 0-10V", "- Signal Conditioner 0-10V"},
    {"XL Compliant Gas Train", "XL Compliant Gas Train"},
    {"High Gas Pressure Regulator", "- High Gas Pressure Regulator"},
    {"BMS-Ready Control Package",
     "- BMS-Ready Control Package with BMS-Controlled Dampers - 120V; 0-10V Signal",
     "BMS-Ready Control Package with BMS-Controlled Dampers - 120V; 0-10V Signal"},
    {"Auxiliary Relay (Qty 2)", "- Auxiliary Relay (Qty 2)"},
    {"Carbon Dioxide Interlock", "- Carbon Dioxide Interlock"},
    {"Carbon Monoxide Detector", "- Carbon Monoxide Detector"},
    {"Carbon Monoxide Interlock", "- Carbon Monoxide Interlock"},
    {"Contractor Lighting Box Assembly", "- Contractor Lighting Box Assembly"},
    {"Control Enclosure Heater (Installed)", "- Control Enclosure Heater (Installed)"},
    {"Fail-Safe Unit/Exhaust Interlock", "- Fail-Safe Unit/Exhaust Interlock",
     "Fail-Safe Unit/Exhaust Interlock"},
    {"GFI Receptacle-Wired, mtd", "- GFI Receptacle - Wired, mounted internally (Powered by others)",
     "GFI Receptacle-Wired, mounted internally (Powered by others)"},
    {"Low-Limit Stat (Freezestat) w/Bypass Timer", "- Low-Limit Stat (Freezestat) with Bypass Timer"},
    {"Manual Potentiometer", "- Manual Potentiometer (Mounted in Control Enclosure, Wired)",
     "Manual Potentiometer (Mtd in Control Enclosure, Wired)"},
    {"Positive Low-Fire Start", "- Positive Low-Fire Start"},
    {"Propane Switch Kit", "- Propane Switch Kit"},
    {"Room Override Stat", "- Room Override Stat (For use with 1014 Amplifier)",
     "Room Override Stat (For use with 1014 Amplifier)"},
    {"Unit Destination: Canada", "- Unit Destination: Canada"},
});

TEST_F(JobDocumentsTest, DirectFiredJobsAddUpAndAgree) {
    const Job jobs[] = {
        {"every screen full",
         [] {
             form<frmMain>().StartLine(DirectFiredLine.startButton());
             testing::EnterDirectFiredJob("9000", "60");
             auto& e = form<frmDFEngineering>();
             e.optGasTrainFM.userClick();
             e.optLocateOut.userClick();
             auto& a = form<frmAirflow>();
             for (OptionButton* b :
                  {&a.optInlet, &a.optDisDampMtr, &a.optFiltPerm, &a.optHoodNoFilters, &a.optHead3Way})
                 b->userClick();
             auto& h = form<frmHousing>();
             for (OptionButton* b : {&h.optCurb, &h.optInsulation, &h.optLubeLines})
                 b->userClick();
             auto& k = form<frmControls>();
             // The digital remote is one choice of several, while the check boxes that follow can
             // stand together. The later jobs take the deluxe remote and the BMS package in its
             // place.
             k.optDig60Remote.userClick();
             for (CheckBox* b : {&k.chkBurnerLLT, &k.chkCloggedFL, &k.chkRemoteRK, &k.chkCDDetector,
                                 &k.chkOutsideAirStat, &k.chkSmokeDet})
                 b->userClick();
             JobDocumentsTest::supplementalItems();
             form<frmHousing>().cmdM(9).userClick();
         },
         DirectFiredNames},
        {"the other choice of every option, bound for Canada",
         [] {
             form<frmMain>().StartLine(DirectFiredLine.startButton());
             testing::EnterDirectFiredJob("50000", "25");
             auto& e = form<frmDFEngineering>();
             for (OptionButton* b : {&e.optAM, &e.optGasTrainIRI, &e.optInletHighReg, &e.optInletPSI,
                                     &e.optWhitePaint, &e.optCanada, &e.optLocateIn})
                 b->userClick();
             e.txtInletDFGas.userSetText("2");
             auto& c = form<frmConfiguration>();
             // This job is upright and the next one horizontal, because some options belong to one
             // arrangement: the table's side discharge line is for an upright unit and its top
             // discharge line for a horizontal one.
             c.optUnitVTR.userClick();
             c.chkOppHand.userClick();
             auto& a = form<frmAirflow>();
             for (OptionButton* b : {&a.optFiltDisposable, &a.optHead1Way})
                 b->userClick();
             // The exhaust drive is powered by others here and by the unit in the next job, yet
             // the worksheet calls both "VFD for Exhaust". The row is therefore added job by job
             // through withNames and left out of the shared table, where the first of two such
             // rows would answer for both.
             for (CheckBox* b : {&a.chkVFDUnit, &a.chkVFDExhaust, &a.chkDAuxMotorStart})
                 b->userClick();
             auto& h = form<frmHousing>();
             for (OptionButton* b : {&h.optServPlat, &h.optLegs96})
                 b->userClick();
             auto& k = form<frmControls>();
             k.optBMSAMVAV.userClick();
             // A count with a bare decimal point, which has to print as "Auxiliary Relay (Qty 2)".
             k.txtAuxiliaryRelay.userSetText("2.");
             for (CheckBox* b : {&k.chkCDInterlock, &k.chkCMDetector, &k.chkCMInterlock, &k.chkLightingBox,
                                 &k.chkCEHeater, &k.chkFailSafe, &k.chkGFIWired, &k.chkFreezestat,
                                 &k.chkPotentCE, &k.chkLowFireStart, &k.chkROS})
                 b->userClick();
             JobDocumentsTest::supplementalItems();
             form<frmHousing>().cmdM(9).userClick();
         },
         withNames(DirectFiredOtherNames, {{"VFD for Exhaust", "- VFD for Exhaust/Powered by Others (1 HP)",
                                            "VFD for Exhaust/Pwr by Others (1 HP)"}})},
        {"variable air volume, propane, horizontal, the options an upright unit cannot have; \"Other:\" at "
         "column 1's foot",
         [] {
             form<frmMain>().StartLine(DirectFiredLine.startButton());
             testing::EnterDirectFiredJob("9000", "60");
             auto& e = form<frmDFEngineering>();
             for (OptionButton* b : {&e.optVAV, &e.optFuelPropane, &e.optGasTrainStd, &e.optInletHighRegOther,
                                     &e.optInletPSI, &e.optLocateIn})
                 b->userClick();
             e.txtInletDFGas.userSetText("12");
             form<frmConfiguration>().OptUnitHTL.userClick();
             auto& a = form<frmAirflow>();
             for (OptionButton* b : {&a.optHoodWashable, &a.optHead3Way})
                 b->userClick();
             // chkVFDExUnit is the counterpart of chkVFDExhaust in the job before, and the single
             // motor starter that of the dual one, so between them the two jobs cover both forms.
             for (CheckBox* b : {&a.chkVFDExUnit, &a.chkSAuxMotorStart})
                 b->userClick();
             auto& h = form<frmHousing>();
             for (OptionButton* b : {&h.optInsulation, &h.optDoubleWall, &h.optSFrame})
                 b->userClick();
             auto& k = form<frmControls>();
             k.optDeluxeRemote.userClick();
             for (CheckBox* b : {&k.chkGFI, &k.chkPotentJB, &k.chkSigCond10V, &k.chkPropaneSwitchKit})
                 b->userClick();
             JobDocumentsTest::supplementalItems();
             form<frmHousing>().cmdM(9).userClick();
         },
         withNames(DirectFiredOtherNames, {{"VFD for Exhaust", "- VFD for Exhaust/Powered by Unit (1 HP)",
                                            "VFD for Exhaust/Pwr by Unit (1 HP)"}})},
        {"variable air volume on the largest model, its own drive",
         [] {
             form<frmMain>().StartLine(DirectFiredLine.startButton());
             testing::EnterDirectFiredJob("50000", "25");
             // Uses the shared table without an added exhaust row, since no exhaust drive is
             // chosen; if one were priced all the same, it would be reported as an unnamed line.
             form<frmDFEngineering>().optVAV.userClick();
             auto& k = form<frmControls>();
             for (CheckBox* b :
                  {&k.chkCDInterlock, &k.chkCMDetector, &k.chkCMInterlock, &k.chkLightingBox, &k.chkCEHeater})
                 b->userClick();
             JobDocumentsTest::supplementalItems();
             form<frmHousing>().cmdM(9).userClick();
         },
         DirectFiredOtherNames},
    };
    // The direct-fired line has its choice page on screen 7. The returned documents are not used,
    // as this line has no checks beyond the common ones.
    for (const Job& job : jobs)
        expectAgreement(job, 7);
}

} // namespace
} // namespace korvane
