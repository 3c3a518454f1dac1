// The choice page of an indirect-fired job: the job summary, one choice button and one grid column per
// candidate, the fan performance and the prices, then one row per priced option and supplemental item.
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_choice_fields.h"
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

frmIDEngineering& eng() { return form<frmIDEngineering>(); }
frmIDAirflow& air() { return form<frmIDAirflow>(); }
frmIDControls& ctl() { return form<frmIDControls>(); }
frmIDHousing& hou() { return form<frmIDHousing>(); }

bool always() { return true; }
bool combinationFuel() { return eng().optGasLPOil.Value() || eng().optGasNatOil.Value(); }

// The cell of candidate column k: its price field by a cell rule, or a text every column shows.
template <int Field, CellRule Rule = Price> std::string priced(int k) {
    return OptionCell(ChoiceTable(k, Field), Rule);
}
std::string standard(int) { return "Std"; }
std::string byOthers(int) { return "By Others"; }
std::string consultFactory(int) { return "Consult Fact"; }
std::string drives(int k) {
    if (IDDrivesStandard(CellNumber(k, MotorHP))) return "Std";
    return OptionCell(ChoiceTable(k, DrivesPrice), NotApplicable);
}

// One detail row: its title, when the option screens call for it, and its cell in each candidate column.
// A row whose condition fails takes no row of the grid.
struct DetailRow {
    const char* title;
    bool (*shown)();
    std::string (*cell)(int k);
};

// clang-format off
constexpr DetailRow DetailRows[] = {
    {"Heat Exch", always, priced<HeatExchangerPrice>},
    {"Blower", always, priced<BlowerPrice>},
    {"Burner", always, priced<BurnerPrice>},
    {"Gas Manifold", combinationFuel, priced<TrainPrice, MarkerNoCharge>},
    {"Oil Manifold", combinationFuel, priced<OilTrainPrice, MarkerNoCharge>},
    {"Manifold", [] { return !combinationFuel(); }, priced<TrainPrice, MarkerNoCharge>},
    {"Press Reg", [] { return eng().optInletHighReg.Value(); }, priced<RegulatorPrice>},
    {"Press Reg", [] { return !eng().optInletHighReg.Value() && eng().optInletHighRegOther.Value(); }, byOthers},
    {"Motor", always, priced<MotorPrice>},
    {"Adj. Drives", always, drives},
    {"Disconnect", [] { return !eng().optDisconnectNo.Value(); }, priced<DisconnectPrice>},
    {"Weatherizing", [] { return eng().optLocateOut.Value(); }, priced<WeatherizingPrice, Standard>},

    {"Inlet Damper", [] { return !air().optInletNo.Value(); }, priced<InletDamperPrice>},
    {"Disch Damper", [] { return !air().optDisDampNo.Value(); }, priced<DischargeDamperPrice>},
    {"SS Secondary", [] { return air().optHeatSS.Value(); }, priced<StainlessSecondaryPrice>},
    {"Hood", [] { return !air().optHoodNo.Value(); }, priced<InletHoodPrice>},
    {"Filter", [] { return !air().optFiltNo.Value(); }, priced<FilterSectionPrice>},
    {"Extra Filt", [] {
         auto& a = air();
         return checked(a.chkFilterExtraPerm) || checked(a.chkFilterExtraPleated) || checked(a.chkFilterExtraPoly); },
     priced<ExtraFiltersPrice>},
    {"Dis Louv", [] { return !air().optDisLouvNo.Value(); }, priced<LouverPrice>},
    {"Mixing Box", [] { return air().optMixBoxYes.Value() || air().optMixingBoxLowLeak.Value(); },
     priced<MixingBoxPrice>},

    {"Night Setback", [] { return !ctl().optSetbackNo.Value(); }, priced<SetbackPrice>},
    {"Exh Fan", [] { return ctl().optYesExhaustFan1A.Value(); }, standard},
    {"Exh Fan", [] { return ctl().optYesExhaustFan1B.Value(); }, priced<ExhaustInterlockPrice>},
    {"Brn On/Off", [] { return ctl().optYesBurnTherm.Value(); }, priced<BurnerThermostatPrice>},
    {"8.1 Rem Panel", [] { return ctl().optRP81bo.Value() || ctl().optRP81SL.Value(); }, priced<RemotePanelPrice>},
    {"8.5 Rem Panel", [] {
         auto& c = ctl();
         return !(c.optRP81bo.Value() || c.optRP81SL.Value()) && (c.optRP85mod.Value() || c.optRP85RS.Value()); },
     priced<RemotePanelPrice>},
    {"Photohelic PG SL", [] { return ctl().optYesPhotoSL.Value(); }, priced<PhotohelicLoosePrice>},
    {"Photohelic PG Mtd", [] { return ctl().optYesPhotoMtd.Value(); }, priced<PhotohelicMountedPrice>},
    {"Room Therm", [] { return ctl().optYesRoomOverrideTherm.Value(); }, priced<RoomThermostatPrice>},
    {"Toggle Sw", [] { return ctl().optYesUnitToggle.Value(); }, priced<ToggleSwitchPrice>},
    {"Low Limit", [] { return ctl().optYesLowLimit.Value(); }, priced<LowLimitPrice>},
    {"PostPurge", [] { return ctl().optYesPostPurge.Value(); }, priced<PostPurgePrice>},
    {"PrePurge", [] { return ctl().optYesPrePurge.Value(); }, priced<PrePurgePrice>},
    {"Cl Filt Sw", [] { return ctl().optYesClogSwitch.Value(); }, priced<CloggedFilterSwitchPrice>},
    {"Alarm", [] { return ctl().optYesAlarm.Value(); }, priced<AlarmPrice>},
    {"UL Listed Ctrl Pnl", [] { return ctl().optYesUL.Value(); }, priced<ULLabelPrice>},
    {"Mixing Ctrl", [] { return ctl().optYesMixBoxEcon.Value(); }, priced<EconomizerPrice>},
    {"Mag Gauge", [] { return ctl().optYesMagnahelicInstalled.Value(); }, priced<MagnahelicInstalledPrice>},
    {"Mag Gauge", [] { return ctl().OptYesMagnahelicSL.Value(); }, priced<MagnahelicLoosePrice>},
    {"Service Recpt", [] { return ctl().OptYesReceptacleBO.Value(); }, priced<ReceptacleByOthersPrice>},
    {"Service Recpt", [] { return ctl().OptYesReceptacleWU.Value(); }, priced<ReceptacleWithUnitPrice>},
    {"Smoke Detector", [] { return ctl().OptYesSmokeDetector.Value(); }, priced<SmokeDetectorPrice>},
    {"CO Detector", [] { return ctl().OptYesCODetector.Value(); }, priced<CODetectorPrice>},
    {"CO2 Detector", [] { return ctl().optYesCO2.Value(); }, priced<CO2DetectorPrice>},

    // A curb by others is priced only for the curb angle some models need; without it the cells stay empty.
    {"Curb By Others", [] { return hou().optCurbByOthers.Value(); }, priced<CurbPrice, EmptyForZero>},
    {"Curb", [] { return hou().optUnitCurb16.Value(); }, priced<CurbPrice>},
    {"Curb", [] { return hou().optUnitCurb24.Value(); }, priced<CurbPrice>},
    {"Curb Shp Ahd", [] { return hou().optUnitCurbShpHed.Value(); }, priced<CurbShipAheadPrice>},
    {"Serv Plat", [] { return !hou().optPlatformNo.Value(); }, priced<PlatformPrice>},
    {"Insul", [] { return !hou().optInsulationNo.Value(); }, priced<InsulationPrice>},
    {"Ext Vib", [] { return !hou().optExtVibeIsolationNo.Value(); }, priced<IsolationPrice>},
    {"Pitched Roof", [] { return hou().optRoofPitched.Value(); }, priced<PitchedRoofPrice, Standard>},
    {"Paint", always, standard},
    {"Lube Lines", [] { return hou().optLubeLines.Value(); }, priced<LubeLinesPrice>},
    {"Coil Housing", [] { return hou().optCoilHousing.Value(); }, consultFactory},
    {"Vert Stand", [] { return hou().optVerticalMount.Value(); }, priced<MountingStandPrice>},
};
// clang-format on

