#pragma once
#include "platform/runtime.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace korvane {

class ScreenForm;

// A screen's number, the value CurrentScreen holds. The numbers are written out in one table: the start page
// here, each line's screens in its descriptor row (shell/product_lines.cpp). Everything else reaches a screen
// through its line and its kind; a Screen is no integer, so comparing it with a number does not compile.
enum class Screen : std::int16_t {};
inline constexpr Screen StartPage{0};
inline constexpr Screen LowestScreen{std::numeric_limits<std::int16_t>::min()};
inline constexpr Screen HighestScreen{std::numeric_limits<std::int16_t>::max()};

constexpr std::int16_t screenNumber(Screen screen) { return static_cast<std::int16_t>(screen); }
// The screen one step forward (+1) or back (-1), as the bar's Forward and Back count.
constexpr Screen stepped(Screen screen, int step) {
    return static_cast<Screen>(static_cast<std::int16_t>(screenNumber(screen) + step));
}

// The screen CurrentScreen names, the screen the rep sees (VisibleScreen), and setting them.
Screen currentScreen();
void setCurrentScreen(Screen screen);
Screen visibleScreen();
void setVisibleScreen(Screen screen);

// What a screen shows, by the bar button that leads to it and under which its markers stand: the Main Menu
// button for the start page, buttons 3 to 10 for the screens of a line.
enum class ScreenKind {
    StartPage = 0,
    Arrangement = 3,
    Engineering,
    Airflow,
    Controls,
    Housing,
    SupplementalItems,
    ChoiceOfUnits,
    OrderInformation,
};
constexpr int barButton(ScreenKind kind) { return static_cast<int>(kind); }

// A screen form as a table row names it: by its name (compared without loading the form), reached as
// form<F>() reaches it (loading it on first reference) and registered with the runtime. Write rows with
// FormOf<frmX>.
struct ScreenFormRef {
    const char* name = nullptr;
    ScreenForm& (*get)() = nullptr;
    void (*registerWithRuntime)() = nullptr;

    ScreenForm& operator()() const { return get(); }
    constexpr explicit operator bool() const { return name != nullptr; }
};
template <class F> ScreenForm& screenFormOf() { return form<F>(); }
template <class F> inline constexpr ScreenFormRef FormOf{F::Name, &screenFormOf<F>, &registerForm<F>};

// One screen: its number, its kind, the form that shows it and what the dispatcher does to that form.
struct LineScreen {
    Screen number;
    ScreenKind kind;
    ScreenFormRef form;
    const char* caption;
    // The page brought to the front; none: the form has one page.
    ControlRef<Frame> page = {};
    // The control that gets the focus once the screen is shown.
    ControlRef<Control> focus = {};
    // The form whose bar buttons the markers are measured against; none: the main window.
    ScreenFormRef markerBar = {};
    // The form's hidden label that names the page in front, and the name the dispatcher writes into it.
    ControlRef<Label> pageLabel = {};
    const char* pageName = nullptr;
};

// Where a line's choice-grid fill writes the rep's unit price and the final price.
struct ChoicePriceRows {
    int repPrice;
    int finalPrice;
};

// Everything the shell, the bar, the menu and the main window know of a product line, in one row of the
// product-line table that the shell installs at start-up. Nothing outside that table names a line: the
// dispatcher, the bar, the menu, the main window and the job-file dialog find a line here, by its unit type,
// by a screen number or by a form, and do what its row says.
struct ProductLine {
    // The job's UnitType while the line is chosen, and a job file's unit type.
    const char* unitType;
    // The start-page button that opens the line on its first screen.
    ControlRef<CommandButton> startButton;
    // The screen numbers that count as the line's, its screens among them: the main window's bar jumps into
    // the line of CurrentScreen and the dispatcher sets the main window's bar by it, whatever number it
    // holds.
    Screen lowest;
    Screen highest;
    // The line's screens, first to last: Back from the first leads to the start page, Forward from the last
    // stays on it. Bar button k jumps to the line's screen of kind k; a kind the line lacks leaves the button
    // idle, and the forms that show the line's screens disable it.
    std::span<const LineScreen> screens;

    // The choice run of the choice screen: the input checks (0 when the run may go on), the selection, the
    // candidate rows the "GOOD" test looks at, then pricing, the totals and the fill of the choice grid.
    int (*checkInputs)();
    void (*select)();
    int rowsTested;
    void (*price)();
    void (*total)();
    void (*fillChoiceGrid)();
    // Lists the larger motors of the model in a choice column; nullptr when the line's choice page has no
    // larger-motor list (it is hidden).
    void (*listLargerMotors)(int& column);
    // The line's model designations begin so; the choice page's price rows of a grid whose first model is
    // the line's.
    const char* modelPrefix;
    ChoicePriceRows (*choicePriceRows)();
    // Whether the main window remembers the chosen model when the bar leads from the choice page to the
    // order information.
    bool keepsChoiceForOrder;

    // The documents of the chosen model.
    void (*worksheet)();
    void (*submittal)();
    void (*quoteLetter)();
    // The line's job files; nullptr for a line whose jobs are not saved.
    void (*saveJob)(const std::string& path);
    void (*openJob)(const std::string& path);

    // The line's forms the start-up loads with the main window, before the conditions are shown. nullptr:
    // none.
    void (*loadAtStart)();
    // What the main window's load does to the line's screens: its colours (with the main window's own)
    // and after its layout. nullptr: nothing.
    void (*colourWithMainWindow)();
    void (*loadWithMainWindow)();
    // What the dispatcher sets on the line's own forms' bars whenever it sets the main window's bar for a
    // number of the line. nullptr: nothing.
    void (*setOwnBars)();
    // Whether a form of the line, shown now, keeps the program running when the main window is closed.
    // nullptr: never.
    bool (*keepsProgramOpen)();

    // The line's screen of a kind, or of a number; nullptr when it has none.
    const LineScreen* screen(ScreenKind kind) const;
    const LineScreen* screen(Screen number) const;
    const LineScreen& first() const { return screens.front(); }
    const LineScreen& last() const { return screens.back(); }
    bool owns(Screen number) const { return number >= lowest && number <= highest; }
};

// The table the shell installs at start-up (the program's lines, in the order they are looked through).
void installProductLines(std::vector<const ProductLine*> lines);
const std::vector<const ProductLine*>& productLines();

// The line of a UnitType text ("DF"); nullptr for any other.
const ProductLine* lineOfUnitType(const std::string& unitType);
// The line whose numbers hold a screen number; nullptr for a number of no line.
const ProductLine* lineOfScreen(Screen number);
// The line whose choice page a screen is; nullptr for every other screen.
const ProductLine* lineOfChoiceScreen(Screen number);
// The line whose start-page button a control is; nullptr for any other.
const ProductLine* lineOfStartButton(const Control& button);
// The only line whose screens a form shows; nullptr for a form of no line or of several.
const ProductLine* onlyLineShowing(const std::string& formName);
// Every form that shows a screen of a line, each once, line by line and screen by screen.
std::vector<ScreenFormRef> formsOfLines();
// The forms that show the screens of one line, each once, screen by screen.
std::vector<ScreenFormRef> formsOf(const ProductLine& line);

} // namespace korvane
