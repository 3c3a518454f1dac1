/*
 * Turns the engineering screen's entries and the chosen model's fields into table rows, and runs
 * the steps that build the submittal PDF. Each step draws on the one document in progress, so the
 * order of the calls fixes the page order: cover, data sheet, notes. The data sheet is filled from
 * two sides, the tables built here on the left and the option list on the right.
 */
#include "direct_fired/documents/df_submittal.h"

#include "direct_fired/df_job_texts.h"
#include "direct_fired/documents/df_documents.h"
#include "direct_fired/frm_df_engineering.h"
#include "documents/document_state.h"
#include "documents/job_readers.h"
#include "documents/page_frame.h"
#include "documents/submittal_sheet.h"
#include "navigation/first_set_text.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "state/choice_table.h"

#include <optional>
#include <vector>

namespace korvane {

namespace {

// The title the data sheet and its further pages carry under the rule.
constexpr const char* SheetTitle = "Make-Up Air";

} // namespace

void DrawDFDataSheetTables() {
    auto& e = form<frmDFEngineering>();
    // Has to come before the rows are built, since the Elevation cell reads the same box. The "0"
    // stays on the screen afterwards.
    if (e.txtAltitude.Text().empty()) e.txtAltitude.setText("0");

    const std::string pressure = e.txtInletDFGas.Text() + (e.optInletWC.Value() ? " w.c." : " PSI");
    // Stays unset when neither fuel button is on. Natural gas with an entry of 7 and w.c. selected
    // gives "Natural/7 w.c.".
    std::optional<std::string> fuel;
    if (e.optFuelNat.Value())
        fuel = "Natural/" + pressure;
    else if (e.optFuelPropane.Value())
        fuel = "Propane/" + pressure;
    // The burner is 100% efficient, so the input cell shows the output as well.
    const std::optional<std::string> mbh = SetBtuhFromEntries(e.txtCFM.Text(), e.txtTempRise.Text()).output;

    // The second row has no heading because it continues the description, 50 lower (85 to 135).
    // Within these two rows each cell starts where the one before it ends: 0 + 30 = 30, then 30 +
    // 100 = 130.
    const std::vector<SheetRow> rows = {
        {"Description:",
         75,
         85,
         20,
         105,
         25,
         {
             {0, 30, "Qty", form<frmMain>().txtQty.Text()},
             {30, 100, "Model", SheetFieldText(ChoiceField::Model)},
             {130, 70, "Location", e.optLocateIn.Value() ? "Indoor" : "Outdoor"},
         }},
        {nullptr,
         0,
         135,
         20,
         155,
         25,
         {
             {0, 70, "Arrangement", DFOrientationText(GetDFArrangement())},
             {70, 100, "Approx. Weight (lb)", SheetFieldText(ChoiceField::WeightTotal)},
             {170, 70, "Elevation (ft)", e.txtAltitude.Text()},
         }},
        PerformanceSheetRow(e.txtCFM.Text(), e.txtESP.Text(), GetDFVoltage()),
        MotorSheetRow(GetDFMotorTypeCode(), GetDFVoltage()),
        HeatingSheetRow({"Direct",
                         fuel,
                         9,
                         e.txtTempRise.Text(),
                         {mbh, mbh},
                         "100%",
                         FirstSetText({{&e.optGasTrainStd, "ANSI Compliant"},
                                       {&e.optGasTrainFM, "FM Compliant"},
                                       {&e.optGasTrainIRI, "XL Compliant"}})}),
    };
    DrawSheetRows(rows);
}

void CreateDFSubmittal() {
    MakeProgramPdf("KorvaneSubmittal.pdf", [] {
        StartPdfDocument();
        DrawSubmittalCover();
        AppendPdfPage();
        DrawSubmittalPageHeader(SheetTitle);
        // Drawn before the options: a long option list moves on to a further page, and tables
        // drawn after it would land there.
        DrawDFDataSheetTables();
        DrawDFSubmittalOptions(SheetTitle);
        DrawSubmittalNotesPage();
    });
}

} // namespace korvane
