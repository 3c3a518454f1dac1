#include "direct_fired/df_job_summary.h"

#include "direct_fired/frm_df_engineering.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "platform/values.h"

#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {

namespace {

// The buttons of one engineering group with the text each gives the summary, tested in this order.
using Choices = std::vector<std::pair<const OptionButton*, const char*>>;

// The text of the first set button; none when no button of the group is set, and the cell keeps its text.
std::optional<std::string> firstSet(const Choices& choices) {
    for (const auto& [button, text] : choices)
        if (button->Value()) return std::string(text);
    return std::nullopt;
}

} // namespace

void FillDFJobSummary() {
    auto& e = form<frmDFEngineering>();
    auto& summary = form<frmMain>().grdStaticInfo;

    summary.setRow(0);
    summary.setCol(0);
    summary.setColWidth(0, 1200);
    summary.setColWidth(1, 1000);
    for (int row = 0; row <= 11; ++row)
        summary.setRowHeight(row, 270);

    const bool fuelChosen = e.optFuelNat.Value() || e.optFuelPropane.Value();
    auto gasTrain = [&]() -> std::optional<std::string> {
        if (!fuelChosen) return " N/A";
        return firstSet(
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

    // The rows in order (a braced list is read in order). A row without a value keeps the text its cell had;
    // the spacer row has no label of its own and an empty value.
    struct SummaryRow {
        const char* label;
        std::optional<std::string> value;
    };
    // clang-format off
    const SummaryRow rows[] = {
        {"R/A Option:", firstSet({{&e.optMUA, " MUA"}, {&e.optFR, " FR"}, {&e.optAM, " AM"}, {&e.optVAV, " VAV"},
                                  {&e.optSprayBooth, " SC"}, {&e.optSprayBooth2Pos, " SC2"}})},
        {"CFM:", " " + FormatText(e.txtCFM.Text(), "###,###")},
        {"Temp Rise:", " " + e.txtTempRise.Text()},
        {"Altitude:", altitude()},
        {"BTUH:", " " + e.lblBTUH.Caption()},
        {"Voltage:", firstSet({{&e.optVol2083, " 208/3/60"}, {&e.optVol2303, " 230/3/60"},
                               {&e.optVol4603, " 460/3/60"}, {&e.optVol2081, " 208/1/60"},
                               {&e.optVol2301, " 230/1/60"}, {&e.optVol5753, " 575/3/60"}})},
        {"Fuel:", firstSet({{&e.optFuelNat, " Natural"}, {&e.optFuelPropane, " Propane"}})},
        {"Gas Train:", gasTrain()},
        {"Gas Press:", gasPressure()},
        {nullptr, std::string()},
        {"Motor Type:", firstSet({{&e.optMtrODPStd, " ODP-STD"}, {&e.optMtrODPHigh, " ODP-PREM"},
                                  {&e.optMtrTEFCStd, " TEFC-STD"}, {&e.optMtrTEFCHigh, " TEFC-PREM"}})},
        {"Blwr Mtr:", " Single SP"},
        {"Location:", e.optLocateIn.Value() ? " Indoor" : " Outdoor"},
    };
    // clang-format on

    // The labels are written on every fill, then the values.
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row)
        if (rows[row].label) summary.setTextMatrix(row, 0, rows[row].label);
    summary.setCol(1);
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row)
        if (rows[row].value) summary.setTextMatrix(row, 1, *rows[row].value);
}

} // namespace korvane
