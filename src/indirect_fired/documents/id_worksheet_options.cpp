// The priced option rows of the indirect-fired worksheet, in the order the list shows them. Each stretch is
// one table of rows read from the screens and the chosen model's candidate-table row, drawn by one loop.
// Every row but a plain line or a fixed price text carries its part number on a line of its own.
#include "documents/document_state.h"
#include "documents/job_readers.h"
#include "documents/option_list.h"
#include "indirect_fired/documents/id_worksheet.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_job_texts.h"
#include "indirect_fired/id_pricing.h"
#include "navigation/first_set_text.h"
#include "platform/runtime.h"

#include <string>

namespace korvane {

namespace {

// Compares with 1 instead of testing for nonzero, so a box in any other state, such as a greyed 2,
// counts as not ticked.
bool ticked(const CheckBox& box) { return box.Value() == 1; }

// A price the pricing stores as -9: the item is standard equipment on this model.
bool standard(int priceField) { return ChosenFieldNumber(priceField) == -9; }

} // namespace

// Builds the whole table first and hands it to DrawOptionRows in one call. Rows with the same
// group number are alternatives: the first whose condition holds stands for the group, so a
// specific case must come before its general one. The rows whose condition is plain true are
// either base items or the fallback of their group. A group in which no condition holds, such as
// the disconnect with neither option chosen, prints nothing.
void DrawIDHeatingOptionRows() {
    auto& e = form<frmIDEngineering>();
    auto& a = form<frmIDAirflow>();
    // Decides between the described and the blank row in groups 4 and 5. With an FM train on
    // natural gas and oil, group 4 prints "FM Gas Manifold" and group 5 "FM Oil Manifold", each
    // with its own price and part number. Without a train both groups fall to their blank rows,
    // which still name the part field.
    const bool trainChosen = e.optGasTrainIRI.Value() || e.optGasTrainFM.Value();
    // "FM" is also the result when neither train is chosen. That text never reaches the page,
    // because the rows using it also require trainChosen.
    const std::string compliance = e.optGasTrainIRI.Value() ? "XL" : "FM";
    // Group 5 exists for units that burn gas and oil, which need a second manifold row. A unit on
    // oil alone is not a combination: its single manifold is group 4, where optGasOil turns the
    // wording to "Oil Manifold", and group 5 is left out altogether.
    const bool combination = e.optGasLPOil.Value() || e.optGasNatOil.Value();
    // With no burner option set the text is empty, but row 3 holds regardless, so the burner's
    // weight, price and part number are still listed, without a description.
    const std::string burner = FirstSetText({{&e.optBurnOnOff, "On/Off Burner"},
                                             {&e.optBurnHighLow, "High/Low/Off Burner"},
                                             {&e.optBurnFullMod, "Full Mod Burner"},
                                             {&e.optBurnFull31, "Full Mod Burner (3:1)"},
                                             {&e.optBurnFull81, "Full Mod Burner (8:1)"},
                                             {&e.optBurnFull101, "Full Mod Burner (10:1)"}})
                                   .value_or("");
    // Depends on the motor's horsepower alone, not on the drive option of the screen. Its row
    // comes first in group 9, so where the drives are standard they are listed as such even if
    // optAdjDrYes is set; with the two rows swapped, the same job would show DrivesPrice instead.
    const bool standardDrives = IDDrivesStandard(ChosenFieldNumber(IDField::MotorHP));
    using enum PriceRule;
    using enum RowKind;
    using namespace IDField;
    // clang-format off
    DrawOptionRows({
        {1, true, {"Heat Exchanger"}, HeatExchangerWeight, HeatExchangerPrice, P, false},
        {2, true, {"Blower"}, BlowerWeight, BlowerPrice, P, false, BaseUnitPart},
        {3, true, {burner}, BurnerWeight, BurnerPrice, P, false, BurnerPart, Entry, 180},
        // Without a train option a train row keeps its two lines and its break check, with no description
        // and no price.
        {4, trainChosen, {compliance + (e.optGasOil.Value() ? " Oil Manifold" : " Gas Manifold")},
            NoField, TrainPrice, N9, true, TrainPart},
        {4, true, {""}, NoField, NoField, None, true, TrainPart},
        {5, combination && trainChosen, {compliance + " Oil Manifold"}, NoField, OilTrainPrice, N9, true, OilTrainPart},
        {5, combination, {""}, NoField, NoField, None, true, OilTrainPart},
        {6, e.optInletHighReg.Value(), {"High Gas Pressure Regulator"}, NoField, RegulatorPrice, P, true, RegulatorPart},
        {6, e.optInletHighRegOther.Value(), {"High Gas Press Reg by Others"}, NoField, NoField, None, true},
        {7, true, {"Orientation " + GetIDArrangement().value_or("")}, NoField, NoField, None, false},
        {8, true, {ChosenFieldText(MotorHP) + " HP Motor (includes drive loss)"},
            MotorWeight, MotorPrice, P, false, MotorPart},
        {9, standardDrives, {"Adjustable Drives"}, NoField, NoField, S, false},
        {9, e.optAdjDrYes.Value(), {"Adjustable Drives"}, NoField, DrivesPrice, P, false, DrivesPart},
        {10, e.optDisconnectMount.Value(), {"Disconnect Mounted"}, NoField, DisconnectPrice, P, false, DisconnectPart},
        {10, e.optDisconnectSL.Value(), {"Disconnect Shipped Loose"}, NoField, DisconnectPrice, P, false, DisconnectPart},
        {11, a.optInlet.Value(), {"Motorized Inlet Damper"},
            InletDamperWeight, InletDamperPrice, P, false, InletDamperPart},
        {11, a.optInletLow.Value(), {"Low Leak Inlet Damper"},
            InletDamperWeight, InletDamperPrice, P, false, InletDamperPart},
        {12, a.optDisDampMtr.Value(), {"Motorized Discharge Damper"},
            DischargeDamperWeight, DischargeDamperPrice, P, false, DischargeDamperPart},
        {12, a.optDisDampLow.Value(), {"Motorized Low Leak Disch Damper"},
            DischargeDamperWeight, DischargeDamperPrice, P, false, DischargeDamperPart, Entry, 160},
        {13, true, {}, NoField, NoField, None, true, NoField, BreakCheck},
    });
    // clang-format on
}

// Works like the heating stretch, with one alternative per group, but some items here need several
// lines and so spread over consecutive groups: the high-efficiency filters over 1 and 2, a 16-inch
// curb over 9 to 11, a 24-inch curb over 12 to 14 and a curb by others over 15 to 17. Within such
// a run only the last row asks for a break check, so a new line added to an item belongs before
// that row and without a check of its own.
void DrawIDHousingOptionRows() {
    auto& e = form<frmIDEngineering>();
    auto& a = form<frmIDAirflow>();
    auto& h = form<frmIDHousing>();
    // These three sections take two rows. For a 60-65% bag, group 1 prints the section's name with
    // no weight, price or part, and group 2 adds "Filters (+30% Pleated Pre-filt)" with all three.
    // The perm, pleated and poly sections carry the same fields on their group 1 row, so this flag
    // must stay false for them or the section's price would be listed twice.
    const bool highEfficiency =
        a.optFilterBag60.Value() || a.optFilterBag90.Value() || a.optFilterCartridge.Value();
    // The three boxes lead to one row because they share one price and one part field; the row
    // does not say which medium was ticked. The airflow screen clears all three whenever a filter
    // section is clicked and enables just the one that matches it.
    const bool extraFilters =
        ticked(a.chkFilterExtraPoly) || ticked(a.chkFilterExtraPleated) || ticked(a.chkFilterExtraPerm);
    // Gates both weatherizing rows, so an indoor unit lists none. The row for standard equipment
    // is tested first: it keeps the weight but passes no price field, which stops the stored -9
    // from being handed on as a price. The ordinary row then takes the outdoor units whose
    // weatherizing has a real price.
    const bool outdoor = e.optLocateOut.Value();
    // The two factory curbs have separate groups but read the same weight, price and part fields,
    // which hold the values of whichever curb was priced. A 24-inch curb shipped ahead for the
    // burner and blower prints "24 inch Curb" with weight and price, "- Burner/Blower Only" with
    // the curb's part number, and "- Curb Ship Ahead" with the ship-ahead price and part.
    const bool curb16 = h.optUnitCurb16.Value();
    const bool curb24 = h.optUnitCurb24.Value();
    // This case reuses the factory curb's weight, price and part fields, here for the angle on the
    // unit. The part number is named on the first and on the last of its three rows.
    const bool byOthers = h.optCurbByOthers.Value();
    // Tested together with the curb size in the first row of groups 11 and 14. The row after it
    // holds for any curb of that size, so "- Ship Curb with Unit" is what remains when ship-ahead
    // is not chosen; in the opposite order the ship-ahead price would never be shown.
    const bool shipAhead = h.optUnitCurbShpHed.Value();
    // Full perimeter is the fallback, so it is also printed when no section has been chosen.
    const std::string curbSection = h.optUnitCurbBB.Value() ? "- Burner/Blower Only" : "- Full Perimeter";
    // A curb by others has an option button of its own for the section. The two texts read alike
    // but must not be merged, or this curb would follow the factory curb's choice.
    const std::string byOthersSection = h.optCurbBOBB.Value() ? "- Burner/Blower Only" : "- Full Perimeter";
    // A curb by others shows its angle's weight and price only where it has them.
    const bool angleWeighs = ChosenFieldNumber(IDField::CurbWeight) != 0;
    // Weight and price are tested separately, since either can be zero alone: with a weight of 12
    // and a price of 0 the row shows the weight and no price. A zero weight is dropped by passing
    // NoField, a zero price by switching the rule to None while the field stays in place.
    const bool anglePriced = ChosenFieldNumber(IDField::CurbPrice) != 0;
    using enum PriceRule;
    using namespace IDField;
    // clang-format off
    DrawOptionRows({
        {1, a.optFiltPerm.Value(), {"Filt Sect w/Perm Filters"},
            FilterSectionWeight, FilterSectionPrice, P, true, FilterSectionPart},
        {1, a.optFiltPleat.Value(), {"Filt Sect w/30% Pleated Filters"},
            FilterSectionWeight, FilterSectionPrice, P, true, FilterSectionPart},
        {1, a.optFiltPoly.Value(), {"Filt Sect w/30% Poly Filters"},
            FilterSectionWeight, FilterSectionPrice, P, true, FilterSectionPart},
        {1, a.optFilterBag60.Value(), {"Filt Sect w/Med Eff 60-65% Bag"}, NoField, NoField, None, false},
        {1, a.optFilterBag90.Value(), {"Filt Sect w/High Eff 90-95% Bag"}, NoField, NoField, None, false},
        {1, a.optFilterCartridge.Value(), {"Filt Sect w/High Eff 90-95% Cart"}, NoField, NoField, None, false},
        {2, highEfficiency, {"Filters (+30% Pleated Pre-filt)"},
            FilterSectionWeight, FilterSectionPrice, P, true, FilterSectionPart},
        {3, extraFilters, {"Extra Set of Filters"}, NoField, ExtraFiltersPrice, P, true, ExtraFiltersPart},
        {4, a.optDisLouvDouble.Value(), {"Dbl Deflect Discharge Louvers"}, LouverWeight, LouverPrice, P, true, LouverPart},
        {4, a.optDisLouv3way.Value(), {"3-Way Discharge Plenum"}, LouverWeight, LouverPrice, P, true, LouverPart},
        {4, a.optDisLouv4way.Value(), {"4-Way Discharge Plenum"}, LouverWeight, LouverPrice, P, true, LouverPart},
        {5, a.optHoodBird.Value(), {"F/A Hood w/Birdscreen"}, InletHoodWeight, InletHoodPrice, P, true, InletHoodPart},
        {6, a.optMixBoxYes.Value(), {"Mixing Box"}, MixingBoxWeight, MixingBoxPrice, P, true, MixingBoxPart},
        {6, a.optMixingBoxLowLeak.Value(), {"Mixing Box w/Low Leak Dmprs"},
            MixingBoxWeight, MixingBoxPrice, P, true, MixingBoxPart},
        {7, a.optHeatSS.Value(), {"Stainless Steel Heat Exch"},
            NoField, StainlessSecondaryPrice, P, true, StainlessSecondaryPart},
        {8, outdoor && standard(WeatherizingPrice), {"Weatherizing"}, WeatherizingWeight, NoField, S, true},
        {8, outdoor, {"Weatherizing"}, WeatherizingWeight, WeatherizingPrice, P, true, WeatherizingPart},
        // A factory curb: its size with its weight and price, the section it stands under, then how it
        // ships: ahead with the shipping's part number, or with the unit, where the 16-inch curb repeats
        // its own.
        {9, curb16, {"16 inch Curb"}, CurbWeight, CurbPrice, P, false},
        {10, curb16, {curbSection}, NoField, NoField, None, false, CurbPart},
        {11, curb16 && shipAhead, {"- Curb Ship Ahead"}, NoField, CurbShipAheadPrice, P, true, CurbShipAheadPart},
        {11, curb16, {"- Ship Curb with Unit"}, NoField, NoField, None, true, CurbPart},
        {12, curb24, {"24 inch Curb"}, CurbWeight, CurbPrice, P, false},
        {13, curb24, {curbSection}, NoField, NoField, None, false, CurbPart},
        {14, curb24 && shipAhead, {"- Curb Ship Ahead"}, NoField, CurbShipAheadPrice, P, true, CurbShipAheadPart},
        {14, curb24, {"- Ship Curb with Unit"}, NoField, NoField, None, true},
        {15, byOthers, {"Curb By Others"},
            angleWeighs ? CurbWeight : NoField, CurbPrice, anglePriced ? P : None, false, CurbPart},
        {16, byOthers, {"- Curb Angle on Unit"}, NoField, NoField, None, false},
        {17, byOthers, {byOthersSection}, NoField, NoField, None, true, CurbPart},
        {18, h.optPlatformBBOnly.Value(), {"Serv Plat Burner/Blower Only"},
            PlatformWeight, PlatformPrice, P, true, PlatformPart},
        {18, h.optPlatformAll.Value(), {"Serv Plat on Entire Unit"}, PlatformWeight, PlatformPrice, P, true, PlatformPart},
        {18, h.optPlatformVertical.Value(), {"Vertical Unit Serv Plat"},
            PlatformWeight, PlatformPrice, P, true, PlatformPart},
        {19, h.optInsulationBBOnly.Value(), {"Insulation Burner/Blower Only"},
            NoField, InsulationPrice, P, true, InsulationPart},
        {19, h.optInsulationAll.Value(), {"Insulation on Entire Unit"}, NoField, InsulationPrice, P, true, InsulationPart},
        {20, h.optHangNeo.Value(), {"Hanger Mnt Neoprene Type"}, NoField, IsolationPrice, P, true, IsolationPart},
        {20, h.optHangSpring.Value(), {"Hanger Mnt Spring Type"}, NoField, IsolationPrice, P, true, IsolationPart},
        {20, h.optPadNeo.Value(), {"Pad Mnt Neoprene Type"}, NoField, IsolationPrice, P, true, IsolationPart},
        // The column may run on past its last row here: the next break check is the first of the housing
        // extras.
        {20, h.optPadSpring.Value(), {"Pad Mnt Spring Type"}, NoField, IsolationPrice, P, false, IsolationPart},
        {20, h.optPadWaffle.Value(), {"Waffle Pad for Curb Isolation"}, NoField, IsolationPrice, P, true, IsolationPart},
    });
    // clang-format on
}

// Takes the housing extras from the housing screen in groups 1 to 5, then the controls from the
// controls screen. The blank line and the "Controls:" heading hold unconditionally, so they appear
// even when no control is chosen. Setback switches and remote panels are alternatives within
// groups 8 and 9. From group 10 on each option has a group to itself, so any combination can be
// listed together; giving two of them the same number would hide the second. The pitched roof
// follows the weatherizing pattern, with its standard row before the priced one.
void DrawIDControlOptionRows() {
    auto& h = form<frmIDHousing>();
    auto& k = form<frmIDControls>();
    using enum PriceRule;
    using enum RowKind;
    using namespace IDField;
    // A remote panel is one block: its title, its sub-lines with the price on the last, then its part
    // number; the column never breaks inside it.
    auto remotePanel = [](int group, bool holds, std::vector<std::string> lines) {
        // The values are positional and must keep the order OptionRow takes them in; the closing
        // true is what holds the block together. All four panels share one price and one part
        // field and differ in their lines alone. For optRP81bo the price stands beside "with Temp
        // Control By Others"; for optRP85mod, which has three sub-lines, it stands beside "Sensor
        // Shipped Loose)". A new sub-line placed last therefore takes the price with it.
        return OptionRow{group, holds, std::move(lines), NoField, RemotePanelPrice,
                         P,     true,  RemotePanelPart,  Entry,   140,
                         true};
    };
    // clang-format off
    DrawOptionRows({
        {1, h.optCoilHousing.Value(), {"Coil Housing"}, NoField, NoField, F, true},
        {2, h.optRoofPitched.Value() && standard(PitchedRoofPrice), {"Pitched Roof"}, NoField, NoField, S, true},
        {2, h.optRoofPitched.Value(), {"Pitched Roof"}, NoField, PitchedRoofPrice, P, true, PitchedRoofPart},
        {3, h.optLubeLines.Value(), {"Extended Lube Lines"}, NoField, LubeLinesPrice, P, true, LubeLinesPart},
        {4, h.optVerticalMount.Value(), {"Vert Mounting Stand"},
            MountingStandWeight, MountingStandPrice, P, true, MountingStandPart},
        {5, h.optPaintWhite.Value(), {"Paint - White"}, NoField, NoField, S, true},
        {6, true, {}, NoField, NoField, None, true, NoField, Blank},
        {7, true, {"Controls:"}, NoField, NoField, None, true, NoField, Heading},
        {8, k.optSetbackSwitch.Value(), {"Night Setback w/Occ/Unocc Switch"}, NoField, SetbackPrice, P, true, SetbackPart},
        {8, k.optSetbackSkip.Value(), {"Night Setback Mechanical w/7-Day Clock"},
            NoField, SetbackPrice, P, true, SetbackPart},
        {8, k.optSetback7day.Value(), {"Night Setback w/7-Day Timeclock"}, NoField, SetbackPrice, P, true, SetbackPart},
        remotePanel(9, k.optRP81bo.Value(),
                    {"8.1 Remote Panel Discharge Temp Control", "with Temp Control By Others"}),
        remotePanel(9, k.optRP81SL.Value(),
                    {"8.1 Remote Panel Discharge Temp Control", "with Duct Sensor Shipped Loose"}),
        remotePanel(9, k.optRP85RS.Value(),
                    {"8.5 Remote Panel Room Temp Control", "with Room Sensor Mtd to Remote Panel"}),
        remotePanel(9, k.optRP85mod.Value(),
                    {"8.5 Remote Panel Room Temp Control", "with Room Sensor (Remote panel mounted",
                     "Outside the Heated Space;", "Sensor Shipped Loose)"}),
        {10, k.optYesPhotoSL.Value(), {"Photohelic Pressure Gauge Shipped Loose"},
            NoField, PhotohelicLoosePrice, P, true, PhotohelicLoosePart},
        {11, k.optYesPhotoMtd.Value(), {"Photohelic Pressure Gauge Mounted in NEMA Enclosure"},
            NoField, PhotohelicMountedPrice, P, true, PhotohelicMountedPart},
        {12, k.optYesExhaustFan1A.Value(), {"Exh Fan Interlock (Exh Sts Unit)"},
            NoField, NoField, S, true, ExhaustInterlockPart, Entry, 150},
        {13, k.optYesExhaustFan1B.Value(), {"Exh Fan Interlock (Unit Sts Exh)"},
            NoField, ExhaustInterlockPrice, P, true, ExhaustInterlockPart, Entry, 150},
        {14, k.optYesBurnTherm.Value(), {"Brnr On/Off Outdoor Therm"},
            NoField, BurnerThermostatPrice, P, true, BurnerThermostatPart},
        {15, k.optYesRoomOverrideTherm.Value(), {"Room Thermostat"}, NoField, RoomThermostatPrice, P, true, RoomThermostatPart},
        {16, k.optYesUnitToggle.Value(), {"Unit Mtd On/Off Toggle Sw"}, NoField, ToggleSwitchPrice, P, true, ToggleSwitchPart},
        {17, k.optYesLowLimit.Value(), {"Low Limit Ctrl"}, NoField, LowLimitPrice, P, true, LowLimitPart},
        {18, k.optYesPostPurge.Value(), {"Post-Purge Timer & Relay"}, NoField, PostPurgePrice, P, true, PostPurgePart},
        {19, k.optYesPrePurge.Value(), {"Pre-Purge Timer & Relay"}, NoField, PrePurgePrice, P, true, PrePurgePart},
        {20, k.optYesClogSwitch.Value(), {"Clogged Filt Switch w/Light"},
            NoField, CloggedFilterSwitchPrice, P, true, CloggedFilterSwitchPart},
        {21, k.optYesAlarm.Value(), {"Audible Alarm"}, NoField, AlarmPrice, P, true, AlarmPart},
        {22, k.optYesUL.Value(), {"UL Listed Ctrl Panel"}, NoField, ULLabelPrice, P, true, ULLabelPart},
        {23, k.optYesMixBoxEcon.Value(), {"Mixing Box Econ Ctrl"}, NoField, EconomizerPrice, P, true, EconomizerPart},
        {24, k.OptYesMagnahelicSL.Value(), {"Magnahelic Filt Gauge S/L"},
            NoField, MagnahelicLoosePrice, P, true, MagnahelicLoosePart},
        {25, k.optYesMagnahelicInstalled.Value(), {"Magnahelic Filt Gauge Installed"},
            NoField, MagnahelicInstalledPrice, P, true, MagnahelicInstalledPart},
        {26, k.OptYesReceptacleBO.Value(), {"Serv Recept Installed w/Power B/O"},
            NoField, ReceptacleByOthersPrice, P, true, ReceptacleByOthersPart},
        {27, k.OptYesReceptacleWU.Value(), {"Serv Recept Installed Power by QD"},
            NoField, ReceptacleWithUnitPrice, P, true, ReceptacleWithUnitPart},
        {28, k.OptYesSmokeDetector.Value(), {"Smoke Detector Shipped Loose"},
            NoField, SmokeDetectorPrice, P, true, SmokeDetectorPart},
        {29, k.OptYesCODetector.Value(), {"CO Detector Shipped Loose"}, NoField, CODetectorPrice, P, true, CODetectorPart},
        {30, k.optYesCO2.Value(), {"CO2 Detector Shipped Loose"}, NoField, CO2DetectorPrice, P, true, CO2DetectorPart},
    });
    // clang-format on
}

} // namespace korvane
