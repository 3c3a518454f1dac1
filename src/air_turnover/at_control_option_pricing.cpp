// The options of the air-turnover control page: the remote panel, the night setback and the miscellaneous
// controls, each one code of ATControls with one price for every model.
#include "air_turnover/at_fields.h"
#include "air_turnover/at_price_tables.h"
#include "air_turnover/at_pricing_row.h"
#include "air_turnover/frm_at.h"
#include "navigation/remote_panel_buttons.h"
#include "platform/runtime.h"

namespace korvane {

namespace {

using Row = const ATPricingRow&;
using namespace ATField;

frmAT& screen() { return form<frmAT>(); }

// How the burner set on the screens fires, and which remote-panel button is set.
BurnerFiring burnerFiring() { return BurnerFiringOf(screen()); }
bool remotePanelSet(RemotePanelButton button) { return RemotePanelSetOn(screen(), button); }

// A control option: its code, its price field (none for a standard item) and its part-number field.
constexpr ATOptionRule control(bool (*chosen)(Row), const char* code, int priceField, int partField) {
    return {{}, chosen, code, priceField, OptionCriteria::CodeOnly, nullptr, partField};
}

// The remote panel, by the codes the lines' controls tables share.
constexpr auto RemotePanel = RemotePanelRules<ATPricingRow, EveryModel, remotePanelSet, burnerFiring>::rules(
    RemotePanelPrice, RemotePanelPart);

// clang-format off
constexpr ATOptionRule NightSetback[] = {
    control([](Row) { return screen().optSetbackSwitch.Value(); }, "9.0", SetbackPrice, SetbackPart),
    control([](Row) { return screen().optSetbackSkip.Value(); }, "9.1", SetbackPrice, SetbackPart),
    control([](Row) { return screen().optSetback7day.Value(); }, "9.2", SetbackPrice, SetbackPart),
};

// The interlock by which the exhaust fan starts the unit is a standard item: only its part number is kept.
// The two interlocks exclude each other on the screen; the first one set is priced.
constexpr ATOptionRule ExhaustInterlock[] = {
    control([](Row) { return screen().optYesExhaustFan1A.Value(); }, "1A", NoField, ExhaustInterlockPart),
    control([](Row) { return screen().optYesExhaustFan1B.Value(); }, "1B", ExhaustInterlockPrice,
            ExhaustInterlockPart),
};
constexpr ATOptionRule RoomThermostat[] = {
    control([](Row) { return screen().optYesRoomTherm.Value(); }, "12.0", RoomThermostatPrice,
            RoomThermostatPart)};
constexpr ATOptionRule ToggleSwitch[] = {
    control([](Row) { return screen().optYesUnitToggle.Value(); }, "14.0", ToggleSwitchPrice, ToggleSwitchPart)};
constexpr ATOptionRule PostPurge[] = {
    control([](Row) { return screen().optYesPostPurge.Value(); }, "20.0", PostPurgePrice, PostPurgePart)};
constexpr ATOptionRule PrePurge[] = {
    control([](Row) { return screen().optYesPrePurge.Value(); }, "21.0", PrePurgePrice, PrePurgePart)};
constexpr ATOptionRule Alarm[] = {
    control([](Row) { return screen().optYesAlarm.Value(); }, "23.0", AlarmPrice, AlarmPart)};
constexpr ATOptionRule ULPanel[] = {
    control([](Row) { return screen().optYesUL.Value(); }, "27.0", ULPanelPrice, ULPanelPart)};
constexpr ATOptionRule ReceptacleByOthers[] = {
    control([](Row) { return screen().OptYesReceptacleBO.Value(); }, "RBO", ReceptacleByOthersPrice,
            ReceptacleByOthersPart)};
constexpr ATOptionRule ReceptacleWithUnit[] = {
    control([](Row) { return screen().OptYesReceptacleWU.Value(); }, "RWU", ReceptacleWithUnitPrice,
            ReceptacleWithUnitPart)};
constexpr ATOptionRule SmokeDetector[] = {
    control([](Row) { return screen().OptYesSmokeDetector.Value(); }, "SDT", SmokeDetectorPrice,
            SmokeDetectorPart)};
constexpr ATOptionRule CODetector[] = {
    control([](Row) { return screen().OptYesCODetector.Value(); }, "COD", CODetectorPrice, CODetectorPart)};
constexpr ATOptionRule CO2Detector[] = {
    control([](Row) { return screen().optYesCO2.Value(); }, "CO2", CO2DetectorPrice, CO2DetectorPart)};
// clang-format on

} // namespace

std::vector<ATOptionGroup> ATControlOptionGroups() {
    return {RemotePanel,  NightSetback,       ExhaustInterlock,   RoomThermostat,
            ToggleSwitch, PostPurge,          PrePurge,           Alarm,
            ULPanel,      ReceptacleByOthers, ReceptacleWithUnit, SmokeDetector,
            CODetector,   CO2Detector};
}

void PriceATControlOptions(const ATPricingRow& row) {
    PriceCodeOptions(row, ATControlOptionGroups(), ATControlLookup, "Price_Cntrl", "Part");
}

} // namespace korvane
