#include "documents/job_readers.h"

#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/frm_main.h"
#include "navigation/heating_rules.h"
#include "platform/runtime.h"
#include "state/choice_table.h"

namespace korvane {

std::int16_t GetSelectedRow() {
    std::int16_t row = 0;
    for (std::int16_t i = 1; i <= 10; ++i)
        if (form<frmMain>().optSelect(i).Value()) row = i;
    return row;
}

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

std::string ChosenFieldText(int field) {
    const Variant& v = ChoiceTable(GetSelectedRow(), field);
    const std::string text = v.isNull() ? std::string() : v.toText();
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

double ChosenFieldNumber(int field) {
    const Variant& v = ChoiceTable(GetSelectedRow(), field);
    return v.isNull() ? 0 : v.toDouble();
}

} // namespace korvane
