#include "documents/df_submittal.h"

#include "direct_fired/frm_df_engineering.h"
#include "documents/document_state.h"
#include "documents/documents.h"
#include "documents/important_notes.h"
#include "documents/job_readers.h"
#include "documents/page_frame.h"
#include "navigation/first_set_text.h"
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

// A field of the chosen model's row exactly as it holds it; a field without a value prints nothing.
std::string plainField(int field) {
    const Variant& v = ChoiceTable(GetSelectedRow(), field);
    return v.isNull() ? std::string() : v.toText();
}

// A field written with a pattern; an empty field stays empty.
std::string formattedField(int field, std::string_view pattern) {
    return FormatText(plainField(field), pattern);
}

// The heating output the engineering screen shows, in MBH, for both the output and the input cell; the
// burner is 100% efficient, so the input cell shows the output as well. Sets BtuhOutput and BtuhInput
// from the caption. The caption's commas are taken out before its figure is read, so a caption restored
// from a job file with text after the figure still gives the figure.
std::optional<std::string> heatingMbhText() {
    const std::string& caption = form<frmDFEngineering>().lblBTUH.Caption();
    if (Val(caption) == 0) {
        BtuhOutput = 0;
        BtuhInput = 0;
        return std::nullopt;
    }
    BtuhOutput = CLngLngSaturated(Val(RemoveCommas(caption)));
    const std::string mbh = FormatNumber(static_cast<double>(BtuhOutput) / 1000, "#,###.#");
    BtuhInput = CLngLngSaturated(static_cast<double>(BtuhOutput) / 0.8);
    return mbh;
}

// One column of a data-sheet table: a header cell above a value cell, both centred Helvetica 10 unless
// the value says otherwise. A value of none draws the cell's frame with no text in it.
struct Cell {
    double x, width;
    const char* header;
    std::optional<std::string> value;
    double valueSize = 10;
    double valueTextDrop = 5; // the value text stands this far below the top of its cell
};

// One row of cells with its heading (none for the second row of a table) and the heights of its cells.
struct TableRow {
    const char* heading;
    double headingY;
    double headerY, headerHeight, valueY, valueHeight;
    std::vector<Cell> cells;
};

void drawTableRow(const TableRow& row) {
    if (row.heading) DrawText(row.heading, 0, row.headingY, 100, 20, PdfFont::Helvetica, 9);
    for (const Cell& cell : row.cells) {
        DrawFrame(cell.x, row.headerY, cell.width, row.headerHeight);
        DrawCentredText(cell.header, cell.x, row.headerY + 5, cell.width, row.headerHeight,
                        PdfFont::Helvetica, 10);
        DrawFrame(cell.x, row.valueY, cell.width, row.valueHeight);
        if (cell.value)
            DrawCentredText(*cell.value, cell.x, row.valueY + cell.valueTextDrop, cell.width, row.valueHeight,
                            PdfFont::Helvetica, cell.valueSize);
    }
}

void drawNotesPage() {
    const std::string notes = ImportantNotesPageText();
    AppendPdfPage();
    DrawPageHeaderTop();
    DrawMakerAddress();
    DrawText(notes, 0, 80, 475, 670, PdfFont::Default);
}

} // namespace

MotorAmperage DFMotorAmperage(const std::string& voltage, double hp) {
    // The name-plate amperage is the horsepower times the factors in their order; the MCA is the
    // amperage times the circuit factor plus the adder (single-phase circuits carry no factor).
    const struct {
        const char* voltage;
        std::vector<double> amperageFactors;
        double mcaFactor, mcaAdder;
    } supplies[] = {
        {"460/3/60", {1.25}, 1.25, 1.15},        {"230/3/60", {1.25, 2}, 1.25, 2.2},
        {"208/3/60", {1.25, 2, 1.1}, 1.25, 2.4}, {"575/3/60", {1.1}, 1.1, 1.1},
        {"230/1/60", {1.25, 2, 2}, 1, 2.2},      {"208/1/60", {1.25, 2, 1.1, 2}, 1, 2.4},
    };
    for (const auto& s : supplies) {
        if (voltage != s.voltage) continue;
        double amperage = hp;
        for (double factor : s.amperageFactors)
            amperage *= factor;
        return {amperage, amperage * s.mcaFactor + s.mcaAdder};
    }
    return {};
}

