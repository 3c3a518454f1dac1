// The right column of the indirect-fired submittal's data sheet: the standard construction features and
// the list "Selected Options and Accessories", one plain line per chosen option without prices, then the
// supplemental items. The list is one table of entries read from the screens, drawn by the shared list.
#include "documents/document_state.h"
#include "documents/job_readers.h"
#include "documents/submittal_sheet.h"
#include "indirect_fired/documents/id_submittal.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_pricing.h"
#include "platform/runtime.h"

#include <string>
#include <vector>

namespace korvane {

namespace {

// The engineering and airflow screens' options, with the weatherizing of an outdoor unit at the end.
std::vector<SubmittalEntry> unitEntries() {
    // The buttons are read while the table is built, so the entries hold plain true or false
    // values and later changes on the screens do not reach them. Group 5 depends on its order:
    // "Fixed Drives" always holds and is drawn only because "Adjustable Drives" before it did not.
    // Swapped, the pair would print "Fixed Drives" for every unit. A turndown burner is one entry
    // of two lines, so its ratio stays on the same page as its name.
    auto& e = form<frmIDEngineering>();
    auto& a = form<frmIDAirflow>();
    // Pulleys are adjustable through 10 HP.
    const bool adjustableDrives =
        IDDrivesStandard(ChosenFieldNumber(IDField::MotorHP)) || e.optAdjDrYes.Value();
    // The three check boxes are joined into one entry that does not say which filters are meant:
    // with permanent and poly both checked, the list still shows a single "Extra Set of Filters".
    const bool extraFilters =
        checked(a.chkFilterExtraPerm) || checked(a.chkFilterExtraPleated) || checked(a.chkFilterExtraPoly);
    // clang-format off
    return {
        {1, true, {"Base Unit"}},
        {2, e.optGasTrainIRI.Value(), {"XL Compliant Manifold"}},
        {2, e.optGasTrainFM.Value(), {"FM Compliant Manifold"}},
        {3, e.optBurnOnOff.Value(), {"On/Off Burner Type"}},
        {3, e.optBurnHighLow.Value(), {"High/Low/Off Burner Type"}},
        {3, e.optBurnFullMod.Value(), {"Full Modulating Burner Type"}},
        {3, e.optBurnFull31.Value(), {"Full Modulating Burner Type", "(3:1 Turndown)"}},
        {3, e.optBurnFull81.Value(), {"Full Modulating Burner Type", "(8:1 Turndown)"}},
        {3, e.optBurnFull101.Value(), {"Full Modulating Burner Type", "(10:1 Turndown)"}},
        {4, e.optInletHighReg.Value(), {"High Gas Pressure Regulator"}},
        {4, e.optInletHighRegOther.Value(), {"High Gas Pressure Regulator by Others"}},
        {5, adjustableDrives, {"Adjustable Drives"}},
        {5, true, {"Fixed Drives"}},
        {6, e.optDisconnectMount.Value(), {"Disconnect Mounted"}},
        {6, e.optDisconnectSL.Value(), {"Disconnect Shipped Loose"}},
        {7, a.optInlet.Value(), {"Motorized Inlet Damper"}},
        {7, a.optInletLow.Value(), {"Low Leak Inlet Damper"}},
        {8, a.optDisDampMtr.Value(), {"Motorized Discharge Damper"}},
        {8, a.optDisDampLow.Value(), {"Motorized Low Leak Disch Damper"}},
        {9, a.optFiltPerm.Value(), {"Filt Sect w/Perm Filters"}},
        {9, a.optFiltPleat.Value(), {"Filt Sect w/30% Pleated Filters"}},
        {9, a.optFiltPoly.Value(), {"Filt Sect w/30% Poly Filters"}},
        {9, a.optFilterBag60.Value(), {"Filt Sect w/Med Eff 60-65% Bag"}},
        {9, a.optFilterBag90.Value(), {"Filt Sect w/High Eff 90-95% Bag"}},
        {9, a.optFilterCartridge.Value(), {"Filt Sect w/High Eff 90-95% Cart"}},
        {10, extraFilters, {"Extra Set of Filters"}},
        {11, a.optDisLouvDouble.Value(), {"Dbl Deflect Discharge Louvers"}},
        {11, a.optDisLouv3way.Value(), {"3-Way Discharge Plenum"}},
        {11, a.optDisLouv4way.Value(), {"4-Way Discharge Plenum"}},
        {12, a.optHoodBird.Value(), {"F/A Hood w/Birdscreen"}},
        {13, a.optMixBoxYes.Value(), {"Mixing Box"}},
        {13, a.optMixingBoxLowLeak.Value(), {"Mixing Box w/Low Leak Dmprs"}},
        {14, a.optHeatSS.Value(), {"Stainless Steel Heat Exch"}},
        {15, e.optLocateOut.Value(), {"Weatherizing"}},
    };
    // clang-format on
}

// The housing screen's options, in groups 16 to 26 that carry on from the unit's 15. The two
// factory curb heights and the curb by others have groups of their own, so none of them suppresses
// another, while the platforms, the insulation and the vibration mounts are alternatives within
// one group each. A factory curb fills three rows, 27 points of the column at 9 points a row.
std::vector<SubmittalEntry> housingEntries() {
    auto& h = form<frmIDHousing>();
    // Worked out whether or not a curb is chosen, and shared by both factory heights; without a
    // curb the text goes unused. Full perimeter stands for every case in which optUnitCurbBB is
    // off. The curb by others does not use this text, because it has its own button.
    const std::string curbType = h.optUnitCurbBB.Value() ? "- Burner/Blower Only" : "- Full Perimeter";
    // Shipping with the unit is likewise the wording whenever optUnitCurbShpHed is off.
    const std::string curbShipping =
        h.optUnitCurbShpHed.Value() ? "- Curb Ship Ahead" : "- Ship Curb with Unit";
    // clang-format off
    return {
        {16, h.optUnitCurb16.Value(), {"16 inch Curb", curbType, curbShipping}},
        {17, h.optUnitCurb24.Value(), {"24 inch Curb", curbType, curbShipping}},
        {18, h.optCurbByOthers.Value(),
             {"Curb By Others", "-Curb Angle on Unit",
              h.optCurbBOBB.Value() ? "- Burner/Blower Only" : "- Full Perimeter"}},
        {19, h.optPlatformBBOnly.Value(), {"Serv Plat Burner/Blower Only"}},
        {19, h.optPlatformAll.Value(), {"Serv Plat on Entire Unit"}},
        {19, h.optPlatformVertical.Value(), {"Vertical Unit Serv Plat"}},
        {20, h.optInsulationBBOnly.Value(), {"Insulation Burner/Blower Only"}},
        {20, h.optInsulationAll.Value(), {"Insulation on Entire Unit"}},
        {21, h.optHangNeo.Value(), {"Hanger Mnt Neoprene Type"}},
        {21, h.optHangSpring.Value(), {"Hanger Mnt Spring Type"}},
        {21, h.optPadNeo.Value(), {"Pad Mnt Neoprene Type"}},
        {21, h.optPadSpring.Value(), {"Pad Mnt Spring Type"}},
        {21, h.optPadWaffle.Value(), {"Waffle Pad for Curb Isolation"}},
        {22, h.optCoilHousing.Value(), {"Coil Housing"}},
        {23, h.optRoofPitched.Value(), {"Pitched Roof"}},
        {24, h.optLubeLines.Value(), {"Extended Lube Lines"}},
        {25, h.optVerticalMount.Value(), {"Vert Mounting Stand"}},
        {26, h.optPaintWhite.Value(), {"Paint - White"}},
    };
    // clang-format on
}

// The controls screen's options, in groups 27 to 49. Only the night setback (27) and the remote
// panel (28) hold alternatives; from 29 on each group has one entry, so those options print
// independently of each other. If both exhaust fan interlocks were set, for example, groups 31 and
// 32 would both be drawn. A new control that excludes another has to share its group and stand
// next to it.
std::vector<SubmittalEntry> controlEntries() {
    // The remote panel entries run to two or three lines, the first naming the panel and the rest
    // its sensor. They are kept as lines of one entry so that a page break cannot part them.
    auto& k = form<frmIDControls>();
    // clang-format off
    return {
        {27, k.optSetbackSwitch.Value(), {"Night Setback w/Occ/Unocc Switch"}},
        {27, k.optSetbackSkip.Value(), {"Night Setback Mechanical w/7-Day Clock"}},
        {27, k.optSetback7day.Value(), {"Night Setback w/7-Day Timeclock"}},
        {28, k.optRP81bo.Value(), {"8.1 Remote Panel Discharge Temp Control", "with Temp Control By Others"}},
        {28, k.optRP81SL.Value(), {"8.1 Remote Panel Discharge Temp Control", "with Duct Sensor Shipped Loose"}},
        {28, k.optRP85RS.Value(), {"8.5 Remote Panel Room Temp Control", "with Room Sensor Mtd to Remote Panel"}},
        {28, k.optRP85mod.Value(),
             {"8.5 Remote Panel Room Temp Control", "with Room Sensor (Remote panel mounted",
              "Outside the Heated Space) Sensor Shipped Loose"}},
        {29, k.optYesPhotoSL.Value(), {"Photohelic Pressure Gauge Shipped Loose"}},
        {30, k.optYesPhotoMtd.Value(), {"Photohelic Pressure Gauge Mounted in NEMA Enclosure"}},
        {31, k.optYesExhaustFan1A.Value(), {"Exh Fan Interlock (Exh Starts Unit)"}},
        {32, k.optYesExhaustFan1B.Value(), {"Exh Fan Interlock (Unit Starts Exh)"}},
        {33, k.optYesBurnTherm.Value(), {"Brnr On/Off Outdoor Therm"}},
        {34, k.optYesRoomOverrideTherm.Value(), {"Room Thermostat"}},
        {35, k.optYesUnitToggle.Value(), {"Unit Mtd On/Off Toggle Sw"}},
        {36, k.optYesLowLimit.Value(), {"Low Limit Ctrl"}},
        {37, k.optYesPostPurge.Value(), {"Post-Purge Timer & Relay"}},
        {38, k.optYesPrePurge.Value(), {"Pre-Purge Timer & Relay"}},
        {39, k.optYesClogSwitch.Value(), {"Clogged Filt Switch w/Remote Panel Light"}},
        {40, k.optYesAlarm.Value(), {"Audible Alarm"}},
        {41, k.optYesUL.Value(), {"UL Listed Ctrl Panel"}},
        {42, k.optYesMixBoxEcon.Value(), {"Mixing Box Econ Ctrl"}},
        {43, k.OptYesMagnahelicSL.Value(), {"Magnahelic Filt Gauge S/L"}},
        {44, k.optYesMagnahelicInstalled.Value(), {"Magnahelic Filt Gauge Installed"}},
        {45, k.OptYesReceptacleBO.Value(), {"Serv Recept Installed w/Power B/O"}},
        {46, k.OptYesReceptacleWU.Value(), {"Serv Recept Installed Power by QD"}},
        {47, k.OptYesSmokeDetector.Value(), {"Smoke Detector Shipped Loose"}},
        {48, k.OptYesCODetector.Value(), {"CO Detector Shipped Loose"}},
        {49, k.optYesCO2.Value(), {"CO2 Detector Shipped Loose"}},
    };
    // clang-format on
}

// The supplemental items, each as the rep described it (blanks count), with no price or weight.
} // namespace

// Draws the column from top to bottom. The construction features come first because the list is
// placed under them.
void DrawIDSubmittalOptions() {
    // The paragraph is fixed text, the same for every model. Its 10HP and 15HP are not tied to the
    // test in unitEntries that picks the drives line, so a new limit has to be changed in both
    // places.
    DrawConstructionFeatures("TMA-",
                             "Unit is constructed of heavy gauge cold rolled steel formed and welded. "
                             "Units are washed with a two-part solution, dried and prime coated inside "
                             "and outside and exterior finish coated with an air dry enamel. "
                             "Forward curved steel blower housings. Motor pulleys are adjustable "
                             "through 10HP and fixed for 15HP and greater.");
    // Puts the cursor on the first line under the heading. Without it the entries would start from
    // wherever ListY was left.
    StartSubmittalList();
    // All four lists are built before the first is drawn, then each goes on from the cursor the
    // previous one left, so they read as one list without headings between them. The supplemental
    // items start at group 50 because the controls end at 49; a control added as group 50 means
    // moving that start. The title is passed each time since any of the lists may be the one that
    // needs a further page and its header.
    for (const auto& entries :
         {unitEntries(), housingEntries(), controlEntries(), SupplementalSubmittalEntries(50)})
        DrawSubmittalEntries(entries, IDSheetTitle);
}

} // namespace korvane
