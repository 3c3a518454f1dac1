// The options of the indirect-fired controls screen: the remote panel, the night setback and the
// miscellaneous controls, each one code of IDControls with one price for every model.
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_price_tables.h"
#include "indirect_fired/id_pricing_row.h"
#include "navigation/remote_panel_buttons.h"
#include "platform/runtime.h"

namespace korvane {

namespace {

using Row = const IDPricingRow&;
using namespace IDField;

// The tables below hold functions, not answers: a button is read through this call when a rule is
// tested. That lets the tables be constexpr although the choices change with the job.
frmIDControls& controls() { return form<frmIDControls>(); }
frmIDEngineering& engineering() { return form<frmIDEngineering>(); }

// How the burner set on the screens fires, and which remote-panel button is set.
BurnerFiring burnerFiring() { return BurnerFiringOf(engineering()); }
// RemotePanelRules takes this function as a template argument, which ties the rules shared between
// the lines to the controls screen of this one.
bool remotePanelSet(RemotePanelButton button) { return RemotePanelSetOn(controls(), button); }

// A control option: its code, its price field (none for a standard item) and its part-number field.
constexpr IDOptionRule control(bool (*chosen)(Row), const char* code, int priceField, int partField) {
    // The members go by position. With the first one left empty and CodeOnly as the criterion, the
    // code alone finds the price, so an option whose price depends on the model cannot be built
    // with this helper.
    return {{}, chosen, code, priceField, OptionCriteria::CodeOnly, nullptr, partField};
}

// The remote panel, by the codes the lines' controls tables share.
constexpr auto RemotePanel = RemotePanelRules<IDPricingRow, EveryModel, remotePanelSet, burnerFiring>::rules(
    RemotePanelPrice, RemotePanelPart);

// clang-format off
constexpr IDOptionRule NightSetback[] = {
    control([](Row) { return controls().optSetbackSwitch.Value(); }, "9.0", SetbackPrice, SetbackPart),
    control([](Row) { return controls().optSetbackSkip.Value(); }, "9.1", SetbackPrice, SetbackPart),
    control([](Row) { return controls().optSetback7day.Value(); }, "9.2", SetbackPrice, SetbackPart),
};

// The interlock by which the exhaust fan starts the unit is a standard item: only its part number is kept.
constexpr IDOptionRule ExhaustStartsUnit[] = {
    control([](Row) { return controls().optYesExhaustFan1A.Value(); }, "1A", NoField, ExhaustInterlockPart)};
// Writes the same part field as 1A but has a price field as well. The choice page follows this: 1A
// shows the standard cell, 1B shows what ExhaustInterlockPrice holds.
constexpr IDOptionRule UnitStartsExhaust[] = {
    control([](Row) { return controls().optYesExhaustFan1B.Value(); }, "1B", ExhaustInterlockPrice,
            ExhaustInterlockPart)};
// From here on each array holds one rule with price and part fields of its own, so options chosen
// together do not write to the same cells. The three setbacks share one pair of fields and stand
// in one array.
constexpr IDOptionRule BurnerThermostat[] = {
    control([](Row) { return controls().optYesBurnTherm.Value(); }, "3.0", BurnerThermostatPrice,
            BurnerThermostatPart)};
constexpr IDOptionRule RoomThermostat[] = {
    control([](Row) { return controls().optYesRoomOverrideTherm.Value(); }, "12.0", RoomThermostatPrice,
            RoomThermostatPart)};
constexpr IDOptionRule ToggleSwitch[] = {
    control([](Row) { return controls().optYesUnitToggle.Value(); }, "14.0", ToggleSwitchPrice, ToggleSwitchPart)};
constexpr IDOptionRule LowLimit[] = {
    control([](Row) { return controls().optYesLowLimit.Value(); }, "18.0", LowLimitPrice, LowLimitPart)};
constexpr IDOptionRule PostPurge[] = {
    control([](Row) { return controls().optYesPostPurge.Value(); }, "20.0", PostPurgePrice, PostPurgePart)};
constexpr IDOptionRule PrePurge[] = {
    control([](Row) { return controls().optYesPrePurge.Value(); }, "21.0", PrePurgePrice, PrePurgePart)};
constexpr IDOptionRule CloggedFilterSwitch[] = {
    control([](Row) { return controls().optYesClogSwitch.Value(); }, "22.0", CloggedFilterSwitchPrice,
            CloggedFilterSwitchPart)};
constexpr IDOptionRule Alarm[] = {
    control([](Row) { return controls().optYesAlarm.Value(); }, "23.0", AlarmPrice, AlarmPart)};
constexpr IDOptionRule ULLabel[] = {
    control([](Row) { return controls().optYesUL.Value(); }, "27.0", ULLabelPrice, ULLabelPart)};
// The codes are text, so "30" and "30.0" are different keys; keep this one without the decimal.
constexpr IDOptionRule Economizer[] = {
    control([](Row) { return controls().optYesMixBoxEcon.Value(); }, "30", EconomizerPrice, EconomizerPart)};
// The loose and the installed gauge have separate codes and fields although the choice page labels
// both "Mag Gauge"; each of its two rows reads its own price.
constexpr IDOptionRule MagnahelicLoose[] = {
    control([](Row) { return controls().OptYesMagnahelicSL.Value(); }, "MSL", MagnahelicLoosePrice,
            MagnahelicLoosePart)};
constexpr IDOptionRule MagnahelicInstalled[] = {
    control([](Row) { return controls().optYesMagnahelicInstalled.Value(); }, "MAI", MagnahelicInstalledPrice,
            MagnahelicInstalledPart)};
// A receptacle by others still has a price field, unlike the regulator by others, for which the
// choice page shows a by-others cell instead of a price.
constexpr IDOptionRule ReceptacleByOthers[] = {
    control([](Row) { return controls().OptYesReceptacleBO.Value(); }, "RBO", ReceptacleByOthersPrice,
            ReceptacleByOthersPart)};
constexpr IDOptionRule ReceptacleWithUnit[] = {
    control([](Row) { return controls().OptYesReceptacleWU.Value(); }, "RWU", ReceptacleWithUnitPrice,
            ReceptacleWithUnitPart)};
constexpr IDOptionRule SmokeDetector[] = {
    control([](Row) { return controls().OptYesSmokeDetector.Value(); }, "SDT", SmokeDetectorPrice,
            SmokeDetectorPart)};
constexpr IDOptionRule CODetector[] = {
    control([](Row) { return controls().OptYesCODetector.Value(); }, "COD", CODetectorPrice, CODetectorPart)};
constexpr IDOptionRule CO2Detector[] = {
    control([](Row) { return controls().optYesCO2.Value(); }, "CO2", CO2DetectorPrice, CO2DetectorPart)};
constexpr IDOptionRule PhotohelicLoose[] = {
    control([](Row) { return controls().optYesPhotoSL.Value(); }, "PPGSL", PhotohelicLoosePrice,
            PhotohelicLoosePart)};
constexpr IDOptionRule PhotohelicMounted[] = {
    control([](Row) { return controls().optYesPhotoMtd.Value(); }, "PPGMTD", PhotohelicMountedPrice,
            PhotohelicMountedPart)};
// clang-format on

} // namespace

// Gathers the rules that PriceIDControlOptions works through. An array defined above but left out
// of this list would not be priced there, so a new option needs an entry here as well as its own
// fields and a detail row on the choice page.
std::vector<IDOptionGroup> IDControlOptionGroups() {
    return {RemotePanel,
            NightSetback,
            ExhaustStartsUnit,
            UnitStartsExhaust,
            BurnerThermostat,
            RoomThermostat,
            ToggleSwitch,
            LowLimit,
            PostPurge,
            PrePurge,
            CloggedFilterSwitch,
            Alarm,
            ULLabel,
            Economizer,
            MagnahelicLoose,
            MagnahelicInstalled,
            ReceptacleByOthers,
            ReceptacleWithUnit,
            SmokeDetector,
            CODetector,
            CO2Detector,
            PhotohelicLoose,
            PhotohelicMounted};
}

// Prices the options for one candidate: the row says which, and the rules read the choices from
// the controls screen. It has to be called for each candidate, since the price and part fields
// belong to a row.
void PriceIDControlOptions(const IDPricingRow& row) {
    PriceCodeOptions(row, IDControlOptionGroups(), IDControlLookup, "Price_Cntrl", "PartCtrl");
}

} // namespace korvane
