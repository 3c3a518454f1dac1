/*
 * Ties the texts of a direct-fired job file to the screen controls they set, as constant tables
 * that the job reader walks. The rows in the anonymous namespace pair a token with a control; the
 * fields below them wrap a table with its none-set token and, for some, a fallback option or a
 * clearing rule. The reader compares the whole unquoted line with the tokens, case included, so a
 * changed spelling stops older files from matching. Tables of options are searched, while tables
 * of check boxes, texts and housing fields are read one line per row, so there the row order is
 * the file order and an added row shifts every later field.
 */
#include "direct_fired/jobfile/df_job_tokens.h"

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

// Each of these turns a control name into a reference bound to one form. The tables can be
// constants because the control itself is reached only when the reader calls the reference, as in
// row.option().
constexpr ControlsOf<frmConfiguration> cfg;
constexpr ControlsOf<frmDFEngineering> eng;
constexpr ControlsOf<frmAirflow> air;
constexpr ControlsOf<frmControls> ctl;
constexpr ControlsOf<frmHousing> hou;
constexpr ControlsOf<frmShipping> shp;

// clang-format off
constexpr OptionToken Arrangements[] = {
    {"HHL", cfg("optUnitHHL")},
    {"HBL", cfg("OptUnitHBL")},
    {"HTL", cfg("OptUnitHTL")},
    {"VT", cfg("optUnitVT")},
    {"VTL", cfg("optUnitVTL")},
    {"VTR", cfg("optUnitVTR")},
};
// PressureUnitField takes its fallback from row 1 by index, so PSI has to stay second.
constexpr OptionToken PressureUnits[] = {
    {"WC", eng("optInletWC")},
    {"PSI", eng("optInletPSI")},
};
// The reader restores this group before the motor type, because readMotorType looks at the two
// single-phase options, optVol2081 and optVol2301, to decide whether a standard motor may stay.
constexpr OptionToken Voltages[] = {
    {"Voltage 208/3/60", eng("optVol2083")},
    {"Voltage 230/3/60", eng("optVol2303")},
    {"Voltage 460/3/60", eng("optVol4603")},
    {"Voltage 208/1/60", eng("optVol2081")},
    {"Voltage 230/1/60", eng("optVol2301")},
    {"Voltage 575/3/60", eng("optVol5753")},
};
// These tokens do double duty: they select the fuel and they mark the end of the notes that come
// before it in the file. A notes line that reads exactly like one of them between its first and
// last characters ends the notes there.
constexpr OptionToken Fuels[] = {
    {"Propane Fuel", eng("optFuelPropane")},
    {"Natural Gas Fuel", eng("optFuelNat")},
};
constexpr OptionToken GasTrains[] = {
    {"Std Gas Train", eng("optGasTrainStd")},
    {"FM Gas Train", eng("optGasTrainFM")},
    {"IRI Gas Train", eng("optGasTrainIRI")},
};
// The first token is the beginning of the second. That is harmless only because whole texts are
// compared; a prefix test would take "by Others" for the plain regulator.
constexpr OptionToken HighPressureRegulators[] = {
    {"High Gas Pressure Regulator", eng("optInletHighReg")},
    {"High Gas Pressure Regulator by Others", eng("optInletHighRegOther")},
    {"No High Gas Pressure Regulator", eng("optInletHighRegNo")},
};
// On reading, the two STD tokens are caught by the motor conversions before this table is
// searched, so a change to how they load belongs in StandardMotors.
constexpr OptionToken MotorTypes[] = {
    {"ODP/STD", eng("optMtrODPStd")},
    {"ODP/HIGH", eng("optMtrODPHigh")},
    {"TEFC/STD", eng("optMtrTEFCStd")},
    {"TEFC/HIGH", eng("optMtrTEFCHigh")},
};
constexpr OptionToken Locations[] = {
    {"Indoor", eng("optLocateIn")},
    {"Outdoor", eng("optLocateOut")},
};
constexpr OptionToken InletDampers[] = {
    {"Motorized Inlet Damper", air("optInlet")},
    {"No Inlet Damper", air("optInletNo")},
};
constexpr OptionToken DischargeDampers[] = {
    {"Motorized Discharge Damper", air("optDisDampMtr")},
    {"No Discharge Damper", air("optDisDampNo")},
};
constexpr OptionToken InletHoods[] = {
    {"Hood with Washable Filters", air("optHoodWashable")},
    {"Hood without Filters", air("optHoodNoFilters")},
    {"Hood without Filters with Moisture Limiter", air("optHoodMoistureLimiter")},
    {"Hood without Filters or Birdscreen", air("optHoodWOF")},
    {"No Hood", air("optHoodNo")},
};
constexpr OptionToken FilterSections[] = {
    {"Filters Permanent", air("optFiltPerm")},
    {"Filters Disposable", air("optFiltDisposable")},
    {"No Filters", air("optFiltNo")},
};
constexpr OptionToken DischargeHeads[] = {
    {"Discharge Head One Way", air("optHead1Way")},
    {"Discharge Head Three Way", air("optHead3Way")},
    {"Discharge Head Splash Plate", air("optHeadSplashPlate")},
    {"No Head Splash Plate", air("OptNoHeadSplashPlate")},
};
// Two tokens lead to optBMSReady: a file with "No Remote" comes back with the same option set as
// one with "BMS Ready".
constexpr OptionToken Remotes[] = {
    {"BMS Ready", ctl("optBMSReady")},
    {"No Remote", ctl("optBMSReady"), true},
    {"BMS Ready AM VAV", ctl("optBMSAMVAV")},
    {"Basic Remote", ctl("optBasicRemote")},
    {"Standard Remote", ctl("optStdRemote")},
    {"Deluxe Remote", ctl("optDeluxeRemote")},
    {"Spray Remote", ctl("optSprayRemote")},
    {"Cure Remote", ctl("optCureRemote")},
    {"Dual #2 Remote", ctl("optDual2Remote")},
    {"Digital Dual #1 Remote", ctl("optDual1Remote")},
    {"Digital 60-160 Remote", ctl("optDig60Remote")},
    {"NEBLO Digital Remote", ctl("optNEBLORemote")},
};
constexpr OptionToken Destinations[] = {
    {"Canada Destination", eng("optCanada")},
    {"US Destination", eng("optUS")},
};
constexpr OptionToken Curbs[] = {
    {"Curb", hou("optCurb")},
    {"No Curb", hou("optCurbNo")},
};
constexpr OptionToken Insulations[] = {
    {"Insulation", hou("optInsulation")},
    {"No Insulation", hou("OptInsulationNo")},
};
constexpr OptionToken DoubleWalls[] = {
    {"Double Wall", hou("optDoubleWall")},
    {"No Double Wall", hou("optDoubleWallNo")},
};
constexpr OptionToken LubeLines[] = {
    {"Lube Lines", hou("optLubeLines")},
    {"No Lube Lines", hou("optLubeLinesNo")},
};
constexpr OptionToken SuspensionFrames[] = {
    {"Suspension Frame", hou("optSFrame")},
    {"No Suspension Frame", hou("optSFrameNo")},
};
constexpr OptionToken ServicePlatforms[] = {
    {"Service Platform", hou("optServPlat")},
    {"No Service Platform", hou("optServPlatNo")},
};
// StandField names the "No Stand" row by its index, 11. A row inserted above it moves it to 12 and
// would make "Legs 96" the fallback unless the index is changed too.
constexpr OptionToken Stands[] = {
    {"Stand 30", hou("opt30Stand")},
    {"Stand 53", hou("opt53Stand")},
    {"Stand 72", hou("opt72Stand")},
    {"Legs 46", hou("optLegs46")},
    // The 24-inch legs, newer than the record, are written as the other sets of legs are.
    {"Legs 24", hou("optLegs24")},
    {"Legs 36", hou("optLegs36")},
    {"Legs 48", hou("optLegs48")},
    {"Legs 60", hou("optLegs60")},
    {"Legs 72", hou("optLegs72")},
    {"Legs 84", hou("optLegs84")},
    {"Legs 96", hou("optLegs96")},
    {"No Stand", hou("optStandNo")},
};
constexpr OptionToken ProjectStatuses[] = {
    {"Quote Only", shp("optQuoteOnly")},
    {"On Hold", shp("optOnHold")},
    {"Release for Production", shp("optRelease")},
};
constexpr OptionToken CallAheads[] = {
    {"Call Ahead 24 Hours", shp("opt24Hours")},
    {"Call Ahead 36 Hours", shp("opt36Hours")},
    {"Call Ahead 48 Hours", shp("opt48Hours")},
};
// A match here also moves the reader on: after a named choice it takes one more line, the empty
// text behind it. A token missing from this table would leave that line to be read as the freight
// bill-to text.
constexpr OptionToken ShipVias[] = {
    {"Ship Via Pickup", shp("OptPickup")},
    {"Ship Via Collect", shp("optCollect")},
    {"Ship Via PPA", shp("optPPA")},
    {"Ship Via 3rd Party", shp("Opt3RDParty")},
};
constexpr OptionToken AirflowStyles[] = {
    {"AM", eng("optAM")},
    {"FR", eng("optFR")},
    {"MUA", eng("optMUA")},
    {"VAV", eng("optVAV")},
    {"SC", eng("optSprayBooth")},
    {"SC2", eng("optSprayBooth2Pos")},
};
constexpr OptionToken Paints[] = {
    {"Unpainted", eng("optUnpainted")},
    {"White Paint", eng("optWhitePaint")},
};
// The BMS and BMSD voltages share one line of the file. The reader tries both tables on it, and as
// no token stands in both, at most one of the six options is set.
constexpr OptionToken BmsVoltages[] = {
    {"BMS 24VAC", ctl("optBMS24VAC")},
    {"BMS 24VDC", ctl("optBMS24VDC")},
    {"BMS 120V", ctl("optBMS120V")},
};
constexpr OptionToken BmsdVoltages[] = {
    {"BMSD 24VAC", ctl("optBMSD24VAC")},
    {"BMSD 24VDC", ctl("optBMSD24VDC")},
    {"BMSD 120V", ctl("optBMSD120V")},
};
constexpr OptionToken BmsSignals[] = {
    {"BMS SIGNAL COND 10V", ctl("optBMSSigCond10V")},
    {"BMS SIGNAL COND 420ma", ctl("optBMSSigCond420ma")},
};
constexpr OptionToken BmsdSignals[] = {
    {"BMSD SIGNAL COND 10V", ctl("optBMSDSigCond10V")},
    {"BMSD SIGNAL COND 420ma", ctl("optBMSDSigCond420ma")},
};