// A pressure of the job as the fans see it at the job's altitude; none reads "0".
std::string atAltitude(double pressure) { return FormatNumberShowingZero(pressure / AltitudeRatio, "##.##"); }

} // namespace

void FillIDChoiceGrid() {
    FillIDJobSummary();

    ChoiceGridWriter rows;
    rows.write(0, "Model", [](int k) { return CellText(k, Model); });
    const std::string esp = atAltitude(EntryValue(eng().txtESP.Text()));
    rows.write(1, "ESP", [&](int) { return esp; });
    // A coil housing adds its pressure below the job's and moves the rows under it down by one.
    int row = 2;
    if (hou().optCoilHousing.Value()) {
        const std::string coil = atAltitude(EntryValue(hou().txtCoilESP.Text()));
        rows.write(row++, "Coil SP", [&](int) { return coil; });
    }
    rows.write(row++, "ISP", [](int k) { return atAltitude(CellNumber(k, InternalSP) + AccessoryISP); });
    rows.write(row++, "TSP", [](int k) { return FormatNumberShowingZero(CellNumber(k, TotalSP), "##.##"); });
    rows.write(row++, "RPM", [](int k) { return CellText(k, FanRPM); });
    rows.write(row++, "BHP", [](int k) { return FormatNumber(CellNumber(k, BrakeHP), "###.##"); });
    rows.write(row++, "HP", [](int k) { return CellText(k, MotorHP); });
    rows.write(row++, "List Price (ea)",
               [](int k) { return FormatNumber(CellNumber(k, ListTotal), "$###,###"); });
    rows.write(row++, "Rep Price (ea)",
               [](int k) { return PriceCell(UnitRepPrice(CellNumber(k, ListTotal)), "$###,###"); });
    rows.write(row, "Final Rep Price",
               [](int k) { return PriceCell(FinalRepPrice(CellNumber(k, ListTotal)), "$###,###,###"); });
    rows.writeTitle(11, "Details:");

    for (const DetailRow& detail : DetailRows)
        if (detail.shown()) rows.append(detail.title, detail.cell);

    AppendSupplementalItemRows(rows);
    rows.finish();
}

} // namespace korvane
