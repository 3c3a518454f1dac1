// The quotation letter of the chosen indirect-fired model: the letters' common opening, the unit paragraph
// with the model's performance, the standard lines, one line per chosen option, and the common closing.
#include "documents/job_readers.h"
#include "documents/letter_lines.h"
#include "documents/quote_letter.h"
#include "documents/quote_letter_closing.h"
#include "indirect_fired/documents/id_documents.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_job_texts.h"
#include "indirect_fired/id_pricing.h"
#include "navigation/first_set_text.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/job_state.h"

#include <string>

namespace korvane {

namespace {

// The unit paragraph is one sentence typed over several calls: the first line opens with the
// quantity in brackets and a tab, and the following lines start with a tab so that they stand
// under the text instead of under the quantity. The pieces carry their own spaces and commas, so a
// piece moved or dropped has to leave the sentence readable.
void typeUnitDescription() {
    const auto& e = form<frmIDEngineering>();
    // A model without an arrangement still gets its line, with nothing after the hyphen. A
    // quantity of 2 opens the paragraph with "(2)" and a tab.
    TypeLetterLine("(" + form<frmMain>().txtQty.Text() + ")\tKorvane model " +
                   QuotedFieldText(IDField::Model) + "-" + GetIDArrangement().value_or("") +
                   " indirect-fired make-up air unit capable of ");
    // The airflow and the output come from the engineering screen as it stands, the output being
    // the label's caption word for word, while the total static pressure comes from the quoted
    // model's row.
    TypeLetterLine("\t" + FormatText(e.txtCFM.Text(), "###,###") + " CFM at " +
                   QuotedFieldFormatted(IDField::TotalSP, "#.##") + " TSP with a capacity of " +
                   e.lblBTUH.Caption() + " BTUH Output, ");
    // BtuhInput is the job's shared figure. It is read here and not worked out, so it has to be up
    // to date before the letter is written.
    std::string input = "\t" + FormatNumber(static_cast<double>(BtuhInput), "##,###,###") + " BTUH Input, ";
    // The oil rate is added for a burner on oil alone. The two combination fuels have buttons of
    // their own and get no GPH here.
    if (e.optGasOil.Value()) input += ShortestDecimal(OilGph) + " GPH, ";
    TypeLetterLine(input + "and complete with:", 2);
}

// Types the lines that every letter carries, whatever options were chosen. Cases within a line are
// settled by the engineering screen's buttons and the quoted motor, so the number of lines stays
// the same and only their wording changes.
void typeStandardLines() {
    const auto& e = form<frmIDEngineering>();
    // True for oil alone. A combination gas and oil burner counts as gas below, so its letter
    // names a gas train and a gas pressure.
    const bool oil = e.optGasOil.Value();
    const std::string location = e.optLocateIn.Value() ? "Indoor" : "Outdoor";
    // Either condition is enough: a motor whose drives are standard gets the phrase without the
    // rep choosing it, and a larger one gets it when optAdjDrYes is set. Otherwise the motor line
    // ends after "blower motor".
    const bool adjustableDrives =
        IDDrivesStandard(QuotedFieldNumber(IDField::MotorHP)) || e.optAdjDrYes.Value();
    // The array's order is the order in the letter. The two oil cases must switch together, since
    // the first gives the rate and the second the fuel; changing one alone would mix oil and gas
    // wording.
    const std::string lines[] = {
        "- Heat exchanger/blower section - DWDI-FC centrifugal blower wheels",
        "- " + QuotedFieldText(IDField::MotorHP) + " hp blower motor" +
            (adjustableDrives ? " with adjustable drives" : ""),
        "- " + QuotedFieldFormatted(IDField::BrakeHP, "###.##") + " BHP - " + GetIDVoltage() + " Volt",
        "- " + LetterBurnerType(e) + " Burner Type",
        // An oil burner has no gas train: its line gives the oil it burns.
        oil ? "- " + location + " Installation - " + Str(OilGph) + " GPH"
            : "- " + location + " Installation - " +
                  (e.optGasTrainFM.Value() ? "FM Compliant" : "XL Compliant") + " Gas Train",
        // Oil takes no gas pressure: the line above gives its rate, this one its fuel.
        oil ? std::string("- Oil")
            : "- " + e.txtInletGas.Text() + " " + (e.optInletPSI.Value() ? "PSI" : "W.C.") +
                  " Gas Pressure - " +
                  FirstSetText({{&e.optGasLP, "LP Gas"},
                                {&e.optGasLPOil, "Combo LP Gas/Oil"},
                                {&e.optGasNat, "Natural Gas"},
                                {&e.optGasNatOil, "Combo Natural Gas/Oil"}})
                      .value_or(""),
        "- Single Speed - " + LetterMotorType(e),
    };
    for (const std::string& line : lines)
        TypeLetterLine("\t" + line);
}

// A factory curb's one line: its height, the sections it runs under and how it ships.
std::string factoryCurb(const frmIDHousing& h, const char* height) {
    // Full perimeter and shipping with the unit are what is printed when their opposite button is
    // not set. Height "16" with both buttons set gives "- 16 inch Curb - Burner/Blower Only - Ship
    // Ahead".
    return std::string("- ") + height + " inch Curb" +
           (h.optUnitCurbBB.Value() ? " - Burner/Blower Only" : " - Full Perimeter") +
           (h.optUnitCurbShpHed.Value() ? " - Ship Ahead" : " - Ship w/Unit");
}

// Types the chosen options screen by screen: engineering, airflow, controls, housing. Each row of
// a table holds a number, a test and the text; rows that are variants of one option share the
// number and stand together, as the filter sections do under 33. A new variant belongs beside its
// relatives under the same number.
void typeOptionLines() {
    const auto& e = form<frmIDEngineering>();
    const auto& a = form<frmIDAirflow>();
    const auto& h = form<frmIDHousing>();
    const auto& k = form<frmIDControls>();

    // The disconnect rows test two buttons, so they use a lambda where the others use IsSet or
    // IsChecked: optDisconnectNo has to be off as well as the mounting button on.
    TypeOptionLines({
        // The engineering screen.
        {26, IsSet(e.optInletHighReg), {"- High Gas Pressure Regulator"}},
        {26, IsSet(e.optInletHighRegOther), {"- High Gas Pressure Regulator (by Others)"}},
        {27,
         [&] { return !e.optDisconnectNo.Value() && e.optDisconnectSL.Value(); },
         {"- Disconnect Shipped Loose"}},
        {27,
         [&] { return !e.optDisconnectNo.Value() && e.optDisconnectMount.Value(); },
         {"- Disconnect Mounted"}},
        {28, IsSet(e.optLocateOut), {"- Weatherizing"}},
        // The airflow screen.
        {29, IsSet(a.optInlet), {"- Motorized Inlet Damper"}},
        {29, IsSet(a.optInletLow), {"- Low-Leak Inlet Damper"}},
        {30, IsSet(a.optDisDampMtr), {"- Motorized Discharge Damper"}},
        {30, IsSet(a.optDisDampLow), {"- Motorized Low-Leak Discharge Damper"}},
        {31, IsSet(a.optHeatSS), {"- SS Secondary Heat Exchanger"}},
        {32, IsSet(a.optHoodBird), {"- Fresh Air Hood with Birdscreen"}},
        {33, IsSet(a.optFiltPerm), {"- Filter Section with Permanent Filters"}},
        {33, IsSet(a.optFiltPleat), {"- Filter Section with 30% Pleated Filters"}},
        {33, IsSet(a.optFiltPoly), {"- Filter Section with 30% Poly Filters"}},
        {33,
         IsSet(a.optFilterBag60),
         {"- Filter Section with Medium Efficiency 60-65% Bag Filters (Includes 30% Pleated Pre-filter)"}},
        {33,
         IsSet(a.optFilterBag90),
         {"- Filter Section with High Efficiency 90-95% Bag Filters (Includes 30% Pleated Pre-filter)"}},
        {33,
         IsSet(a.optFilterCartridge),
         {"- Filter Section with High Efficiency 90-95% Cartridge Filters",
          "  (Includes 30% Pleated Pre-filter)"}},
        {34, IsChecked(a.chkFilterExtraPerm), {"- Extra set of Permanent Filters"}},
        {34, IsChecked(a.chkFilterExtraPleated), {"- Extra set of 30% Pleated Filters"}},
        {34, IsChecked(a.chkFilterExtraPoly), {"- Extra set of 30% Poly Filters"}},
        {35, IsSet(a.optDisLouvDouble), {"- Double Deflection Discharge Louvers"}},
        {35, IsSet(a.optDisLouv4way), {"- 4-Way Discharge Plenum"}},
        {35, IsSet(a.optDisLouv3way), {"- 3-Way Discharge Plenum"}},
        {36, IsSet(a.optMixBoxYes), {"- Mixing Box"}},
        {36, IsSet(a.optMixingBoxLowLeak), {"- Mixing Box with Low Leak Dampers"}},
        // The controls screen.
        {37, IsSet(k.optSetbackSwitch), {"- Night Setback with Occ/Unocc Switch"}},
        {37, IsSet(k.optSetbackSkip), {"- Night Setback with 7-Day Mechanical TimeClk"}},
        {37, IsSet(k.optSetback7day), {"- Night Setback with 7-Day Electronic TimeClk"}},
        {38, IsSet(k.optYesExhaustFan1A), {"- Exhaust Fan Interlock (Exh Sts Unit)"}},
        {38, IsSet(k.optYesExhaustFan1B), {"- Exhaust Fan Interlock (Unit Sts Exh)"}},
        {39, IsSet(k.optYesBurnTherm), {"- Brnr On/Off Outdoor Therm"}},
    });
    // The remote panel's lines are built elsewhere as a list of their own, which is why the table
    // is split in two here. They take number 40, between 39 above and 41 below.
    TypeOptionLines(RemotePanelLines(40, k));
    TypeOptionLines({
        {41, IsSet(k.optYesPhotoSL), {"- Photohelic Pressure Gauge Shipped Loose"}},
        {42, IsSet(k.optYesPhotoMtd), {"- Photohelic Pressure Gauge Mounted in NEMA Enclosure"}},
        {43, IsSet(k.optYesRoomOverrideTherm), {"- Room Thermostat"}},
        {44, IsSet(k.optYesUnitToggle), {"- Unit Mounted On/Off Toggle Switch"}},
        {45, IsSet(k.optYesLowLimit), {"- Low Limit Ctrl"}},
        {46, IsSet(k.optYesPostPurge), {"- Post-Purge Timer & Relay"}},
        {47, IsSet(k.optYesPrePurge), {"- Pre-Purge Timer & Relay"}},
        {48, IsSet(k.optYesClogSwitch), {"- Clogged Filter Switch w/Remote Panel Light"}},
        {49, IsSet(k.optYesAlarm), {"- Audible Alarm"}},
        {50, IsSet(k.optYesUL), {"- UL Label - Control Panel"}},
        {51, IsSet(k.optYesMixBoxEcon), {"- Mixing Box Economizer Control"}},
        {52,
         IsSet(k.optYesMagnahelicInstalled),
         {"- Magnahelic Filter Gauge (Gauge and Pitot Tubes Installed)"}},
        {53,
         IsSet(k.OptYesMagnahelicSL),
         {"- Magnahelic Filter Gauge Shipped Loose (Pitot Tubes Installed)"}},
        {54, IsSet(k.OptYesReceptacleBO), {"- Service Receptacle Installed with Power Supplied by Others"}},
        {55, IsSet(k.OptYesReceptacleWU), {"- Service Receptacle Installed with Power by Korvane"}},
        {56, IsSet(k.OptYesSmokeDetector), {"- Smoke Detector (Ionization type, Sensor Tube Shipped Loose)"}},
        {57, IsSet(k.OptYesCODetector), {"- CO Detector Shipped Loose"}},
        {58, IsSet(k.optYesCO2), {"- CO2 Detector Shipped Loose"}},
        {59, IsSet(k.optSOOStandard), {"- Standard Sequence of Operations"}},
        {59, IsSet(k.optSOOOther), {"- Special Sequence of Operations"}},
        // The housing screen.
        {60, IsSet(h.optUnitCurb16), {[&] { return factoryCurb(h, "16"); }}},
        {60, IsSet(h.optUnitCurb24), {[&] { return factoryCurb(h, "24"); }}},
        {61, IsSet(h.optCurbByOthers), {[&] {
             // This curb has its own extent button, optCurbBOBB, apart from the factory curb's
             // optUnitCurbBB, and its line names neither a height nor a way of shipping.
             return std::string("- Angle Only Curb") +
                    (h.optCurbBOBB.Value() ? " - Burner/Blower Only" : " - Full Perimeter");
         }}},
        {62, IsSet(h.optPlatformBBOnly), {"- Service Platform Brnr/Blr only"}},
        {62, IsSet(h.optPlatformAll), {"- Service Platform on Entire Unit"}},
        {62, IsSet(h.optPlatformVertical), {"- Vertical Service Platform"}},
        {63, IsSet(h.optInsulationBBOnly), {"- Insulation Brnr/Blr only"}},
        {63, IsSet(h.optInsulationAll), {"- Insulation Entire Unit"}},
        {64, IsSet(h.optHangNeo), {"- Hanger Mount Neoprene Type"}},
        {64, IsSet(h.optHangSpring), {"- Hanger Mount Spring Type"}},
        {64, IsSet(h.optPadNeo), {"- Pad Mount Neoprene Type"}},
        {64, IsSet(h.optPadSpring), {"- Pad Mount Spring Type"}},
        {64, IsSet(h.optPadWaffle), {"- Waffle Pad for Curb Isolation"}},
        {65, IsSet(h.optCoilHousing), {[] {
             // This text is made by FactoryPricedLine under PriceRule::F and names no field of the
             // row (NoField), unlike the plain wording of the rows around it.
             return FactoryPricedLine("- Coil Housing ONLY", NoField, PriceRule::F);
         }}},
        {66, IsSet(h.optRoofPitched), {"- Pitched Roof"}},
        // Priced on the worksheet and listed on the submittal, so the letter names them too.
        {69, IsSet(h.optLubeLines), {"- Extended Lube Lines"}},
        {67, IsSet(h.optVerticalMount), {"- Vertical Mounting Stand"}},
        {68, IsSet(h.optPaintWhite), {"- White Paint"}},
    });
}

} // namespace

// The steps run inside MakeQuoteLetter and each types on from where the last one stopped, so their
// order here is the order of the letter. The closing has to stay last.
void CreateIDQuoteLetter() {
    MakeQuoteLetter([] {
        // When the opening fails, the return leaves the lambda before anything about the unit is
        // typed, and the closing is skipped too.
        if (!OpenQuoteLetter()) return;
        typeUnitDescription();
        typeStandardLines();
        typeOptionLines();
        WriteQuoteLetterClosing();
    });
}

} // namespace korvane
