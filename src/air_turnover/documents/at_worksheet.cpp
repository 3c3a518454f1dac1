/*
 * Draws the priced worksheet PDF of an air-turnover job straight from the live controls of frmAT
 * and the job's ATField values, with no copy of the job in between. CreateATWorksheet fixes the
 * page order: job information, key parameters and costing first, then the option list, the notes
 * box and the important notes. The option list is written as tables of rows, where a row pairs a
 * condition on the form with its text lines and with the fields that hold its price and part
 * number. Prices are read here and not computed, so the fields have to be filled before the
 * worksheet is made.
 */
#include "air_turnover/documents/at_worksheet.h"

#include "air_turnover/at_fields.h"
#include "air_turnover/at_job_texts.h"
#include "air_turnover/documents/at_documents.h"
#include "air_turnover/frm_at.h"
#include "documents/document_state.h"
#include "documents/job_readers.h"
#include "documents/option_list.h"
#include "documents/page_frame.h"
#include "navigation/first_set_text.h"
#include "order/frm_shipping.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/job_state.h"

#include <string>

namespace korvane {

// The numbers after the line titles are vertical positions 26 units apart (380, 406, 432), and
// HeatSourceLine continues them at 458. A new line in the table moves everything below it,
// including the operating weight.
void DrawATKeyParameters() {
    auto& f = form<frmAT>();
    // The model text is kept because the Size cell cuts it: "TAR-12" gives "12". The length test
    // in that cell gives an empty size when no model is chosen yet; substr(4) on a text shorter
    // than four characters would throw.
    const std::string model = ChosenFieldText(ATField::Model);
    // The ISP cell reads the plain name AccessoryISP while the TSP cell reads
    // ATField::AccessoryISP, two different values. This function therefore qualifies its fields
    // and has no using-directive for ATField, unlike the row functions below, as that would bring
    // both names into reach. The Speed cell tests the two-speed button alone, so anything else
    // prints as "Single Speed".
    DrawKeyParameters({
        {"Performance Specs:",
         380,
         {
             {"CFM", 130, 40, 45, FormatText(f.txtCFM.Text(), "###,###")},
             {"Temp Rise", 190, 70, 70, f.txtTempRise.Text()},
             {"ISP", 360, 40, 40, FormatNumberShowingZero(AccessoryISP, "##.##")},
             // On this line the total static pressure is the supplemental items' added pressure.
             {"TSP", 400, 40, 40, FormatNumberShowingZero(ChosenFieldNumber(ATField::AccessoryISP), "#.##")},
             {"Operation", 430, 60, 60, "100% RA"},
         }},
        {"Core Unit:",
         406,
         {
             {"Model", 130, 40, 40, "TAR"},
             // The size is the number after "TAR-".
             {"Size", 185, 40, 40, model.size() > 4 ? model.substr(4) : std::string()},
             {"Heat Type", 230, 70, 70, ChosenFieldText(ATField::HeatType)},
             {"BTUH", 400, 40, 60, f.lblBTUH.Caption()},
         }},
        {"Motor:",
         432,
         {
             {"HP", 130, 40, 40, ChosenFieldText(ATField::MotorHP)},
             {"Motor Type", 170, 70, 70,
              FirstSetText({{&f.optMtrODPStd, "ODP-STD"},
                            {&f.optMtrODPHigh, "ODP-HIGH"},
                            {&f.optMtrTEFCStd, "TEFC-STD"},
                            {&f.optMtrTEFCHigh, "TEFC-HIGH"}})},
             {"Speed", 250, 40, 40, f.optBlower2sp.Value() ? "2 Speed" : "Single Speed"},
             {"Voltage", 430, 70, 70, GetATVoltage()},
         }},
        HeatSourceLine(458, HeatSourceControlsOf(f), ChosenFieldText(ATField::GasTrainSize)),
    });
    // 484 is one 26-unit step below the heat source line at 458.
    DrawText("Operating Weight: " + ChosenFieldText(ATField::WeightTotal) + " lbs", 300, 484, 300, 15,
             PdfFont::Helvetica);
}

// Rows with the same group number are alternatives, and the first one whose condition holds is
// drawn. That is why an unconditional fallback stands last in groups 3 and 6; placed first, it
// would hide the priced row. A group in which no condition holds draws nothing.
void DrawATEquipmentRows() {
    auto& f = form<frmAT>();
    const bool trainChosen = f.optGasTrainIRI.Value() || f.optGasTrainFM.Value();
    // The IRI button prints as "XL", the name its caption shows. "FM" is also the result when
    // neither button is set, but the text reaches the page only in rows that require trainChosen.
    const std::string compliance = f.optGasTrainIRI.Value() ? "XL" : "FM";
    // A combination fuel has two trains: natural gas with oil under FM prints "FM Gas Manifold" in
    // group 3 and "FM Oil Manifold" in group 4. Oil alone has one train, so group 3 itself says
    // "FM Oil Manifold" and group 4 stays out.
    const bool combination = f.optGasLPOil.Value() || f.optGasNatOil.Value();
    // The burner row is unconditional, so with no burner button set it would still be drawn with
    // its price and an empty description.
    const std::string burner = FirstSetText({{&f.optBurnOnOff, "On/Off Burner"},
                                             {&f.optBurnHighLow, "High/Low/Off Burner"},
                                             {&f.optBurnFullMod, "Full Mod Burner"},
                                             {&f.optBurnFull31, "Full Mod Burner (3:1)"},
                                             {&f.optBurnFull81, "Full Mod Burner (8:1)"},
                                             {&f.optBurnFull101, "Full Mod Burner (10:1)"}})
                                   .value_or("");
    // The "not required" button is missing from this list because it removes the whole filter row
    // in group 8.
    const std::string filter = FirstSetText({{&f.optFilterPleat2, "Filter Pleated 2 Sides"},
                                             {&f.optFilterPleat3, "Filter Pleated 3 Sides"},
                                             {&f.optFilterPleat4, "Filter Pleated 4 Sides"},
                                             {&f.optFilterPoly2, "Filter Poly 2 Sides"},
                                             {&f.optFilterPoly3, "Filter Poly 3 Sides"},
                                             {&f.optFilterPoly4, "Filter Poly 4 Sides"}})
                                   .value_or("");
    // Both rows of group 6 use this text, so a priced and an unpriced motor read alike.
    const std::string motor = ChosenFieldText(ATField::MotorHP) + " HP Motor (includes drive loss)";
    // An unpriced motor takes one line, with no price and no part number.
    const bool motorPriced = ChosenFieldNumber(ATField::MotorPrice) != 0;
    // Extensions are printed when pricing priced them: the count is not 0.
    const std::string extensions = FieldExtensionText();
    // The text and the count come from the same box: "1e1" prints "Qty 10". An entry outside the
    // bounds counts as 0, which drops the row and keeps the refused text off the page.
    const bool extensionsOrdered = FieldExtensionCount() != 0;
    using enum PriceRule;
    using enum RowKind;
    using namespace ATField;
    // clang-format off
    DrawOptionRows({
        {1, true, {"Base Unit"}, BaseWeight, BaseUnitPrice, P, false, BaseUnitPart},
        {2, true, {burner}, NoField, BurnerPrice, P, false, BurnerPart, Entry, 180},
        // Without a train option a train row keeps its two lines and its break check, with no description
        // and no price.
        {3, trainChosen, {compliance + (f.optGasOil.Value() ? " Oil Manifold" : " Gas Manifold")},
            NoField, TrainPrice, N9, true, TrainPart},
        {3, true, {""}, NoField, NoField, None, true, TrainPart},
        {4, combination && trainChosen, {compliance + " Oil Manifold"}, NoField, OilTrainPrice, N9, true, OilTrainPart},
        {4, combination, {""}, NoField, NoField, None, true, OilTrainPart},
        {5, f.optInletHighReg.Value(), {"High Gas Press Reg"}, NoField, RegulatorPrice, P, true, RegulatorPart},
        {5, f.optInletHighRegOther.Value(), {"High Gas Press Reg by Others"}, NoField, NoField, None, true},
        {6, motorPriced, {motor}, NoField, MotorPrice, P, false, MotorPart},
        {6, true, {motor}, NoField, NoField, None, false},
        {7, f.optDisconnectMount.Value(), {"Disconnect Mounted"}, NoField, DisconnectPrice, P, false, DisconnectPart},
        {7, f.optDisconnectSL.Value(), {"Disconnect Shipped Loose"}, NoField, DisconnectPrice, P, false, DisconnectPart},
        {8, !f.optFilterNo.Value(), {filter}, NoField, FilterPrice, P, false, FilterPart},
        {9, f.optHeatSS.Value(), {"Stainless Steel Heat Exch"}, NoField, SSSecondaryPrice, P, false, SSSecondaryPart},
        {10, f.optPadNeo.Value(), {"Pad Mnt Neoprene Type"}, NoField, PadsPrice, P, true, PadsPart},
        {10, f.optPadSpring.Value(), {"Pad Mnt Spring Type"}, NoField, PadsPrice, P, true, PadsPart},
        {11, extensionsOrdered, {"Qty " + extensions + " Field Assembled Ext."},
            NoField, ExtensionsPrice, P, true, ExtensionsPart, Entry, 180},
        {12, true, {}, NoField, NoField, None, true, NoField, Blank},
    });
    // clang-format on
}

// The heading row is unconditional and stands even when no control option is chosen. Setback
// choices share one price field and one part field, so the choice changes just the wording. The
// two exhaust interlocks sit in separate groups and rely on the form's click rules to keep them
// from both printing, while the two receptacles are independent and may both appear.
void DrawATControlRows() {
    auto& f = form<frmAT>();
    using enum PriceRule;
    using enum RowKind;
    using namespace ATField;
    // A remote panel is one block: its title, its sub-lines with the price on the last, then its part
    // number; the column never breaks inside it.
    auto remotePanel = [](int group, bool holds, std::vector<std::string> lines) {
        // The panel choices share RemotePanelPrice and RemotePanelPart; what varies is the
        // condition and the lines, two for most choices and four for optRP85mod. The last true is
        // what keeps the block together in the column.
        return OptionRow{group, holds, std::move(lines), NoField, RemotePanelPrice,
                         P,     true,  RemotePanelPart,  Entry,   140,
                         true};
    };
    // clang-format off
    DrawOptionRows({
        {0, true, {"Controls:"}, NoField, NoField, None, true, NoField, Heading},
        {1, f.optSetbackSwitch.Value(), {"Night Setback w/Occ/Unocc Switch"}, NoField, SetbackPrice, P, true, SetbackPart},
        {1, f.optSetbackSkip.Value(), {"Night Setback Mechanical w/7-Day Clock"}, NoField, SetbackPrice, P, true, SetbackPart},
        {1, f.optSetback7day.Value(), {"Night Setback w/7-Day Timeclock"}, NoField, SetbackPrice, P, true, SetbackPart},
        remotePanel(2, f.optRP81bo.Value(),
                    {"8.1 Remote Panel Discharge Temp Control", "with Temp Control By Others"}),
        remotePanel(2, f.optRP81SL.Value(),
                    {"8.1 Remote Panel Discharge Temp Control", "with Duct Sensor Shipped Loose"}),
        remotePanel(2, f.optRP85RS.Value(),
                    {"8.5 Remote Panel Room Temp Control", "with Room Sensor Mtd to Remote Panel"}),
        remotePanel(2, f.optRP85mod.Value(),
                    {"8.5 Remote Panel Room Temp Control", "with Room Sensor (Remote panel mounted",
                     "Outside the Heated Space;", "Sensor Shipped Loose)"}),
        {3, f.optYesExhaustFan1A.Value(), {"Exh Fan Interlock (Exh Starts Unit)"},
            NoField, NoField, S, true, ExhaustInterlockPart, Entry, 150},
        {4, f.optYesExhaustFan1B.Value(), {"Exh Fan Interlock (Unit Starts Exh)"},
            NoField, ExhaustInterlockPrice, P, true, ExhaustInterlockPart, Entry, 150},
        {5, f.optYesRoomTherm.Value(), {"Room Thermostat"}, NoField, RoomThermostatPrice, P, true, RoomThermostatPart},
        {6, f.optYesUnitToggle.Value(), {"Unit Mtd On/Off Toggle Sw"}, NoField, ToggleSwitchPrice, P, true, ToggleSwitchPart},
        {7, f.optYesPostPurge.Value(), {"Post-Purge Timer & Relay"}, NoField, PostPurgePrice, P, true, PostPurgePart},
        {8, f.optYesPrePurge.Value(), {"Pre-Purge Timer & Relay"}, NoField, PrePurgePrice, P, true, PrePurgePart},
        {9, f.optYesAlarm.Value(), {"Audible Alarm"}, NoField, AlarmPrice, P, true, AlarmPart},
        {10, f.optYesUL.Value(), {"UL Listed Ctrl Panel"}, NoField, ULPanelPrice, P, true, ULPanelPart},
        {11, f.OptYesReceptacleBO.Value(), {"Serv Recept Installed w/Power B/O"},
            NoField, ReceptacleByOthersPrice, P, true, ReceptacleByOthersPart},
        {12, f.OptYesReceptacleWU.Value(), {"Serv Recept Installed Power by QD"},
            NoField, ReceptacleWithUnitPrice, P, true, ReceptacleWithUnitPart},
        {13, f.OptYesSmokeDetector.Value(), {"Smoke Detector Shipped Loose"},
            NoField, SmokeDetectorPrice, P, true, SmokeDetectorPart},
        {14, f.OptYesCODetector.Value(), {"CO Detector Shipped Loose"}, NoField, CODetectorPrice, P, true, CODetectorPart},
        {15, f.optYesCO2.Value(), {"CO2 Detector Shipped Loose"}, NoField, CO2DetectorPrice, P, true, CO2DetectorPart},
    });
    // clang-format on
}

void DrawATSupplementalItems() {
    DrawSupplementalItems({.breakCheckAroundOpening = true, .wideWeightItems = {14, 19}});
}

// The body is passed as a function, so the drawing steps run inside MakeProgramPdf, on the
// document it handles.
void CreateATWorksheet() {
    MakeProgramPdf("KorvaneOutput.pdf", [] {
        // The page total is a fixed text set before the first page is drawn. Adding or removing a
        // page below means changing it here as well.
        FinalPageNumber = "3";
        StartPdfDocument();
        DrawJobInformation();
        DrawATKeyParameters();
        DrawRepresentativeCosting();

        StartOptionListPage();
        // The equipment rows close with a blank row, which separates them from the "Controls:"
        // heading that follows, so these calls depend on this order.
        DrawATEquipmentRows();
        DrawATControlRows();
        DrawATSupplementalItems();
        // The notes belong to the shipping form, not to frmAT. The "Notes: " label prints even
        // when the box is empty.
        DrawNotesBox("Notes: " + form<frmShipping>().txtNotes.Text());
        DrawImportantNotesPage();
    });
}

} // namespace korvane
