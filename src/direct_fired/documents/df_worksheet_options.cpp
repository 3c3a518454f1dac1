// The priced option rows of the direct-fired worksheet, in the order the list shows them. Each stretch is
// one table of rows read from the screens and the chosen model's candidate-table row, drawn by one loop.
#include "direct_fired/df_fields.h"
#include "direct_fired/df_job_texts.h"
#include "direct_fired/documents/df_worksheet.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "documents/document_state.h"
#include "documents/job_readers.h"
#include "documents/option_list.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// A row gives its group, its condition, its label lines, then the field holding its weight and the
// field holding its price, with NoField where there is none. Rows of one group are alternatives,
// and the table relies on the first whose condition holds being taken. In groups 9 and 10 the 2"
// filter rows therefore stand before the 1" rows, which test the button alone and would otherwise
// win for every model. Rows with the condition true, such as the base unit and the motor, are
// printed for every job.
void DrawDFUnitOptionRows() {
    // The two arrangement buttons share group 5 because both rows read ArrangementCharge. One
    // group lets that charge be listed once, under the label that fits.
    auto& c = form<frmConfiguration>();
    // The finish rows of group 6 both read the Paint field and differ in label. The unpainted row
    // has the condition true and stands last, so it prints whenever the white paint button is off.
    // Moving it up would hide the white paint row for good.
    auto& e = form<frmDFEngineering>();
    // The two exhaust drive boxes share group 13 and the ExhaustVfd field, with the drive powered
    // by others taking precedence. The control kit has a price field of its own, so it cannot be a
    // second label line of that row and gets group 14. With both boxes checked, group 13 prints
    // "Powered by Others" and the kit's condition is false, which keeps the two groups in
    // agreement.
    auto& a = form<frmAirflow>();
    // Stands and legs all sit in group 23 because they share StandWeight and Stand. One line
    // carries the weight and price of whichever support was chosen. A new stand or leg size
    // belongs in the same group, or the same price could appear on two lines.
    auto& h = form<frmHousing>();
    // Read from the selected row of the candidate table, the same choice the prices are meant for.
    // It is compared as text, hyphen included.
    const Variant& model = ChoiceTable(GetSelectedRow(), ChoiceField::Model);
    // Used for washable hood filters alone. A T-4000 meets both washable rows of group 10 and
    // takes the 2" one; a T-350 meets just the 1" row. The filter section in group 9 has its own
    // test, where the T-350 is the model with 2" filters.
    const bool largestTwo = model.isText("T-4000") || model.isText("T-5000");
    // The kit's line follows the exhaust drive powered by the unit, and only it.
    const bool exhaustPoweredByUnit = !checked(a.chkVFDExhaust) && checked(a.chkVFDExUnit);
    using enum PriceRule;
    using namespace DFField;
    // clang-format off
    DrawOptionRows({
        {1, true, {"Base Unit"}, BaseWeight, BaseUnit, P, false},
        {2, ChosenFieldNumber(VavDrive) != 0, {"VFD"}, NoField, VavDrive, P, false},
        {3, true, {ChosenFieldText(ChoiceField::MotorHP) + " HP Motor (includes drive loss)"},
             NoField, Motor, M, false},
        {4, checked(c.chkOppHand), {"Opposite Hand Controls"}, NoField, OppositeHandControls, P, false},
        {5, c.OptUnitHTL.Value(), {"Top Disch on Horizontal Config"}, NoField, ArrangementCharge, P, false},
        {5, c.optUnitVTR.Value(), {"Side Disch on Upright Config"}, NoField, ArrangementCharge, P, false},
        {6, e.optWhitePaint.Value(), {"Cabinet Finish: White Paint"}, NoField, Paint, N, false},
        {6, true, {"Cabinet Finish: Unpainted Galv"}, NoField, Paint, N, false},
        {7, a.optInlet.Value(), {"Motorized Inlet Damper"}, InletDamperWeight, InletDamper, P, false},
        {8, a.optDisDampMtr.Value(), {"Motorized Discharge Damper"},
             DischargeDamperWeight, DischargeDamper, P, false},
        {9, a.optFiltPerm.Value() && model.isText("T-350"), {"Filt Sect w/2\" Perm Filters"},
             FilterSectionWeight, FilterSection, P, false},
        {9, a.optFiltPerm.Value(), {"Filt Sect w/1\" Perm Filters"}, FilterSectionWeight, FilterSection, P, false},
        {9, a.optFiltDisposable.Value(), {"Filt Sect w/1\" Disposable Filters"},
             FilterSectionWeight, FilterSection, P, false},
        {10, a.optHoodWashable.Value() && largestTwo, {"Inlet Hood with 2\" Perm Filters"},
             InletHoodWeight, InletHood, P, false},
        {10, a.optHoodWashable.Value(), {"Inlet Hood with 1\" Perm Filters"},
             InletHoodWeight, InletHood, P, false},
        {10, a.optHoodNoFilters.Value(), {"Inlet Hood with Birdscreen"}, InletHoodWeight, InletHood, P, false},
        {10, a.optHoodMoistureLimiter.Value(), {"Inlet Hood with Moisture Limiter"},
             InletHoodWeight, InletHood, P, false},
        {10, a.optHoodWOF.Value(), {"Inlet Hood w/o Fltr or Birdscreen"}, InletHoodWeight, InletHood, P, false},
        {11, a.optHead3Way.Value(), {"Discharge Head, Three Way"},
             DischargeAccessoryWeight, DischargeAccessory, P, false},
        {11, a.optHead1Way.Value(), {"Discharge Head, One Way"},
             DischargeAccessoryWeight, DischargeAccessory, P, false},
        {11, a.optHeadSplashPlate.Value(), {"Discharge Head, Splash Plate"},
             DischargeAccessoryWeight, DischargeAccessory, P, false},
        {12, checked(a.chkVFDUnit), {"VFD for Unit"}, NoField, UnitVfd, C, false},
        {13, checked(a.chkVFDExhaust), {"VFD for Exhaust", "  Powered by Others (" + a.cboVFDhp.Text() + " HP)"},
             NoField, ExhaustVfd, C, false},
        {13, checked(a.chkVFDExUnit), {"VFD for Exhaust", "  Powered by Unit (" + a.cboVFDExHP.Text() + " HP)"},
             NoField, ExhaustVfd, C, false},
        {14, exhaustPoweredByUnit, {"VFD Kit for Exh Ctrl"}, NoField, ExhaustVfdKit, C, false},
        {15, checked(a.chkDAuxMotorStart), {"Dual Aux Motor Starters (" + a.cboDAuxMotorHP.Text() + " HP)"},
             NoField, DualAuxStarters, C, false},
        {16, checked(a.chkSAuxMotorStart), {"Sgl Aux Motor Starter (" + a.cboSAuxMotorHP.Text() + " HP)"},
             NoField, SingleAuxStarter, C, false},
        {17, h.optCurb.Value(), {"19 inch Curb"}, NoField, RoofCurb, P, false},
        {18, h.optInsulation.Value(), {"Housing Insulation"}, NoField, Insulation, P, true},
        {19, h.optDoubleWall.Value(), {"Dbl Wall Liner (includes insulation)"}, NoField, DoubleWall, P, true},
        {20, h.optSFrame.Value(), {"Suspension Frame"}, SuspensionFrameWeight, SuspensionFrame, P, true},
        {21, h.optServPlat.Value(), {"Service Platform"}, NoField, ServicePlatform, P, true},
        {22, h.optLubeLines.Value(), {"Extended Lube Lines"}, NoField, GreaseLines, P, true},
        {23, h.opt30Stand.Value(), {"30\" Upright Mounting Stand"}, StandWeight, Stand, P, true},
        {23, h.opt53Stand.Value(), {"53\" Upright Mounting Stand"}, StandWeight, Stand, P, true},
        {23, h.opt72Stand.Value(), {"72\" Upright Mounting Stand"}, StandWeight, Stand, P, true},
        {23, h.optLegs46.Value(), {"46\" Legs"}, StandWeight, Stand, P, true},
        {23, h.optLegs24.Value(), {"24\" Legs, Set of 4"}, StandWeight, Stand, P, true},
        {23, h.optLegs36.Value(), {"36\" Legs, Set of 4"}, StandWeight, Stand, P, true},
        {23, h.optLegs48.Value(), {"48\" Legs, Set of 4"}, StandWeight, Stand, P, true},
        {23, h.optLegs60.Value(), {"60\" Legs, Set of 4"}, StandWeight, Stand, P, true},
        {23, h.optLegs72.Value(), {"72\" Legs, Set of 4"}, StandWeight, Stand, P, true},
        {23, h.optLegs84.Value(), {"84\" Legs, Set of 4"}, StandWeight, Stand, P, true},
        {23, h.optLegs96.Value(), {"96\" Legs, Set of 4"}, StandWeight, Stand, P, true},
    });
    // clang-format on
}

