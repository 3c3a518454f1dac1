/*
 * Turns the engineering screen's voltage buttons into printable text by handing them to
 * VoltageText, lowest voltage first.
 */
#include "indirect_fired/id_voltage.h"

#include "indirect_fired/frm_id_engineering.h"
#include "navigation/heating_rules.h"
#include "platform/runtime.h"

namespace korvane {

std::string GetIDVoltage() {
    auto& f = form<frmIDEngineering>();
    return VoltageText({f.optVol2081, f.optVol2083, f.optVol2301, f.optVol2303, f.optVol4603, f.optVol5753});
}

} // namespace korvane
