#include "direct_fired/df_job_texts.h"

#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/heating_rules.h"
#include "platform/runtime.h"

#include <utility>

namespace korvane {

std::string GetDFArrangement() { return form<frmConfiguration>().ArrangementCode(); }

std::string GetDFVoltage() { return ScreenVoltageText(form<frmDFEngineering>()); }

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
