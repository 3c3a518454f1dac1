#pragma once
#include "platform/geometry.h"
#include "platform/runtime.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvane {

class ScreenForm;

// A screen's number, the value CurrentScreen holds. The numbers are written out once: the start page here,
// each line's screens in its descriptor (<line>/<prefix>_product_line.cpp). Everything else reaches a screen
// through its line and its kind; a Screen is no integer, so comparing it with a number does not compile.
enum class Screen : std::int16_t {};
inline constexpr Screen StartPage{0};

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

// A line's place on the start page, which the main window builds from the table in its order: the button
// that opens the line on its first screen, and beside it the line's heading with "Selection Program" below
// it, two members of the page's heading array (lblHeader2). Places are on the start page's frame.
struct StartPageEntry {
    // The button's name on the main window ("cmdDF"), its place and its picture (in the data folder).
    const char* button;
    Rect place;
    const char* picture;
    // The heading's caption, its index in the heading array and its place; the index and the place of the
    // line below it.
    const char* heading;
    int headingIndex;
    Rect headingPlace;
    int subheadingIndex;
    Rect subheadingPlace;
    // Whether the start page offers the line: a line not offered keeps its button and headings, hidden.
    bool offered;
};

// What the rep chose on a line's screens of the burner's fuel and the cabinet's inlet damper, filter section
// and discharge damper, each "not required" flag the state of that one button. A line whose older models are
// built on another line's cabinet rates their pressure drop with that line's choices (the indirect-fired
// series on the direct-fired cabinet); the lines never see each other's screens, so the choices pass through
// the table.
struct CabinetChoices {
    bool gasFuel = false;
    bool dischargeDamperNotRequired = false;
    bool filterSectionNotRequired = false;
    bool inletDamperNotRequired = false;
};

// Everything the shell, the bar, the menu and the main window know of a product line, in one descriptor that
// the line defines in its own folder (<line>/<prefix>_product_line.h) and the shell lists and installs at
// start-up. Nothing outside the line's folder and that list names a line: the dispatcher, the bar, the menu,
// the main window and the job-file dialog find a line here, by its unit type, by a screen number or by a
// form, and do what its descriptor says.
struct ProductLine {
    // The job's UnitType while the line is chosen, and a job file's unit type.
    const char* unitType;
    // The line's button and headings on the start page.
    StartPageEntry startPage;
    // The line's screens, first to last, numbered one after another in a block of numbers of their own: the
    // numbers from the first to the last are the line's (the main window's bar jumps into the line of
    // CurrentScreen and the dispatcher sets the main window's bar by it), and the number before the first
    // and the one after the last, which Back and Forward reach and the dispatcher folds back (to the start
    // page, to the last screen), belong to no other line. Installing the table checks it. Bar button k jumps
    // to the line's screen of kind k; a kind the line lacks leaves the button idle, and the forms that show
    // the line's screens disable it.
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
    // The line's cabinet choices, for another line's models built on the line's cabinet; nullptr when no
    // other line's models are. At most one line of the table has them.
    CabinetChoices (*cabinetChoices)();

    // The line's screen of a kind, or of a number; nullptr when it has none.
    const LineScreen* screen(ScreenKind kind) const;
    const LineScreen* screen(Screen number) const;
    const LineScreen& first() const { return screens.front(); }
    const LineScreen& last() const { return screens.back(); }
    bool owns(Screen number) const { return number >= first().number && number <= last().number; }
    // The line's start-page button on the main window.
    CommandButton& startButton() const;
};

// The table the shell installs at start-up (the program's lines, in the order they are looked through).
// Lines whose screens do not follow one another above the start page, or whose blocks of numbers (from the
// number before the first screen to the one after the last) meet, a second unit type or a second line with
// cabinet choices: a RuntimeFailure naming them, and the table stays as it was.
void installProductLines(std::vector<const ProductLine*> lines);
const std::vector<const ProductLine*>& productLines();
// What is wrong with a table of lines as installProductLines checks it; empty when nothing is.
std::string ProductLineTableFault(const std::vector<const ProductLine*>& lines);

// The line of a UnitType text ("DF"); nullptr for any other.
const ProductLine* lineOfUnitType(const std::string& unitType);
// The line whose numbers hold a screen number; nullptr for a number of no line.
const ProductLine* lineOfScreen(Screen number);
// The line whose choice page a screen is; nullptr for every other screen.
const ProductLine* lineOfChoiceScreen(Screen number);
// The line whose start-page button a control is; nullptr for any other.
const ProductLine* lineOfStartButton(const Control& button);
// The cabinet choices of the line that has them (CabinetChoices); a RuntimeFailure when no line has them.
CabinetChoices SharedCabinetChoices();
// The only line whose screens a form shows; nullptr for a form of no line or of several.
const ProductLine* onlyLineShowing(const std::string& formName);
// Every form that shows a screen of a line, each once, line by line and screen by screen.
std::vector<ScreenFormRef> formsOfLines();
// The forms that show the screens of one line, each once, screen by screen.
std::vector<ScreenFormRef> formsOf(const ProductLine& line);

} // namespace korvane
