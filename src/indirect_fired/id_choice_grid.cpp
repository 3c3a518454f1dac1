// The choice page of an indirect-fired job: the job summary, one choice button and one grid column per
// candidate, the fan performance and the prices, then one row per priced option and supplemental item.
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_job_summary.h"
#include "indirect_fired/id_pricing.h"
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

using namespace IDField;
using enum CellRule;

// Each call asks the runtime for the form again, so the conditions and cells of the table below
// read the buttons as they stand when the grid is filled, not when the table is built.
frmIDEngineering& eng() { return form<frmIDEngineering>(); }
frmIDAirflow& air() { return form<frmIDAirflow>(); }
frmIDControls& ctl() { return form<frmIDControls>(); }
frmIDHousing& hou() { return form<frmIDHousing>(); }

bool always() { return true; }
// Decides between two layouts: a "Gas Manifold" and an "Oil Manifold" row when gas is combined
// with oil, or one "Manifold" row. TrainPrice feeds both the gas row and the single row, so their
// conditions have to stay opposites, or the same price would show twice or not at all.
bool combinationFuel() { return eng().optGasLPOil.Value() || eng().optGasNatOil.Value(); }

std::string consultFactory(int) { return "Consult Fact"; }
std::string drives(int k) {
    // Reads MotorHP and not BaseMotorHP, so a larger motor the rep chose decides whether the
    // drives are standard. The test comes before the price, so standard drives read "Std" whatever
    // DrivesPrice holds.
    if (IDDrivesStandard(CellNumber(k, MotorHP))) return "Std";
    return OptionCell(ChoiceTable(k, DrivesPrice), NotApplicable);
}

