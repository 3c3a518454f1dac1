/*
 * Builds the worksheet PDF of the chosen direct-fired model. Page one takes the job information,
 * the key parameters and the costing; the option list with the notes box follows, and the
 * important notes come last. The drawing functions here pass no page or document between them:
 * each draws on whichever page was appended last, so the order of the calls decides where a block
 * lands. Figures are read straight from the screens and the chosen model's row while drawing.
 */
#include "documents/df_worksheet.h"

#include "direct_fired/frm_df_engineering.h"
#include "documents/document_state.h"
#include "documents/documents.h"
#include "documents/important_notes.h"
#include "documents/job_readers.h"
#include "documents/option_list.h"
#include "documents/page_frame.h"
#include "navigation/first_set_text.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <optional>
#include <vector>

namespace korvane {

namespace {

// The text box starts 10 below the frame's top and is 120 high, so both end at y 670.
void drawNotesBox() {
    DrawFrame(0, 540, 504, 130);
    DrawText("Notes: " + form<frmShipping>().txtNotes.Text(), 15, 550, 484, 120, PdfFont::Default);
}

// Reads FinalPageNumber for the header, so the caller has to set it first.
void drawImportantNotesPage(const std::string& text) {
    AppendPdfPage();
    DrawPageHeader(FinalPageNumber);
    DrawText(text, 0, 80, 475, 670, PdfFont::Default);
}

} // namespace

void DrawDFKeyParameters() {
    auto& e = form<frmDFEngineering>();
    // The zero goes into the screen's own box, not just onto the page, and has to be there before
    // the Altitude item below reads it.
    if (e.txtAltitude.Text().empty()) e.txtAltitude.setText("0");

    DrawText("Make-Up Air System Key Performance Parameters and Selection:", 0, 355, 504, 70,
             PdfFont::HelveticaBold);
    DrawFrame(0, 370, 504, 140);

    struct Item {
        const char* label;
        double x, labelWidth, valueWidth;
        std::optional<std::string> value; // none: nothing drawn under the label
    };
    // Title and labels share y; the values stand at valueY, 13 lower in each group.
    struct Group {
        const char* title;
        double y, valueY;
        std::vector<Item> items;
    };
    const std::string tempRise = e.txtTempRise.Text();
    // Size prints this text from its third character on, so "AB12" would give "12". The length
    // test keeps substr from throwing on a shorter text and leaves the size empty.
    const std::string model = ChosenFieldText(ChoiceField::Model);
    // ESP and ISP are divided by AltitudeRatio before formatting, so an ESP of 0.4 at a ratio of
    // 0.8 becomes 0.5; TSP is the row's figure as it stands. Two-way choices test one button only:
    // whatever is not indoor prints as Outdoor, and whatever is not PSI prints as W.C.
    const Group groups[] = {
        {"Performance Specs:",
         380,
         393,
         {
             {"CFM", 130, 40, 40, FormatText(e.txtCFM.Text(), "###,###")},
             {"Temp Rise", 180, 70, 70, tempRise.empty() ? "N/A" : tempRise},
             {"Altitude", 255, 60, 60, e.txtAltitude.Text()},
             {"ESP", 320, 40, 40, FormatNumber(Val(e.txtESP.Text()) / AltitudeRatio, "#.##")},
             {"ISP", 360, 40, 40,
              FormatNumber((ChosenFieldNumber(ChoiceField::InternalSP) + AccessoryISP) / AltitudeRatio,
                           "##.##")},
             {"TSP", 400, 40, 40, FormatNumber(ChosenFieldNumber(ChoiceField::TotalSP), "#.##")},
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
         419,
         {
             {"Model", 130, 40, 40, "T"},
             {"Size", 185, 40, 40, model.size() > 2 ? model.substr(2) : std::string()},
             {"Orientation", 230, 90, 90, DFOrientationText(GetDFArrangement())},
             {"Location", 320, 60, 60, e.optLocateIn.Value() ? "Indoor" : "Outdoor"},
             {"BTUH", 400, 40, 60, e.lblBTUH.Caption()},
         }},
        {"Motor:",
         432,
         445,
         {
             {"HP", 130, 40, 40, ChosenFieldText(ChoiceField::MotorHP)},
             {"Motor Type", 170, 70, 70, GetDFMotorTypeCode()},
             {"Speed", 250, 40, 40, "Single Speed"},
             {"Voltage", 430, 70, 70, GetDFVoltage()},
         }},
        {"Heat Source:",
         458,
         471,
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
    };
    for (const Group& g : groups) {
        DrawText(g.title, 15, g.y, 110, 15, PdfFont::Helvetica);
        for (const Item& item : g.items) {
            DrawText(item.label, item.x, g.y, item.labelWidth, 15, PdfFont::HelveticaBold);
            // A missing value leaves its label standing, so the other columns keep their places.
            if (item.value) DrawText(*item.value, item.x, g.valueY, item.valueWidth, 15, PdfFont::Helvetica);
        }
    }
    DrawText("Operating Weight: " + ChosenFieldText(ChoiceField::WeightTotal) + " lbs", 330, 484, 300, 15,
             PdfFont::Helvetica);
}

void DrawDFCosting() {
    auto& page = form<frmMain>();
    const double listPrice = ChosenFieldNumber(ChoiceField::ListTotal);
    const double multiplier = Val(page.txtMultiplier.Text());
    // Val stops at the first character it cannot read as part of a number, so "1,200" with its
    // comma would count as 1. An empty box counts as 0.
    const double quantity = Val(RemoveCommas(page.txtQty.Text()));
    const double freight = Val(RemoveCommas(page.txtFreight.Text()));
    const double repCost = multiplier * listPrice;
    // Freight is charged once per order, not per unit.
    const std::pair<const char*, std::string> lines[] = {
        {"List Price Each: ", FormatNumber(listPrice, "$###,###,###")},
        {"Multiplier:", page.txtMultiplier.Text()},
        {"Rep Cost:", FormatNumber(repCost, "$###,###,###")},
        {"Quantity of Units: ", page.txtQty.Text()},
        {"Total Rep Cost: ", FormatNumber(quantity * repCost, "$###,###,###")},
        {"Estimated Freight: ", FormatNumber(freight, "$#,###,###")},
        {"Invoice Price: ", FormatNumber(freight + quantity * repCost, "$###,###,###")},
    };
    // Labels and values become two blocks with the same number of lines, drawn from the same y in
    // the same font. They stay side by side only while no line wraps.
    std::string labels, values;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const std::string separator = i == 0 ? "" : "\r\n";
        labels += separator + lines[i].first;
        values += separator + lines[i].second;
    }
    DrawText("Representative Costing Data:", 0, 520, 504, 90, PdfFont::HelveticaBold);
    DrawFrame(0, 535, 504, 130);
    DrawText(labels, 15, 540, 150, 150, PdfFont::Helvetica);
    DrawText(values, 160, 540, 150, 150, PdfFont::Helvetica);
}

void CreateDFWorksheet() {
    MakeProgramPdf("KorvaneOutput.pdf", [] {
        FinalPageNumber = "3";
        StartPdfDocument();
        DrawJobInformation();
        DrawDFKeyParameters();
        DrawDFCosting();

        AppendPdfPage();
        // The list cursor is shared and StartPdfDocument does not reset it, so the column is set
        // before anything of the list is drawn; otherwise an earlier document's column would carry
        // over.
        ListColumn = 1;
        DrawPageHeader("2");
        DrawOptionListPageTop();
        DrawDFUnitOptionRows();
        DrawDFControlOptionRows();
        DrawSupplementalItems();
        // Has to come before the next page is appended, since drawing cannot return to an earlier
        // page.
        drawNotesBox();

        drawImportantNotesPage(ImportantNotesPageText());
    });
}

} // namespace korvane
