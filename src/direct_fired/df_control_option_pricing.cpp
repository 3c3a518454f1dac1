// The options of the controls screen, the destination and the arrangement charge of a direct-fired candidate.
#include "direct_fired/df_fields.h"
#include "direct_fired/df_pricing_row.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "platform/runtime.h"
#include "platform/values.h"

namespace korvane {

namespace {

using Row = const DFPricingRow&;
// The control options pass this criterion; the destination and arrangement charges at the end
// leave it out and take the rule's default.
constexpr OptionCriteria CodeOnly = OptionCriteria::CodeOnly;

frmControls& controls() { return form<frmControls>(); }
frmDFEngineering& engineering() { return form<frmDFEngineering>(); }

// The number of auxiliary relays: the leading number of the quantity box.
double relayCount() { return EntryValue(controls().txtAuxiliaryRelay.Text()); }

// Used by the monoxide interlock alone. The dioxide interlock spells out its own styles because it
// also places the two spray booth styles.
bool styleAmOrVav() { return engineering().optAM.Value() || engineering().optVAV.Value(); }

// One remote control package is always set; the DUROKIN remotes have a field of their own.
// clang-format off
constexpr DFOptionRule RemoteControlPackage[] = {
    {AllDFModels, [](Row) { return controls().optBasicRemote.Value(); }, "BR", DFField::Remote, CodeOnly},
    {AllDFModels, [](Row) { return controls().optStdRemote.Value(); }, "SDCR", DFField::Remote, CodeOnly},
    {AllDFModels, [](Row) { return controls().optDeluxeRemote.Value(); }, "DRCR", DFField::Remote, CodeOnly},
    {AllDFModels, [](Row) { return controls().optBMSReady.Value(); }, "BMS", DFField::Remote, CodeOnly},
    {AllDFModels, [](Row) { return controls().optBMSAMVAV.Value(); }, "BMSAMVAV", DFField::Remote, CodeOnly},
    {AllDFModels, [](Row) { return controls().optSprayRemote.Value(); },
     "SCBS", DFField::DurokinRemote, CodeOnly},
    {AllDFModels, [](Row) { return controls().optCureRemote.Value(); },
     "SCBC", DFField::DurokinRemote, CodeOnly},
    {AllDFModels, [](Row) { return controls().optDual2Remote.Value(); },
     "D2R", DFField::DurokinRemote, CodeOnly},
    {AllDFModels, [](Row) { return controls().optDual1Remote.Value(); },
     "DD1", DFField::DurokinRemote, CodeOnly},
    {AllDFModels, [](Row) { return controls().optDig60Remote.Value(); },
     "D60", DFField::DurokinRemote, CodeOnly},
    {AllDFModels, [](Row) { return controls().optNEBLORemote.Value(); },
     "NEBLO", DFField::DurokinRemote, CodeOnly},
};

// From here on, most groups hold a single rule tied to one checkbox. They stay separate groups
// because each fills its own field, and a candidate can have many of them at once.
constexpr DFOptionRule BurnerLockoutLight[] = {
    {AllDFModels, [](Row) { return checked(controls().chkBurnerLLT); },
     "BLL", DFField::BurnerLockoutLight, CodeOnly}};
constexpr DFOptionRule CloggedFilterLight[] = {
    {AllDFModels, [](Row) { return checked(controls().chkCloggedFL); },
     "CFL", DFField::CloggedFilterLight, CodeOnly}};
constexpr DFOptionRule RemoteResetKit[] = {
    {AllDFModels, [](Row) { return checked(controls().chkRemoteRK); },
     "RRK", DFField::RemoteResetKit, CodeOnly}};
// The relay price is multiplied by the number of relays before it is rounded.
constexpr DFOptionRule AuxiliaryRelays[] = {
    {AllDFModels, [](Row) { return relayCount() > 0; },
     "AR", DFField::AuxiliaryRelays, CodeOnly, relayCount}};
// Without a quantity function, as the relays have, the rule carries no multiplier of its own.
constexpr DFOptionRule FailSafeInterlock[] = {
    {AllDFModels, [](Row) { return checked(controls().chkFailSafe); },
     "EI", DFField::ExhaustInterlock, CodeOnly}};
constexpr DFOptionRule LowLimitStat[] = {
    {AllDFModels, [](Row) { return checked(controls().chkFreezestat); },
     "LL", DFField::LowLimitStat, CodeOnly}};
constexpr DFOptionRule OutsideAirStat[] = {
    {AllDFModels, [](Row) { return checked(controls().chkOutsideAirStat); },
     "OAS", DFField::OutsideAirStat, CodeOnly}};
constexpr DFOptionRule LowFireStart[] = {
    {AllDFModels, [](Row) { return checked(controls().chkLowFireStart); },
     "PLFS", DFField::LowFireStart, CodeOnly}};
constexpr DFOptionRule PropaneSwitchKit[] = {
    {AllDFModels, [](Row) { return checked(controls().chkPropaneSwitchKit); },
     "PSK", DFField::PropaneSwitchKit, CodeOnly}};
constexpr DFOptionRule EnclosureHeater[] = {
    {AllDFModels, [](Row) { return checked(controls().chkCEHeater); },
     "CEH", DFField::EnclosureHeater, CodeOnly}};
constexpr DFOptionRule DioxideDetector[] = {
    {AllDFModels, [](Row) { return checked(controls().chkCDDetector); },
     "CDD", DFField::CO2Detector, CodeOnly}};
constexpr DFOptionRule MonoxideDetector[] = {
    {AllDFModels, [](Row) { return checked(controls().chkCMDetector); },
     "CMD", DFField::CODetector, CodeOnly}};
// The monoxide interlock knows only AM and VAV; every other style, the DUROKIN ones too, is FR or MUA here.
constexpr DFOptionRule MonoxideInterlock[] = {
    {AllDFModels, [](Row) { return checked(controls().chkCMInterlock) && styleAmOrVav(); },
     "CMI-AM-VAV", DFField::COInterlock, CodeOnly},
    {AllDFModels, [](Row) { return checked(controls().chkCMInterlock); },
     "CMI-FR-MUA", DFField::COInterlock, CodeOnly},
};
// Both receptacle rules fill the same field, so the plain and the wired receptacle share one price
// cell and are not added up as two separate options.
constexpr DFOptionRule GfiReceptacle[] = {
    {AllDFModels, [](Row) { return checked(controls().chkGFI); }, "GFI", DFField::GfiReceptacle, CodeOnly},
    {AllDFModels, [](Row) { return checked(controls().chkGFIWired); },
     "GFIWIRED", DFField::GfiReceptacle, CodeOnly},
};
constexpr DFOptionRule LightingBox[] = {
    {AllDFModels, [](Row) { return checked(controls().chkLightingBox); },
     "LBA", DFField::LightingBox, CodeOnly}};
constexpr DFOptionRule SignalConditioner[] = {
    {AllDFModels, [](Row) {
         // Either signal type leads to the same code and field. With both boxes checked the
         // condition is still just true, so the conditioner is not counted twice.
         return checked(controls().chkSigCond10V) || checked(controls().chkSigCond420ma); },
     "SCOND", DFField::SignalConditioner, CodeOnly}};
constexpr DFOptionRule RoomOverrideStat[] = {
    {AllDFModels, [](Row) { return checked(controls().chkROS); },
     "ROS", DFField::RoomOverrideStat, CodeOnly}};
// The two potentiometer boxes have different codes but one common field, as with the receptacles.
constexpr DFOptionRule Potentiometer[] = {
    {AllDFModels, [](Row) { return checked(controls().chkPotentJB); },
     "MPJB", DFField::ManualPotentiometer, CodeOnly},
    {AllDFModels, [](Row) { return checked(controls().chkPotentCE); },
     "MPCE", DFField::ManualPotentiometer, CodeOnly},
};
// The profile-damper DUROKIN style (SC) goes with FR and MUA, the two-position bypass style (SC2) with AM
// and VAV.
constexpr DFOptionRule DioxideInterlock[] = {
    {AllDFModels, [](Row) {
         // Each dioxide rule names its styles in full, so there is no fallback row as in the
         // monoxide interlock: a style in neither list gets no charge. The two tables also differ
         // on the two-position spray booth style, which meets CDI-AM-VAV here but just CMI-FR-MUA
         // there.
         auto& e = engineering();
         return checked(controls().chkCDInterlock) &&
                (e.optMUA.Value() || e.optFR.Value() || e.optSprayBooth.Value()); },
     "CDI-FR-MUA", DFField::CO2Interlock, CodeOnly},
    {AllDFModels, [](Row) {
         auto& e = engineering();
         return checked(controls().chkCDInterlock) &&
                (e.optAM.Value() || e.optVAV.Value() || e.optSprayBooth2Pos.Value()); },
     "CDI-AM-VAV", DFField::CO2Interlock, CodeOnly},
};
constexpr DFOptionRule SmokeDetector[] = {
    {AllDFModels, [](Row) { return checked(controls().chkSmokeDet); },
     "SMD", DFField::SmokeDetector, CodeOnly}};

// Make-up-air and VAV units have no destination charge.
constexpr DFOptionRule CanadianDestination[] = {
    {AllDFModels, [](Row) {
         // All three tests must hold: a Canadian job with AM selected meets the rule, while the
         // same job with VAV does not. The grid still shows its destination row in both cases.
         auto& e = engineering();
         return e.optCanada.Value() && !e.optMUA.Value() && !e.optVAV.Value(); },
     "UD", DFField::CanadianDestination}};
constexpr DFOptionRule ArrangementCharge[] = {
    {AllDFModels, [](Row) {
         // The arrangement is read from the configuration form, and either of the two unit
         // arrangements brings the same TDHC charge.
         auto& arrangement = form<frmConfiguration>();
         return arrangement.OptUnitHTL.Value() || arrangement.optUnitVTR.Value(); },
     "TDHC", DFField::ArrangementCharge}};
// clang-format on

// The control options after the remote control package, in pricing order.
std::vector<DFOptionGroup> controlOptions() {
    // Pricing and the public group list are both built from this list, so a new group added here
    // reaches both. The remote control package is kept out because pricing has to adjust its
    // result before going on.
    return {BurnerLockoutLight,  CloggedFilterLight, RemoteResetKit,    AuxiliaryRelays,  FailSafeInterlock,
            LowLimitStat,        OutsideAirStat,     LowFireStart,      PropaneSwitchKit, EnclosureHeater,
            DioxideDetector,     MonoxideDetector,   MonoxideInterlock, GfiReceptacle,    LightingBox,
            SignalConditioner,   RoomOverrideStat,   Potentiometer,     DioxideInterlock, SmokeDetector,
            CanadianDestination, ArrangementCharge};
}

} // namespace

// The package is priced first and its field is then set to 0 for the factory-quoted cases; in the
// other order the price would replace the 0. A T-5000 with optBMSReady set ends with 0 in Remote,
// while a T-1000 keeps the looked-up result. DurokinRemote is a separate field and is not touched
// by this step.
void PriceDFControlOptions(DFPricingRow& row) {
    PriceDFOptionGroup(row, RemoteControlPackage);
    // The BMS-ready packages of the two largest models are quoted by the factory.
    if (LargerDFModels.has(row.model) && (controls().optBMSReady.Value() || controls().optBMSAMVAV.Value()))
        row.field(DFField::Remote) = 0;
    // The remaining groups fill fields other than the two remote ones, so they leave the zeroed
    // package as it is.
    for (DFOptionGroup group : controlOptions())
        PriceDFOptionGroup(row, group);
}

// Returns the groups in the order PriceDFControlOptions prices them, which is why the remote
// control package is put at the front. The list is built anew on each call, so a caller may change
// its copy freely. The factory-quoted exception is not part of the rules, so code that walks these
// groups on its own does not get it.
std::vector<DFOptionGroup> DFControlOptionGroups() {
    std::vector<DFOptionGroup> groups = controlOptions();
    groups.insert(groups.begin(), RemoteControlPackage);
    return groups;
}

} // namespace korvane
