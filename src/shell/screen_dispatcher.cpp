#include "shell/screen_dispatcher.h"

#include "air_turnover/at_pricing.h"
#include "air_turnover/at_selection.h"
#include "direct_fired/choice_table.h"
#include "direct_fired/df_pricing.h"
#include "direct_fired/df_selection.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_pricing.h"
#include "indirect_fired/id_selection.h"
#include "navigation/screen_form.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "shell/frm_elimination.h"
#include "shell/frm_main.h"
#include "shell/program_state.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace korvane {

namespace {

struct ScreenRow {
    int screen;
    const char* form;
    const char* page; // nullptr: the form has one page
    const char* caption;
    int marker;        // the bar button the markers stand under
    bool clears;       // whether the choice buttons are cleared first
    const char* focus; // the control that gets the focus at the end
};

// Every screen of the system, by number.
const std::array<ScreenRow, 23> Screens = {{
    {0, "frmMain", "fraMainBegin", " Korvane Pricing Program", 0, false, nullptr},
    {1, "frmConfiguration", "fraMainUnit", " Direct-Fired Arrangement", 3, true, nullptr},
    {2, "frmDFEngineering", "fraMainMotor", " Direct-Fired Engineering", 4, true, "txtCFM"},
    {3, "frmAirflow", nullptr, " Direct-Fired Airflow", 5, true, nullptr},
    {4, "frmControls", nullptr, " Direct-Fired Controls", 6, true, nullptr},
    {5, "frmHousing", nullptr, " Direct-Fired Housing", 7, true, nullptr},
    {6, "frmSpecials", "fraMainSpecials", " Direct-Fired Supplemental Items", 8, true, nullptr},
    {7, "frmMain", "fraMainSelect", " Direct-Fired Choice of Units", 9, true, "txtQty"},
    {8, "frmShipping", nullptr, " Direct-Fired Complete Order Information", 10, false, nullptr},
    {30, "frmIDConfiguration", nullptr, " Indirect-Fired Arrangement", 3, true, nullptr},
    {31, "frmIDEngineering", "fraIFMainMotor", " Indirect-Fired Engineering", 4, true, "txtCFM"},
    {32, "frmIDAirflow", nullptr, " Indirect-Fired Airflow", 5, true, nullptr},
    {33, "frmIDControls", nullptr, " Indirect-Fired Controls", 6, true, nullptr},
    {34, "frmIDHousing", nullptr, " Indirect-Fired Housing", 7, true, nullptr},
    {35, "frmSpecials", "fraMainSpecials", " Indirect-Fired Supplemental Items", 8, true, nullptr},
    {36, "frmMain", "fraMainSelect", " Indirect-Fired Choice of Units", 9, true, "txtQty"},
    {37, "frmShipping", nullptr, " Indirect-Fired Complete Order Information", 10, false, nullptr},
    {50, "frmAT", "fraMainAT", " Air-Turnover Engineering", 4, true, nullptr},
    {51, "frmAT", "fraATcontrols", " Air-Turnover Control Options", 6, true, nullptr},
    {52, "frmAT", "fraATHousing", " Air-Turnover Housing Options", 7, true, nullptr},
    {53, "frmSpecials", "fraMainSpecials", " Air-Turnover Supplemental Items", 8, true, nullptr},
    {54, "frmMain", "fraMainSelect", " Air-Turnover Choice of Units", 9, true, "txtQty"},
    {55, "frmShipping", nullptr, " Air-Turnover Complete Order Information", 10, false, nullptr},
}};

// The screen forms in the order the dispatcher looks for the visible one.
// clang-format off
const std::array<const char*, 14> ScreenForms = {
    "frmMain", "frmAirflow", "frmControls", "frmHousing", "frmConfiguration", "frmDFEngineering",
    "frmIDEngineering", "frmIDConfiguration", "frmIDAirflow", "frmIDControls", "frmIDHousing", "frmShipping",
    "frmAT", "frmSpecials"};
// clang-format on

const std::vector<const char*> DirectFiredForms = {"frmConfiguration", "frmDFEngineering", "frmAirflow",
                                                   "frmControls",      "frmHousing",       "frmSpecials",
                                                   "frmMain",          "frmShipping"};
const std::vector<const char*> IndirectFiredForms = {
    "frmIDConfiguration", "frmIDEngineering", "frmIDAirflow", "frmIDControls",
    "frmIDHousing",       "frmSpecials",      "frmMain",      "frmShipping"};
const std::vector<const char*> AirTurnoverForms = {"frmAT", "frmSpecials", "frmMain", "frmShipping"};

// The line procedures of a choice screen.
struct ChoiceRun {
    int screen;
    int (*check)();
    void (*select)();
    int rowsTested;
    void (*price)();
    void (*total)();
    void (*fill)();
    bool hidesLargerMotor;
    std::vector<const char*> hiddenAtEnd;
};

const std::array<ChoiceRun, 3>& choiceRuns() {
    // clang-format off
    static const std::array<ChoiceRun, 3> runs = {{
        {7, CheckDFInputs, SelectDFUnits, 10, PriceDFUnits, TotalDFPrices, FillDFChoiceGrid, true,
         {"frmAirflow", "frmControls", "frmHousing", "frmDFEngineering", "frmConfiguration", "frmShipping",
          "frmSpecials"}},
        {36, CheckIDInputs, SelectIDUnits, 10, PriceIDUnits, TotalIDPrices, FillIDChoiceGrid, false,
         {"frmIDEngineering", "frmIDAirflow", "frmIDControls", "frmIDHousing", "frmIDConfiguration",
          "frmSpecials", "frmShipping"}},
        {54, CheckATInputs, SelectATUnits, 20, PriceATUnits, TotalATPrices, FillATChoiceGrid, false,
         {"frmAT", "frmShipping", "frmSpecials"}},
    }};
    // clang-format on
    return runs;
}

const ScreenRow* rowOf(int screen) {
    for (const auto& row : Screens)
        if (row.screen == screen) return &row;
    return nullptr;
}

ScreenForm& screenForm(const char* name) { return dynamic_cast<ScreenForm&>(Runtime::instance().form(name)); }

// The bar whose buttons the markers are measured against.
ScreenForm& referenceBar(int screen) {
    if (screen >= 30 && screen <= 34) return screenForm("frmIDEngineering");
    if (screen >= 50 && screen <= 52) return screenForm("frmAT");
    return screenForm("frmMain");
}

void placeMarkers(ScreenForm& f, int screen, int button) {
    const Twips left = referenceBar(screen).cmdM(button).Left() + 120;
    f.shpWhere(0).setLeft(left);
    f.shpWhere(1).setLeft(left);
}

Twips roundedPlace(Twips v) { return static_cast<Twips>(RoundHalfEven(v)); }

void takePlaceOfVisibleScreen() {
    ScreenLeft = 1440;
    ScreenTop = 1440;
    for (const char* name : ScreenForms) {
        Form& f = Runtime::instance().form(name);
        if (!f.Visible()) continue;
        if (std::string_view(name) == "frmMain") {
            const std::string& page = form<frmMain>().lblpage().Caption();
            if (page != "Menu" && page != "Add" && page != "Select" && page != "Ship") continue;
        }
        if (std::string_view(name) == "frmIDEngineering") {
            const std::string& page = form<frmIDEngineering>().lblpage().Caption();
            if (page != "Menu" && page != "Unit" && page != "Eng") continue;
        }
        ScreenLeft = roundedPlace(f.Left());
        ScreenTop = roundedPlace(f.Top());
    }
}

void fold() {
    static constexpr std::array<std::pair<int, int>, 6> folds = {
        {{9, 8}, {-1, 0}, {29, 0}, {38, 37}, {49, 0}, {56, 55}}};
    for (const auto& [from, to] : folds)
        if (CurrentScreen == from) {
            CurrentScreen = static_cast<std::int16_t>(to);
            break;
        }
}

void setMainBar(int screen) {
    auto& main = form<frmMain>();
    for (int k = 1; k <= 10; ++k)
        main.cmdM(k).setEnabled(screen != 0);
    if (screen > 48) {
        main.cmdM(3).setEnabled(false);
        main.cmdM(5).setEnabled(false);
        screenForm("frmAT").cmdM(7).setEnabled(true);
    }
    if (screen == 8 || screen == 37 || screen == 55) main.cmdM(2).setEnabled(false);
}

const std::vector<const char*>& formsOfLine(int screen) {
    if (screen >= 30 && screen <= 37) return IndirectFiredForms;
    if (screen >= 50) return AirTurnoverForms;
    return DirectFiredForms;
}

void hideOthers(const std::vector<const char*>& forms, const char* keep) {
    for (const char* name : forms)
        if (std::string_view(name) != keep) Runtime::instance().form(name).Hide();
}

// A run that stops leaves the previous screen in front: the screen number goes back to it, so Back and
// Forward count from what the rep sees.
void stayOnShownScreen() {
    CurrentScreen = VisibleScreen;
    setMainBar(CurrentScreen);
}

void runChoiceScreen(const ChoiceRun& run) {
    ClearChoiceButtons();
    if (run.check() != 0) {
        stayOnShownScreen();
        return;
    }
    run.select();
    bool anyGood = false;
    for (int row = 1; row <= run.rowsTested; ++row)
        anyGood = anyGood || ChoiceTable(row, 2).isText("GOOD");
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
    main.lblpage().setCaption("Select");
    main.fraMainSelect().ZOrder(0);
    placeMarkers(main, run.screen, 9);
    main.setHeight(7700);
    main.setCaption(rowOf(run.screen)->caption);
    main.Show();
    if (run.hidesLargerMotor) {
        main.cboLargerHP().setVisible(false);
        main.lblShipMisc(5).setVisible(false);
        main.txtQty().SetFocus();
    } else {
        main.txtQty().SetFocus();
        main.cboLargerHP().Clear();
    }
    VisibleScreen = static_cast<std::int16_t>(run.screen);
    CompactChoices();
    run.price();
    run.total();
    run.fill();
    // A remembered model is set again only when the new run still shows that many models.
    if (SavedChoice >= 1 && SavedChoice <= ChoiceCount && SavedChoice <= 10) {
        RestoringSavedChoice = true;
        struct Done {
            ~Done() { RestoringSavedChoice = false; }
        } done;
        main.optSelect(SavedChoice).setValue(true);
    }
    for (const char* name : run.hiddenAtEnd)
        Runtime::instance().form(name).Hide();
}

void showPlainScreen(const ScreenRow& row) {
    if (row.clears) ClearChoiceButtons();
    auto& f = screenForm(row.form);
    f.Move(ScreenLeft, ScreenTop);
    if (row.page) f.get<Frame>(row.page).ZOrder(0);
    if (row.screen == 0) form<frmMain>().lblpage().setCaption("Menu");
    if (row.screen == 31) form<frmIDEngineering>().lblpage().setCaption("Eng");
    placeMarkers(f, row.screen, row.marker);
    f.setCaption(row.caption);
    if (row.screen != 0) f.setHeight(7700);
    f.Show();
    VisibleScreen = static_cast<std::int16_t>(row.screen);
    if (row.screen == 0) {
        for (const char* name : ScreenForms)
            if (std::string_view(name) != "frmMain") Runtime::instance().form(name).Hide();
    } else {
        hideOthers(formsOfLine(row.screen), row.form);
    }
    if (row.focus) f.control(row.focus).SetFocus();
}

} // namespace

void ShowScreen() {
    takePlaceOfVisibleScreen();
    fold();
    setMainBar(CurrentScreen);
    for (const auto& run : choiceRuns())
        if (run.screen == CurrentScreen) {
            runChoiceScreen(run);
            return;
        }
    if (const ScreenRow* row = rowOf(CurrentScreen)) showPlainScreen(*row);
}

void ClearChoiceButtons() {
    auto& main = form<frmMain>();
    for (int i = 1; i <= 10; ++i)
        main.optSelect(i).setValue(false);
}

} // namespace korvane
