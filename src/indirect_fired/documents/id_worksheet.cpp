/*
 * Draws the priced worksheet of the chosen indirect-fired model into KorvaneOutput.pdf, taking its
 * values from the open screens and the chosen model's fields at the moment of drawing.
 * CreateIDWorksheet runs the steps in page order: job information, key parameters and costing
 * first, then the option list in three stretches, the supplemental items, the notes box and the
 * important notes. The steps share the document being built, so they belong inside the
 * MakeProgramPdf callback, after StartPdfDocument.
 */
#include "indirect_fired/documents/id_worksheet.h"

#include "documents/document_state.h"
#include "documents/job_readers.h"
#include "documents/option_list.h"
#include "documents/page_frame.h"
#include "indirect_fired/documents/id_documents.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_job_texts.h"
#include "navigation/first_set_text.h"
#include "order/frm_shipping.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/job_state.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

namespace {

// A text the screens may leave empty: nothing is printed for it then.
std::optional<std::string> unlessEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

// The "Notes: " label is there even when the shipping screen's box is empty. The sequence of
// operation follows on a new line, and only when its "other" option is chosen, so text left in
// that box under another option is not printed.
std::string notesText() {
    std::string notes = "Notes: " + form<frmShipping>().txtNotes.Text();
    auto& controls = form<frmIDControls>();
    if (controls.optSOOOther.Value()) notes += "\r\nSequence of Operation: " + controls.txtSOOText.Text();
    return notes;
}

} // namespace

void DrawIDKeyParameters() {
    auto& e = form<frmIDEngineering>();
    // This changes the screen itself, and has to come before the tables below, which read the box
    // again.
    if (e.txtAltitude.Text().empty()) e.txtAltitude.setText("0");

    const std::string model = ChosenFieldText(IDField::Model);
    // ESP, ISP and the coil pressure are divided by AltitudeRatio, which must be set and nonzero
    // by now; TSP is printed from its field undivided. An entry of 0.6 at a ratio of 0.8 gives
    // 0.75.
    const std::string esp = FormatNumberShowingZero(EntryValue(e.txtESP.Text()) / AltitudeRatio, "#.##");
    // The accessories' pressure is added before the division, so both parts are corrected: (0.3 +
    // 0.1) / 0.8 = 0.5.
    const std::string isp = FormatNumberShowingZero(
        (ChosenFieldNumber(IDField::InternalSP) + AccessoryISP) / AltitudeRatio, "##.##");
    const std::string tsp = FormatNumberShowingZero(ChosenFieldNumber(IDField::TotalSP), "#.##");
    std::vector<KeyParameter> performance = {
        {"CFM", 130, 40, 40, FormatText(e.txtCFM.Text(), "###,###")},
        {"Temp Rise", 180, 70, 70, e.txtTempRise.Text()},
        {"Altitude", 250, 60, 60, e.txtAltitude.Text()},
        {"ESP", 320, 40, 40, esp},
        {"ISP", 360, 40, 40, isp},
        {"TSP", 400, 40, 40, tsp},
        {"Operation", 430, 60, 60, "100% OA"},
    };
    // The total holds a coil housing's pressure too: it stands beside the others, which move closer
    // together to make room for it.
    const auto& h = form<frmIDHousing>();
    // The new list copies performance[0] before the assignment replaces the vector, so CFM carries
    // over. From Altitude on, each column ends 2 short of the next: ESP at 295 with width 30 ends
    // at 325, and Coil SP starts at 327.
    if (h.optCoilHousing.Value())
        performance = {
            performance[0],
            {"Temp Rise", 175, 62, 62, e.txtTempRise.Text()},
            {"Altitude", 243, 50, 50, e.txtAltitude.Text()},
            {"ESP", 295, 30, 30, esp},
            {"Coil SP", 327, 48, 48,
             FormatNumberShowingZero(EntryValue(h.txtCoilESP.Text()) / AltitudeRatio, "#.##")},
            {"ISP", 377, 27, 27, isp},
            {"TSP", 406, 28, 28, tsp},
            {"Operation", 436, 60, 60, "100% OA"},
        };
    // The lines stand 26 apart, from 380 to 458, and the two texts below continue the step at 484;
    // another line here means moving them.
    DrawKeyParameters({
        {"Performance Specs:", 380, performance},
        {"Core Unit:",
         406,
         {
             {"Model", 130, 40, 40, "TMA"},
             // The size is the number after "TMA-".
             {"Size", 185, 40, 40, model.size() > 4 ? model.substr(4) : std::string()},
             {"Orientation", 230, 70, 70, GetIDArrangement()},
             {"Location", 320, 60, 60, e.optLocateIn.Value() ? "Indoor" : "Outdoor"},
             {"BTUH", 400, 40, 60, e.lblBTUH.Caption()},
         }},
        {"Motor:",
         432,
         {
             {"HP", 130, 40, 40, ChosenFieldText(IDField::MotorHP)},
             {"Motor Type", 170, 70, 70,
              FirstSetText({{&e.optMtrODPStd, "ODP-STD"},
                            {&e.optMtrODPHigh, "ODP-HIGH"},
                            {&e.optMtrTEFCStd, "TEFC-STD"},
                            {&e.optMtrTEFCHigh, "TEFC-HIGH"}})},
             {"Speed", 250, 40, 40, "Single Speed"},
             {"BHP", 360, 40, 40, FormatNumber(ChosenFieldNumber(IDField::BrakeHP), "###.##")},
             {"Voltage", 430, 70, 70, unlessEmpty(GetIDVoltage())},
         }},
        HeatSourceLine(458, HeatSourceControlsOf(e), ChosenFieldText(IDField::GasTrainSize)),
    });
    DrawText("Finish Color: QD White", 15, 484, 300, 15, PdfFont::Helvetica);
    DrawText("Operating Weight: " + ChosenFieldText(IDField::WeightTotal) + " lbs", 300, 484, 200, 15,
             PdfFont::Helvetica);
}

void CreateIDWorksheet() {
    MakeProgramPdf("KorvaneOutput.pdf", [] {
        // A fixed text, not a count: a step that adds a page has to change it too.
        FinalPageNumber = "3";
        StartPdfDocument();
        DrawJobInformation();
        DrawIDKeyParameters();
        DrawRepresentativeCosting();

        StartOptionListPage();
        DrawIDHeatingOptionRows();
        DrawIDHousingOptionRows();
        DrawIDControlOptionRows();
        DrawSupplementalItems();
        DrawNotesBox(notesText());
        DrawImportantNotesPage();
    });
}

} // namespace korvane
