/*
 * Builds the priced worksheet PDF by running a fixed sequence of drawing steps on one document.
 * The first page gathers job information, key parameters and costing; the option list starts a new
 * page and is filled by several steps in turn; the important notes close the document. The key
 * parameters are read from the engineering screen, the chosen model's fields and the shared
 * altitude and accessory pressure values.
 */
#include "direct_fired/documents/df_worksheet.h"

#include "direct_fired/df_job_texts.h"
#include "direct_fired/documents/df_documents.h"
#include "direct_fired/frm_df_engineering.h"
#include "documents/document_state.h"
#include "documents/job_readers.h"
#include "documents/option_list.h"
#include "documents/page_frame.h"
#include "navigation/first_set_text.h"
#include "order/frm_shipping.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

namespace korvane {

void DrawDFKeyParameters() {
    auto& e = form<frmDFEngineering>();
    // Done before the parameters are gathered, because the Altitude cell reads this box. The box
    // keeps the "0" after printing.
    if (e.txtAltitude.Text().empty()) e.txtAltitude.setText("0");

    const std::string tempRise = e.txtTempRise.Text();
    // The Size cell drops the first two characters, so "T-350" prints as "350". A text of two
    // characters or fewer gives an empty cell, which keeps substr within range.
    const std::string model = ChosenFieldText(ChoiceField::Model);
    // ESP and ISP are divided by AltitudeRatio, while TSP is printed as the chosen row holds it.
    // An entered ESP of 0.4 at a ratio of 0.8 becomes 0.5. ISP adds the accessories' share to the
    // model's own before dividing. The ratio is used as it stands, so it must be set and not zero
    // by this point.
    DrawKeyParameters({
        {"Performance Specs:",
         380,
         {
             {"CFM", 130, 40, 40, FormatText(e.txtCFM.Text(), "###,###")},
             {"Temp Rise", 180, 70, 70, tempRise.empty() ? "N/A" : tempRise},
             {"Altitude", 255, 60, 60, e.txtAltitude.Text()},
             {"ESP", 320, 40, 40,
              FormatNumberShowingZero(EntryValue(e.txtESP.Text()) / AltitudeRatio, "#.##")},
             {"ISP", 360, 40, 40,
              FormatNumberShowingZero(
                  (ChosenFieldNumber(ChoiceField::InternalSP) + AccessoryISP) / AltitudeRatio, "##.##")},
             {"TSP", 400, 40, 40, FormatNumberShowingZero(ChosenFieldNumber(ChoiceField::TotalSP), "#.##")},
             {"Operation", 430, 60, 60,
              FirstSetText({{&e.optMUA, "100% OA (MUA)"},
                            {&e.optFR, "Fixed 80%/20% (FR)"},
                            {&e.optAM, "Var OA 100% to 20% (AM)"},
                            {&e.optVAV, "Var Disch Air Vol (VAV)"},
                            {&e.optSprayBooth, "SC"},
                            {&e.optSprayBooth2Pos, "SC2"}})},
         }},
        {"Core Unit:",
         406,
         {
             {"Model", 130, 40, 40, "T"},
             {"Size", 185, 40, 40, model.size() > 2 ? model.substr(2) : std::string()},
             {"Orientation", 230, 90, 90, DFOrientationText(GetDFArrangement())},
             {"Location", 320, 60, 60, e.optLocateIn.Value() ? "Indoor" : "Outdoor"},
             {"BTUH", 400, 40, 60, e.lblBTUH.Caption()},
         }},
        {"Motor:",
         432,
         {
             {"HP", 130, 40, 40, ChosenFieldText(ChoiceField::MotorHP)},
             {"Motor Type", 170, 70, 70, GetDFMotorTypeCode()},
             {"Speed", 250, 40, 40, "Single Speed"},
             {"Voltage", 430, 70, 70, GetDFVoltage()},
         }},
        {"Heat Source:",
         458,
         {
             {"Gas Type", 130, 60, 60,
              FirstSetText({{&e.optFuelNat, "Natural"}, {&e.optFuelPropane, "Propane"}})},
             {"Gas Pressure", 200, 80, 80,
              e.txtInletDFGas.Text() + (e.optInletPSI.Value() ? " PSI" : " W.C.")},
             {"Insurance", 300, 80, 90,
              FirstSetText({{&e.optGasTrainFM, "FM Compliant"},
                            {&e.optGasTrainIRI, "XL Compliant"},
                            {&e.optGasTrainStd, "ANSI Compliant"}})},
             {"Gas Train Size", 400, 100, 100, ChosenFieldText(ChoiceField::GasTrainSize) + " inch"},
         }},
    });
    // The strips above are 26 apart (380, 406, 432, 458), and 484 is the next step. A fifth strip
    // at that spacing would land on this line.
    DrawText("Operating Weight: " + ChosenFieldText(ChoiceField::WeightTotal) + " lbs", 330, 484, 300, 15,
             PdfFont::Helvetica);
}

void CreateDFWorksheet() {
    MakeProgramPdf("KorvaneOutput.pdf", [] {
        // Set before the first drawing step. It is a fixed text that matches the first page, the
        // option list page and the notes page, so adding a page to the sequence means changing it
        // too.
        FinalPageNumber = "3";
        StartPdfDocument();
        DrawJobInformation();
        DrawDFKeyParameters();
        DrawRepresentativeCosting();

        // Opens the page that the next steps fill. The unit, control and supplemental rows
        // continue one list, so their call order is their printed order.
        StartOptionListPage();
        DrawDFUnitOptionRows();
        DrawDFControlOptionRows();
        DrawSupplementalItems();
        DrawNotesBox("Notes: " + form<frmShipping>().txtNotes.Text());
        DrawImportantNotesPage();
    });
}

} // namespace korvane
