// The right column of the submittal's data sheet: the standard construction features and the list
// "Selected Options and Accessories", one plain line per chosen option, without prices. Each stretch of
// the list is one table of rows read from the screens, drawn by one loop.
#include "direct_fired/df_fields.h"
#include "direct_fired/df_job_texts.h"
#include "direct_fired/documents/df_submittal.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "documents/document_state.h"
#include "documents/job_readers.h"
#include "documents/submittal_sheet.h"
#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "platform/pdf_kit.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

namespace {

void drawConstructionFeatures() {
    // The letter's box runs from 280 to 330, exactly where the heading on the same line starts, so
    // the two stay side by side.
    DrawText("T", 280, 75, 50, 15, PdfFont::Helvetica, 12);
    // Starts at 90, directly under the 15-high title line at 75, and is 100 high, so it ends at
    // 190. Longer wording has to fit that box.
    DrawText("Unit is constructed of galvanized steel panels, reinforced with a rugged integral frame. "
             "All units are available in an unpainted galvanized or white paint finish. "
             "Forward curved blower with adjustable drives. "
             "(Adjustable drives available on T-350 through T-3000 only.)",
             280, 90, 220, 100, PdfFont::Helvetica, 9);
    DrawText("Standard Construction Features", 330, 75, 300, 15, PdfFont::HelveticaBoldOblique, 10);
}

// The number that opens a row is its group. Rows of one group are alternatives, and the table
// counts on the first one whose condition holds being the one printed, so a special case stands
// before its general case and a default comes last. In group 4, "White Paint" has the condition
// true and therefore prints whenever the unpainted button is off; placed first, it would hide the
// unpainted row. Options that can be chosen together need different groups, as the inlet and
// discharge dampers have with 5 and 6.
void drawUnitOptionRows(const std::string& title) {
    auto& e = form<frmDFEngineering>();
    auto& a = form<frmAirflow>();
    auto& h = form<frmHousing>();
    auto& c = form<frmConfiguration>();
    // The model decides the filter thickness. With permanent filters on a T-350 both
    // permanent-filter rows of group 7 hold, and the 2" row wins by standing first; on another
    // model just the 1" row holds.
    const Variant& model = ChoiceTable(GetSelectedRow(), ChoiceField::Model);
    // Selects the 2" wording for washable hood filters in group 8. A T-5000 matches both washable
    // rows and takes the first, while a T-350 fails this test and falls through to the 1" row.
    const bool largestTwo = model.isText("T-4000") || model.isText("T-5000");
    // clang-format off
    DrawSubmittalEntries({
        {1, true, {"Base Unit"}},
        {2, c.OptUnitHTL.Value(), {"Top Discharge on Horizontal Configuration"}},
        {2, c.optUnitVTR.Value(), {"Side Discharge on Upright Configuration"}},
        {3, checked(c.chkOppHand), {"Opposite Hand Controls"}},
        {4, e.optUnpainted.Value(), {"Unpainted Galvanized Cabinet Finish"}},
        {4, true, {"White Paint Cabinet Finish"}},
        {5, a.optInlet.Value(), {"Motorized Inlet Damper"}},
        {6, a.optDisDampMtr.Value(), {"Motorized Discharge Damper"}},
        {7, a.optFiltPerm.Value() && model.isText("T-350"), {"Filter Section w/2\" Perm Filters"}},
        {7, a.optFiltPerm.Value(), {"Filter Section w/1\" Perm Filters"}},
        {7, a.optFiltDisposable.Value(), {"Filter Section w/1\" Disposable Filters"}},
        {8, a.optHoodWashable.Value() && largestTwo, {"Inlet Hood with 2\" Perm Filters"}},
        {8, a.optHoodWashable.Value(), {"Inlet Hood with 1\" Perm Filters"}},
        {8, a.optHoodNoFilters.Value(), {"Inlet Hood with Birdscreen"}},
        {8, a.optHoodMoistureLimiter.Value(), {"Inlet Hood with Moisture Limiter"}},
        {8, a.optHoodWOF.Value(), {"Inlet Hood without Filters or Birdscreen"}},
        {9, a.optHead3Way.Value(), {"Discharge Head, Three Way"}},
        {10, a.optHead1Way.Value(), {"Discharge Head, One Way"}},
        {11, a.optHeadSplashPlate.Value(), {"Discharge Head, Splash Plate"}},
        {12, ChosenFieldNumber(DFField::VavDrive) != 0, {"VFD for Variable Air Volume (VAV)"}},
        {13, checked(a.chkVFDUnit), {"VFD for Unit"}},
        {14, checked(a.chkVFDExhaust), {"VFD for Exhaust/Pwr by Others (" + a.cboVFDhp.Text() + " HP)"}},
        {14, checked(a.chkVFDExUnit),
             {"VFD for Exhaust/Pwr by Unit (" + a.cboVFDExHP.Text() + " HP)", "VFD Kit for Exhaust Control"}},
        {15, checked(a.chkDAuxMotorStart), {"Dual Auxiliary Motor Starters (" + a.cboDAuxMotorHP.Text() + " HP)"}},
        {16, checked(a.chkSAuxMotorStart), {"Single Auxiliary Motor Starter (" + a.cboSAuxMotorHP.Text() + " HP)"}},
        {17, h.optCurb.Value(), {"19\" Roof Curb, Full Perimeter (Burner/Blower Section)"}},
        {18, h.optInsulation.Value(), {"Housing Insulation on Burner/Blower Section"}},
        {19, h.optDoubleWall.Value(), {"Dbl Wall Liner on Burner/Blower Section"}},
        {20, h.optSFrame.Value(), {"Suspension Frame"}},
        {21, h.optServPlat.Value(), {"Service Platform"}},
        {22, h.optLubeLines.Value(), {"Extended Grease Lines"}},
        {23, h.opt30Stand.Value(), {"30\" Upright Mounting Stand"}},
        {23, h.opt53Stand.Value(), {"53\" Upright Mounting Stand"}},
        {23, h.opt72Stand.Value(), {"72\" Upright Mounting Stand"}},
        {23, h.optLegs24.Value(), {"24\" Legs"}},
        {23, h.optLegs46.Value(), {"46\" Legs"}},
        {23, h.optLegs36.Value(), {"36\" Legs"}},
        {23, h.optLegs48.Value(), {"48\" Legs"}},
        {23, h.optLegs60.Value(), {"60\" Legs"}},
        {23, h.optLegs72.Value(), {"72\" Legs"}},
        {23, h.optLegs84.Value(), {"84\" Legs"}},
        {23, h.optLegs96.Value(), {"96\" Legs"}},
    }, title);
    // clang-format on
}

// Builds its rows in a vector because the supplemental items are appended before the whole table
// is drawn in one call. The group rule of the unit rows applies here too, and the numbers start
// again at 1 because this is a separate call. Rows of one group must therefore stay within one
// table. Three gas train rows share group 1 and none of them is a default, so with no gas train
// button on, no gas train line is asked for.
void drawControlOptionRows(const std::string& title) {
    auto& e = form<frmDFEngineering>();
    auto& k = form<frmControls>();
    // Kept as text because it serves twice: its numeric value must be above 0 for the relay row to
    // hold, and the text itself goes into the label. "2" gives "Auxiliary Relay (Qty 2)", and "0"
    // drops the row.
    const std::string relays = AuxiliaryRelayText();
    // The last line of both BMS rows. When there is no supply text the optional is replaced by an
    // empty string, so building the line never reads an empty optional.
    const std::string bmsSupply = "  - " + GetDFBmsSupplyText().value_or("");
    // The conditions and labels are all worked out here, before anything is drawn, including those
    // of rows that will not print. Later changes to the screens do not reach this table.
    std::vector<SubmittalEntry> rows = {
        // clang-format off
        {1, e.optGasTrainStd.Value(), {"ANSI Compliant Gas Train"}},
        {1, e.optGasTrainIRI.Value(), {"XL Compliant Gas Train"}},
        {1, e.optGasTrainFM.Value(), {"FM Compliant Gas Train"}},
        {2, e.optInletHighReg.Value(), {"High Gas Pressure Regulator"}},
        {2, e.optInletHighRegOther.Value(), {"High Gas Pressure Regulator B/Others"}},
        {3, k.optBasicRemote.Value(), {"Basic Remote"}},
        {3, k.optStdRemote.Value(), {"Standard Discharge Control Remote"}},
        {3, k.optDeluxeRemote.Value(), {"Deluxe Room Control Remote"}},
        {3, k.optBMSReady.Value(), {"BMS-Ready Control Package", bmsSupply}},
        {3, k.optBMSAMVAV.Value(), {"BMS-Ready Control Package", "  with BMS-Controlled Dampers", bmsSupply}},
        {3, k.optSprayRemote.Value(), {"Basic II (Spray) Remote"}},
        {3, k.optCureRemote.Value(), {"Basic II (Cure) Remote"}},
        {3, k.optDual2Remote.Value(), {"Dual #2 Remote"}},
        {3, k.optDual1Remote.Value(), {"Digital Dual #1 Remote"}},
        {3, k.optDig60Remote.Value(), {"Digital 60-160 Remote"}},
        {3, k.optNEBLORemote.Value(), {"NEBLO Deluxe Digital Remote"}},
        {4, checked(k.chkBurnerLLT), {"Burner Lockout Light"}},
        {5, checked(k.chkCloggedFL), {"Clogged Filter Light"}},
        {6, checked(k.chkRemoteRK), {"Remote Reset Kit"}},
        {7, EntryValue(relays) > 0, {"Auxiliary Relay (Qty " + relays + ")"}},
        {8, checked(k.chkCDDetector), {"Carbon Dioxide Detector"}},
        {9, checked(k.chkCDInterlock), {"Carbon Dioxide Interlock"}},
        {10, checked(k.chkCMDetector), {"Carbon Monoxide Detector"}},
        {11, checked(k.chkCMInterlock), {"Carbon Monoxide Interlock"}},
        {12, checked(k.chkLightingBox), {"Contractor Lighting Box Assembly"}},
        {13, checked(k.chkCEHeater), {"Control Enclosure Heater (Installed)"}},
        {14, checked(k.chkFailSafe), {"Fail-Safe Unit/Exhaust Interlock"}},
        {15, checked(k.chkGFI), {"GFI Receptacle-Unwired, mounted externally", "  (Powered by others)"}},
        {15, checked(k.chkGFIWired), {"GFI Receptacle-Wired, mounted internally", "  (Powered by others)"}},
        {16, checked(k.chkFreezestat), {"Low-Limit Stat (Freezestat) w/Bypass Timer"}},
        {17, checked(k.chkPotentJB), {"Manual Potentiometer", "  (Mtd in Sep 4x4 Junction Box, Not Wired)"}},
        {17, checked(k.chkPotentCE), {"Manual Potentiometer", "  (Mtd in Control Enclosure, Wired)"}},
        {18, checked(k.chkOutsideAirStat), {"Outside Air Stat"}},
        {19, checked(k.chkLowFireStart), {"Positive Low-Fire Start"}},
        {20, checked(k.chkPropaneSwitchKit), {"Propane Switch Kit"}},
        {21, checked(k.chkROS), {"Room Override Stat", "  (For use with 1014 Amplifier)"}},
        {22, checked(k.chkSigCond10V), {"Signal Conditioner 0-10V"}},
        {22, checked(k.chkSigCond420ma), {"Signal Conditioner 4-20mA"}},
        {23, checked(k.chkSmokeDet), {"Smoke Detector"}},
        {24, e.optCanada.Value() && ChosenFieldNumber(DFField::CanadianDestination) != 0,
             {"Unit Destination: Canada"}},
        // clang-format on
    };
    // The supplemental items, each as the rep described it, with no heading, price or weight.
    auto& specials = form<frmSpecials>();
    // Items are numbered from 1, not 0, and both ends are included, so twenty rows are added
    // whether or not the items are filled in.
    for (int n = 1; n <= 20; ++n) {
        const std::string description = specials.itemRow(n).description.Text();
        // Gives each item a group of its own, 25 for item 1 up to 44 for item 20, following the
        // Canadian row's 24. With a shared number, the first described item would shut out the
        // others. An empty description turns its row off, so gaps between items leave no line. A
        // new group added to the table above must keep clear of 25 to 44, or this offset has to
        // move with it.
        rows.push_back({24 + n, !description.empty(), {description}});
    }
    DrawSubmittalEntries(rows, title);
}

} // namespace

// The fixed-position block comes first because the list may turn to a further page. The list is
// then started once and filled by two calls, the second carrying on where the first stopped.
void DrawDFSubmittalOptions(const std::string& title) {
    drawConstructionFeatures();
    // Must come after the features and before both groups of rows. Starting the list again between
    // the two stretches would break it into separate lists.
    StartSubmittalList();
    drawUnitOptionRows(title);
    // Receives the same title as the unit rows, since the page can run out in either stretch and
    // the further page needs its heading.
    drawControlOptionRows(title);
}

} // namespace korvane
