// The quotation letter of the chosen air-turnover model: the letters' common opening, the unit paragraph
// with the airflow and heating figures, the standard lines, one line per chosen option, the field
// extensions, and the common closing.
#include "air_turnover/at_fields.h"
#include "air_turnover/at_models.h"
#include "air_turnover/documents/at_documents.h"
#include "air_turnover/frm_at.h"
#include "documents/letter_lines.h"
#include "documents/quote_letter.h"
#include "documents/quote_letter_closing.h"
#include "navigation/first_set_text.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/job_state.h"

#include <string>

namespace korvane {

namespace {

// The model's blower motors, as the letter counts them.
std::string motorCount() { return std::to_string(ATMotorCount(QuotedFieldText(ATField::Model))); }

// Types one sentence over several letter lines, so the pieces end in a comma or space and the last
// one leads into the list with "and complete with:". A heat type of "45-1.0" follows the model
// after a further "-".
void typeUnitDescription() {
    const auto& f = form<frmAT>();
    TypeLetterLine("(" + form<frmMain>().txtQty.Text() + ")\tKorvane model " +
                   QuotedFieldText(ATField::Model) + "-" + QuotedFieldText(ATField::HeatType) +
                   " Air Turnover unit capable of ");
    // The output is the caption already shown on the form, while the input on the next line comes
    // from BtuhInput, so the two agree only if both stem from the same entries.
    TypeLetterLine("\t" + FormatText(f.txtCFM.Text(), "###,###") + " CFM at " + f.lblBTUH.Caption() +
                   " BTUH Output, ");
    std::string input = "\t" + FormatNumber(static_cast<double>(BtuhInput), "##,###,###") + " BTUH Input, ";
    // Only a burner for oil alone adds its gallons per hour; the combination fuels are quoted
    // without them.
    if (f.optGasOil.Value()) input += ShortestDecimal(OilGph) + " GPH, ";
    // The 2 leaves an empty paragraph between this sentence and the list, as it does after the
    // blower line.
    TypeLetterLine(input + "and complete with:", 2);
}

// Types the lines that every letter carries, whatever options are chosen; only their wording
// depends on the form and the quoted row.
void typeStandardLines() {
    const auto& f = form<frmAT>();
    // This is the HP the row was priced with. With a filter section that can be the larger motor
    // stored by priceBaseUnit, so the letter names the motor that was charged.
    const std::string hp = QuotedFieldText(ATField::MotorHP);
    // The blower line is followed by an empty paragraph.
    TypeLetterLine("\t- Heat exchanger/blower section - Belt-driven propeller blade fans");
    TypeLetterLine("\t- " + motorCount() + " - " + hp + " HP blower motor(s)", 2);
    TypeLetterLine("\t- " + LetterBurnerType(f) + " Burner Type");
    TypeLetterLine("\t- Indoor Installation");

    // Put together before the oil test but used only for gas and combination fuels, which is why
    // plain oil is absent from the list. "7" with PSI not set and natural gas gives "7 W.C. Gas
    // Pressure - Natural Gas"; with no fuel set the text ends after the dash.
    const std::string pressure = f.txtInletGas.Text() + " " + (f.optInletPSI.Value() ? "PSI" : "W.C.") +
                                 " Gas Pressure - " +
                                 FirstSetText({{&f.optGasLP, "LP Gas"},
                                               {&f.optGasLPOil, "Combo LP Gas/Oil"},
                                               {&f.optGasNat, "Natural Gas"},
                                               {&f.optGasNatOil, "Combo Natural Gas/Oil"}})
                                     .value_or("");
    // An oil burner has no gas train and takes no gas pressure: its line gives the oil it burns.
    TypeLetterLine(f.optGasOil.Value()
                       ? "\t- " + Str(OilGph) + " GPH - Oil"
                       : "\t- " + std::string(f.optGasTrainFM.Value() ? "FM Compliant" : "XL Compliant") +
                             " Gas Train - " + pressure);
    // "(2) 10 HP Motors", never "2-10", which reads as a range of sizes.
    const std::string motors =
        motorCount() == "1" ? hp + " HP Motor" : "(" + motorCount() + ") " + hp + " HP Motors";
    // Any blower setting other than two speed is written as "Single Speed". Two 10 HP motors at
    // two speeds give "(2) 10 HP Motors - 2 Speed - " and then the motor type.
    TypeLetterLine("\t- " + motors + " - " + (f.optBlower2sp.Value() ? "2 Speed" : "Single Speed") + " - " +
                   LetterMotorType(f));
}

// Types the chosen options in letter order. Alternatives of one choice share a number, as the six
// filter sections do with 18. The numbering is the letter's own: the submittal lists the same
// filters under 6, so a new option needs its place in both lists.
void typeOptionLines() {
    const auto& f = form<frmAT>();
    TypeOptionLines({
        {1, IsSet(f.optInletHighReg), {"- High Gas Pressure Regulator"}},
        {1, IsSet(f.optInletHighRegOther), {"- High Gas Pressure Regulator (by others)"}},
        {2, IsSet(f.optDisconnectMount), {"- Disconnect Mounted"}},
        {2, IsSet(f.optDisconnectSL), {"- Disconnect Shipped Loose"}},
        {3, IsSet(f.optHeatSS), {"- SS Secondary Heat Exchanger"}},
        {4, IsSet(f.optSetbackSwitch), {"- Night Setback with Occ/Unocc Switch"}},
        {4, IsSet(f.optSetbackSkip), {"- Night Setback with 7-Day Mech TimeClk"}},
        {4, IsSet(f.optSetback7day), {"- Night Setback with 7-Day TimeClk"}},
        {5, IsSet(f.optYesExhaustFan1A), {"- Exhaust Fan Interlock (Exh Sts Unit)"}},
        {5, IsSet(f.optYesExhaustFan1B), {"- Exhaust Fan Interlock (Unit Sts Exh)"}},
    });
    // The remote panel lines come from a shared helper under number 6. The list is split into two
    // calls here so that they fall between the exhaust fan interlocks (5) and the room thermostat
    // (7).
    TypeOptionLines(RemotePanelLines(6, f));
    TypeOptionLines({
        {7, IsSet(f.optYesRoomTherm), {"- Room Thermostat"}},
        {8, IsSet(f.optYesUnitToggle), {"- Unit Mounted On/Off Toggle Switch"}},
        {9, IsSet(f.optYesPostPurge), {"- Post-Purge Timer & Relay"}},
        {10, IsSet(f.optYesPrePurge), {"- Pre-Purge Timer & Relay"}},
        {11, IsSet(f.optYesAlarm), {"- Audible Alarm"}},
        {12, IsSet(f.optYesUL), {"- UL Listed Control Panel"}},
        {13, IsSet(f.OptYesReceptacleBO), {"- Serv Recpt w/Power Supplied BO"}},
        {14, IsSet(f.OptYesReceptacleWU), {"- Serv Recpt Power by Korvane"}},
        {15, IsSet(f.OptYesSmokeDetector), {"- Smoke Detector Shipped Loose"}},
        {16, IsSet(f.OptYesCODetector), {"- CO Detector Shipped Loose"}},
        {17, IsSet(f.optYesCO2), {"- CO2 Detector Shipped Loose"}},
        {18, IsSet(f.optFilterPleat2), {"- Filter Section Pleated 2 Sides"}},
        {18, IsSet(f.optFilterPleat3), {"- Filter Section Pleated 3 Sides"}},
        {18, IsSet(f.optFilterPleat4), {"- Filter Section Pleated 4 Sides"}},
        {18, IsSet(f.optFilterPoly2), {"- Filter Section Poly 2 Sides"}},
        {18, IsSet(f.optFilterPoly3), {"- Filter Section Poly 3 Sides"}},
        {18, IsSet(f.optFilterPoly4), {"- Filter Section Poly 4 Sides"}},
        {19, IsSet(f.optPadNeo), {"- Pad Mount Neoprene Type"}},
        {19, IsSet(f.optPadSpring), {"- Pad Mount Spring Type"}},
        // Priced by the same test, so the letter never lists extensions the price leaves out.
        {20, [&] { return FieldExtensionCount() != 0; }, {[&] {
             // The text is given as a function because it holds the quantity, unlike the fixed
             // texts above.
             return "- Field Extensions, Qty " + FieldExtensionText();
         }}},
    });
}

} // namespace

// The body is handed to MakeQuoteLetter as a function. The steps type in the order in which the
// letter reads, so moving a call moves its paragraph.
void CreateATQuoteLetter() {
    MakeQuoteLetter([] {
        // When the opening reports false nothing more is typed, the closing included.
        if (!OpenQuoteLetter()) return;
        typeUnitDescription();
        typeStandardLines();
        typeOptionLines();
        WriteQuoteLetterClosing();
    });
}

} // namespace korvane
