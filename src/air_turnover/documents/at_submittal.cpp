/*
 * Draws the submittal PDF of the chosen unit: a cover, a data sheet with its construction text,
 * the list of options and supplemental items, and a notes page. The figures come from three
 * places: the controls on screen, the chosen row of the candidate table, and job state such as
 * AccessoryISP. The sheet therefore mixes current entries with results of the last selection and
 * pricing, and it is consistent only while both describe the same job.
 */
#include "air_turnover/at_fields.h"
#include "air_turnover/at_job_texts.h"
#include "air_turnover/at_models.h"
#include "air_turnover/documents/at_documents.h"
#include "air_turnover/frm_at.h"
#include "documents/document_state.h"
#include "documents/job_readers.h"
#include "documents/page_frame.h"
#include "documents/submittal_sheet.h"
#include "navigation/first_set_text.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/job_state.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

namespace {

// Given to the data sheet's header and to the option list alike, so both name the product the same
// way.
constexpr const char* SheetTitle = "Air Turnover";

// The fuel's name over the inlet pressure; oil, which takes no gas pressure, alone. None when no fuel is
// set.
std::optional<std::string> fuelAndPressure(const frmAT& f) {
    const std::optional<std::string> fuel = FirstSetText({{&f.optGasLP, "LP Gas"},
                                                          {&f.optGasOil, "Oil"},
                                                          {&f.optGasNat, "Natural Gas"},
                                                          {&f.optGasLPOil, "Combo LP Gas/Oil"},
                                                          {&f.optGasNatOil, "Combo Nat.Gas/Oil"}});
    // Covers two cases with one return: no fuel set passes on the empty optional, and oil passes
    // on "Oil" alone. The combination fuels go on, since they burn gas too and need a pressure.
    if (!fuel || f.optGasOil.Value()) return fuel;
    // The line break puts the pressure under the fuel within one cell: "Natural Gas" over "7
    // w.c.". Without optInletWC the unit is PSI.
    return *fuel + "\r\n" + f.txtInletGas.Text() + (f.optInletWC.Value() ? " w.c." : " PSI");
}

// Collects the figures first and then draws all the rows of the data sheet in one call. The model,
// weight and motor HP belong to the chosen row; airflow, temperature rise, voltage and fuel are
// read from the form.
void drawDataSheetTables() {
    auto& f = form<frmAT>();
    // Empty when no listed voltage is set. The same text is printed in the Performance row and
    // used for the amperage, so the two cannot differ.
    const std::string voltage = GetATVoltage();
    const std::string model = ChosenFieldText(ATField::Model);
    // Uses the HP stored in the chosen row, which can be the larger motor of a filter section, and
    // the number of motors that pricing counted for the model.
    const MotorAmperage motor =
        SupplyMotorAmperage(voltage, ChosenFieldNumber(ATField::MotorHP), ATMotorCount(model));
    // The heating figures are worked out from the typed airflow and temperature rise, not taken
    // from the output label that the quote letter prints.
    const HeatingMbh mbh = SetBtuhFromEntries(f.txtCFM.Text(), f.txtTempRise.Text());
    // SelectATUnits copies AccessoryISP into the rows, and the Total SP cell prints the chosen
    // row's copy. This text, for the Internal SP cell, reads the job's value directly.
    const std::string addedPressure = FormatNumberShowingZero(AccessoryISP, "##.##");

    // The positions are chained by hand. In a row the third number plus the fourth gives the
    // fifth, as 85 + 20 = 105, so the values start where the headings end; headings of two lines
    // take 35 instead of 20. Within a row a cell's offset plus its width is the next cell's
    // offset: 0 + 30 = 30, then 30 + 100 = 130. Widening a cell or heading means shifting
    // everything after it. The row without a label continues "Description:".
    DrawSheetRows({
        {"Description:",
         75,
         85,
         20,
         105,
         25,
         {
             {0, 30, "Qty", form<frmMain>().txtQty.Text()},
             {30, 100, "Model", SheetFieldText(ATField::Model)},
             {130, 70, "Discharge", "N/A"},
             {200, 70, "Location", "Indoor"},
         }},
        {nullptr,
         0,
         135,
         20,
         155,
         25,
         {
             {0, 60, "Arrangement", "N/A"},
             {60, 100, "Approx. Weight (lb)", SheetFieldText(ATField::WeightTotal)},
             {160, 70, "Elevation (ft)", "N/A"},
         }},
        {"Performance:",
         195,
         205,
         35,
         240,
         25,
         {
             {0, 50, "Volume\r\n(CFM)", FormatText(f.txtCFM.Text(), "###,###")},
             {50, 50, "Total SP\r\n(in wg)",
              FormatNumberShowingZero(ChosenFieldNumber(ATField::AccessoryISP), "#.##")},
             // The model has no internal pressure of its own on this line.
             {100, 65, "Internal SP\r\n(in wg)", addedPressure},
             {165, 70, "Voltage", voltage},
         }},
        {"Motor Specs:",
         280,
         290,
         35,
         325,
         25,
         {
             {0, 30, "HP", ChosenFieldText(ATField::MotorHP)},
             {30, 35, "BHP", "N/A"},
             {65, 35, "RPM", "N/A"},
             {100, 60, "Enclosure",
              FirstSetText({{&f.optMtrODPStd, "ODP-STD"},
                            {&f.optMtrODPHigh, "ODP-HIGH"},
                            {&f.optMtrTEFCStd, "TEFC-STD"},
                            {&f.optMtrTEFCHigh, "TEFC-HIGH"}})},
             {160, 70, "Name Plate\r\nAmperage", FormatNumber(motor.amperage, "###.0")},
             {230, 30, "MCA", FormatNumber(motor.mca, "###.0")},
         }},
        HeatingSheetRow(
            {"Indirect", fuelAndPressure(f), 7, f.txtTempRise.Text(), mbh, "80%",
             FirstSetText({{&f.optGasTrainFM, "FM Compliant"}, {&f.optGasTrainIRI, "XL Compliant"}}),
             f.optGasOil.Value() ? "Heat Source" : "Fuel Type/\r\nPressure"}),
    });
}

// Returns the full list, set or not: each entry carries a flag telling whether its option is
// chosen, and "Base Unit" is always on. Alternatives of one choice share a number, such as 3 for
// the burner types and 11 for the remote panels, while the two exhaust fan interlocks have 12 and
// 13.
std::vector<SubmittalEntry> optionEntries() {
    auto& f = form<frmAT>();
    // Built even when there are no extensions; the flag of entry 9 decides whether the text
    // counts.
    const std::string extensions = FieldExtensionText();
    // Shared by the four modulating burners, three of which add their turndown as a second text.
    const std::string fullMod = "Full Modulating Burner Type";
    return {
        {1, true, {"Base Unit"}},
        {2, f.optGasTrainIRI.Value(), {"XL Compliant Manifold"}},
        {2, f.optGasTrainFM.Value(), {"FM Compliant Manifold"}},
        {3, f.optBurnOnOff.Value(), {"On/Off Burner Type"}},
        {3, f.optBurnHighLow.Value(), {"High/Low/Off Burner Type"}},
        {3, f.optBurnFullMod.Value(), {fullMod}},
        {3, f.optBurnFull31.Value(), {fullMod, "(3:1 Turndown)"}},
        {3, f.optBurnFull81.Value(), {fullMod, "(8:1 Turndown)"}},
        {3, f.optBurnFull101.Value(), {fullMod, "(10:1 Turndown)"}},
        {4, f.optInletHighReg.Value(), {"High Gas Pressure Regulator"}},
        {4, f.optInletHighRegOther.Value(), {"High Gas Pressure Reg by Others"}},
        {5, f.optDisconnectMount.Value(), {"Disconnect Mounted"}},
        {5, f.optDisconnectSL.Value(), {"Disconnect Shipped Loose"}},
        {6, f.optFilterPleat2.Value(), {"Filter Pleated 2 Sides"}},
        {6, f.optFilterPleat3.Value(), {"Filter Pleated 3 Sides"}},
        {6, f.optFilterPleat4.Value(), {"Filter Pleated 4 Sides"}},
        {6, f.optFilterPoly2.Value(), {"Filter Poly 2 Sides"}},
        {6, f.optFilterPoly3.Value(), {"Filter Poly 3 Sides"}},
        {6, f.optFilterPoly4.Value(), {"Filter Poly 4 Sides"}},
        {7, f.optHeatSS.Value(), {"Stainless Steel Heat Exch"}},
        {8, f.optPadNeo.Value(), {"Pad Mnt Neoprene Type"}},
        {8, f.optPadSpring.Value(), {"Pad Mnt Spring Type"}},
        // Listed when pricing priced them, by the same reading of the count.
        {9, FieldExtensionCount() != 0, {"Qty " + extensions + " Field Assembled Ext."}},
        {10, f.optSetbackSwitch.Value(), {"Night Setback w/Occ/Unocc Switch"}},
        {10, f.optSetbackSkip.Value(), {"Night Setback Mechanical w/7-Day Clock"}},
        {10, f.optSetback7day.Value(), {"Night Setback w/7-Day Timeclock"}},
        {11, f.optRP81bo.Value(), {"8.1 Remote Panel Discharge Temp Control", "with Temp Control By Others"}},
        {11,
         f.optRP81SL.Value(),
         {"8.1 Remote Panel Discharge Temp Control", "with Duct Sensor Shipped Loose"}},
        {11,
         f.optRP85RS.Value(),
         {"8.5 Remote Panel Room Temp Control", "with Room Sensor Mtd to Remote Panel"}},
        {11,
         f.optRP85mod.Value(),
         {"8.5 Remote Panel Room Temp Control", "with Room Sensor (Remote panel mounted",
          "Outside the Heated Space) Sensor Shipped Loose"}},
        {12, f.optYesExhaustFan1A.Value(), {"Exh Fan Interlock (Exh Starts Unit)"}},
        {13, f.optYesExhaustFan1B.Value(), {"Exh Fan Interlock (Unit Starts Exh)"}},
        {14, f.optYesRoomTherm.Value(), {"Room Thermostat"}},
        {15, f.optYesUnitToggle.Value(), {"Unit Mtd On/Off Toggle Sw"}},
        {16, f.optYesPostPurge.Value(), {"Post-Purge Timer & Relay"}},
        {17, f.optYesPrePurge.Value(), {"Pre-Purge Timer & Relay"}},
        {18, f.optYesAlarm.Value(), {"Audible Alarm"}},
        {19, f.optYesUL.Value(), {"UL Listed Ctrl Panel"}},
        {20, f.OptYesReceptacleBO.Value(), {"Serv Recept Installed w/Power B/O"}},
        {21, f.OptYesReceptacleWU.Value(), {"Serv Recept Installed Power by QD"}},
        {22, f.OptYesSmokeDetector.Value(), {"Smoke Detector Shipped Loose"}},
        {23, f.OptYesCODetector.Value(), {"CO Detector Shipped Loose"}},
        {24, f.optYesCO2.Value(), {"CO2 Detector Shipped Loose"}},
    };
}

} // namespace

// The steps run in page order: the cover comes first, and a page is appended before the data
// sheet's header is drawn. The header must precede the tables, and the notes page closes the
// document.
void CreateATSubmittal() {
    MakeProgramPdf("KorvaneSubmittal.pdf", [] {
        StartPdfDocument();
        DrawSubmittalCover();
        AppendPdfPage();
        DrawSubmittalPageHeader(SheetTitle, false);
        drawDataSheetTables();
        DrawConstructionFeatures("AT",
                                 "Unit is constructed of galvanized rolled steel formed and drill screwed. "
                                 "Single or multiple prop fans. Motor pulleys are adjustable "
                                 "through 10HP and fixed for 15HP and greater.");
        // Called once, ahead of both groups of entries, so that the supplemental items carry on
        // the list the options began.
        StartSubmittalList();
        // The options use the numbers 1 to 24, so the supplemental items are given 25. An option
        // numbered 25 or higher would run into them unless this argument is raised as well. Both
        // lists are built before the first is drawn.
        for (const auto& entries : {optionEntries(), SupplementalSubmittalEntries(25)})
            DrawSubmittalEntries(entries, SheetTitle);
        DrawSubmittalNotesPage();
    });
}

} // namespace korvane
