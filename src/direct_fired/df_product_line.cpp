/*
 * Describes the direct-fired line to the rest of the program as one constant record,
 * DirectFiredLine, made of data and function pointers. The record joins the start page entry, the
 * table of eight screens and the functions that check, select, price, total, document, save and
 * open a job. These functions pass their results on through the shared candidate table:
 * SelectDFUnits erases and refills it, so pricing, totals and the choice grid have to follow a
 * selection, in that order. Its ten tested rows match the rows 1 to 10 that the selection loops
 * over. A hook set to nullptr names no function for this line.
 */
#include "direct_fired/df_product_line.h"

#include "direct_fired/df_input_checks.h"
#include "direct_fired/df_pricing.h"
#include "direct_fired/df_selection.h"
#include "direct_fired/documents/df_documents.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "direct_fired/jobfile/df_job_reader.h"
#include "direct_fired/jobfile/df_job_writer.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"

namespace korvane {

namespace {

// These handles let the constant screen table name a control by its text before a form exists; a
// constant could not hold a reference to a running form. They are needed just for the forms whose
// screens give a page or a focus control.
constexpr ControlsOf<frmMain> mainWindow;
constexpr ControlsOf<frmConfiguration> arrangement;
constexpr ControlsOf<frmDFEngineering> dfEngineering;
constexpr ControlsOf<frmSpecials> specials;

// The grid fill writes the rep's unit price in row 4 and the final price in row 5.
ChoicePriceRows choicePriceRows() { return {4, 5}; }

// The option screens other than the engineering screen (which the main window's colours load) come with the
// main window at start-up.
void loadAtStart() {
    // The calls are made for their effect, and the returned forms are dropped.
    form<frmAirflow>();
    form<frmControls>();
    form<frmHousing>();
}

// The fuel and the "not required" buttons of the cabinet's inlet damper, filter section and discharge damper.
CabinetChoices cabinetChoices() {
    // Either gas sets gasFuel, while the other three values are true when the part is absent. For
    // example, natural gas with no inlet damper, but with a filter section and a discharge damper,
    // gives true for gasFuel and inletDamperNotRequired and false for the other two. The buttons
    // are read at the time of the call, so a later change needs a new call.
    const auto& eng = form<frmDFEngineering>();
    // The same "no" buttons make WeighDFUnit give these parts a weight of 0.
    const auto& air = form<frmAirflow>();
    return {.gasFuel = eng.optFuelNat.Value() || eng.optFuelPropane.Value(),
            .dischargeDamperNotRequired = air.optDisDampNo.Value(),
            .filterSectionNotRequired = air.optFiltNo.Value(),
            .inletDamperNotRequired = air.optInletNo.Value()};
}

// The screens, numbered 1 to 8.
// clang-format off
constexpr LineScreen Screens[] = {
    {.number = Screen{1}, .kind = ScreenKind::Arrangement, .form = FormOf<frmConfiguration>,
     .caption = " Direct-Fired Arrangement", .page = arrangement("fraMainUnit")},
    {.number = Screen{2}, .kind = ScreenKind::Engineering, .form = FormOf<frmDFEngineering>,
     .caption = " Direct-Fired Engineering",
     .page = dfEngineering("fraMainMotor"), .focus = dfEngineering("txtCFM")},
    {.number = Screen{3}, .kind = ScreenKind::Airflow, .form = FormOf<frmAirflow>,
     .caption = " Direct-Fired Airflow"},
    {.number = Screen{4}, .kind = ScreenKind::Controls, .form = FormOf<frmControls>,
     .caption = " Direct-Fired Controls"},
    {.number = Screen{5}, .kind = ScreenKind::Housing, .form = FormOf<frmHousing>,
     .caption = " Direct-Fired Housing"},
    {.number = Screen{6}, .kind = ScreenKind::SupplementalItems, .form = FormOf<frmSpecials>,
     .caption = " Direct-Fired Supplemental Items", .page = specials("fraMainSpecials")},
    {.number = Screen{7}, .kind = ScreenKind::ChoiceOfUnits, .form = FormOf<frmMain>,
     .caption = " Direct-Fired Choice of Units",
     .page = mainWindow("fraMainSelect"), .focus = mainWindow("txtQty")},
    {.number = Screen{8}, .kind = ScreenKind::OrderInformation, .form = FormOf<frmShipping>,
     .caption = " Direct-Fired Complete Order Information"},
};
// clang-format on

} // namespace

// clang-format off
constexpr ProductLine DirectFiredLine = {
    .unitType = "DF",
    .startPage = {.button = "cmdDF", .place = {600, 1050, 990, 555}, .picture = "pictures/line_df.png",
                  .heading = "Direct-Fired", .headingIndex = 2, .headingPlace = {1650, 990, 3600, 495},
                  .subheadingIndex = 5, .subheadingPlace = {1665, 1380, 3000, 300}, .offered = true},
    .screens = Screens,
    .checkInputs = CheckDFInputs, .select = SelectDFUnits, .rowsTested = 10,
    .price = PriceDFUnits, .total = TotalDFPrices, .fillChoiceGrid = FillDFChoiceGrid,
    .listLargerMotors = nullptr,
    .modelPrefix = "T-", .choicePriceRows = choicePriceRows,
    .keepsChoiceForOrder = false,
    .worksheet = CreateDFWorksheet, .submittal = CreateDFSubmittal, .quoteLetter = CreateDFQuoteLetter,
    .saveJob = SaveDFJob, .openJob = LoadDFJob,
    .loadAtStart = loadAtStart,
    .colourWithMainWindow = SetColorDFEngineering, .loadWithMainWindow = nullptr,
    .setOwnBars = nullptr, .keepsProgramOpen = nullptr,
    .cabinetChoices = cabinetChoices,
};
// clang-format on

} // namespace korvane
