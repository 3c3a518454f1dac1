/*
 * Turns the current state of the direct-fired screens into the list of option rows a job shows.
 * One constant table holds, for each possible row, its title, the condition that shows it, the
 * field it belongs to and the rule for its cell. ShownDFOptionRows walks that table once and
 * copies out the entries whose conditions hold, at most one for each order number. No price is
 * worked out here; the field and rule go along with the row for the caller to use.
 */
#include "direct_fired/df_option_rows.h"

#include "direct_fired/df_fields.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "platform/runtime.h"
#include "platform/values.h"

namespace korvane {

namespace {

// Short names that keep the table's conditions to one line. They fetch the form at each call, so a
// condition sees the buttons as they stand when the list is built.
frmDFEngineering& eng() { return form<frmDFEngineering>(); }
frmAirflow& air() { return form<frmAirflow>(); }
frmHousing& hou() { return form<frmHousing>(); }
frmControls& ctl() { return form<frmControls>(); }

// Marks a row with no field behind it, as the pressure regulator supplied by others; whoever reads
// the rows must test for it before using the field as a number.
constexpr int NoField = -1;

// One entry of the option list. Entries that share an order number are alternatives for one row: the
// first whose condition holds gives the row, and with none there is no row.
struct OptionEntry {
    // Entries with the same number must stand next to each other, because the walk remembers only
    // the last number shown. Numbers start at 1, since 0 there means that no row has been shown
    // yet.
    int order;
    const char* title;
    // A plain function pointer, so the lambdas can capture nothing and have to reach the screens
    // through the form functions; that also lets the table be constexpr.
    bool (*shown)();
    // Not unique: both paint entries share one field, and so do the first two entries of the
    // remote row.
    int field;
    CellRule rule;
};

using enum CellRule;

// clang-format off
constexpr OptionEntry OptionRows[] = {
    {1, "VAV", [] { return eng().optVAV.Value(); }, DFField::VavDrive, NotApplicable},
    {2, "Arrangement", [] { return true; }, DFField::ArrangementCharge, Arrangement},
    {3, "Gas Train", [] { return true; }, DFField::GasManifold, NoCharge},
    {4, "Press Reg", [] { return eng().optInletHighReg.Value(); }, DFField::GasRegulator, Price},
    {4, "Press Reg", [] { return eng().optInletHighRegOther.Value(); }, NoField, ByOthers},
    {5, "Motor Add", [] { return true; }, DFField::Motor, Motor},
    {6, "Opp Hand Ctrls", [] { return checked(form<frmConfiguration>().chkOppHand); },
     DFField::OppositeHandControls, Price},
    {7, "Unpainted Galv", [] { return eng().optUnpainted.Value(); }, DFField::Paint, NoCharge},
    {7, "White Paint", [] { return true; }, DFField::Paint, NoCharge},
    {8, "Filter", [] { return !air().optFiltNo.Value(); }, DFField::FilterSection, Standard},
    {9, "Hood", [] { return !air().optHoodNo.Value(); }, DFField::InletHood, Price},
    {10, "Inlet Damper", [] { return !air().optInletNo.Value(); }, DFField::InletDamper, Price},
    {11, "Disch Damper", [] { return !air().optDisDampNo.Value(); }, DFField::DischargeDamper, Standard},
    {12, "Disch Head", [] { return !air().OptNoHeadSplashPlate.Value(); },
     DFField::DischargeAccessory, Price},
    {13, "VFD Unit", [] { return checked(air().chkVFDUnit); }, DFField::UnitVfd, ContactFactory},
    {14, "VFD Exh", [] { return checked(air().chkVFDExhaust) || checked(air().chkVFDExUnit); },
     DFField::ExhaustVfd, ContactFactory},
    {15, "VFD Kit", [] { return checked(air().chkVFDExUnit); }, DFField::ExhaustVfdKit, ContactFactory},
    {16, "Aux Mtr St", [] { return checked(air().chkDAuxMotorStart); },
     DFField::DualAuxStarters, ContactFactory},
    {17, "Aux Mtr St", [] { return checked(air().chkSAuxMotorStart); },
     DFField::SingleAuxStarter, ContactFactory},
    {18, "Curb", [] { return hou().optCurb.Value(); }, DFField::RoofCurb, Price},
    {19, "Insul", [] { return !hou().OptInsulationNo.Value(); }, DFField::Insulation, Price},
    {20, "Dbl Wall", [] { return hou().optDoubleWall.Value(); }, DFField::DoubleWall, Price},
    {21, "Grease Lines", [] { return hou().optLubeLines.Value(); }, DFField::GreaseLines, Price},
    {22, "Susp Frame", [] { return hou().optSFrame.Value(); }, DFField::SuspensionFrame, Price},
    {23, "Serv Plat", [] { return hou().optServPlat.Value(); }, DFField::ServicePlatform, Price},
    {24, "Stand", [] { return !hou().optStandNo.Value(); }, DFField::Stand, Price},
    // The remote row: the first set remote button decides its title, field and rule.
    {25, "Remote", [] {
         // Asked before the other entries numbered 25, so one of these remotes wins over a BMS
         // package or another remote that is set as well.
         auto& c = ctl();
         return c.optBasicRemote.Value() || c.optStdRemote.Value() || c.optDeluxeRemote.Value(); },
     DFField::Remote, Price},
    {25, "BMS Ready", [] { return ctl().optBMSReady.Value() || ctl().optBMSAMVAV.Value(); },
     DFField::Remote, ContactFactory},
    {25, "Remote", [] {
         // Reached only when neither of the two entries above gave the row. The title is the same
         // as the first one's, but the row points to a different field.
         auto& c = ctl();
         return c.optSprayRemote.Value() || c.optCureRemote.Value() || c.optDual2Remote.Value() ||
                c.optDual1Remote.Value() || c.optDig60Remote.Value() || c.optNEBLORemote.Value(); },
     DFField::DurokinRemote, Price},
    {26, "Brnr LL", [] { return checked(ctl().chkBurnerLLT); }, DFField::BurnerLockoutLight, Price},
    {27, "Clogged FL", [] { return checked(ctl().chkCloggedFL); }, DFField::CloggedFilterLight, Price},
    {28, "Rem Reset Kit", [] { return checked(ctl().chkRemoteRK); }, DFField::RemoteResetKit, Price},
    {29, "Aux Relay(s)", [] { return EntryValue(ctl().txtAuxiliaryRelay.Text()) > 0; },
     DFField::AuxiliaryRelays, Price},
    {30, "Carbon Diox Det", [] { return checked(ctl().chkCDDetector); }, DFField::CO2Detector, Price},
    {31, "CD Interlock", [] { return checked(ctl().chkCDInterlock); }, DFField::CO2Interlock, Price},
    {32, "Carbon Mon Det", [] { return checked(ctl().chkCMDetector); }, DFField::CODetector, Price},
    {33, "CM Interlock", [] { return checked(ctl().chkCMInterlock); }, DFField::COInterlock, Price},
    {34, "Light Box Assy", [] { return checked(ctl().chkLightingBox); }, DFField::LightingBox, Price},
    {35, "Ctrl Encl Heater", [] { return checked(ctl().chkCEHeater); }, DFField::EnclosureHeater, Price},
    {36, "Exh Interlock", [] { return checked(ctl().chkFailSafe); }, DFField::ExhaustInterlock, Price},
    {37, "GFI Receptacle", [] { return checked(ctl().chkGFI) || checked(ctl().chkGFIWired); },
     DFField::GfiReceptacle, Price},
    {38, "Low Lmt Stat", [] { return checked(ctl().chkFreezestat); }, DFField::LowLimitStat, Price},
    {39, "Manual Potent", [] { return checked(ctl().chkPotentJB) || checked(ctl().chkPotentCE); },
     DFField::ManualPotentiometer, Price},
    {40, "OA Stat", [] { return checked(ctl().chkOutsideAirStat); }, DFField::OutsideAirStat, Price},
    {41, "Low Fire St", [] { return checked(ctl().chkLowFireStart); }, DFField::LowFireStart, Price},
    {42, "Prop Sw Kit", [] { return checked(ctl().chkPropaneSwitchKit); }, DFField::PropaneSwitchKit, Price},
    {43, "Rm Override Stat", [] { return checked(ctl().chkROS); }, DFField::RoomOverrideStat, Price},
    {44, "Signal Cond", [] { return checked(ctl().chkSigCond10V) || checked(ctl().chkSigCond420ma); },
     DFField::SignalConditioner, Price},
    {45, "Smoke Det", [] { return checked(ctl().chkSmokeDet); }, DFField::SmokeDetector, Price},
};
// clang-format on

} // namespace

// The rows come in table order, and each call reads the screens anew. The list is never empty: the
// arrangement, gas train, motor and paint rows are there for every job.
std::vector<DFOptionRow> ShownDFOptionRows() {
    std::vector<DFOptionRow> rows;
    int shownOrder = 0;
    for (const OptionEntry& entry : OptionRows) {
        // The number is tested first, so once a row is given its remaining alternatives are not
        // even asked. With the unpainted button set, "Unpainted Galv" takes number 7 and "White
        // Paint", whose condition always holds, is skipped; without it, "White Paint" is the
        // fallback.
        if (entry.order == shownOrder || !entry.shown()) continue;
        // Set only when an entry is shown, so a failed condition leaves the next alternative its
        // turn. Entries with different numbers do not shut each other out: an exhaust VFD powered
        // by the unit gives both "VFD Exh" and "VFD Kit".
        shownOrder = entry.order;
        // The order number is not passed on; a caller knows a row's place only by its position in
        // the list.
        rows.push_back({entry.title, entry.field, entry.rule});
    }
    return rows;
}

} // namespace korvane
