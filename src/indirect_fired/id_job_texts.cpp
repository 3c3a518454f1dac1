#include "indirect_fired/id_job_texts.h"

#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_engineering.h"
#include "navigation/heating_rules.h"
#include "platform/runtime.h"

namespace korvane {

std::string GetIDArrangement() {
    auto& f = form<frmIDConfiguration>();
    const struct {
        const OptionButton& button;
        const char* code;
        const char* oppositeHand;
    } arrangements[] = {
        {f.OptUnitHBL, "HBL", "HBR"}, {f.optUnitHHL, "HHL", "HHR"}, {f.OptUnitHTL, "HTL", "HTR"},
        {f.optUnitVB, "VB", "VB"},    {f.optUnitVBL, "VBL", "VBL"}, {f.optUnitVBR, "VBR", "VBR"},
        {f.optUnitVT, "VT", "VT"},    {f.optUnitVTL, "VTL", "VTL"}, {f.optUnitVTR, "VTR", "VTR"},
    };
    for (const auto& a : arrangements)
        if (a.button.Value()) return f.chkOppHand.Value() == 1 ? a.oppositeHand : a.code;
    return {};
}

std::string GetIDVoltage() {
    auto& f = form<frmIDEngineering>();
    return VoltageText({f.optVol2081, f.optVol2083, f.optVol2301, f.optVol2303, f.optVol4603, f.optVol5753});
}

} // namespace korvane
