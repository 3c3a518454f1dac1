/*
 * Gathers the job's entries into label and value pairs and hands the whole list to WriteJobSummary
 * in one call, along with the height of the taller rows. Airflow, temperature rise, output and the
 * option buttons are read from the live form, while BtuhInput and InputMbh are taken as they
 * stand, so both must be current before this runs.
 */
#include "air_turnover/at_job_summary.h"

#include "air_turnover/frm_at.h"
#include "navigation/first_set_text.h"
#include "navigation/job_summary.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/job_state.h"

#include <optional>
#include <string>

namespace korvane {

namespace {

// Rows 0 to 10 of the summary are a little taller than the grid's own rows.
constexpr int SizedSummaryRows = 11;
constexpr Twips SummaryRowHeight = 280;

} // namespace

// The values carry their own leading space, so a new row's text should start with one too.
void FillATJobSummary() {
    auto& s = form<frmAT>();
    // The return type is spelled out because the branches return a text and std::nullopt. FM is
    // tested first, and with neither gas train set the row gets no value instead of an empty text.
    const auto insurance = [&]() -> std::optional<std::string> {
        if (s.optGasTrainFM.Value()) return " FM";
        if (s.optGasTrainIRI.Value()) return " XL";
        return std::nullopt;
    };
    // Oil is tested first, so a pressure left in the box is ignored for it. Otherwise "7" with
    // optInletWC set becomes " 7 w.c.", and without it " 7 PSI".
    const std::string gasPressure =
        s.optGasOil.Value() ? " N/A" : " " + s.txtInletGas.Text() + (s.optInletWC.Value() ? " w.c." : " PSI");
    // clang-format off
    const JobSummaryRow rows[] = {
        {"CFM:", " " + FormatText(s.txtCFM.Text(), "###,###")},
        {"Temp Rise:", " " + s.txtTempRise.Text()},
        {"BTUH Output:", " " + s.lblBTUH.Caption()},
        {"BTUH Input:", " " + FormatNumber(static_cast<double>(BtuhInput), "##,###,###")},
        {"Capacity:", " " + FormatNumber(InputMbh, "##,###")},
        {"Voltage:", FirstSetText({{&s.optVol2083, " 208/3/60"}, {&s.optVol2303, " 230/3/60"},
                                   {&s.optVol4603, " 460/3/60"}, {&s.optVol2081, " 208/1/60"},
                                   {&s.optVol2301, " 230/1/60"}, {&s.optVol5753, " 575/3/60"},
                                   {&s.optVolOther, " Other"}})},
        {"Fuel:", FirstSetText({{&s.optGasLP, " LP Gas"}, {&s.optGasNat, " Natural Gas"},
                                {&s.optGasLPOil, " Combo LP/Oil"}, {&s.optGasNatOil, " Comb Nat Gas/Oil"},
                                {&s.optGasOil, " Oil"}})},
        {"Insurance:", insurance()},
        {"Gas Press:", gasPressure},
        {"Motor Type:", FirstSetText({{&s.optMtrODPStd, " ODP-STD"}, {&s.optMtrODPHigh, " ODP-HIGH"},
                                      {&s.optMtrTEFCStd, " TEFC-STD"}, {&s.optMtrTEFCHigh, " TEFC-HIGH"},
                                      {&s.optMotorOther, " Other"}})},
        {"Blwr Mtr:", s.optBlowerSingle.Value() ? " 1 SP" : " 2 SP"},
        {"Brnr Type:", FirstSetText({{&s.optBurnOnOff, " On/Off"}, {&s.optBurnHighLow, " Hi/Low/Off"},
                                     {&s.optBurnFullMod, " Full Mod"}, {&s.optBurnFull31, " Full Mod 3:1"},
                                     {&s.optBurnFull81, " Full Mod 8:1"}, {&s.optBurnFull101, " Full Mod 10:1"}})},
        {"", std::string()},
    };
    // clang-format on
    WriteJobSummary(rows, SizedSummaryRows, SummaryRowHeight);
}

} // namespace korvane
