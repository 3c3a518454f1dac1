/*
 * Keeps the installed table of product lines and answers lookups in it by unit type, screen
 * number, start-page button or form. A table is checked as a whole before it replaces the current
 * one, and the lookups rely on what that check proved, such as that no line is without screens.
 * They scan the lines in table order, and before an installation they find nothing. The current
 * and visible screen numbers live in the job state and are only converted here.
 */
#include "navigation/product_line.h"

#include "navigation/frm_main.h"
#include "state/job_state.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace korvane {

namespace {
// Holds pointers only, so the descriptors must outlive their place in the table.
std::vector<const ProductLine*> installedLines;

void addOnce(std::vector<ScreenFormRef>& forms, const ScreenFormRef& form) {
    // Names are compared by content, so two rows that refer to the same form count as one and no
    // form is loaded for the test.
    const bool listed = std::any_of(forms.begin(), forms.end(), [&](const ScreenFormRef& other) {
        return std::strcmp(other.name, form.name) == 0;
    });
    if (!listed) forms.push_back(form);
}
} // namespace

Screen currentScreen() { return Screen{CurrentScreen}; }
void setCurrentScreen(Screen screen) { CurrentScreen = screenNumber(screen); }
Screen visibleScreen() { return Screen{VisibleScreen}; }
void setVisibleScreen(Screen screen) { VisibleScreen = screenNumber(screen); }

// The result points into the line's own screen rows; with two screens of one kind, the first is
// returned.
const LineScreen* ProductLine::screen(ScreenKind kind) const {
    for (const LineScreen& row : screens)
        if (row.kind == kind) return &row;
    return nullptr;
}

const LineScreen* ProductLine::screen(Screen number) const {
    for (const LineScreen& row : screens)
        if (row.number == number) return &row;
    return nullptr;
}

CommandButton& ProductLine::startButton() const { return form<frmMain>().startButton(*this); }

namespace {
// A line's block of numbers: its screens, with the number before the first and the one after the last.
struct Block {
    int low;
    int high;
};
// Screens 11 to 18 give the block 10 to 19. The line must have screens, since first() and last()
// read the ends of the span.
Block blockOf(const ProductLine& line) {
    return {screenNumber(line.first().number) - 1, screenNumber(line.last().number) + 1};
}

std::string screensFault(const ProductLine& line) {
    const std::string name = line.unitType;
    // This test has to come first, because first() on an empty span is undefined.
    if (line.screens.empty()) return "The product line " + name + " has no screens";
    if (line.first().number <= StartPage)
        return "The screens of the product line " + name + " do not lie above the start page";
    // Each number must be exactly one above its predecessor, so 11, 12, 14 fails at 14. With the
    // first above the start page, owns() can then test a plain range without claiming a number
    // that has no screen.
    for (std::size_t i = 1; i < line.screens.size(); ++i)
        if (line.screens[i].number != stepped(line.screens[i - 1].number, 1))
            return "The screens of the product line " + name + " do not follow one another";
    return {};
}
} // namespace

// Reports the first fault it meets. The loop over single lines must finish before the blocks are
// compared, because blockOf needs lines that have screens.
std::string ProductLineTableFault(const std::vector<const ProductLine*>& lines) {
    std::set<std::string> unitTypes;
    const ProductLine* cabinet = nullptr;
    for (const ProductLine* line : lines) {
        if (std::string fault = screensFault(*line); !fault.empty()) return fault;
        if (!unitTypes.insert(line->unitType).second)
            return std::string("Two product lines have the unit type ") + line->unitType;
        // With one such line at most, the first match in SharedCabinetChoices is the only one.
        if (line->cabinetChoices) {
            if (cabinet)
                return std::string("The product lines ") + cabinet->unitType + " and " + line->unitType +
                       " both have cabinet choices";
            cabinet = line;
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const Block a = blockOf(*lines[i]);
            const Block b = blockOf(*lines[j]);
            // Both ends count, so sharing just a border number is a fault. Screens 1 to 8 give
            // block 0 to 9; a next line starting at 10 has low 9 and meets it, while one starting
            // at 11 has low 10 and does not.
            if (a.low <= b.high && b.low <= a.high)
                return std::string("The blocks of screen numbers of the product lines ") +
                       lines[i]->unitType + " and " + lines[j]->unitType +
                       " meet: a line's screens, the number before its first and the one after its last are "
                       "no other line's";
        }
    return {};
}

void installProductLines(std::vector<const ProductLine*> lines) {
    // Throwing before the assignment is what leaves the earlier table in place.
    if (std::string fault = ProductLineTableFault(lines); !fault.empty()) throw RuntimeFailure(fault);
    installedLines = std::move(lines);
}

const std::vector<const ProductLine*>& productLines() { return installedLines; }

const ProductLine* lineOfUnitType(const std::string& unitType) {
    for (const ProductLine* line : installedLines)
        if (unitType == line->unitType) return line;
    return nullptr;
}

// Blocks do not overlap in an installed table, so at most one line can match.
const ProductLine* lineOfScreen(Screen number) {
    for (const ProductLine* line : installedLines)
        if (line->owns(number)) return line;
    return nullptr;
}

const ProductLine* lineOfChoiceScreen(Screen number) {
    for (const ProductLine* line : installedLines)
        if (const LineScreen* row = line->screen(number); row && row->kind == ScreenKind::ChoiceOfUnits)
            return line;
    return nullptr;
}

const ProductLine* lineOfStartButton(const Control& button) {
    const frmMain& main = form<frmMain>();
    for (const ProductLine* line : installedLines)
        if (main.findControl(line->startPage.button) == &button) return line;
    return nullptr;
}

CabinetChoices SharedCabinetChoices() {
    for (const ProductLine* line : installedLines)
        if (line->cabinetChoices) return line->cabinetChoices();
    throw RuntimeFailure("No product line of the table has cabinet choices");
}

const ProductLine* onlyLineShowing(const std::string& formName) {
    const ProductLine* found = nullptr;
    for (const ProductLine* line : installedLines) {
        const bool shows = std::any_of(line->screens.begin(), line->screens.end(),
                                       [&](const LineScreen& row) { return formName == row.form.name; });
        if (!shows) continue;
        // A second line showing the form makes the answer ambiguous, so the search ends here.
        // Several screens of one line on the same form still count as one line.
        if (found) return nullptr;
        found = line;
    }
    return found;
}

std::vector<ScreenFormRef> formsOf(const ProductLine& line) {
    std::vector<ScreenFormRef> forms;
    for (const LineScreen& row : line.screens)
        addOnce(forms, row.form);
    return forms;
}

std::vector<ScreenFormRef> formsOfLines() {
    std::vector<ScreenFormRef> forms;
    for (const ProductLine* line : installedLines)
        for (const ScreenFormRef& form : formsOf(*line))
            addOnce(forms, form);
    return forms;
}

} // namespace korvane
