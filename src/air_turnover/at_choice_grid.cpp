// The choice page of an air-turnover job: the job summary, one choice button and one grid column per
// candidate, the prices, the fuel trains, then one row per priced option and supplemental item.
#include "air_turnover/at_fields.h"
#include "air_turnover/at_job_texts.h"
#include "air_turnover/at_pricing.h"
#include "air_turnover/frm_at.h"
#include "navigation/choice_grid.h"
#include "navigation/first_set_text.h"
#include "navigation/job_summary.h"
#include "navigation/option_cells.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <optional>
#include <string>

namespace korvane {

namespace {

using namespace ATField;
using enum CellRule;

frmAT& screen() { return form<frmAT>(); }

// Rows 0 to 10 of the summary are a little taller than the grid's own rows.
constexpr int SizedSummaryRows = 11;
constexpr Twips SummaryRowHeight = 280;

void fillJobSummary() {
    auto& s = screen();
    const auto insurance = [&]() -> std::optional<std::string> {
        if (s.optGasTrainFM.Value()) return " FM";
        if (s.optGasTrainIRI.Value()) return " XL";
        return std::nullopt;
    };
    const std::string gasPressure =
        s.optGasOil.Value() ? " N/A" : " " + s.txtInletGas.Text() + (s.optInletWC.Value() ? " w.c." : " PSI");
    // clang-format off
    const JobSummaryRow rows[] = {
        {"CFM:", " " + FormatText(s.txtCFM.Text(), "###,###")},
        {"Temp Rise:", " " + s.txtTempRise.Text()},
        {"BTUH Output:", " " + s.lblBTUH.Caption()},
        {"BTUH Input:", " " + FormatNumber(static_cast<double>(BtuhInput), "##,###,###")},
        {"Capacity:", " " + FormatNumber(InputMbh, "##,###")},
        {"Voltage:", FirstSetText({{&s.optVol2083, " 208/3/60"}, {&s.optVol2303, " 230/3/60"},
                                   {&s.optVol4603, " 460/3/60"}, {&s.optVol2081, " 208/1/60"},
                                   {&s.optVol2301, " 230/1/60"}, {&s.optVol5753, " 575/3/60"},
                                   {&s.optVolOther, " Other"}})},
        {"Fuel:", FirstSetText({{&s.optGasLP, " LP Gas"}, {&s.optGasNat, " Natural Gas"},
                                {&s.optGasLPOil, " Combo LP/Oil"}, {&s.optGasNatOil, " Comb Nat Gas/Oil"},
                                {&s.optGasOil, " Oil"}})},
        {"Insurance:", insurance()},
        {"Gas Press:", gasPressure},
        {"Motor Type:", FirstSetText({{&s.optMtrODPStd, " ODP-STD"}, {&s.optMtrODPHigh, " ODP-HIGH"},
                                      {&s.optMtrTEFCStd, " TEFC-STD"}, {&s.optMtrTEFCHigh, " TEFC-HIGH"},
                                      {&s.optMotorOther, " Other"}})},
        {"Blwr Mtr:", s.optBlowerSingle.Value() ? " 1 SP" : " 2 SP"},
        {"Brnr Type:", FirstSetText({{&s.optBurnOnOff, " On/Off"}, {&s.optBurnHighLow, " Hi/Low/Off"},
                                     {&s.optBurnFullMod, " Full Mod"}, {&s.optBurnFull31, " Full Mod 3:1"},
                                     {&s.optBurnFull81, " Full Mod 8:1"}, {&s.optBurnFull101, " Full Mod 10:1"}})},
        {"", std::string()},
    };
    // clang-format on
    WriteJobSummary(rows, SizedSummaryRows, SummaryRowHeight);
}

bool combinationFuel() { return screen().optGasLPOil.Value() || screen().optGasNatOil.Value(); }

// The cell of candidate column k: its price field by a cell rule, or a text every column shows.
template <int Field, CellRule Rule = Price> std::string priced(int k) {
    return OptionCell(ChoiceTable(k, Field), Rule);
}
std::string byOthers(int) { return "By Others"; }
std::string standard(int) { return "Std"; }

// One detail row: its title, when the screen calls for it, and its cell in each candidate column. A row
// whose condition fails takes no row of the grid.
struct DetailRow {
    const char* title;
    bool (*shown)();
    std::string (*cell)(int k);
};

// clang-format off
constexpr DetailRow DetailRows[] = {
    // A fuel train that comes with the unit shows "N/C".
    {"Gas Manifold", combinationFuel, priced<TrainPrice, MarkerNoCharge>},
    {"Oil Manifold", combinationFuel, priced<OilTrainPrice, MarkerNoCharge>},
    {"Manifold", [] { return !combinationFuel(); }, priced<TrainPrice, MarkerNoCharge>},
    // The blower motor is an addition to the base unit's unless the unit takes the standard three-phase
    // single-speed motor.
    {"Motor Add", [] {
         auto& s = screen();
         return s.optVol2301.Value() || s.optVol2081.Value() || s.optBlower2sp.Value() || !s.optMtrODPStd.Value(); },
     priced<MotorPrice>},
    {"Press Reg", [] { return screen().optInletHighReg.Value(); }, priced<RegulatorPrice>},
    {"Press Reg", [] { return !screen().optInletHighReg.Value() && screen().optInletHighRegOther.Value(); },
     byOthers},
    {"Disconnect", [] { return !screen().optDisconnectNo.Value(); }, priced<DisconnectPrice>},
    {"SS Secondary", [] { return screen().optHeatSS.Value(); }, priced<SSSecondaryPrice>},
    {"Night Setback", [] { return !screen().optSetbackNo.Value(); }, priced<SetbackPrice>},
    {"Exh Fan", [] { return screen().optYesExhaustFan1A.Value(); }, standard},
    {"Exh Fan", [] { return screen().optYesExhaustFan1B.Value(); }, priced<ExhaustInterlockPrice>},
    {"8.1 Rem Panel", [] { return screen().optRP81bo.Value() || screen().optRP81SL.Value(); },
     priced<RemotePanelPrice>},
    {"8.5 Rem Panel", [] {
         auto& s = screen();
         return !(s.optRP81bo.Value() || s.optRP81SL.Value()) && (s.optRP85mod.Value() || s.optRP85RS.Value()); },
     priced<RemotePanelPrice>},
    {"Room Thermostat", [] { return screen().optYesRoomTherm.Value(); }, priced<RoomThermostatPrice>},
    {"Toggle Switch", [] { return screen().optYesUnitToggle.Value(); }, priced<ToggleSwitchPrice>},
    {"PostPurge", [] { return screen().optYesPostPurge.Value(); }, priced<PostPurgePrice>},
    {"PrePurge", [] { return screen().optYesPrePurge.Value(); }, priced<PrePurgePrice>},
    {"Alarm", [] { return screen().optYesAlarm.Value(); }, priced<AlarmPrice>},
    {"UL Listed Ctrl Pnl", [] { return screen().optYesUL.Value(); }, priced<ULPanelPrice>},
    {"Service Recpt", [] { return screen().OptYesReceptacleBO.Value(); }, priced<ReceptacleByOthersPrice>},
    {"Service Recpt", [] { return screen().OptYesReceptacleWU.Value(); }, priced<ReceptacleWithUnitPrice>},
    {"Smoke Detector", [] { return screen().OptYesSmokeDetector.Value(); }, priced<SmokeDetectorPrice>},
    {"CO Detector", [] { return screen().OptYesCODetector.Value(); }, priced<CODetectorPrice>},
    {"CO2 Detector", [] { return screen().optYesCO2.Value(); }, priced<CO2DetectorPrice>},
    {"Filter", [] { return !screen().optFilterNo.Value(); }, priced<FilterPrice>},
    {"Ext Vib", [] { return !screen().optExtVibeIsolationNo.Value(); }, priced<PadsPrice>},
    {"Extensions", [] { return FieldExtensionCount() != 0; }, priced<ExtensionsPrice>},
};
// clang-format on

// The static pressures as the grid shows them: a bare "0" for none.
std::string pressure(double value) { return FormatNumberShowingZero(value, "##.##"); }

} // namespace

void FillATChoiceGrid() {
    fillJobSummary();

    ChoiceGridWriter rows;
    rows.write(0, "Model", [](int k) { return CellText(k, Model); });
    rows.write(1, "Heat Type", [](int k) { return ATHeatTypeShown(k); });
    const std::string isp = pressure(Job.AccessoryISP);
    rows.write(2, "ISP", [&](int) { return isp; });
    rows.write(3, "TSP", [](int k) { return pressure(CellNumber(k, ChoiceField::TotalSP)); });
    rows.write(4, "HP", [](int k) { return CellText(k, MotorHP); });
    rows.write(5, "List Price (ea)",
               [](int k) { return FormatNumber(CellNumber(k, ListTotal), "$###,###"); });
    rows.write(6, "Rep Price (ea)",
               [](int k) { return PriceCell(UnitRepPrice(CellNumber(k, ListTotal)), "$###,###"); });
    rows.write(7, "Final Rep Price",
               [](int k) { return PriceCell(FinalRepPrice(CellNumber(k, ListTotal)), "$###,###,###"); });
    rows.writeTitle(8, "Details:");
    rows.write(9, "Base Price", priced<BaseUnitPrice>);
    rows.write(10, "Burner", priced<BurnerPrice>);

    for (const DetailRow& detail : DetailRows)
        if (detail.shown()) rows.append(detail.title, detail.cell);

    AppendSupplementalItemRows(rows);
    rows.finish();
}

} // namespace korvane
