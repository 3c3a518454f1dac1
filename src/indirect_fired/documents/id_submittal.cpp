/*
 * Builds the indirect-fired submittal as a PDF, one page after another, on a document that the
 * drawing calls share. The data sheet's tables are filled from the engineering and housing screens
 * and the chosen model's row, gathered first and then handed over as rows to be drawn together.
 * Filling them also updates the job's heating figures. The steps depend on the current page, so
 * their order matters.
 */
#include "indirect_fired/documents/id_submittal.h"

#include "documents/document_state.h"
#include "documents/job_readers.h"
#include "documents/page_frame.h"
#include "documents/submittal_sheet.h"
#include "indirect_fired/documents/id_documents.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_job_texts.h"
#include "navigation/first_set_text.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"

#include <optional>
#include <string>

namespace korvane {

namespace {

// The fuel's name over the inlet pressure; oil, which takes no gas pressure, alone. None when no fuel is
// set.
std::optional<std::string> fuelAndPressure(const frmIDEngineering& e) {
    const std::optional<std::string> fuel = FirstSetText({{&e.optGasLP, "LP Gas"},
                                                          {&e.optGasOil, "Oil"},
                                                          {&e.optGasNat, "Natural Gas"},
                                                          {&e.optGasLPOil, "Combo LP Gas/Oil"},
                                                          {&e.optGasNatOil, "Combo Nat.Gas/Oil"}});
    // The empty case has to leave here, before the fuel is dereferenced below. Combination fuels
    // go on, since they take gas as well.
    if (!fuel || e.optGasOil.Value()) return fuel;
    // The line break puts the pressure under the fuel: natural gas at 7 with optInletWC set gives
    // "Natural Gas" over "7 w.c.".
    return *fuel + "\r\n" + e.txtInletGas.Text() + (e.optInletWC.Value() ? " w.c." : " PSI");
}

} // namespace

void DrawIDDataSheetTables() {
    auto& e = form<frmIDEngineering>();
    // Done before anything is read, so that the elevation cell and the pressures at altitude start
    // from the same "0".
    if (e.txtAltitude.Text().empty()) e.txtAltitude.setText("0");

    const std::optional<std::string> arrangement = GetIDArrangement();
    const std::string voltage = GetIDVoltage();
    const std::optional<std::string> fuel = fuelAndPressure(e);
    const HeatingMbh mbh = SetBtuhFromEntries(e.txtCFM.Text(), e.txtTempRise.Text());
    // A coil housing's pressure is part of the total.
    const auto& h = form<frmIDHousing>();
    // None leaves the coil section out of the performance table; a chosen coil housing with an
    // empty box still passes a text, though an empty one.
    const std::optional<std::string> coilEsp =
        h.optCoilHousing.Value() ? std::optional<std::string>(h.txtCoilESP.Text()) : std::nullopt;

    // Heights and positions fit together: the header cells at 85 are 20 high, so the values start
    // at 105 and end at 130, and the second row starts 5 lower at 135. Likewise each cell's x is
    // the previous x plus its width (0, 30, 130, 200).
    DrawSheetRows({
        {"Description:",
         75,
         85,
         20,
         105,
         25,
         {
             {0, 30, "Qty", form<frmMain>().txtQty.Text()},
             {30, 100, "Model", SheetFieldText(IDField::Model)},
             {130, 70, "Discharge", arrangement},
             {200, 70, "Location", e.optLocateIn.Value() ? "Indoor" : "Outdoor"},
         }},
        {nullptr,
         0,
         135,
         20,
         155,
         25,
         {
             {0, 70, "Arrangement", arrangement.value_or("").starts_with("H") ? "Horizontal" : "Vertical"},
             {70, 100, "Approx. Weight (lb)", SheetFieldText(IDField::WeightTotal)},
             {170, 70, "Elevation (ft)", e.txtAltitude.Text()},
         }},
        PerformanceSheetRow(e.txtCFM.Text(), e.txtESP.Text(), voltage, coilEsp),
        MotorSheetRow(FirstSetText({{&e.optMtrODPStd, "ODP-STD"},
                                    {&e.optMtrODPHigh, "ODP-HIGH"},
                                    {&e.optMtrTEFCStd, "TEFC-STD"},
                                    {&e.optMtrTEFCHigh, "TEFC-HIGH"}}),
                      voltage),
        HeatingSheetRow(
            {"Indirect", fuel, 7, e.txtTempRise.Text(), mbh, "80%",
             FirstSetText({{&e.optGasTrainFM, "FM Compliant"}, {&e.optGasTrainIRI, "XL Compliant"}}),
             e.optGasOil.Value() ? "Heat Source" : "Gas Type/\r\nPressure"}),
    });
}

void CreateIDSubmittal() {
    MakeProgramPdf("KorvaneSubmittal.pdf", [] {
        StartPdfDocument();
        DrawSubmittalCover();
        AppendPdfPage();
        DrawSubmittalPageHeader(IDSheetTitle);
        // The tables must precede the options, whose list may move on to a further page; tables
        // drawn after that would land there.
        DrawIDDataSheetTables();
        DrawIDSubmittalOptions();
        DrawSubmittalNotesPage();
    });
}

} // namespace korvane