// Each row gives the saved token, the option kept on a single-phase supply, the option set on any
// other, and the message shown with the latter. "TEFC/STD" with "Voltage 208/1/60" sets
// optMtrTEFCStd silently; with "Voltage 460/3/60" it sets optMtrTEFCHigh and tells the rep.
constexpr MotorConversion StandardMotors[] = {
    {"ODP/STD", eng("optMtrODPStd"),
     eng("optMtrODPHigh"),
     "An ODP Standard Efficiency motor was previously selected. These motors are no longer available. Your "
     "selection has been upgraded to a Premium Efficiency motor."},
    {"TEFC/STD", eng("optMtrTEFCStd"),
     eng("optMtrTEFCHigh"),
     "A TEFC Standard Efficiency motor was previously selected. These motors are no longer available. Your "
     "selection has been upgraded to a Premium Efficiency motor."},
};

// In check tables the reader compares only with the first text, the checked one. Any other line,
// an empty one included, unchecks the box.
constexpr CheckField RemoteLights[] = {
    {ctl("chkBurnerLLT"), "Burner Lockout Light", "No Burner Lockout Light"},
    {ctl("chkCloggedFL"), "Clogged Filter Light", "No Clogged Filter Light"},
    {ctl("chkRemoteRK"), "Remote Reset Kit", "No Remote Reset Kit"},
};
// The line after these six can still check chkCEHeater: "No CE Heater" followed by the reserved
// heater token leaves the box checked.
constexpr CheckField ControlExtras[] = {
    {ctl("chkFailSafe"), "Fail Safe Unit", "No Fail Safe Unit"},
    {ctl("chkFreezestat"), "Freezestat", "No Freezestat"},
    {ctl("chkOutsideAirStat"), "Outside Air Stat", "No Outside Air Stat"},
    {ctl("chkLowFireStart"), "Low Fire Start", "No Low Fire Start"},
    {ctl("chkPropaneSwitchKit"), "Propane Switch Kit", "No Propane Switch Kit"},
    {ctl("chkCEHeater"), "CE Heater", "No CE Heater"},
};
constexpr CheckField Detectors[] = {
    {ctl("chkCDDetector"), "CD Detector", "NO CD Detector"},
    {ctl("chkCMDetector"), "CM Detector", "NO CM Detector"},
    {ctl("chkGFI"), "GFI", "NO GFI"},
};
// The reader clears these three boxes early and restores them from the last three lines, so a file
// that breaks off before them leaves them unchecked.
constexpr CheckField LastChecks[] = {
    {ctl("chkGFIWired"), "GFI WIRED", "NO GFI WIRED"},
    {ctl("chkCMInterlock"), "CM INTERLOCK", "NO CM INTERLOCK"},
    {cfg("chkOppHand"), "OPPOSITE HAND", "NO OPPOSITE HAND"},
};

