/*
 * Builds the indirect-fired part of the choice page's job summary as a table of label and text
 * pairs, then hands it to WriteJobSummary in display order. Besides the engineering screen's
 * controls it uses GetIDArrangement and the shared BtuhInput, which must already hold this job's
 * value because nothing here calculates it. Building the rows can also write to the screen, when
 * the altitude box is empty.
 */
#include "indirect_fired/id_job_summary.h"

#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_job_texts.h"
#include "navigation/first_set_text.h"
#include "navigation/job_summary.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/job_state.h"

#include <optional>
#include <string>

namespace korvane {

void FillIDJobSummary() {
    auto& e = form<frmIDEngineering>();
    // With no arrangement chosen the cell is emptied, unlike a button group of the engineering screen with
    // none set, whose cell keeps its text.
    const std::optional<std::string> arrangement = GetIDArrangement();
    // Runs while the rows below are built and reads the box again after the write, so an empty one
    // gives " 0 Ft".
    auto altitude = [&] {
        if (e.txtAltitude.Text().empty()) e.txtAltitude.setText("0");
        return " " + e.txtAltitude.Text() + " Ft";
    };
    // Only the oil-only button gives " N/A"; the combination fuels also burn gas and show its
    // pressure. The unit is PSI whenever the w.c. button is not set, even if no unit was chosen.
    auto gasPressure = [&]() -> std::string {
        if (e.optGasOil.Value()) return " N/A";
        return " " + e.txtInletGas.Text() + (e.optInletWC.Value() ? " w.c." : " PSI");
    };

    // clang-format off
    const JobSummaryRow rows[] = {
        {"Arrangement:", arrangement ? " " + *arrangement : std::string()},
        {"CFM:", " " + FormatText(e.txtCFM.Text(), "###,###")},
        {"Temp Rise:", " " + e.txtTempRise.Text()},
        {"Altitude:", altitude()},
        {"BTUH Output:", " " + e.lblBTUH.Caption()},
        {"BTUH Input:", " " + FormatNumber(static_cast<double>(BtuhInput), "##,###,###")},
        {"Voltage:", FirstSetText({{&e.optVol2083, " 208/3/60"}, {&e.optVol2303, " 230/3/60"},
                                   {&e.optVol4603, " 460/3/60"}, {&e.optVol2081, " 208/1/60"},
                                   {&e.optVol2301, " 230/1/60"}, {&e.optVol5753, " 575/3/60"}})},
        {"Fuel:", FirstSetText({{&e.optGasLP, " LP Gas"}, {&e.optGasNat, " Natural Gas"},
                                {&e.optGasLPOil, " Combo LP/Oil"}, {&e.optGasNatOil, " Comb Nat Gas/Oil"},
                                {&e.optGasOil, " Oil"}})},
        {"Insurance:", FirstSetText({{&e.optGasTrainFM, " FM"}, {&e.optGasTrainIRI, " XL"}})},
        {"Gas Press:", gasPressure()},
        {"Motor Type:", FirstSetText({{&e.optMtrODPStd, " ODP-STD"}, {&e.optMtrODPHigh, " ODP-HIGH"},
                                      {&e.optMtrTEFCStd, " TEFC-STD"}, {&e.optMtrTEFCHigh, " TEFC-HIGH"}})},
        {"Blwr Mtr:", " 1 SP"},
        {"Location:", e.optLocateIn.Value() ? " Indoor" : " Outdoor"},
    };
    // clang-format on
    // Rows 0 to 10 get the summary's height; the last two keep the grid's own.
    WriteJobSummary(rows, 11);
}

} // namespace korvane
