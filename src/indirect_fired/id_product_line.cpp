/*
 * Describes the indirect-fired line to the rest of the program as one constant record. The record
 * names the start-page button, eight screens and the procedures for checking inputs, selecting,
 * pricing, totalling and filling the choice grid. SelectIDUnits fills rows 1 to 10 of the
 * candidate table, which rowsTested repeats, and PriceIDUnits works on the rows still marked
 * "GOOD". Screens are given as functions that return a form, so no form has to exist when the
 * record is built. Procedures this line does not supply are null.
 */
#include "indirect_fired/id_product_line.h"

#include "indirect_fired/documents/id_documents.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_input_checks.h"
#include "indirect_fired/id_larger_motors.h"
#include "indirect_fired/id_pricing.h"
#include "indirect_fired/id_selection.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"

namespace korvane {

namespace {

// These three objects only note which control of which form is meant, by its name. That keeps the
// screen table a compile-time constant, when no form exists yet.
constexpr ControlsOf<frmMain> mainWindow;
constexpr ControlsOf<frmIDEngineering> idEngineering;
constexpr ControlsOf<frmSpecials> specials;

// A coil housing adds a row to the grid above the prices.
ChoicePriceRows choicePriceRows() {
    // Read at each call, because the user can change the coil housing between two fills. The row
    // numbers must agree with the layout that FillIDChoiceGrid writes: 9 and 10 with a coil
    // housing, 8 and 9 without.
    return form<frmIDHousing>().optCoilHousing.Value() ? ChoicePriceRows{9, 10} : ChoicePriceRows{8, 9};
}

// The main window's load loads the four option screens and hides them.
void loadWithMainWindow() {
    // Other steps read these screens whether or not the user has opened them; WeighIDUnit, for
    // example, takes its options from the engineering, airflow and housing screens. The
    // arrangement screen, number 30, is not among the four.
    form<frmIDEngineering>().Hide();
    form<frmIDAirflow>().Hide();
    form<frmIDHousing>().Hide();
    form<frmIDControls>().Hide();
}

// The screens, numbered 30 to 37.
// clang-format off
constexpr LineScreen Screens[] = {
    {.number = Screen{30}, .kind = ScreenKind::Arrangement, .form = FormOf<frmIDConfiguration>,
     .caption = " Indirect-Fired Arrangement", .markerBar = FormOf<frmIDEngineering>},
    {.number = Screen{31}, .kind = ScreenKind::Engineering, .form = FormOf<frmIDEngineering>,
     .caption = " Indirect-Fired Engineering",
     .page = idEngineering("fraIFMainMotor"), .focus = idEngineering("txtCFM"),
     .markerBar = FormOf<frmIDEngineering>, .pageLabel = idEngineering("lblpage"), .pageName = "Eng"},
    {.number = Screen{32}, .kind = ScreenKind::Airflow, .form = FormOf<frmIDAirflow>,
     .caption = " Indirect-Fired Airflow", .markerBar = FormOf<frmIDEngineering>},
    {.number = Screen{33}, .kind = ScreenKind::Controls, .form = FormOf<frmIDControls>,
     .caption = " Indirect-Fired Controls", .markerBar = FormOf<frmIDEngineering>},
    {.number = Screen{34}, .kind = ScreenKind::Housing, .form = FormOf<frmIDHousing>,
     .caption = " Indirect-Fired Housing", .markerBar = FormOf<frmIDEngineering>},
    {.number = Screen{35}, .kind = ScreenKind::SupplementalItems, .form = FormOf<frmSpecials>,
     .caption = " Indirect-Fired Supplemental Items", .page = specials("fraMainSpecials")},
    {.number = Screen{36}, .kind = ScreenKind::ChoiceOfUnits, .form = FormOf<frmMain>,
     .caption = " Indirect-Fired Choice of Units",
     .page = mainWindow("fraMainSelect"), .focus = mainWindow("txtQty")},
    {.number = Screen{37}, .kind = ScreenKind::OrderInformation, .form = FormOf<frmShipping>,
     .caption = " Indirect-Fired Complete Order Information"},
};
// clang-format on

} // namespace

// clang-format off
constexpr ProductLine IndirectFiredLine = {
    .unitType = "ID",
    .startPage = {.button = "cmdIF", .place = {585, 2250, 990, 570}, .picture = "pictures/line_id.png",
                  .heading = "Indirect-Fired", .headingIndex = 7, .headingPlace = {1650, 2145, 3600, 495},
                  .subheadingIndex = 6, .subheadingPlace = {1665, 2550, 3000, 300}, .offered = false},
    .screens = Screens,
    .checkInputs = CheckIDInputs, .select = SelectIDUnits, .rowsTested = 10,
    .price = PriceIDUnits, .total = TotalIDPrices, .fillChoiceGrid = FillIDChoiceGrid,
    .listLargerMotors = ListIDLargerMotors,
    .modelPrefix = "TMA", .choicePriceRows = choicePriceRows,
    .keepsChoiceForOrder = true,
    .worksheet = CreateIDWorksheet, .submittal = CreateIDSubmittal, .quoteLetter = CreateIDQuoteLetter,
    .saveJob = nullptr, .openJob = nullptr,
    .loadAtStart = nullptr,
    .colourWithMainWindow = nullptr, .loadWithMainWindow = loadWithMainWindow,
    .setOwnBars = nullptr, .keepsProgramOpen = nullptr,
    .cabinetChoices = nullptr,
};
// clang-format on

} // namespace korvane
