/*
 * Reads the arrangement from a table that pairs each button with its two codes, and leaves the
 * voltage text to the shared ScreenVoltageText.
 */
#include "indirect_fired/id_job_texts.h"

#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_engineering.h"
#include "navigation/heating_rules.h"
#include "platform/runtime.h"

namespace korvane {

std::optional<std::string> GetIDArrangement() {
    auto& f = form<frmIDConfiguration>();
    const bool oppositeHand = f.chkOppHand.Value() == 1;
    // The second code applies with opposite hand controls: optUnitHHL gives "HHL", or "HHR" with
    // the box ticked. Upright rows repeat their code, so the loop needs no special case.
    const struct {
        const OptionButton& button;
        const char* code;
        const char* oppositeHandCode;
    } arrangements[] = {
        {f.OptUnitHBL, "HBL", "HBR"}, {f.optUnitHHL, "HHL", "HHR"}, {f.OptUnitHTL, "HTL", "HTR"},
        {f.optUnitVB, "VB", "VB"},    {f.optUnitVBL, "VBL", "VBL"}, {f.optUnitVBR, "VBR", "VBR"},
        {f.optUnitVT, "VT", "VT"},    {f.optUnitVTL, "VTL", "VTL"}, {f.optUnitVTR, "VTR", "VTR"},
    };
    for (const auto& a : arrangements)
        if (a.button.Value()) return oppositeHand ? a.oppositeHandCode : a.code;
    return std::nullopt;
}

std::string GetIDVoltage() { return ScreenVoltageText(form<frmIDEngineering>()); }

} // namespace korvane
