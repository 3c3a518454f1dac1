#include "navigation/product_line.h"

#include "state/job_state.h"

#include <algorithm>
#include <cstring>

namespace korvane {

namespace {
std::vector<const ProductLine*> installedLines;

void addOnce(std::vector<ScreenFormRef>& forms, const ScreenFormRef& form) {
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

void installProductLines(std::vector<const ProductLine*> lines) { installedLines = std::move(lines); }

const std::vector<const ProductLine*>& productLines() { return installedLines; }

const ProductLine* lineOfUnitType(const std::string& unitType) {
    for (const ProductLine* line : installedLines)
        if (unitType == line->unitType) return line;
    return nullptr;
}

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
    for (const ProductLine* line : installedLines) {
        const ControlName& name = line->startButton.name();
        if (name.form && &button == &line->startButton()) return line;
    }
    return nullptr;
}

const ProductLine* onlyLineShowing(const std::string& formName) {
    const ProductLine* found = nullptr;
    for (const ProductLine* line : installedLines) {
        const bool shows = std::any_of(line->screens.begin(), line->screens.end(),
                                       [&](const LineScreen& row) { return formName == row.form.name; });
        if (!shows) continue;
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