// The box set here decides where the horsepower read two lines later goes: cboVFDhp for
// chkVFDExhaust, cboVFDExHP for chkVFDExUnit, and nowhere when neither is checked.
constexpr CheckChoiceToken ExhaustVfds[] = {
    {"VFD Exhaust", air("chkVFDExhaust")},
    {"VFD EX UNIT", air("chkVFDExUnit")},
};
// The bare "Signal Conditioner" is accepted as a second spelling of the 10V choice.
constexpr CheckChoiceToken SignalConditioners[] = {
    {"Signal Conditioner 10V", ctl("chkSigCond10V")},
    {"Signal Conditioner", ctl("chkSigCond10V"), true},
    {"Signal Conditioner 420ma", ctl("chkSigCond420ma")},
};
constexpr CheckChoiceToken Potentiometers[] = {
    {"POTENTIOMETER CE", ctl("chkPotentCE")},
    {"POTENTIOMETER JB", ctl("chkPotentJB")},
};

// An altitude that comes back empty is set to "0" once these four lines are read.
constexpr TextRef Engineering[] = {
    eng("txtCFM"),
    eng("txtTempRise"),
    eng("txtESP"),
    eng("txtAltitude"),
};
// These lines stand between the customer name and the ship-to name, both of which are combo boxes
// and are read on their own.
constexpr TextRef Customer[] = {
    shp("txtCustAddress1"),
    shp("txtCustAddress2"),
    shp("txtCustCity"),
    shp("txtCustState"),
    shp("txtCustZip"),
    shp("txtCustPhone"),
    shp("txtCustFax"),
    shp("txtCustContact"),
    shp("txtRepName"),
    shp("txtRepContact"),
    shp("txtProject"),
    shp("txtPONumber"),
};
constexpr TextRef ShipTo[] = {
    shp("txtShipToAddress1"),
    shp("txtShipToAddress2"),
    shp("txtShipToCity"),
    shp("txtShipToState"),
    shp("txtShipToZipCode"),
};
constexpr TextRef Project[] = {
    shp("txtProjectContact"),
    shp("txtProjectAddress1"),
    shp("txtProjectAddress2"),
    shp("txtProjectCity"),
    shp("txtProjectState"),
    shp("txtProjectZip"),
    shp("txtProjectPhone"),
    shp("txtProjectFax"),
    shp("txtProjectEmail"),
    shp("txtSimilarTo"),
    shp("txtRepEmail"),
    shp("txtShipDate"),
    shp("txtTotalQty"),
};
// The customer's e-mail is here and not with the customer texts because its line follows the
// call-ahead e-mail in the file.
constexpr TextRef CallAhead[] = {
    shp("txtCallAheadContact"),
    shp("txtCallAheadPhone"),
    shp("txtCallAheadEmail"),
    shp("txtCustEmail"),
};
constexpr TextRef ShipAhead[] = {
    shp("txtShipAheadAddress1"),
    shp("txtShipAheadAddress2"),
    shp("txtShipAheadCity"),
    shp("txtShipAheadState"),
    shp("txtShipAheadZip"),
};
// clang-format on

} // namespace

