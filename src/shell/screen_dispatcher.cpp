#include "shell/screen_dispatcher.h"

#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "navigation/product_line.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "state/product_database.h"

#include <string_view>
#include <vector>

namespace korvane {

namespace {

constexpr ControlsOf<frmMain> mainWindow;

// The start page, the one screen of no line.
constexpr LineScreen StartPageScreen = {.number = StartPage,
                                        .kind = ScreenKind::StartPage,
                                        .form = FormOf<frmMain>,
                                        .caption = " Korvane Pricing Program",
                                        .page = mainWindow("fraMainBegin"),
                                        .pageLabel = mainWindow("lblpage"),
                                        .pageName = "Menu"};

// A screen of the table and its line (none for the start page).
struct ScreenRow {
    const LineScreen* screen = nullptr;
    const ProductLine* line = nullptr;
};

ScreenRow rowOf(Screen number) {
    if (number == StartPage) return {&StartPageScreen, nullptr};
    for (const ProductLine* line : productLines())
        if (const LineScreen* screen = line->screen(number)) return {screen, line};
    return {};
}

// The screen forms in the order the dispatcher looks for the visible one: the main window, then the forms
// of the lines' screens.
std::vector<ScreenFormRef> screenForms() {
    std::vector<ScreenFormRef> forms = {FormOf<frmMain>};
    for (const ScreenFormRef& form : formsOfLines())
        if (std::string_view(form.name) != frmMain::Name) forms.push_back(form);
    return forms;
}

void placeMarkers(ScreenForm& f, const LineScreen& screen) {
    ScreenForm& bar = screen.markerBar ? screen.markerBar() : form<frmMain>();
    const Twips left = bar.cmdM(barButton(screen.kind)).Left() + 120;
    f.shpWhere(0).setLeft(left);
    f.shpWhere(1).setLeft(left);
}

Twips roundedPlace(Twips v) { return static_cast<Twips>(RoundHalfEven(v)); }

void takePlaceOfVisibleScreen() {
    ScreenLeft = 1440;
    ScreenTop = 1440;
    for (const ScreenFormRef& ref : screenForms()) {
        ScreenForm& f = ref();
        if (!f.Visible() || !f.countsAsScreenShown()) continue;
        ScreenLeft = roundedPlace(f.Left());
        ScreenTop = roundedPlace(f.Top());
    }
}

// A number one step beyond a line's screens: back before its first screen is the start page, forward past
// its last screen stays on it; back before the start page too is the start page.
void fold() {
    const Screen asked = currentScreen();
    if (asked == stepped(StartPage, -1)) {
        setCurrentScreen(StartPage);
        return;
    }
    for (const ProductLine* line : productLines()) {
        if (asked == stepped(line->first().number, -1)) {
            setCurrentScreen(StartPage);
            return;
        }
        if (asked == stepped(line->last().number, 1)) {
            setCurrentScreen(line->last().number);
            return;
        }
    }
}

void setMainBar(Screen screen) {
    auto& main = form<frmMain>();
    for (int k = 1; k <= 10; ++k)
        main.cmdM(k).setEnabled(screen != StartPage);
    const ProductLine* line = lineOfScreen(screen);
    if (!line) return;
    main.disableJumpsMissingFrom(line);
    if (line->setOwnBars) line->setOwnBars();
    // Forward leads nowhere from the line's last screen.
    if (screen == line->last().number) main.cmdM(2).setEnabled(false);
}

// A run that stops leaves the previous screen in front: the screen number goes back to it, so Back and
// Forward count from what the rep sees.
void stayOnShownScreen() {
    setCurrentScreen(visibleScreen());
    setMainBar(currentScreen());
}

// The choice run of a line: its checks and selection, then the choice page with the line's prices.
void runChoice(const ProductLine& line, const LineScreen& choice) {
    // The selection and the pricing read the product database as one run.
    ProductDatabaseRun run;
    ClearChoiceButtons();
    if (line.checkInputs() != 0) {
        stayOnShownScreen();
        return;
    }
    line.select();
    bool anyGood = false;
    for (int row = 1; row <= line.rowsTested; ++row)
        anyGood = anyGood || ChoiceTable.isGood(row);
    if (!anyGood) {
        MsgBox("No Korvane Models have met your Criteria.  Please contact Korvane at (555) 014-3300 for a "
               "customized selection.",
               vbCritical, "Korvane Message");
        form<frmElimination>().Show();
        stayOnShownScreen();
        return;
    }
    auto& main = form<frmMain>();
    main.Move(ScreenLeft, ScreenTop);
    main.lblpage.setCaption("Select");
    main.fraMainSelect.ZOrder(0);
    placeMarkers(main, choice);
    main.setHeight(7700);
    main.setCaption(choice.caption);
    main.showAsScreenOf(&line);
    main.Show();
    if (!line.listLargerMotors) {
        main.cboLargerHP.setVisible(false);
        main.lblShipMisc(5).setVisible(false);
        main.txtQty.SetFocus();
    } else {
        main.txtQty.SetFocus();
        main.cboLargerHP.Clear();
    }
    setVisibleScreen(choice.number);
    CompactChoices();
    line.price();
    line.total();
    line.fillChoiceGrid();
    // A remembered model is set again only when the new run still shows that many models.
    if (SavedChoice >= 1 && SavedChoice <= ChoiceCount && SavedChoice <= 10) {
        RestoringSavedChoice = true;
        struct Done {
            ~Done() { RestoringSavedChoice = false; }
        } done;
        main.optSelect(SavedChoice).setValue(true);
    }
    // The line's other forms go once the choice page is up.
    for (const ScreenFormRef& ref : formsOf(line))
        if (ScreenForm& f = ref(); &f != &main) f.Hide();
}

void runChoiceScreen(const ProductLine& line, const LineScreen& choice) {
    const Screen shown = visibleScreen();
    try {
        runChoice(line, choice);
    } catch (const ProductDatabaseUnreadable& failure) {
        DropUnreadableChoices(line, shown, failure);
    }
}

void showPlainScreen(const ScreenRow& row) {
    const LineScreen& screen = *row.screen;
    // Every screen of a line but the order information starts without a chosen model.
    if (row.line && screen.kind != ScreenKind::OrderInformation) ClearChoiceButtons();
    ScreenForm& f = screen.form();
    f.Move(ScreenLeft, ScreenTop);
    if (screen.page) screen.page().ZOrder(0);
    if (screen.pageLabel) screen.pageLabel().setCaption(screen.pageName);
    placeMarkers(f, screen);
    f.setCaption(screen.caption);
    f.showAsScreenOf(row.line);
    if (row.line) f.setHeight(7700);
    f.Show();
    setVisibleScreen(screen.number);
    // The start page hides every other screen form; a screen of a line the line's other forms.
    const std::vector<ScreenFormRef> others = row.line ? formsOf(*row.line) : screenForms();
    for (const ScreenFormRef& ref : others)
        if (ScreenForm& other = ref(); &other != &f) other.Hide();
    // The rep always finds the focus on the screen shown: where its row says, else at its first stop.
    if (screen.focus) {
        screen.focus().SetFocus();
    } else if (const std::vector<Control*> stops = f.tabStops(); !stops.empty()) {
        stops.front()->SetFocus();
    }
}

} // namespace

void ShowScreen() {
    takePlaceOfVisibleScreen();
    fold();
    setMainBar(currentScreen());
    const ScreenRow row = rowOf(currentScreen());
    if (!row.screen) return;
    if (row.screen->kind == ScreenKind::ChoiceOfUnits)
        runChoiceScreen(*row.line, *row.screen);
    else
        showPlainScreen(row);
}

void ClearChoiceButtons() {
    auto& main = form<frmMain>();
    for (int i = 1; i <= 10; ++i)
        main.optSelect(i).setValue(false);
}

} // namespace korvane
