#include "shell/screen_dispatcher.h"

#include "air_turnover/frm_at.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "shell/product_lines.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <array>
#include <cmath>
#include <vector>

namespace korvane {

namespace {

using FormRef = ScreenForm& (*)();
template <class F> ScreenForm& formOf() { return form<F>(); }

struct ScreenRow {
    int screen;
    FormRef form;
    ControlRef<Frame> page; // none: the form has one page
    const char* caption;
    int marker;                // the bar button the markers stand under
    bool clears;               // whether the choice buttons are cleared first
    ControlRef<Control> focus; // the control that gets the focus at the end
};

constexpr ControlsOf<frmMain> mainWindow;
constexpr ControlsOf<frmConfiguration> arrangement;
constexpr ControlsOf<frmDFEngineering> dfEngineering;
constexpr ControlsOf<frmSpecials> specials;
constexpr ControlsOf<frmIDEngineering> idEngineering;
constexpr ControlsOf<frmAT> airTurnover;

// Every screen of the system, by number.
// clang-format off
const std::array<ScreenRow, 23> Screens = {{
    {0, formOf<frmMain>, mainWindow("fraMainBegin"), " Korvane Pricing Program", 0, false, {}},
    {1, formOf<frmConfiguration>, arrangement("fraMainUnit"), " Direct-Fired Arrangement", 3, true, {}},
    {2, formOf<frmDFEngineering>, dfEngineering("fraMainMotor"),
     " Direct-Fired Engineering", 4, true, dfEngineering("txtCFM")},
    {3, formOf<frmAirflow>, {}, " Direct-Fired Airflow", 5, true, {}},
    {4, formOf<frmControls>, {}, " Direct-Fired Controls", 6, true, {}},
    {5, formOf<frmHousing>, {}, " Direct-Fired Housing", 7, true, {}},
    {6, formOf<frmSpecials>, specials("fraMainSpecials"), " Direct-Fired Supplemental Items", 8, true, {}},
    {7, formOf<frmMain>, mainWindow("fraMainSelect"), " Direct-Fired Choice of Units", 9, true,
     mainWindow("txtQty")},
    {8, formOf<frmShipping>, {}, " Direct-Fired Complete Order Information", 10, false, {}},
    {30, formOf<frmIDConfiguration>, {}, " Indirect-Fired Arrangement", 3, true, {}},
    {31, formOf<frmIDEngineering>, idEngineering("fraIFMainMotor"),
     " Indirect-Fired Engineering", 4, true, idEngineering("txtCFM")},
    {32, formOf<frmIDAirflow>, {}, " Indirect-Fired Airflow", 5, true, {}},
    {33, formOf<frmIDControls>, {}, " Indirect-Fired Controls", 6, true, {}},
    {34, formOf<frmIDHousing>, {}, " Indirect-Fired Housing", 7, true, {}},
    {35, formOf<frmSpecials>, specials("fraMainSpecials"), " Indirect-Fired Supplemental Items", 8, true, {}},
    {36, formOf<frmMain>, mainWindow("fraMainSelect"), " Indirect-Fired Choice of Units", 9, true,
     mainWindow("txtQty")},
    {37, formOf<frmShipping>, {}, " Indirect-Fired Complete Order Information", 10, false, {}},
    {50, formOf<frmAT>, airTurnover("fraMainAT"), " Air-Turnover Engineering", 4, true, {}},
    {51, formOf<frmAT>, airTurnover("fraATcontrols"), " Air-Turnover Control Options", 6, true, {}},
    {52, formOf<frmAT>, airTurnover("fraATHousing"), " Air-Turnover Housing Options", 7, true, {}},
    {53, formOf<frmSpecials>, specials("fraMainSpecials"), " Air-Turnover Supplemental Items", 8, true, {}},
    {54, formOf<frmMain>, mainWindow("fraMainSelect"), " Air-Turnover Choice of Units", 9, true,
     mainWindow("txtQty")},
    {55, formOf<frmShipping>, {}, " Air-Turnover Complete Order Information", 10, false, {}},
}};

// The screen forms in the order the dispatcher looks for the visible one.
const std::array<FormRef, 14> ScreenForms = {
    formOf<frmMain>, formOf<frmAirflow>, formOf<frmControls>, formOf<frmHousing>, formOf<frmConfiguration>,
    formOf<frmDFEngineering>, formOf<frmIDEngineering>, formOf<frmIDConfiguration>, formOf<frmIDAirflow>,
    formOf<frmIDControls>, formOf<frmIDHousing>, formOf<frmShipping>, formOf<frmAT>, formOf<frmSpecials>};

const std::vector<FormRef> DirectFiredForms = {
    formOf<frmConfiguration>, formOf<frmDFEngineering>, formOf<frmAirflow>, formOf<frmControls>,
    formOf<frmHousing>, formOf<frmSpecials>, formOf<frmMain>, formOf<frmShipping>};
const std::vector<FormRef> IndirectFiredForms = {
    formOf<frmIDConfiguration>, formOf<frmIDEngineering>, formOf<frmIDAirflow>, formOf<frmIDControls>,
    formOf<frmIDHousing>, formOf<frmSpecials>, formOf<frmMain>, formOf<frmShipping>};
const std::vector<FormRef> AirTurnoverForms = {formOf<frmAT>, formOf<frmSpecials>, formOf<frmMain>,
                                               formOf<frmShipping>};

// The forms each line's choice run hides once its choice page is shown.
struct ChoicePageForms {
    ProductLine line;
    std::vector<FormRef> hiddenAtEnd;
};

const std::vector<FormRef>& hiddenAfterChoiceRun(ProductLine line) {
    static const std::array<ChoicePageForms, 3> lines = {{
        {ProductLine::DirectFired,
         {formOf<frmAirflow>, formOf<frmControls>, formOf<frmHousing>, formOf<frmDFEngineering>,
          formOf<frmConfiguration>, formOf<frmShipping>, formOf<frmSpecials>}},
        {ProductLine::IndirectFired,
         {formOf<frmIDEngineering>, formOf<frmIDAirflow>, formOf<frmIDControls>, formOf<frmIDHousing>,
          formOf<frmIDConfiguration>, formOf<frmSpecials>, formOf<frmShipping>}},
        {ProductLine::AirTurnover, {formOf<frmAT>, formOf<frmShipping>, formOf<frmSpecials>}},
    }};
    for (const auto& forms : lines)
        if (forms.line == line) return forms.hiddenAtEnd;
    throw RuntimeFailure("No choice page forms for the line");
}
// clang-format on

const ScreenRow* rowOf(int screen) {
    for (const auto& row : Screens)
        if (row.screen == screen) return &row;
    return nullptr;
}

// The bar whose buttons the markers are measured against.
ScreenForm& referenceBar(int screen) {
    if (screen >= 30 && screen <= 34) return form<frmIDEngineering>();
    if (screen >= 50 && screen <= 52) return form<frmAT>();
    return form<frmMain>();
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
    for (FormRef ref : ScreenForms) {
        ScreenForm& f = ref();
        if (!f.Visible()) continue;
        if (&f == &form<frmMain>()) {
            const std::string& page = form<frmMain>().lblpage.Caption();
            if (page != "Menu" && page != "Add" && page != "Select" && page != "Ship") continue;
        }
        if (&f == &form<frmIDEngineering>()) {
            const std::string& page = form<frmIDEngineering>().lblpage.Caption();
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
        form<frmAT>().cmdM(7).setEnabled(true);
    }
    if (screen == 8 || screen == 37 || screen == 55) main.cmdM(2).setEnabled(false);
}

const std::vector<FormRef>& formsOfLine(int screen) {
    if (screen >= 30 && screen <= 37) return IndirectFiredForms;
    if (screen >= 50) return AirTurnoverForms;
    return DirectFiredForms;
}

void hideOthers(const std::vector<FormRef>& forms, ScreenForm& keep) {
    for (FormRef ref : forms)
        if (ScreenForm& f = ref(); &f != &keep) f.Hide();
}

// A run that stops leaves the previous screen in front: the screen number goes back to it, so Back and
// Forward count from what the rep sees.
void stayOnShownScreen() {
    CurrentScreen = VisibleScreen;
    setMainBar(CurrentScreen);
}

// The choice run of a line: its checks and selection, then the choice page with the line's prices.
void runChoiceScreen(const ProductLineProcedures& run) {
    ClearChoiceButtons();
    if (run.checkInputs() != 0) {
        stayOnShownScreen();
        return;
    }
    run.select();
    bool anyGood = false;
    for (int row = 1; row <= run.rowsTested; ++row)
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
    placeMarkers(main, run.choiceScreen, 9);
    main.setHeight(7700);
    main.setCaption(rowOf(run.choiceScreen)->caption);
    main.Show();
    if (!run.listLargerMotors) {
        main.cboLargerHP.setVisible(false);
        main.lblShipMisc(5).setVisible(false);
        main.txtQty.SetFocus();
    } else {
        main.txtQty.SetFocus();
        main.cboLargerHP.Clear();
    }
    VisibleScreen = static_cast<std::int16_t>(run.choiceScreen);
    CompactChoices();
    run.price();
    run.total();
    run.fillChoiceGrid();
    // A remembered model is set again only when the new run still shows that many models.
    if (SavedChoice >= 1 && SavedChoice <= ChoiceCount && SavedChoice <= 10) {
        RestoringSavedChoice = true;
        struct Done {
            ~Done() { RestoringSavedChoice = false; }
        } done;
        main.optSelect(SavedChoice).setValue(true);
    }
    for (FormRef ref : hiddenAfterChoiceRun(run.line))
        ref().Hide();
}

void showPlainScreen(const ScreenRow& row) {
    if (row.clears) ClearChoiceButtons();
    ScreenForm& f = row.form();
    f.Move(ScreenLeft, ScreenTop);
    if (row.page) row.page().ZOrder(0);
    if (row.screen == 0) form<frmMain>().lblpage.setCaption("Menu");
    if (row.screen == 31) form<frmIDEngineering>().lblpage.setCaption("Eng");
    placeMarkers(f, row.screen, row.marker);
    f.setCaption(row.caption);
    if (row.screen != 0) f.setHeight(7700);
    f.Show();
    VisibleScreen = static_cast<std::int16_t>(row.screen);
    if (row.screen == 0) {
        for (FormRef ref : ScreenForms)
            if (ScreenForm& other = ref(); &other != &f) other.Hide();
    } else {
        hideOthers(formsOfLine(row.screen), f);
    }
    if (row.focus) row.focus().SetFocus();
}

} // namespace

void ShowScreen() {
    takePlaceOfVisibleScreen();
    fold();
    setMainBar(CurrentScreen);
    if (const ProductLineProcedures* line = ProceduresOfChoiceScreen(CurrentScreen))
        runChoiceScreen(*line);
    else if (const ScreenRow* row = rowOf(CurrentScreen))
        showPlainScreen(*row);
}

void ClearChoiceButtons() {
    auto& main = form<frmMain>();
    for (int i = 1; i <= 10; ++i)
        main.optSelect(i).setValue(false);
}

} // namespace korvane