void DrawDFSubmittalCover() {
    auto& s = form<frmShipping>();
    const std::string project = s.txtProject.Text();
    const std::string jobSite =
        s.cboShipTo.Text() + "\r\n" + s.txtShipToAddress1.Text() + "\r\n" +
        CityStateZip(s.txtShipToCity.Text(), s.txtShipToState.Text(), s.txtShipToZipCode.Text());
    const std::string submitter =
        s.txtRepContact.Text() + "\r\n" + ProfileText(RepName) + "\r\n" + ProfileText(RepAddress1) + "\r\n" +
        CityStateZip(ProfileText(RepCity), ProfileText(RepState), ProfileText(RepZipCode));

    DrawPageHeaderTop();
    DrawMakerAddress();
    const struct {
        bool drawn;
        std::string text;
        double x, y, width, height;
        PdfFont font;
        double size;
    } texts[] = {
        {true, "SUBMITTAL", 140, 70, 240, 40, PdfFont::HelveticaBoldOblique, 40},
        {true, "Job Title:", 30, 120, 60, 20, PdfFont::HelveticaBold, 12},
        {!project.empty(), project, 90, 120, 250, 50, PdfFont::Helvetica, 12},
        {true, "Job Site:", 30, 150, 60, 80, PdfFont::HelveticaBold, 12},
        {true, jobSite, 90, 150, 250, 120, PdfFont::Helvetica, 12},
        {true, "Date:", 30, 230, 60, 20, PdfFont::HelveticaBold, 12},
        {true, TodayShortDate(), 70, 230, 100, 20, PdfFont::Helvetica, 12},
        {true, "Submitted By:", 30, 260, 100, 20, PdfFont::HelveticaBold, 12},
        {true, submitter, 120, 260, 300, 100, PdfFont::Helvetica, 12},
    };
    for (const auto& t : texts)
        if (t.drawn) DrawText(t.text, t.x, t.y, t.width, t.height, t.font, t.size);
}

void DrawDFSubmittalPageHeader() {
    auto& s = form<frmShipping>();
    DrawPageHeaderTop();
    // The unit tag stands on the next line, under the job title.
    DrawTextLine("Job Title: " + s.txtProject.Text(), 300, 40, 200, PdfFont::Helvetica, 9);
    DrawText("Make-Up Air", 0, 50, 504, 20, PdfFont::Helvetica, 9);
    DrawText("Unit Tag: " + s.txtTag.Text(), 300, 50, 100, 20, PdfFont::Helvetica, 9);
}

void DrawDFDataSheetTables() {
    auto& e = form<frmDFEngineering>();
    if (e.txtAltitude.Text().empty()) e.txtAltitude.setText("0");

    const MotorAmperage motor = DFMotorAmperage(GetDFVoltage(), ChosenFieldNumber(ChoiceField::MotorHP));
    const std::string pressure = e.txtInletDFGas.Text() + (e.optInletWC.Value() ? " w.c." : " PSI");
    std::optional<std::string> fuel;
    if (e.optFuelNat.Value())
        fuel = "Natural/" + pressure;
    else if (e.optFuelPropane.Value())
        fuel = "Propane/" + pressure;
    const std::optional<std::string> mbh = heatingMbhText();

    const TableRow rows[] = {
        {"Description:",
         75,
         85,
         20,
         105,
         25,
         {
             {0, 30, "Qty", form<frmMain>().txtQty.Text()},
             {30, 100, "Model", plainField(ChoiceField::Model)},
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
             {70, 100, "Approx. Weight (lb)", plainField(ChoiceField::WeightTotal)},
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
             {50, 50, "Total SP\r\n(in wg)", formattedField(ChoiceField::TotalSP, "#.##")},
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
             {30, 35, "BHP", formattedField(ChoiceField::BrakeHP, "###.##")},
             {65, 35, "RPM", plainField(ChoiceField::FanRPM)},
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
    for (const TableRow& row : rows)
        drawTableRow(row);
}

void CreateDFSubmittal() {
    MakeProgramPdf("KorvaneSubmittal.pdf", [] {
        StartPdfDocument();
        DrawDFSubmittalCover();
        AppendPdfPage();
        DrawDFSubmittalPageHeader();
        DrawDFDataSheetTables();
        DrawDFSubmittalOptions();
        drawNotesPage();
    });
}

} // namespace korvane