// Continues the list begun by the unit rows, with group numbers that start again at 1 for this
// call. The blank and heading rows are ordinary entries in the table, so spacing follows the same
// group rule as the options. The blanks in groups 1 and 4 are alone in their groups and are always
// taken, which sets the gas section apart from the unit rows above and from "Controls:" below. The
// heading in group 5 is unconditional as well, so it appears even when no control is chosen.
void DrawDFControlOptionRows() {
    using namespace DFField;
    // The three gas train rows and a blank share group 2. The blank must stay last: its condition
    // is always true, so anywhere earlier it would replace the gas train rows after it. In group 3
    // the regulator by others has NoField for its price, so no amount is looked up for it.
    auto& e = form<frmDFEngineering>();
    // The remotes share group 6 but read two different price fields, Remote for the first five and
    // DurokinRemote for the rest. A new remote needs the field that holds its price as well as the
    // right group.
    auto& k = form<frmControls>();
    // Tested as a number and printed as text, so an entry of "3" gives "Auxiliary Relay (Qty 3)"
    // and a zero leaves the row out. The price comes from the AuxiliaryRelays field and is not
    // worked out from this quantity here.
    const std::string relays = AuxiliaryRelayText();
    // The line of the package's supply and signal, under its name.
    const std::string bmsSupply = "  - " + GetDFBmsSupplyText().value_or("");
    // The destination row needs both the Canada button and a charge other than zero, so a Canadian
    // job with a charge of 0 shows no line. This value is just for the test; the row names the
    // field again for its price.
    const double canadaCharge = ChosenFieldNumber(CanadianDestination);
    // A template with no label and no weight or price field. Its condition is true, so where it is
    // placed within a group decides whether it is a spacer or a fallback. Group 0 is a placeholder
    // that no row in the table uses.
    const OptionRow blank{0, true, {}, NoField, NoField, PriceRule::P, true, NoField, RowKind::Blank};
    // Captures the template by reference, which is sound because the lambda is used only inside
    // this function, while the template still exists.
    auto blankIn = [&](int group) {
        // Works on a copy, since the template is const and serves three groups: 1, 2 and 4.
        OptionRow row = blank;
        // Giving a blank the number of an existing group makes it that group's fallback, while an
        // unused number makes it a line of its own.
        row.group = group;
        return row;
    };
    using enum PriceRule;
    // clang-format off
    DrawOptionRows({
        blankIn(1),
        {2, e.optGasTrainStd.Value(), {"Standard Gas Train"}, NoField, GasManifold, N, true},
        {2, e.optGasTrainIRI.Value(), {"XL Compliant Gas Train"}, NoField, GasManifold, N9, true},
        {2, e.optGasTrainFM.Value(), {"FM Gas Train"}, NoField, GasManifold, N9, true},
        blankIn(2), // the gas train's row step is taken in every case
        {3, e.optInletHighReg.Value(), {"High Gas Pressure Regulator"}, NoField, GasRegulator, P, true},
        {3, e.optInletHighRegOther.Value(), {"High Gas Pressure Regulator"}, NoField, NoField, B, true},
        blankIn(4),
        {5, true, {"Controls:"}, NoField, NoField, P, true, NoField, RowKind::Heading},
        {6, k.optBasicRemote.Value(), {"Basic Remote"}, NoField, Remote, P, true},
        {6, k.optStdRemote.Value(), {"Std Discharge Control Remote"}, NoField, Remote, P, true},
        {6, k.optDeluxeRemote.Value(), {"Deluxe Room Control Remote"}, NoField, Remote, P, true},
        {6, k.optBMSReady.Value(), {"BMS-Ready Control Package", bmsSupply}, NoField, Remote, C, true},
        {6, k.optBMSAMVAV.Value(), {"BMS-Ready Control Package", "  with BMS-Controlled Dampers", bmsSupply},
            NoField, Remote, C, true},
        {6, k.optSprayRemote.Value(), {"Basic II (Spray) Remote"}, NoField, DurokinRemote, P, true},
        {6, k.optCureRemote.Value(), {"Basic II (Cure) Remote"}, NoField, DurokinRemote, P, true},
        {6, k.optDual2Remote.Value(), {"Dual #2 Remote"}, NoField, DurokinRemote, P, true},
        {6, k.optDual1Remote.Value(), {"Digital Dual #1 Remote"}, NoField, DurokinRemote, P, true},
        {6, k.optDig60Remote.Value(), {"Digital 60-160 Remote"}, NoField, DurokinRemote, P, true},
        {6, k.optNEBLORemote.Value(), {"NEBLO Deluxe Digital Remote"}, NoField, DurokinRemote, P, true},
        {7, checked(k.chkBurnerLLT), {"Burner Lockout Light"}, NoField, BurnerLockoutLight, P, true},
        {8, checked(k.chkCloggedFL), {"Clogged Filter Light"}, NoField, CloggedFilterLight, P, true},
        {9, checked(k.chkRemoteRK), {"Remote Reset Kit"}, NoField, RemoteResetKit, P, true},
        {10, EntryValue(relays) > 0, {"Auxiliary Relay (Qty " + relays + ")"}, NoField, AuxiliaryRelays, P, true},
        {11, checked(k.chkCDDetector), {"Carbon Dioxide Detector"}, NoField, CO2Detector, P, true},
        {12, checked(k.chkCDInterlock), {"Carbon Dioxide Interlock"}, NoField, CO2Interlock, P, true},
        {13, checked(k.chkCMDetector), {"Carbon Monoxide Detector"}, NoField, CODetector, P, true},
        {14, checked(k.chkCMInterlock), {"Carbon Monoxide Interlock"}, NoField, COInterlock, P, true},
        {15, checked(k.chkLightingBox), {"Contractor Lighting Box Assembly"}, NoField, LightingBox, P, true},
        {16, checked(k.chkCEHeater), {"Control Enclosure Heater (Installed)"}, NoField, EnclosureHeater, P, true},
        {17, checked(k.chkFailSafe), {"Fail-Safe Unit/Exhaust Interlock"}, NoField, ExhaustInterlock, P, true},
        {18, checked(k.chkGFI), {"GFI Receptacle-Unwired, mtd", "externally (Powered by others)"},
             NoField, GfiReceptacle, P, true},
        {18, checked(k.chkGFIWired), {"GFI Receptacle-Wired, mtd", "internally (Powered by others)"},
             NoField, GfiReceptacle, P, true},
        {19, checked(k.chkFreezestat), {"Low-Limit Stat (Freezestat) w/Bypass Timer"},
             NoField, LowLimitStat, P, true},
        {20, checked(k.chkPotentJB), {"Manual Potentiometer (Mounted in", "Sep 4x4 Junction Box, Not Wired)"}, NoField,
             ManualPotentiometer, P, true},
        {20, checked(k.chkPotentCE), {"Manual Potentiometer", "-(Mtd in Control Enclosure, Wired)"},
             NoField, ManualPotentiometer, P, true},
        {21, checked(k.chkOutsideAirStat), {"Outside Air Stat"}, NoField, OutsideAirStat, P, true},
        {22, checked(k.chkLowFireStart), {"Positive Low-Fire Start"}, NoField, LowFireStart, P, true},
        {23, checked(k.chkPropaneSwitchKit), {"Propane Switch Kit"}, NoField, PropaneSwitchKit, P, true},
        {24, checked(k.chkROS), {"Room Override Stat", "(for use with 1014 Amplifier)"},
             NoField, RoomOverrideStat, P, true},
        {25, checked(k.chkSigCond10V), {"Signal Conditioner 0-10V"}, NoField, SignalConditioner, P, true},
        {25, checked(k.chkSigCond420ma), {"Signal Conditioner 4-20mA"}, NoField, SignalConditioner, P, true},
        {26, checked(k.chkSmokeDet), {"Smoke Detector"}, NoField, SmokeDetector, P, true},
        {27, e.optCanada.Value() && canadaCharge != 0, {"Unit Destination: Canada"},
             NoField, CanadianDestination, P, true},
    });
    // clang-format on
}

} // namespace korvane
