/*
 * Ties choices and entries on the direct-fired and shipping screens to the texts that stand for
 * them in a job file. The tables in the unnamed namespace pair texts with small functions that
 * fetch a control, and the constants at the end wrap the tables into fields, adding the text for a
 * group with nothing set and, for some, one of the group's buttons. Building the tables touches no
 * control, since a form is looked up only when one of the functions is called. The texts are file
 * data and several fields pick an entry by index, so both spelling and order matter.
 */
#include "jobfile/df_job_tokens.h"

#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "order/frm_shipping.h"
#include "platform/runtime.h"

#include <array>

namespace korvane {

namespace {

// The six accessors are called only inside the table functions, so form<>() runs at each use. A
// reference stored here instead would need the forms to exist while the program's constants are
// being initialised.
frmConfiguration& cfg() { return form<frmConfiguration>(); }
frmDFEngineering& eng() { return form<frmDFEngineering>(); }
frmAirflow& air() { return form<frmAirflow>(); }
frmControls& ctl() { return form<frmControls>(); }
frmHousing& hou() { return form<frmHousing>(); }
frmShipping& shp() { return form<frmShipping>(); }

// clang-format off
constexpr OptionToken Arrangements[] = {
    {"HHL", []() -> OptionButton& { return cfg().optUnitHHL; }},
    {"HBL", []() -> OptionButton& { return cfg().OptUnitHBL; }},
    {"HTL", []() -> OptionButton& { return cfg().OptUnitHTL; }},
    {"VT", []() -> OptionButton& { return cfg().optUnitVT; }},
    {"VTL", []() -> OptionButton& { return cfg().optUnitVTL; }},
    {"VTR", []() -> OptionButton& { return cfg().optUnitVTR; }},
};
constexpr OptionToken PressureUnits[] = {
    {"WC", []() -> OptionButton& { return eng().optInletWC; }},
    {"PSI", []() -> OptionButton& { return eng().optInletPSI; }},
};
// Each entry carries its own text, so the order does not decide which text belongs to which
// button. GetIDVoltage differs: it passes bare buttons, and there the order counts.
constexpr OptionToken Voltages[] = {
    {"Voltage 208/3/60", []() -> OptionButton& { return eng().optVol2083; }},
    {"Voltage 230/3/60", []() -> OptionButton& { return eng().optVol2303; }},
    {"Voltage 460/3/60", []() -> OptionButton& { return eng().optVol4603; }},
    {"Voltage 208/1/60", []() -> OptionButton& { return eng().optVol2081; }},
    {"Voltage 230/1/60", []() -> OptionButton& { return eng().optVol2301; }},
    {"Voltage 575/3/60", []() -> OptionButton& { return eng().optVol5753; }},
};
constexpr OptionToken Fuels[] = {
    {"Propane Fuel", []() -> OptionButton& { return eng().optFuelPropane; }},
    {"Natural Gas Fuel", []() -> OptionButton& { return eng().optFuelNat; }},
};
constexpr OptionToken GasTrains[] = {
    {"Std Gas Train", []() -> OptionButton& { return eng().optGasTrainStd; }},
    {"FM Gas Train", []() -> OptionButton& { return eng().optGasTrainFM; }},
    {"IRI Gas Train", []() -> OptionButton& { return eng().optGasTrainIRI; }},
};
// The first text is contained in both others, so only a comparison of whole texts tells the three
// choices apart.
constexpr OptionToken HighPressureRegulators[] = {
    {"High Gas Pressure Regulator", []() -> OptionButton& { return eng().optInletHighReg; }},
    {"High Gas Pressure Regulator by Others", []() -> OptionButton& { return eng().optInletHighRegOther; }},
    {"No High Gas Pressure Regulator", []() -> OptionButton& { return eng().optInletHighRegNo; }},
};
// The two STD entries return the same buttons under the same texts as StandardMotors. A change to
// either text has to be made in both tables.
constexpr OptionToken MotorTypes[] = {
    {"ODP/STD", []() -> OptionButton& { return eng().optMtrODPStd; }},
    {"ODP/HIGH", []() -> OptionButton& { return eng().optMtrODPHigh; }},
    {"TEFC/STD", []() -> OptionButton& { return eng().optMtrTEFCStd; }},
    {"TEFC/HIGH", []() -> OptionButton& { return eng().optMtrTEFCHigh; }},
};
constexpr OptionToken Locations[] = {
    {"Indoor", []() -> OptionButton& { return eng().optLocateIn; }},
    {"Outdoor", []() -> OptionButton& { return eng().optLocateOut; }},
};
constexpr OptionToken InletDampers[] = {
    {"Motorized Inlet Damper", []() -> OptionButton& { return air().optInlet; }},
    {"No Inlet Damper", []() -> OptionButton& { return air().optInletNo; }},
};
constexpr OptionToken DischargeDampers[] = {
    {"Motorized Discharge Damper", []() -> OptionButton& { return air().optDisDampMtr; }},
    {"No Discharge Damper", []() -> OptionButton& { return air().optDisDampNo; }},
};
// "Hood without Filters" is also the beginning of the two texts after it. A search by prefix would
// take a moisture-limiter hood for a plain one, so the whole text has to match.
constexpr OptionToken InletHoods[] = {
    {"Hood with Washable Filters", []() -> OptionButton& { return air().optHoodWashable; }},
    {"Hood without Filters", []() -> OptionButton& { return air().optHoodNoFilters; }},
    {"Hood without Filters with Moisture Limiter", []() -> OptionButton& { return air().optHoodMoistureLimiter; }},
    {"Hood without Filters or Birdscreen", []() -> OptionButton& { return air().optHoodWOF; }},
    {"No Hood", []() -> OptionButton& { return air().optHoodNo; }},
};
constexpr OptionToken FilterSections[] = {
    {"Filters Permanent", []() -> OptionButton& { return air().optFiltPerm; }},
    {"Filters Disposable", []() -> OptionButton& { return air().optFiltDisposable; }},
    {"No Filters", []() -> OptionButton& { return air().optFiltNo; }},
};
constexpr OptionToken DischargeHeads[] = {
    {"Discharge Head One Way", []() -> OptionButton& { return air().optHead1Way; }},
    {"Discharge Head Three Way", []() -> OptionButton& { return air().optHead3Way; }},
    {"Discharge Head Splash Plate", []() -> OptionButton& { return air().optHeadSplashPlate; }},
    {"No Head Splash Plate", []() -> OptionButton& { return air().OptNoHeadSplashPlate; }},
};
// "BMS Ready" and "No Remote" both lead to optBMSReady. Going from text to button, either one
// works; going from button to text, two entries fit, and the flag on "No Remote" is what sets it
// apart. Keep the flag on one of the two only.
constexpr OptionToken Remotes[] = {
    {"BMS Ready", []() -> OptionButton& { return ctl().optBMSReady; }},
    {"No Remote", []() -> OptionButton& { return ctl().optBMSReady; }, true},
    {"BMS Ready AM VAV", []() -> OptionButton& { return ctl().optBMSAMVAV; }},
    {"Basic Remote", []() -> OptionButton& { return ctl().optBasicRemote; }},
    {"Standard Remote", []() -> OptionButton& { return ctl().optStdRemote; }},
    {"Deluxe Remote", []() -> OptionButton& { return ctl().optDeluxeRemote; }},
    {"Spray Remote", []() -> OptionButton& { return ctl().optSprayRemote; }},
    {"Cure Remote", []() -> OptionButton& { return ctl().optCureRemote; }},
    {"Dual #2 Remote", []() -> OptionButton& { return ctl().optDual2Remote; }},
    {"Digital Dual #1 Remote", []() -> OptionButton& { return ctl().optDual1Remote; }},
    {"Digital 60-160 Remote", []() -> OptionButton& { return ctl().optDig60Remote; }},
    {"NEBLO Digital Remote", []() -> OptionButton& { return ctl().optNEBLORemote; }},
};
constexpr OptionToken Destinations[] = {
    {"Canada Destination", []() -> OptionButton& { return eng().optCanada; }},
    {"US Destination", []() -> OptionButton& { return eng().optUS; }},
};
// This group and the five after it, down to the service platforms, are gathered in the same order
// into Housing. A further housing group needs a table here and an entry there.
constexpr OptionToken Curbs[] = {
    {"Curb", []() -> OptionButton& { return hou().optCurb; }},
    {"No Curb", []() -> OptionButton& { return hou().optCurbNo; }},
};
constexpr OptionToken Insulations[] = {
    {"Insulation", []() -> OptionButton& { return hou().optInsulation; }},
    {"No Insulation", []() -> OptionButton& { return hou().OptInsulationNo; }},
};
constexpr OptionToken DoubleWalls[] = {
    {"Double Wall", []() -> OptionButton& { return hou().optDoubleWall; }},
    {"No Double Wall", []() -> OptionButton& { return hou().optDoubleWallNo; }},
};
constexpr OptionToken LubeLines[] = {
    {"Lube Lines", []() -> OptionButton& { return hou().optLubeLines; }},
    {"No Lube Lines", []() -> OptionButton& { return hou().optLubeLinesNo; }},
};
constexpr OptionToken SuspensionFrames[] = {
    {"Suspension Frame", []() -> OptionButton& { return hou().optSFrame; }},
    {"No Suspension Frame", []() -> OptionButton& { return hou().optSFrameNo; }},
};
constexpr OptionToken ServicePlatforms[] = {
    {"Service Platform", []() -> OptionButton& { return hou().optServPlat; }},
    {"No Service Platform", []() -> OptionButton& { return hou().optServPlatNo; }},
};
// "No Stand" is the twelfth entry, and StandField reaches it as Stands[11]. A new stand or set of
// legs inserted above it moves it to index 12, and the index in StandField must move with it, or
// the field would hold the 96-inch legs.
constexpr OptionToken Stands[] = {
    {"Stand 30", []() -> OptionButton& { return hou().opt30Stand; }},
    {"Stand 53", []() -> OptionButton& { return hou().opt53Stand; }},
    {"Stand 72", []() -> OptionButton& { return hou().opt72Stand; }},
    {"Legs 46", []() -> OptionButton& { return hou().optLegs46; }},
    // The 24-inch legs, newer than the record, are written as the other sets of legs are.
    {"Legs 24", []() -> OptionButton& { return hou().optLegs24; }},
    {"Legs 36", []() -> OptionButton& { return hou().optLegs36; }},
    {"Legs 48", []() -> OptionButton& { return hou().optLegs48; }},
    {"Legs 60", []() -> OptionButton& { return hou().optLegs60; }},
    {"Legs 72", []() -> OptionButton& { return hou().optLegs72; }},
    {"Legs 84", []() -> OptionButton& { return hou().optLegs84; }},
    {"Legs 96", []() -> OptionButton& { return hou().optLegs96; }},
    {"No Stand", []() -> OptionButton& { return hou().optStandNo; }},
};
// No entry stands for an undecided project. ProjectStatusField supplies that text itself, as the
// call-ahead and ship-via fields do for the two groups below.
constexpr OptionToken ProjectStatuses[] = {
    {"Quote Only", []() -> OptionButton& { return shp().optQuoteOnly; }},
    {"On Hold", []() -> OptionButton& { return shp().optOnHold; }},
    {"Release for Production", []() -> OptionButton& { return shp().optRelease; }},
};
constexpr OptionToken CallAheads[] = {
    {"Call Ahead 24 Hours", []() -> OptionButton& { return shp().opt24Hours; }},
    {"Call Ahead 36 Hours", []() -> OptionButton& { return shp().opt36Hours; }},
    {"Call Ahead 48 Hours", []() -> OptionButton& { return shp().opt48Hours; }},
};
constexpr OptionToken ShipVias[] = {
    {"Ship Via Pickup", []() -> OptionButton& { return shp().OptPickup; }},
    {"Ship Via Collect", []() -> OptionButton& { return shp().optCollect; }},
    {"Ship Via PPA", []() -> OptionButton& { return shp().optPPA; }},
    {"Ship Via 3rd Party", []() -> OptionButton& { return shp().Opt3RDParty; }},
};
// The texts do not follow the control names: "SC" is optSprayBooth and "SC2" is optSprayBooth2Pos.
// "SC" is also the beginning of "SC2", so a match needs the whole text.
constexpr OptionToken AirflowStyles[] = {
    {"AM", []() -> OptionButton& { return eng().optAM; }},
    {"FR", []() -> OptionButton& { return eng().optFR; }},
    {"MUA", []() -> OptionButton& { return eng().optMUA; }},
    {"VAV", []() -> OptionButton& { return eng().optVAV; }},
    {"SC", []() -> OptionButton& { return eng().optSprayBooth; }},
    {"SC2", []() -> OptionButton& { return eng().optSprayBooth2Pos; }},
};
constexpr OptionToken Paints[] = {
    {"Unpainted", []() -> OptionButton& { return eng().optUnpainted; }},
    {"White Paint", []() -> OptionButton& { return eng().optWhitePaint; }},
};
// The BMS and BMSD groups offer the same three voltages, and only the prefix of the text shows
// which group a token belongs to. The two signal groups below are built in the same way.
constexpr OptionToken BmsVoltages[] = {
    {"BMS 24VAC", []() -> OptionButton& { return ctl().optBMS24VAC; }},
    {"BMS 24VDC", []() -> OptionButton& { return ctl().optBMS24VDC; }},
    {"BMS 120V", []() -> OptionButton& { return ctl().optBMS120V; }},
};
constexpr OptionToken BmsdVoltages[] = {
    {"BMSD 24VAC", []() -> OptionButton& { return ctl().optBMSD24VAC; }},
    {"BMSD 24VDC", []() -> OptionButton& { return ctl().optBMSD24VDC; }},
    {"BMSD 120V", []() -> OptionButton& { return ctl().optBMSD120V; }},
};
constexpr OptionToken BmsSignals[] = {
    {"BMS SIGNAL COND 10V", []() -> OptionButton& { return ctl().optBMSSigCond10V; }},
    {"BMS SIGNAL COND 420ma", []() -> OptionButton& { return ctl().optBMSSigCond420ma; }},
};
constexpr OptionToken BmsdSignals[] = {
    {"BMSD SIGNAL COND 10V", []() -> OptionButton& { return ctl().optBMSDSigCond10V; }},
    {"BMSD SIGNAL COND 420ma", []() -> OptionButton& { return ctl().optBMSDSigCond420ma; }},
};

// Each entry holds the text of a standard motor, its button, the high-efficiency button of the
// same enclosure and the message for the user. "ODP/STD" is thus paired with optMtrODPHigh and
// "TEFC/STD" with optMtrTEFCHigh, so the enclosure stays as it was chosen.
constexpr MotorConversion StandardMotors[] = {
    {"ODP/STD", []() -> OptionButton& { return eng().optMtrODPStd; },
     []() -> OptionButton& { return eng().optMtrODPHigh; },
     "An ODP Standard Efficiency motor was previously selected. These motors are no longer available. Your "
     "selection has been upgraded to a Premium Efficiency motor."},
    {"TEFC/STD", []() -> OptionButton& { return eng().optMtrTEFCStd; },
     []() -> OptionButton& { return eng().optMtrTEFCHigh; },
     "A TEFC Standard Efficiency motor was previously selected. These motors are no longer available. Your "
     "selection has been upgraded to a Premium Efficiency motor."},
};

// A check field has a text for each state, the ticked one first: chkRemoteRK gives "Remote Reset
// Kit" or "No Remote Reset Kit". A cleared box is therefore recorded explicitly and can be told
// from a text that is absent.
constexpr CheckField RemoteLights[] = {
    {[]() -> CheckBox& { return ctl().chkBurnerLLT; }, "Burner Lockout Light", "No Burner Lockout Light"},
    {[]() -> CheckBox& { return ctl().chkCloggedFL; }, "Clogged Filter Light", "No Clogged Filter Light"},
    {[]() -> CheckBox& { return ctl().chkRemoteRK; }, "Remote Reset Kit", "No Remote Reset Kit"},
};
constexpr CheckField ControlExtras[] = {
    {[]() -> CheckBox& { return ctl().chkFailSafe; }, "Fail Safe Unit", "No Fail Safe Unit"},
    {[]() -> CheckBox& { return ctl().chkFreezestat; }, "Freezestat", "No Freezestat"},
    {[]() -> CheckBox& { return ctl().chkOutsideAirStat; }, "Outside Air Stat", "No Outside Air Stat"},
    {[]() -> CheckBox& { return ctl().chkLowFireStart; }, "Low Fire Start", "No Low Fire Start"},
    {[]() -> CheckBox& { return ctl().chkPropaneSwitchKit; }, "Propane Switch Kit", "No Propane Switch Kit"},
    {[]() -> CheckBox& { return ctl().chkCEHeater; }, "CE Heater", "No CE Heater"},
};
// From here on the texts for a cleared box begin with "NO" in capitals, while the two tables above
// use "No". The difference is part of the data and should survive any tidying.
constexpr CheckField Detectors[] = {
    {[]() -> CheckBox& { return ctl().chkCDDetector; }, "CD Detector", "NO CD Detector"},
    {[]() -> CheckBox& { return ctl().chkCMDetector; }, "CM Detector", "NO CM Detector"},
    {[]() -> CheckBox& { return ctl().chkGFI; }, "GFI", "NO GFI"},
};
// The last box belongs to the configuration form and the other two to the controls form, so these
// fields cannot be handled as the contents of a single screen.
constexpr CheckField LastChecks[] = {
    {[]() -> CheckBox& { return ctl().chkGFIWired; }, "GFI WIRED", "NO GFI WIRED"},
    {[]() -> CheckBox& { return ctl().chkCMInterlock; }, "CM INTERLOCK", "NO CM INTERLOCK"},
    {[]() -> CheckBox& { return cfg().chkOppHand; }, "OPPOSITE HAND", "NO OPPOSITE HAND"},
};

// Here two check boxes share one field, and each has a text only for being ticked. The text for
// neither is given once, in ExhaustVfdField.
constexpr CheckChoiceToken ExhaustVfds[] = {
    {"VFD Exhaust", []() -> CheckBox& { return air().chkVFDExhaust; }},
    {"VFD EX UNIT", []() -> CheckBox& { return air().chkVFDExUnit; }},
};
// "Signal Conditioner" without a signal leads to the same box as "Signal Conditioner 10V". The
// flag marks the shorter text as the second name of that box, as it does for "No Remote" among the
// remotes.
constexpr CheckChoiceToken SignalConditioners[] = {
    {"Signal Conditioner 10V", []() -> CheckBox& { return ctl().chkSigCond10V; }},
    {"Signal Conditioner", []() -> CheckBox& { return ctl().chkSigCond10V; }, true},
    {"Signal Conditioner 420ma", []() -> CheckBox& { return ctl().chkSigCond420ma; }},
};
constexpr CheckChoiceToken Potentiometers[] = {
    {"POTENTIOMETER CE", []() -> CheckBox& { return ctl().chkPotentCE; }},
    {"POTENTIOMETER JB", []() -> CheckBox& { return ctl().chkPotentJB; }},
};

// The text lists hold no labels, so position is all that identifies a value: here airflow,
// temperature rise, external pressure and altitude boxes, in that order. Moving or inserting an
// entry changes what every later position means to the code that walks the list.
constexpr TextRef Engineering[] = {
    []() -> TextBox& { return eng().txtCFM; },
    []() -> TextBox& { return eng().txtTempRise; },
    []() -> TextBox& { return eng().txtESP; },
    []() -> TextBox& { return eng().txtAltitude; },
};
// Holds more than the customer's address: the representative, the project and the purchase order
// number close the list. The customer's e-mail is not here but at the end of CallAhead.
constexpr TextRef Customer[] = {
    []() -> TextBox& { return shp().txtCustAddress1; },
    []() -> TextBox& { return shp().txtCustAddress2; },
    []() -> TextBox& { return shp().txtCustCity; },
    []() -> TextBox& { return shp().txtCustState; },
    []() -> TextBox& { return shp().txtCustZip; },
    []() -> TextBox& { return shp().txtCustPhone; },
    []() -> TextBox& { return shp().txtCustFax; },
    []() -> TextBox& { return shp().txtCustContact; },
    []() -> TextBox& { return shp().txtRepName; },
    []() -> TextBox& { return shp().txtRepContact; },
    []() -> TextBox& { return shp().txtProject; },
    []() -> TextBox& { return shp().txtPONumber; },
};
constexpr TextRef ShipTo[] = {
    []() -> TextBox& { return shp().txtShipToAddress1; },
    []() -> TextBox& { return shp().txtShipToAddress2; },
    []() -> TextBox& { return shp().txtShipToCity; },
    []() -> TextBox& { return shp().txtShipToState; },
    []() -> TextBox& { return shp().txtShipToZipCode; },
};
// The project's own contact and address come first, then four entries of other kinds. The
// representative's e-mail is among them, apart from the name and contact in Customer.
constexpr TextRef Project[] = {
    []() -> TextBox& { return shp().txtProjectContact; },
    []() -> TextBox& { return shp().txtProjectAddress1; },
    []() -> TextBox& { return shp().txtProjectAddress2; },
    []() -> TextBox& { return shp().txtProjectCity; },
    []() -> TextBox& { return shp().txtProjectState; },
    []() -> TextBox& { return shp().txtProjectZip; },
    []() -> TextBox& { return shp().txtProjectPhone; },
    []() -> TextBox& { return shp().txtProjectFax; },
    []() -> TextBox& { return shp().txtProjectEmail; },
    []() -> TextBox& { return shp().txtSimilarTo; },
    []() -> TextBox& { return shp().txtRepEmail; },
    []() -> TextBox& { return shp().txtShipDate; },
    []() -> TextBox& { return shp().txtTotalQty; },
};
// The fourth box is the customer's e-mail, not a call-ahead detail, so code that clears or copies
// only call-ahead data cannot treat the list as one unit.
constexpr TextRef CallAhead[] = {
    []() -> TextBox& { return shp().txtCallAheadContact; },
    []() -> TextBox& { return shp().txtCallAheadPhone; },
    []() -> TextBox& { return shp().txtCallAheadEmail; },
    []() -> TextBox& { return shp().txtCustEmail; },
};
constexpr TextRef ShipAhead[] = {
    []() -> TextBox& { return shp().txtShipAheadAddress1; },
    []() -> TextBox& { return shp().txtShipAheadAddress2; },
    []() -> TextBox& { return shp().txtShipAheadCity; },
    []() -> TextBox& { return shp().txtShipAheadState; },
    []() -> TextBox& { return shp().txtShipAheadZip; },
};
// clang-format on

} // namespace

// Fields whose group always holds an option name its design default as the none-set token.
const OptionField ArrangementField{Arrangements, "no arrangement selected"};
// The third value is a button taken from the table by position: PressureUnits[1] is PSI, the same
// choice as the none-set text. The fields below that index their table depend on its order in the
// same way, so a reordered table needs its index checked.
const OptionField PressureUnitField{PressureUnits, "PSI", PressureUnits[1].option};
// "No Voltage Selected" matches no entry of Voltages, so a job without a voltage stays distinct
// from one with any of the six.
const OptionField VoltageField{Voltages, "No Voltage Selected"};
// The none-set text is also the text of optFuelNat, so the token alone does not show whether
// natural gas was chosen or the group was left unset.
const OptionField FuelField{Fuels, "Natural Gas Fuel"};
// "Gas Train N/A" has no button in GasTrains: it tells that none of the three trains is set and
// cannot be turned back into a choice.
const OptionField GasTrainField{GasTrains, "Gas Train N/A"};
const OptionField HighPressureRegulatorField{HighPressureRegulators, "No High Gas Pressure Regulator"};
// An unset group takes the text of the high-efficiency ODP motor, which StandardMotors does not
// list, so this default never calls for a conversion.
const OptionField MotorTypeField{MotorTypes, "ODP/HIGH"};
const OptionField LocationField{Locations, "Outdoor", Locations[1].option};
// Index 1 is the "No" entry in both damper tables. An entry placed before it would make the field
// point to another button while its text still said there was no damper.
const OptionField InletDamperField{InletDampers, "No Inlet Damper", InletDampers[1].option};
const OptionField DischargeDamperField{DischargeDampers, "No Discharge Damper", DischargeDampers[1].option};
const OptionField InletHoodField{InletHoods, "No Hood"};
const OptionField FilterSectionField{FilterSections, "No Filters"};
// Index 3 is OptNoHeadSplashPlate, the last entry of DischargeHeads, and its text is the none-set
// text as well. A new head added at the end leaves the index valid.
const OptionField DischargeHeadField{DischargeHeads, "No Head Splash Plate", DischargeHeads[3].option};
// With no button set the text is "Basic Remote", not "No Remote": that one is taken by optBMSReady
// in the table.
const OptionField RemoteField{Remotes, "Basic Remote"};
const OptionField DestinationField{Destinations, "US Destination", Destinations[1].option};
namespace {
// Curbs is the one group here without a button of its own as third value; the other five give
// their "No" entry, at index 1. The array must stay above HousingFields, which views it.
const OptionField Housing[] = {
    {Curbs, "No Curb"},
    {Insulations, "No Insulation", Insulations[1].option},
    {DoubleWalls, "No Double Wall", DoubleWalls[1].option},
    {LubeLines, "No Lube Lines", LubeLines[1].option},
    {SuspensionFrames, "No Suspension Frame", SuspensionFrames[1].option},
    {ServicePlatforms, "No Service Platform", ServicePlatforms[1].option},
};
} // namespace
const std::span<const OptionField> HousingFields = Housing;
const OptionField StandField{Stands, "No Stand", Stands[11].option};
// The project status, call-ahead and ship-via fields are the only ones with the fourth value set.
// They have no default button, hence the null pointer, and their none-set texts occur in no table.
const OptionField ProjectStatusField{ProjectStatuses, "No Project Status Selected", nullptr, true};
const OptionField CallAheadField{CallAheads, "No Call Ahead Selected", nullptr, true};
const OptionField ShipViaField{ShipVias, "No Ship Via Selected", nullptr, true};
const OptionField AirflowStyleField{AirflowStyles, "MUA"};
const OptionField PaintField{Paints, "White Paint", Paints[0].option};
// Both halves share the none-set text, so "NO BMS V" does not show which of the two groups it came
// from; only its place in the record can. A set button is clear by itself: "BMS 24VAC" against
// "BMSD 24VAC".
const BmsField BmsVoltageField{{BmsVoltages, "NO BMS V"}, {BmsdVoltages, "NO BMS V"}};
const BmsField BmsSignalField{{BmsSignals, "NO BMS SIGNAL COND"}, {BmsdSignals, "NO BMS SIGNAL COND"}};

// The spans do not copy: they view tables that live as long as the program. An entry added to a
// table shows up in its span without a change here.
const std::span<const MotorConversion> MotorConversions = StandardMotors;

const std::span<const CheckField> RemoteLightFields = RemoteLights;
const std::span<const CheckField> ControlExtraFields = ControlExtras;
const CheckField VfdUnitField{[]() -> CheckBox& { return air().chkVFDUnit; }, "VFD Unit", "No VFD Unit"};
const std::span<const CheckField> DetectorFields = Detectors;
const CheckField SmokeDetectorField{[]() -> CheckBox& { return ctl().chkSmokeDet; }, "Smoke Detector",
                                    "No Smoke Detector"};
const CheckField LightingBoxField{[]() -> CheckBox& { return ctl().chkLightingBox; }, "LIGHTING BOX",
                                  "NO LIGHTING BOX"};
// The dual and the single starter are separate fields, so each always has a text. With only the
// dual box ticked they give "DUAL AUX MOTOR STARTERS" and "NO SINGLE AUX MOTOR STARTER".
const CheckField DualStarterField{[]() -> CheckBox& { return air().chkDAuxMotorStart; },
                                  "DUAL AUX MOTOR STARTERS", "NO DUAL AUX MOTOR STARTERS"};
const CheckField SingleStarterField{[]() -> CheckBox& { return air().chkSAuxMotorStart; },
                                    "SINGLE AUX MOTOR STARTER", "NO SINGLE AUX MOTOR STARTER"};
const CheckField CarbonDioxideInterlockField{[]() -> CheckBox& { return ctl().chkCDInterlock; },
                                             "CARBON DIOXIDE INTERLOCK", "NO CARBON DIOXIDE INTERLOCK"};
const CheckField RoomOverrideStatField{[]() -> CheckBox& { return ctl().chkROS; }, "ROOM OVERRIDE STAT",
                                       "NO ROOM OVERRIDE STAT"};
const std::span<const CheckField> LastCheckFields = LastChecks;

// The none-set text speaks of the exhaust drive but covers both boxes, so it applies only when
// chkVFDExUnit is clear too. The two fields below work alike.
const CheckChoiceField ExhaustVfdField{ExhaustVfds, "NO VFD Exhaust"};
const CheckChoiceField SignalConditionerField{SignalConditioners, "NO Signal Conditioner"};
const CheckChoiceField PotentiometerField{Potentiometers, "NO POTENTIOMETER"};

// Each text span keeps the order of its table, so code that reads and code that writes a job agree
// on positions as long as both walk the same span.
const std::span<const TextRef> EngineeringTexts = Engineering;
const std::span<const TextRef> CustomerTexts = Customer;
const std::span<const TextRef> ShipToTexts = ShipTo;
const std::span<const TextRef> ProjectTexts = Project;
const std::span<const TextRef> CallAheadTexts = CallAhead;
const std::span<const TextRef> ShipAheadTexts = ShipAhead;

} // namespace korvane
