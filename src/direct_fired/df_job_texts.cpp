#include "direct_fired/df_job_texts.h"

#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/heating_rules.h"
#include "platform/runtime.h"

#include <utility>

namespace korvane {

std::string GetDFArrangement() { return form<frmConfiguration>().ArrangementCode(); }

std::string GetDFVoltage() {
    auto& f = form<frmDFEngineering>();
    return VoltageText({f.optVol2081, f.optVol2083, f.optVol2301, f.optVol2303, f.optVol4603, f.optVol5753});
}

std::optional<std::string> DFOrientationText(const std::string& arrangement) {
    static constexpr std::pair<const char*, const char*> orientations[] = {
        {"HHL", "Hor/Hor Disch"},  {"HBL", "Hor/Bot Disch"}, {"HTL", "Hor/Top Disch"},
        {"VTL", "Upr/Side Disch"}, {"VT", "Upr/Top Disch"},  {"VTR", "Upr/Side Disch"},
    };
    for (const auto& [code, text] : orientations)
        if (arrangement == code) return text;
    return std::nullopt;
}

std::optional<std::string> GetDFMotorTypeCode() {
    auto& f = form<frmDFEngineering>();
    const struct {
        const OptionButton& button;
        const char* code;
    } motorTypes[] = {
        {f.optMtrODPStd, "ODP-STD"},
        {f.optMtrODPHigh, "ODP-HIGH"},
        {f.optMtrTEFCStd, "TEFC-STD"},
        {f.optMtrTEFCHigh, "TEFC-HIGH"},
    };
    for (const auto& m : motorTypes)
        if (m.button.Value()) return m.code;
    return std::nullopt;
}

} // namespace korvane
