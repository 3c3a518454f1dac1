#include "direct_fired/df_job_summary.h"

#include "direct_fired/frm_df_engineering.h"
#include "navigation/first_set_text.h"
#include "navigation/job_summary.h"
#include "platform/runtime.h"
#include "platform/values.h"

#include <optional>
#include <string>

namespace korvane {

void FillDFJobSummary() {
    auto& e = form<frmDFEngineering>();
    const bool fuelChosen = e.optFuelNat.Value() || e.optFuelPropane.Value();
    auto gasTrain = [&]() -> std::optional<std::string> {
        if (!fuelChosen) return " N/A";
        return FirstSetText(
            {{&e.optGasTrainStd, " ANSI"}, {&e.optGasTrainFM, " FM"}, {&e.optGasTrainIRI, " XL"}});
    };
    auto gasPressure = [&]() -> std::optional<std::string> {
        if (!fuelChosen) return " N/A";
        return " " + e.txtInletDFGas.Text() + (e.optInletWC.Value() ? " w.c." : " PSI");
    };
    // An empty altitude becomes 0 on the engineering screen before the summary reads it again.
    auto altitude = [&] {
        if (e.txtAltitude.Text().empty()) e.txtAltitude.setText("0");
        return " " + e.txtAltitude.Text() + " Ft";
    };

    // The rows in order (a braced list is read in order). The spacer row has no label of its own and an empty
    // value.
    // clang-format off
    const JobSummaryRow rows[] = {
        {"R/A Option:", FirstSetText({{&e.optMUA, " MUA"}, {&e.optFR, " FR"}, {&e.optAM, " AM"}, {&e.optVAV, " VAV"},
                                  {&e.optSprayBooth, " SC"}, {&e.optSprayBooth2Pos, " SC2"}})},
        {"CFM:", " " + FormatText(e.txtCFM.Text(), "###,###")},
        {"Temp Rise:", " " + e.txtTempRise.Text()},
        {"Altitude:", altitude()},
        {"BTUH:", " " + e.lblBTUH.Caption()},
        {"Voltage:", FirstSetText({{&e.optVol2083, " 208/3/60"}, {&e.optVol2303, " 230/3/60"},
                               {&e.optVol4603, " 460/3/60"}, {&e.optVol2081, " 208/1/60"},
                               {&e.optVol2301, " 230/1/60"}, {&e.optVol5753, " 575/3/60"}})},
        {"Fuel:", FirstSetText({{&e.optFuelNat, " Natural"}, {&e.optFuelPropane, " Propane"}})},
        {"Gas Train:", gasTrain()},
        {"Gas Press:", gasPressure()},
        {nullptr, std::string()},
        {"Motor Type:", FirstSetText({{&e.optMtrODPStd, " ODP-STD"}, {&e.optMtrODPHigh, " ODP-PREM"},
                                  {&e.optMtrTEFCStd, " TEFC-STD"}, {&e.optMtrTEFCHigh, " TEFC-PREM"}})},
        {"Blwr Mtr:", " Single SP"},
        {"Location:", e.optLocateIn.Value() ? " Indoor" : " Outdoor"},
    };
    // clang-format on
    // Rows 0 to 11 get the summary's height; the last keeps the grid's own.
    WriteJobSummary(rows, 12);
}

} // namespace korvane