// clang-format off
constexpr DetailRow DetailRows[] = {
    {"Heat Exch", always, PricedCell<HeatExchangerPrice>},
    {"Blower", always, PricedCell<BlowerPrice>},
    {"Burner", always, PricedCell<BurnerPrice>},
    {"Gas Manifold", combinationFuel, PricedCell<TrainPrice, MarkerNoCharge>},
    {"Oil Manifold", combinationFuel, PricedCell<OilTrainPrice, MarkerNoCharge>},
    {"Manifold", [] { return !combinationFuel(); }, PricedCell<TrainPrice, MarkerNoCharge>},
    {"Press Reg", [] { return eng().optInletHighReg.Value(); }, PricedCell<RegulatorPrice>},
    {"Press Reg", [] { return !eng().optInletHighReg.Value() && eng().optInletHighRegOther.Value(); }, ByOthersCell},
    {"Motor", always, PricedCell<MotorPrice>},
    {"Adj. Drives", always, drives},
    {"Disconnect", [] { return !eng().optDisconnectNo.Value(); }, PricedCell<DisconnectPrice>},
    {"Weatherizing", [] { return eng().optLocateOut.Value(); }, PricedCell<WeatherizingPrice, Standard>},

    {"Inlet Damper", [] { return !air().optInletNo.Value(); }, PricedCell<InletDamperPrice>},
    {"Disch Damper", [] { return !air().optDisDampNo.Value(); }, PricedCell<DischargeDamperPrice>},
    {"SS Secondary", [] { return air().optHeatSS.Value(); }, PricedCell<StainlessSecondaryPrice>},
    {"Hood", [] { return !air().optHoodNo.Value(); }, PricedCell<InletHoodPrice>},
    {"Filter", [] { return !air().optFiltNo.Value(); }, PricedCell<FilterSectionPrice>},
    {"Extra Filt", [] {
         // Three check boxes share one row and one price field, so ticking two of them still gives
         // a single "Extra Filt" row.
         auto& a = air();
         return checked(a.chkFilterExtraPerm) || checked(a.chkFilterExtraPleated) || checked(a.chkFilterExtraPoly); },
     PricedCell<ExtraFiltersPrice>},
    {"Dis Louv", [] { return !air().optDisLouvNo.Value(); }, PricedCell<LouverPrice>},
    {"Mixing Box", [] { return air().optMixBoxYes.Value() || air().optMixingBoxLowLeak.Value(); },
     PricedCell<MixingBoxPrice>},

    {"Night Setback", [] { return !ctl().optSetbackNo.Value(); }, PricedCell<SetbackPrice>},
    {"Exh Fan", [] { return ctl().optYesExhaustFan1A.Value(); }, StandardCell},
    {"Exh Fan", [] { return ctl().optYesExhaustFan1B.Value(); }, PricedCell<ExhaustInterlockPrice>},
    {"Brn On/Off", [] { return ctl().optYesBurnTherm.Value(); }, PricedCell<BurnerThermostatPrice>},
    {"8.1 Rem Panel", [] { return ctl().optRP81bo.Value() || ctl().optRP81SL.Value(); }, PricedCell<RemotePanelPrice>},
    {"8.5 Rem Panel", [] {
         auto& c = ctl();
         // The 8.1 and 8.5 panels share RemotePanelPrice. Ruling out 8.1 first lets it win, so the
         // one price is not listed under both labels.
         return !(c.optRP81bo.Value() || c.optRP81SL.Value()) && (c.optRP85mod.Value() || c.optRP85RS.Value()); },
     PricedCell<RemotePanelPrice>},
    {"Photohelic PG SL", [] { return ctl().optYesPhotoSL.Value(); }, PricedCell<PhotohelicLoosePrice>},
    {"Photohelic PG Mtd", [] { return ctl().optYesPhotoMtd.Value(); }, PricedCell<PhotohelicMountedPrice>},
    {"Room Therm", [] { return ctl().optYesRoomOverrideTherm.Value(); }, PricedCell<RoomThermostatPrice>},
    {"Toggle Sw", [] { return ctl().optYesUnitToggle.Value(); }, PricedCell<ToggleSwitchPrice>},
    {"Low Limit", [] { return ctl().optYesLowLimit.Value(); }, PricedCell<LowLimitPrice>},
    {"PostPurge", [] { return ctl().optYesPostPurge.Value(); }, PricedCell<PostPurgePrice>},
    {"PrePurge", [] { return ctl().optYesPrePurge.Value(); }, PricedCell<PrePurgePrice>},
    {"Cl Filt Sw", [] { return ctl().optYesClogSwitch.Value(); }, PricedCell<CloggedFilterSwitchPrice>},
    {"Alarm", [] { return ctl().optYesAlarm.Value(); }, PricedCell<AlarmPrice>},
    {"UL Listed Ctrl Pnl", [] { return ctl().optYesUL.Value(); }, PricedCell<ULLabelPrice>},
    {"Mixing Ctrl", [] { return ctl().optYesMixBoxEcon.Value(); }, PricedCell<EconomizerPrice>},
    {"Mag Gauge", [] { return ctl().optYesMagnahelicInstalled.Value(); }, PricedCell<MagnahelicInstalledPrice>},
    {"Mag Gauge", [] { return ctl().OptYesMagnahelicSL.Value(); }, PricedCell<MagnahelicLoosePrice>},
    {"Service Recpt", [] { return ctl().OptYesReceptacleBO.Value(); }, PricedCell<ReceptacleByOthersPrice>},
    {"Service Recpt", [] { return ctl().OptYesReceptacleWU.Value(); }, PricedCell<ReceptacleWithUnitPrice>},
    {"Smoke Detector", [] { return ctl().OptYesSmokeDetector.Value(); }, PricedCell<SmokeDetectorPrice>},
    {"CO Detector", [] { return ctl().OptYesCODetector.Value(); }, PricedCell<CODetectorPrice>},
    {"CO2 Detector", [] { return ctl().optYesCO2.Value(); }, PricedCell<CO2DetectorPrice>},

    // A curb by others is priced only for the curb angle some models need; without it the cells stay empty.
    {"Curb By Others", [] { return hou().optCurbByOthers.Value(); }, PricedCell<CurbPrice, EmptyForZero>},
    {"Curb", [] { return hou().optUnitCurb16.Value(); }, PricedCell<CurbPrice>},
    {"Curb", [] { return hou().optUnitCurb24.Value(); }, PricedCell<CurbPrice>},
    {"Curb Shp Ahd", [] { return hou().optUnitCurbShpHed.Value(); }, PricedCell<CurbShipAheadPrice>},
    {"Serv Plat", [] { return !hou().optPlatformNo.Value(); }, PricedCell<PlatformPrice>},
    {"Insul", [] { return !hou().optInsulationNo.Value(); }, PricedCell<InsulationPrice>},
    {"Ext Vib", [] { return !hou().optExtVibeIsolationNo.Value(); }, PricedCell<IsolationPrice>},
    {"Pitched Roof", [] { return hou().optRoofPitched.Value(); }, PricedCell<PitchedRoofPrice, Standard>},
    {"Paint", always, StandardCell},
    {"Lube Lines", [] { return hou().optLubeLines.Value(); }, PricedCell<LubeLinesPrice>},
    {"Coil Housing", [] { return hou().optCoilHousing.Value(); }, consultFactory},
    {"Vert Stand", [] { return hou().optVerticalMount.Value(); }, PricedCell<MountingStandPrice>},
};
// clang-format on

