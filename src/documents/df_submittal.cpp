#include "documents/df_submittal.h"

#include "direct_fired/frm_df_engineering.h"
#include "documents/document_state.h"
#include "documents/documents.h"
#include "documents/important_notes.h"
#include "documents/job_readers.h"
#include "documents/page_frame.h"
#include "documents/submittal_sheet.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "platform/dates.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

namespace {

// The title the data sheet and its further pages carry under the rule.
constexpr const char* SheetTitle = "Make-Up Air";

} // namespace

void DrawDFDataSheetTables() {
    auto& e = form<frmDFEngineering>();
    if (e.txtAltitude.Text().empty()) e.txtAltitude.setText("0");

    const MotorAmperage motor = SupplyMotorAmperage(GetDFVoltage(), ChosenFieldNumber(ChoiceField::MotorHP));
    const std::string pressure = e.txtInletDFGas.Text() + (e.optInletWC.Value() ? " w.c." : " PSI");
    std::optional<std::string> fuel;
    if (e.optFuelNat.Value())
        fuel = "Natural/" + pressure;
    else if (e.optFuelPropane.Value())
        fuel = "Propane/" + pressure;
    // The burner is 100% efficient, so the input cell shows the output as well.
    const std::optional<std::string> mbh = ReadHeatingCaption(e.lblBTUH.Caption()).output;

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
        {"Performance:",
         195,
         205,
         35,
         240,
         25,
         {
             {0, 50, "Volume\r\n(CFM)", FormatText(e.txtCFM.Text(), "###,###")},
             {50, 50, "Total SP\r\n(in wg)", SheetFieldFormatted(ChoiceField::TotalSP, "#.##")},
             {100, 65, "External SP\r\n(in wg)", FormatNumber(Val(e.txtESP.Text()) / AltitudeRatio, "#.##")},
             {165, 65, "Internal SP\r\n(in wg)",
              FormatNumber((ChosenFieldNumber(ChoiceField::InternalSP) + AccessoryISP) / AltitudeRatio,
                           "##.##")},
             {230, 70, "Voltage", GetDFVoltage()},
         }},
        {"Motor Specs:",
         280,
         290,
         35,
         325,
         25,
         {
             {0, 30, "HP", ChosenFieldText(ChoiceField::MotorHP)},
             {30, 35, "BHP", SheetFieldFormatted(ChoiceField::BrakeHP, "###.##")},
             {65, 35, "RPM", SheetFieldText(ChoiceField::FanRPM)},
             {100, 60, "Enclosure", GetDFMotorTypeCode()},
             {160, 70, "Name Plate\r\nAmperage", FormatNumber(motor.amperage, "###.0")},
             {230, 30, "MCA", FormatNumber(motor.mca, "###.0")},
         }},
        {"Heating:",
         365,
         375,
         35,
         410,
         25,
         {
             {0, 50, "Heating", "Direct"},
             {50, 60, "Gas Type/\r\nPressure", fuel, 9},
             {110, 40, "Temp.\r\nRise", e.txtTempRise.Text()},
             // The output column is drawn before the input column.
             {190, 45, "Output\r\nMBH", mbh},
             {150, 40, "Input\r\nMBH", mbh},
             {235, 60, "Burner\r\nEfficiency", "100%"},
             {295, 55, "Insurance",
              FirstSetText({{&e.optGasTrainStd, "ANSI Compliant"},
                            {&e.optGasTrainFM, "FM Compliant"},
                            {&e.optGasTrainIRI, "XL Compliant"}}),
              10, 1},
         }},
    };
    DrawSheetRows(rows);
}

void CreateDFSubmittal() {
    MakeProgramPdf("KorvaneSubmittal.pdf", [] {
        StartPdfDocument();
        DrawSubmittalCover();
        AppendPdfPage();
        DrawSubmittalPageHeader(SheetTitle);
        DrawDFDataSheetTables();
        DrawDFSubmittalOptions(SheetTitle);
        DrawSubmittalNotesPage();
    });
}

} // namespace korvane
