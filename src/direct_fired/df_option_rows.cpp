#include "direct_fired/df_option_rows.h"

#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/price_lookup.h"

namespace korvane {

namespace {

// An empty field counts as 0; so does a field that holds nothing.
double priceOf(const Variant& field) { return field.isEmpty() || field.isNull() ? 0 : field.toDouble(); }

std::string priceText(double price) {
    // The marker is no amount: a rep must never read "-$9" as a price.
    if (price == MarkerPrice) return "C/F";
    return FormatNumber(price, "$###,###");
}

frmDFEngineering& eng() { return form<frmDFEngineering>(); }
frmAirflow& air() { return form<frmAirflow>(); }
frmHousing& hou() { return form<frmHousing>(); }
frmControls& ctl() { return form<frmControls>(); }

bool checked(const CheckBox& box) { return box.Value() == 1; }

constexpr int NoField = -1;

// One entry of the option list. Entries that share an order number are alternatives for one row: the
// first whose condition holds gives the row, and with none there is no row.
struct OptionEntry {
    int order;
    const char* title;
    bool (*shown)();
    int field;
    DFCellRule rule;
};

using enum DFCellRule;

// clang-format off
constexpr OptionEntry OptionRows[] = {
    {1, "VAV", [] { return eng().optVAV.Value(); }, 280, NotApplicable},
    {2, "Arrangement", [] { return true; }, 11, Arrangement},
    {3, "Gas Train", [] { return true; }, 42, NoCharge},
    {4, "Press Reg", [] { return eng().optInletHighReg.Value(); }, 43, Price},
    {4, "Press Reg", [] { return eng().optInletHighRegOther.Value(); }, NoField, ByOthers},
    {5, "Motor Add", [] { return true; }, 12, Motor},
    {6, "Opp Hand Ctrls", [] { return checked(form<frmConfiguration>().chkOppHand); }, 71, Price},
    {7, "Unpainted Galv", [] { return eng().optUnpainted.Value(); }, 51, NoCharge},
    {7, "White Paint", [] { return true; }, 51, NoCharge},
    {8, "Filter", [] { return !air().optFiltNo.Value(); }, 57, Standard},
    {9, "Hood", [] { return !air().optHoodNo.Value(); }, 56, Price},
    {10, "Inlet Damper", [] { return !air().optInletNo.Value(); }, 54, Price},
    {11, "Disch Damper", [] { return !air().optDisDampNo.Value(); }, 55, Standard},
    {12, "Disch Head", [] { return !air().OptNoHeadSplashPlate.Value(); }, 175, Price},
    {13, "VFD Unit", [] { return checked(air().chkVFDUnit); }, 297, ContactFactory},
    {14, "VFD Exh", [] { return checked(air().chkVFDExhaust) || checked(air().chkVFDExUnit); }, 296, ContactFactory},
    {15, "VFD Kit", [] { return checked(air().chkVFDExUnit); }, 349, ContactFactory},
    {16, "Aux Mtr St", [] { return checked(air().chkDAuxMotorStart); }, 345, ContactFactory},
    {17, "Aux Mtr St", [] { return checked(air().chkSAuxMotorStart); }, 344, ContactFactory},
    {18, "Curb", [] { return hou().optCurb.Value(); }, 44, Price},
    {19, "Insul", [] { return !hou().OptInsulationNo.Value(); }, 47, Price},
    {20, "Dbl Wall", [] { return hou().optDoubleWall.Value(); }, 16, Price},
    {21, "Grease Lines", [] { return hou().optLubeLines.Value(); }, 15, Price},
    {22, "Susp Frame", [] { return hou().optSFrame.Value(); }, 176, Price},
    {23, "Serv Plat", [] { return hou().optServPlat.Value(); }, 46, Price},
    {24, "Stand", [] { return !hou().optStandNo.Value(); }, 52, Price},
    // The remote row: the first set remote button decides its title, field and rule.
    {25, "Remote", [] {
         auto& c = ctl();
         return c.optBasicRemote.Value() || c.optStdRemote.Value() || c.optDeluxeRemote.Value(); },
     183, Price},
    {25, "BMS Ready", [] { return ctl().optBMSReady.Value() || ctl().optBMSAMVAV.Value(); }, 183, ContactFactory},
    {25, "Remote", [] {
         auto& c = ctl();
         return c.optSprayRemote.Value() || c.optCureRemote.Value() || c.optDual2Remote.Value() ||
                c.optDual1Remote.Value() || c.optDig60Remote.Value() || c.optNEBLORemote.Value(); },
     33, Price},
    {26, "Brnr LL", [] { return checked(ctl().chkBurnerLLT); }, 298, Price},
    {27, "Clogged FL", [] { return checked(ctl().chkCloggedFL); }, 299, Price},
    {28, "Rem Reset Kit", [] { return checked(ctl().chkRemoteRK); }, 300, Price},
    {29, "Aux Relay(s)", [] { return Val(ctl().txtAuxiliaryRelay.Text()) > 0; }, 177, Price},
    {30, "Carbon Diox Det", [] { return checked(ctl().chkCDDetector); }, 338, Price},
    {31, "CD Interlock", [] { return checked(ctl().chkCDInterlock); }, 348, Price},
    {32, "Carbon Mon Det", [] { return checked(ctl().chkCMDetector); }, 339, Price},
    {33, "CM Interlock", [] { return checked(ctl().chkCMInterlock); }, 350, Price},
    {34, "Light Box Assy", [] { return checked(ctl().chkLightingBox); }, 343, Price},
    {35, "Ctrl Encl Heater", [] { return checked(ctl().chkCEHeater); }, 285, Price},
    {36, "Exh Interlock", [] { return checked(ctl().chkFailSafe); }, 178, Price},
    {37, "GFI Receptacle", [] { return checked(ctl().chkGFI) || checked(ctl().chkGFIWired); }, 340, Price},
    {38, "Low Lmt Stat", [] { return checked(ctl().chkFreezestat); }, 179, Price},
    {39, "Manual Potent", [] { return checked(ctl().chkPotentJB) || checked(ctl().chkPotentCE); }, 347, Price},
    {40, "OA Stat", [] { return checked(ctl().chkOutsideAirStat); }, 180, Price},
    {41, "Low Fire St", [] { return checked(ctl().chkLowFireStart); }, 181, Price},
    {42, "Prop Sw Kit", [] { return checked(ctl().chkPropaneSwitchKit); }, 182, Price},
    {43, "Rm Override Stat", [] { return checked(ctl().chkROS); }, 346, Price},
    {44, "Signal Cond", [] { return checked(ctl().chkSigCond10V) || checked(ctl().chkSigCond420ma); }, 341, Price},
    {45, "Smoke Det", [] { return checked(ctl().chkSmokeDet); }, 342, Price},
};
// clang-format on

} // namespace

std::string DFOptionCell(const Variant& field, DFCellRule rule) {
    if (rule == ByOthers) return "By Others";
    const double price = priceOf(field);
    switch (rule) {
    case NoCharge:
        if (price == 0) return "N/C";
        break;
    case Arrangement:
        if (price == 0 || price == MarkerPrice) return "N/C";
        break;
    case Motor:
        if (price == 0) return "N/C";
        if (price == MarkerPrice) return "C/F";
        break;
    case ContactFactory:
        if (price == 0) return "C/F";
        break;
    case Standard:
        if (price == MarkerPrice) return "Std";
        break;
    case NotApplicable:
        if (price == 0) return "N/A";
        break;
    case Price:
    case ByOthers:
        break;
    }
    return priceText(price);
}

std::vector<DFOptionRow> ShownDFOptionRows() {
    std::vector<DFOptionRow> rows;
    int shownOrder = 0;
    for (const OptionEntry& entry : OptionRows) {
        if (entry.order == shownOrder || !entry.shown()) continue;
        shownOrder = entry.order;
        rows.push_back({entry.title, entry.field, entry.rule});
    }
    return rows;
}

} // namespace korvane