// Fields whose group always holds an option name its design default as the none-set token.
const OptionField ArrangementField{Arrangements, "no arrangement selected"};
// The third value is the option set when a line matches no row: an unknown unit such as "BAR"
// selects PSI. The none-set token alone does nothing on reading; it is looked at only in fields
// whose fourth value is true.
const OptionField PressureUnitField{PressureUnits, "PSI", PressureUnits[1].option};
// With neither fallback nor clearing, "No Voltage Selected" or an unknown voltage leaves the group
// as it stood before the load, and the motor conversion then judges by that voltage.
const OptionField VoltageField{Voltages, "No Voltage Selected"};
const OptionField FuelField{Fuels, "Natural Gas Fuel"};
const OptionField GasTrainField{GasTrains, "Gas Train N/A"};
const OptionField HighPressureRegulatorField{HighPressureRegulators, "No High Gas Pressure Regulator"};
const OptionField MotorTypeField{MotorTypes, "ODP/HIGH"};
const OptionField LocationField{Locations, "Outdoor", Locations[1].option};
const OptionField InletDamperField{InletDampers, "No Inlet Damper", InletDampers[1].option};
const OptionField DischargeDamperField{DischargeDampers, "No Discharge Damper", DischargeDampers[1].option};
const OptionField InletHoodField{InletHoods, "No Hood"};
const OptionField FilterSectionField{FilterSections, "No Filters"};
const OptionField DischargeHeadField{DischargeHeads, "No Head Splash Plate", DischargeHeads[3].option};
const OptionField RemoteField{Remotes, "Basic Remote"};
const OptionField DestinationField{Destinations, "US Destination", Destinations[1].option};
namespace {
// One line per row, in this order. The curb is the only one without a fallback, so an unknown curb
// text changes nothing, while an unknown text in the other five selects their "No" option.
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
// The empty fallback and the true make the none-set token switch off every option of the group, so
// a job saved without a status does not keep the one on the screen. A text that is neither an
// option nor the none-set token changes nothing.
const OptionField ProjectStatusField{ProjectStatuses, "No Project Status Selected", {}, true};
const OptionField CallAheadField{CallAheads, "No Call Ahead Selected", {}, true};
const OptionField ShipViaField{ShipVias, "No Ship Via Selected", {}, true};
const OptionField AirflowStyleField{AirflowStyles, "MUA"};
// Here the fallback differs from the none-set option: "White Paint" selects white, but an
// unrecognised text selects Unpainted, row 0.
const OptionField PaintField{Paints, "White Paint", Paints[0].option};
// Both groups carry the same none-set token, since one line speaks for both. Neither clears on it,
// so "NO BMS V" leaves all six options as they are.
const BmsField BmsVoltageField{{BmsVoltages, "NO BMS V"}, {BmsdVoltages, "NO BMS V"}};
const BmsField BmsSignalField{{BmsSignals, "NO BMS SIGNAL COND"}, {BmsdSignals, "NO BMS SIGNAL COND"}};

const std::span<const MotorConversion> MotorConversions = StandardMotors;

namespace {
// Picked from Fuels by index to keep both spellings identical. A third fuel has to be added here
// as well, or its line would be swallowed as part of the notes.
const std::string_view FuelTokens[] = {Fuels[0].token, Fuels[1].token};
} // namespace
const std::span<const std::string_view> NotesTerminators = FuelTokens;

const std::span<const CheckField> RemoteLightFields = RemoteLights;
const std::span<const CheckField> ControlExtraFields = ControlExtras;
// The reader takes this line only to tell the rep that a checked VFD unit was dropped; it does not
// set the box from it.
const CheckField VfdUnitField{air("chkVFDUnit"), "VFD Unit", "No VFD Unit"};
const std::span<const CheckField> DetectorFields = Detectors;
const CheckField SmokeDetectorField{ctl("chkSmokeDet"), "Smoke Detector", "No Smoke Detector"};
const CheckField LightingBoxField{ctl("chkLightingBox"), "LIGHTING BOX", "NO LIGHTING BOX"};
// Each starter line is followed by a horsepower line, which is read even when the starter is
// unchecked, to keep the place in the file, and is used only when it is checked. The dual starter
// comes first.
const CheckField DualStarterField{air("chkDAuxMotorStart"), "DUAL AUX MOTOR STARTERS",
                                  "NO DUAL AUX MOTOR STARTERS"};
const CheckField SingleStarterField{air("chkSAuxMotorStart"), "SINGLE AUX MOTOR STARTER",
                                    "NO SINGLE AUX MOTOR STARTER"};
const CheckField CarbonDioxideInterlockField{ctl("chkCDInterlock"), "CARBON DIOXIDE INTERLOCK",
                                             "NO CARBON DIOXIDE INTERLOCK"};
const CheckField RoomOverrideStatField{ctl("chkROS"), "ROOM OVERRIDE STAT", "NO ROOM OVERRIDE STAT"};
const std::span<const CheckField> LastCheckFields = LastChecks;

// In these choice fields any text that matches no row clears all boxes of the field, the none
// token being just one such text. A match sets its own box and does not itself clear the others.
const CheckChoiceField ExhaustVfdField{ExhaustVfds, "NO VFD Exhaust"};
const CheckChoiceField SignalConditionerField{SignalConditioners, "NO Signal Conditioner"};
const CheckChoiceField PotentiometerField{Potentiometers, "NO POTENTIOMETER"};

const std::span<const TextRef> EngineeringTexts = Engineering;
const std::span<const TextRef> CustomerTexts = Customer;
const std::span<const TextRef> ShipToTexts = ShipTo;
const std::span<const TextRef> ProjectTexts = Project;
const std::span<const TextRef> CallAheadTexts = CallAhead;
const std::span<const TextRef> ShipAheadTexts = ShipAhead;

} // namespace korvane