// A pressure of the job as the fans see it at the job's altitude; none reads "0".
std::string atAltitude(double pressure) { return FormatNumberShowingZero(pressure / AltitudeRatio, "##.##"); }

} // namespace

// Writes the fixed block by row number, then the title, then the rows that depend on the options.
// The cells come from the candidate table, so selection and pricing must have filled it before
// this is called.
void FillIDChoiceGrid() {
    FillIDJobSummary();

    ChoiceGridWriter rows;
    rows.write(0, "Model", [](int k) { return CellText(k, Model); });
    // Worked out once, because the entry belongs to the job and reads the same in each column.
    // With an entry of 1 and an AltitudeRatio of 0.8 the cells show 1.25.
    const std::string esp = atAltitude(Val(eng().txtESP.Text()));
    rows.write(1, "ESP", [&](int) { return esp; });
    // A coil housing adds its pressure below the job's and moves the rows under it down by one.
    int row = 2;
    if (hou().optCoilHousing.Value()) {
        // The string lives only inside this block and the lambda holds it by reference, so write
        // has to call the lambda before it returns; it must not be kept for finish.
        const std::string coil = atAltitude(Val(hou().txtCoilESP.Text()));
        // Takes row 2 and leaves row at 3, so the final price below lands on row 10 instead of row
        // 9.
        rows.write(row++, "Coil SP", [&](int) { return coil; });
    }
    // AccessoryISP is one figure for all candidates. It is added to the candidate's own internal
    // pressure before the altitude division, so both parts are corrected: 0.7 plus 0.3 at a ratio
    // of 0.8 gives 1.25.
    rows.write(row++, "ISP", [](int k) { return atAltitude(CellNumber(k, InternalSP) + AccessoryISP); });
    // TotalSP is already altitude-corrected in the table, so it does not go through atAltitude;
    // that would divide by the ratio twice.
    rows.write(row++, "TSP", [](int k) { return FormatNumberShowingZero(CellNumber(k, TotalSP), "##.##"); });
    rows.write(row++, "RPM", [](int k) { return CellText(k, FanRPM); });
    rows.write(row++, "BHP", [](int k) { return FormatNumber(CellNumber(k, BrakeHP), "###.##"); });
    rows.write(row++, "HP", [](int k) { return CellText(k, MotorHP); });
    rows.write(row++, "List Price (ea)",
               [](int k) { return FormatNumber(CellNumber(k, ListTotal), "$###,###"); });
    rows.write(row++, "Rep Price (ea)",
               [](int k) { return FormatNumber(UnitRepPrice(CellNumber(k, ListTotal)), "$###,###"); });
    rows.write(row, "Final Rep Price",
               [](int k) { return FormatNumber(FinalRepPrice(CellNumber(k, ListTotal)), "$###,###,###"); });
    // The title stays at row 11 with or without a coil housing. With one, the fixed block already
    // reaches row 10, so another fixed row would mean moving the title too.
    rows.writeTitle(11, "Details:");

    // These rows get no number here, since how many there are depends on the buttons set; they are
    // appended, and so must come after the title.
    AppendDetailRows(rows, DetailRows);

    AppendSupplementalItemRows(rows);
    // Comes once the last row is in, so a new row has to be added above this call.
    rows.finish();
}

} // namespace korvane
