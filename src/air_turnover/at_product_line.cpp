#include "air_turnover/at_product_line.h"

#include "air_turnover/at_input_checks.h"
#include "air_turnover/at_larger_motors.h"
#include "air_turnover/at_pricing.h"
#include "air_turnover/at_selection.h"
#include "air_turnover/documents/at_documents.h"
#include "air_turnover/frm_at.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"

namespace korvane {

namespace {

constexpr ControlsOf<frmMain> mainWindow;
constexpr ControlsOf<frmSpecials> specials;
constexpr ControlsOf<frmAT> airTurnover;

// The grid fill writes the rep's unit price in row 6 and the final price in row 7.
ChoicePriceRows choicePriceRows() { return {6, 7}; }

// The housing button its form's design leaves disabled.
void setOwnBars() { form<frmAT>().cmdM(7).setEnabled(true); }

// A form that is not loaded is not shown; asking must not load it.
bool keepsProgramOpen() {
    const Form* at = Runtime::instance().loadedForm(frmAT::Name);
    return at && at->Visible();
}

// The screens, numbered 50 to 55: the three pages of the one form, then the screens every line has.
// clang-format off
constexpr LineScreen Screens[] = {
    {.number = Screen{50}, .kind = ScreenKind::Engineering, .form = FormOf<frmAT>,
     .caption = " Air-Turnover Engineering", .page = airTurnover("fraMainAT"), .markerBar = FormOf<frmAT>},
    {.number = Screen{51}, .kind = ScreenKind::Controls, .form = FormOf<frmAT>,
     .caption = " Air-Turnover Control Options",
     .page = airTurnover("fraATcontrols"), .markerBar = FormOf<frmAT>},
    {.number = Screen{52}, .kind = ScreenKind::Housing, .form = FormOf<frmAT>,
     .caption = " Air-Turnover Housing Options",
     .page = airTurnover("fraATHousing"), .markerBar = FormOf<frmAT>},
    {.number = Screen{53}, .kind = ScreenKind::SupplementalItems, .form = FormOf<frmSpecials>,
     .caption = " Air-Turnover Supplemental Items", .page = specials("fraMainSpecials")},
    {.number = Screen{54}, .kind = ScreenKind::ChoiceOfUnits, .form = FormOf<frmMain>,
     .caption = " Air-Turnover Choice of Units",
     .page = mainWindow("fraMainSelect"), .focus = mainWindow("txtQty")},
    {.number = Screen{55}, .kind = ScreenKind::OrderInformation, .form = FormOf<frmShipping>,
     .caption = " Air-Turnover Complete Order Information"},
};
// clang-format on

} // namespace

// clang-format off
constexpr ProductLine AirTurnoverLine = {
    .unitType = "AT",
    .startPage = {.button = "cmdAT", .place = {600, 3405, 990, 570}, .picture = "pictures/line_at.png",
                  .heading = "Air Turnover", .headingIndex = 3, .headingPlace = {1665, 3300, 3600, 495},
                  .subheadingIndex = 4, .subheadingPlace = {1680, 3705, 3000, 300}, .offered = false},
    .screens = Screens,
    .checkInputs = CheckATInputs, .select = SelectATUnits, .rowsTested = 20,
    .price = PriceATUnits, .total = TotalATPrices, .fillChoiceGrid = FillATChoiceGrid,
    .listLargerMotors = ListATLargerMotors,
    .modelPrefix = "TAR", .choicePriceRows = choicePriceRows,
    .keepsChoiceForOrder = true,
    .worksheet = CreateATWorksheet, .submittal = CreateATSubmittal, .quoteLetter = CreateATQuoteLetter,
    .saveJob = nullptr, .openJob = nullptr,
    .loadAtStart = nullptr, .colourWithMainWindow = nullptr, .loadWithMainWindow = nullptr,
    .setOwnBars = setOwnBars, .keepsProgramOpen = keepsProgramOpen,
    .cabinetChoices = nullptr,
};
// clang-format on

} // namespace korvane
