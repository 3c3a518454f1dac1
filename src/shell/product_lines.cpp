#include "shell/product_lines.h"

#include "air_turnover/at_larger_motors.h"
#include "air_turnover/at_pricing.h"
#include "air_turnover/at_selection.h"
#include "air_turnover/documents/at_documents.h"
#include "air_turnover/frm_at.h"
#include "direct_fired/df_input_checks.h"
#include "direct_fired/df_pricing.h"
#include "direct_fired/df_selection.h"
#include "direct_fired/documents/df_documents.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "indirect_fired/documents/id_documents.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_input_checks.h"
#include "indirect_fired/id_larger_motors.h"
#include "indirect_fired/id_pressure_drop.h"
#include "indirect_fired/id_pricing.h"
#include "indirect_fired/id_selection.h"
#include "jobfile/df_job_reader.h"
#include "jobfile/df_job_writer.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"

namespace korvane {

namespace {

constexpr ControlsOf<frmMain> mainWindow;
constexpr ControlsOf<frmConfiguration> arrangement;
constexpr ControlsOf<frmDFEngineering> dfEngineering;
constexpr ControlsOf<frmSpecials> specials;
constexpr ControlsOf<frmIDEngineering> idEngineering;
constexpr ControlsOf<frmAT> airTurnover;

// The screen numbers: each line's screens one after another, in a block of numbers of its own (the
// direct-fired block runs below 28 and holds the start page; 28 is no line's).
// clang-format off

// --- Direct-Fired ---
constexpr LineScreen DirectFiredScreens[] = {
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

constexpr ProductLine DirectFired = {
    .unitType = "DF", .startButton = mainWindow("cmdDF"),
    .lowest = LowestScreen, .highest = Screen{27}, .screens = DirectFiredScreens,
    .checkInputs = CheckDFInputs, .select = SelectDFUnits, .rowsTested = 10,
    .price = PriceDFUnits, .total = TotalDFPrices, .fillChoiceGrid = FillDFChoiceGrid,
    .listLargerMotors = nullptr,
    .modelPrefix = "T-", .choicePriceRows = [] { return ChoicePriceRows{4, 5}; },
    .keepsChoiceForOrder = false,
    .worksheet = CreateDFWorksheet, .submittal = CreateDFSubmittal, .quoteLetter = CreateDFQuoteLetter,
    .saveJob = SaveDFJob, .openJob = LoadDFJob,
    .loadAtStart = [] {
        form<frmAirflow>();
        form<frmControls>();
        form<frmHousing>();
    },
    .colourWithMainWindow = SetColorDFEngineering, .loadWithMainWindow = nullptr,
    .setOwnBars = nullptr, .keepsProgramOpen = nullptr,
};

// --- Indirect-Fired ---
constexpr LineScreen IndirectFiredScreens[] = {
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

constexpr ProductLine IndirectFired = {
    .unitType = "ID", .startButton = mainWindow("cmdIF"),
    .lowest = Screen{29}, .highest = Screen{49}, .screens = IndirectFiredScreens,
    .checkInputs = CheckIDInputs, .select = SelectIDUnits, .rowsTested = 10,
    .price = PriceIDUnits, .total = TotalIDPrices, .fillChoiceGrid = FillIDChoiceGrid,
    .listLargerMotors = ListIDLargerMotors,
    // A coil housing adds a row to the grid above the prices.
    .modelPrefix = "TMA", .choicePriceRows = [] {
        return form<frmIDHousing>().optCoilHousing.Value() ? ChoicePriceRows{9, 10} : ChoicePriceRows{8, 9};
    },
    .keepsChoiceForOrder = true,
    .worksheet = CreateIDWorksheet, .submittal = CreateIDSubmittal, .quoteLetter = CreateIDQuoteLetter,
    .saveJob = nullptr, .openJob = nullptr,
    .loadAtStart = nullptr,
    .colourWithMainWindow = nullptr,
    .loadWithMainWindow = [] {
        form<frmIDEngineering>().Hide();
        form<frmIDAirflow>().Hide();
        form<frmIDHousing>().Hide();
        form<frmIDControls>().Hide();
    },
    .setOwnBars = nullptr, .keepsProgramOpen = nullptr,
};

// --- Air Turnover ---
constexpr LineScreen AirTurnoverScreens[] = {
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

constexpr ProductLine AirTurnover = {
    .unitType = "AT", .startButton = mainWindow("cmdAT"),
    .lowest = Screen{50}, .highest = HighestScreen, .screens = AirTurnoverScreens,
    .checkInputs = CheckATInputs, .select = SelectATUnits, .rowsTested = 20,
    .price = PriceATUnits, .total = TotalATPrices, .fillChoiceGrid = FillATChoiceGrid,
    .listLargerMotors = ListATLargerMotors,
    .modelPrefix = "TAR", .choicePriceRows = [] { return ChoicePriceRows{6, 7}; },
    .keepsChoiceForOrder = true,
    .worksheet = CreateATWorksheet, .submittal = CreateATSubmittal, .quoteLetter = CreateATQuoteLetter,
    .saveJob = nullptr, .openJob = nullptr,
    .loadAtStart = nullptr, .colourWithMainWindow = nullptr, .loadWithMainWindow = nullptr,
    // The housing button its form's design leaves disabled.
    .setOwnBars = [] { form<frmAT>().cmdM(7).setEnabled(true); },
    // A form that is not loaded is not shown; asking must not load it.
    .keepsProgramOpen = [] {
        const Form* at = Runtime::instance().loadedForm(frmAT::Name);
        return at && at->Visible();
    },
};

// clang-format on

// The fuel and the "not required" buttons of the direct-fired screens, for the indirect-fired pressure-drop
// terms of the older series.
void readDirectFiredPressureOptions(PressureDropOptions& options) {
    const auto& eng = form<frmDFEngineering>();
    const auto& air = form<frmAirflow>();
    options.gasFuel = eng.optFuelNat.Value() || eng.optFuelPropane.Value();
    options.dfDischargeDamperNotRequired = air.optDisDampNo.Value();
    options.dfFilterSectionNotRequired = air.optFiltNo.Value();
    options.dfInletDamperNotRequired = air.optInletNo.Value();
}

} // namespace

void InstallKorvaneProductLines() {
    installProductLines({&DirectFired, &IndirectFired, &AirTurnover});
    for (const ScreenFormRef& form : formsOfLines())
        form.registerWithRuntime();
    InstallDirectFiredOptionsReader(readDirectFiredPressureOptions);
}

} // namespace korvane
