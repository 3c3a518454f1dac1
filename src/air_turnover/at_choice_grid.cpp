// The choice page of an air-turnover job: the job summary (at_job_summary.cpp), one choice button and one
// grid column per candidate, the prices, the fuel trains, then one row per priced option and supplemental
// item.
#include "air_turnover/at_fields.h"
#include "air_turnover/at_job_summary.h"
#include "air_turnover/at_pricing.h"
#include "air_turnover/frm_at.h"
#include "navigation/choice_grid.h"
#include "navigation/option_cells.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <string>

namespace korvane {

namespace {

using namespace ATField;
using enum CellRule;

// The table below is constexpr and its conditions capture nothing, so none of them can hold a form
// reference. Each one fetches the form here when it is called and so sees the buttons as they
// stand while the grid is being filled.
frmAT& screen() { return form<frmAT>(); }

// Chooses between two layouts of the fuel-train rows. When true, the gas train (TrainPrice) and
// the oil train (OilTrainPrice) get a row each. When false, a single "Manifold" row shows
// TrainPrice, which also holds the oil train of a job that burns only oil.
bool combinationFuel() { return screen().optGasLPOil.Value() || screen().optGasNatOil.Value(); }

// clang-format off
constexpr DetailRow DetailRows[] = {
    // A fuel train that comes with the unit shows "N/C".
    {"Gas Manifold", combinationFuel, PricedCell<TrainPrice, MarkerNoCharge>},
    {"Oil Manifold", combinationFuel, PricedCell<OilTrainPrice, MarkerNoCharge>},
    {"Manifold", [] { return !combinationFuel(); }, PricedCell<TrainPrice, MarkerNoCharge>},
    // The blower motor is an addition to the base unit's unless the unit takes the standard three-phase
    // single-speed motor.
    {"Motor Add", [] {
         auto& s = screen();
         // Any one of the first three buttons is enough, even with the standard motor set:
         // optVol2301 with optMtrODPStd still shows the row. Only optMtrODPStd with none of those
         // three hides it.
         return s.optVol2301.Value() || s.optVol2081.Value() || s.optBlower2sp.Value() || !s.optMtrODPStd.Value(); },
     PricedCell<MotorPrice>},
    {"Press Reg", [] { return screen().optInletHighReg.Value(); }, PricedCell<RegulatorPrice>},
    {"Press Reg", [] { return !screen().optInletHighReg.Value() && screen().optInletHighRegOther.Value(); },
     ByOthersCell},
    {"Disconnect", [] { return !screen().optDisconnectNo.Value(); }, PricedCell<DisconnectPrice>},
    {"SS Secondary", [] { return screen().optHeatSS.Value(); }, PricedCell<SSSecondaryPrice>},
    {"Night Setback", [] { return !screen().optSetbackNo.Value(); }, PricedCell<SetbackPrice>},
    {"Exh Fan", [] { return screen().optYesExhaustFan1A.Value(); }, StandardCell},
    {"Exh Fan", [] { return screen().optYesExhaustFan1B.Value(); }, PricedCell<ExhaustInterlockPrice>},
    {"8.1 Rem Panel", [] { return screen().optRP81bo.Value() || screen().optRP81SL.Value(); },
     PricedCell<RemotePanelPrice>},
    {"8.5 Rem Panel", [] {
         auto& s = screen();
         // Both panel rows read RemotePanelPrice, so the 8.1 buttons are ruled out first. Without
         // that test, a screen with an 8.1 and an 8.5 button set would list the same price twice.
         return !(s.optRP81bo.Value() || s.optRP81SL.Value()) && (s.optRP85mod.Value() || s.optRP85RS.Value()); },
     PricedCell<RemotePanelPrice>},
    {"Room Thermostat", [] { return screen().optYesRoomTherm.Value(); }, PricedCell<RoomThermostatPrice>},
    {"Toggle Switch", [] { return screen().optYesUnitToggle.Value(); }, PricedCell<ToggleSwitchPrice>},
    {"PostPurge", [] { return screen().optYesPostPurge.Value(); }, PricedCell<PostPurgePrice>},
    {"PrePurge", [] { return screen().optYesPrePurge.Value(); }, PricedCell<PrePurgePrice>},
    {"Alarm", [] { return screen().optYesAlarm.Value(); }, PricedCell<AlarmPrice>},
    {"UL Listed Ctrl Pnl", [] { return screen().optYesUL.Value(); }, PricedCell<ULPanelPrice>},
    {"Service Recpt", [] { return screen().OptYesReceptacleBO.Value(); }, PricedCell<ReceptacleByOthersPrice>},
    {"Service Recpt", [] { return screen().OptYesReceptacleWU.Value(); }, PricedCell<ReceptacleWithUnitPrice>},
    {"Smoke Detector", [] { return screen().OptYesSmokeDetector.Value(); }, PricedCell<SmokeDetectorPrice>},
    {"CO Detector", [] { return screen().OptYesCODetector.Value(); }, PricedCell<CODetectorPrice>},
    {"CO2 Detector", [] { return screen().optYesCO2.Value(); }, PricedCell<CO2DetectorPrice>},
    {"Filter", [] { return !screen().optFilterNo.Value(); }, PricedCell<FilterPrice>},
    {"Ext Vib", [] { return !screen().optExtVibeIsolationNo.Value(); }, PricedCell<PadsPrice>},
    {"Extensions", [] { return FieldExtensionCount() != 0; }, PricedCell<ExtensionsPrice>},
};
// clang-format on

// The static pressures as the grid shows them: a bare "0" for none.
std::string pressure(double value) { return FormatNumberShowingZero(value, "##.##"); }

} // namespace

// Reads the candidate table and changes no price, so selection and pricing must both have run: the
// first supplies model, heat type and motor HP, the second the option prices and ListTotal. Rows 0
// to 10 appear for every job; what follows depends on the options set.
void FillATChoiceGrid() {
    FillATJobSummary();

    ChoiceGridWriter rows;
    rows.write(0, "Model", [](int k) { return CellText(k, Model); });
    rows.write(1, "Heat Type", [](int k) { return CellText(k, HeatType); });
    // This pressure belongs to the job, not to a candidate, so it is formatted once and the row's
    // callback ignores its column.
    const std::string isp = pressure(Job.AccessoryISP);
    rows.write(2, "ISP", [&](int) { return isp; });
    rows.write(3, "TSP", [](int k) { return pressure(CellNumber(k, ChoiceField::TotalSP)); });
    // This is the HP the row is priced with, which may be larger than the one the candidate table
    // gave; that one stays in BaseMotorHP.
    rows.write(4, "HP", [](int k) { return CellText(k, MotorHP); });
    rows.write(5, "List Price (ea)",
               [](int k) { return FormatNumber(CellNumber(k, ListTotal), "$###,###"); });
    // Both rep prices are worked out from ListTotal as the grid fills, not read from fields of
    // their own, so they follow whatever total the pricing left there.
    rows.write(6, "Rep Price (ea)",
               [](int k) { return PriceCell(UnitRepPrice(CellNumber(k, ListTotal)), "$###,###"); });
    rows.write(7, "Final Rep Price",
               [](int k) { return PriceCell(FinalRepPrice(CellNumber(k, ListTotal)), "$###,###,###"); });
    rows.writeTitle(8, "Details:");
    rows.write(9, "Base Price", PricedCell<BaseUnitPrice>);
    // The burner's price is field 353, outside the summed range 10 to 80; the totals add it
    // separately, so ListTotal does include it.
    rows.write(10, "Burner", PricedCell<BurnerPrice>);

    // No row numbers are given from here on, because the conditions decide how many of these rows
    // appear.
    AppendDetailRows(rows, DetailRows);

    AppendSupplementalItemRows(rows);
    // Stays after both appends, since the number of rows is settled only then.
    rows.finish();
}

} // namespace korvane
