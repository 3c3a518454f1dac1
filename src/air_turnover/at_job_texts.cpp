#include "air_turnover/at_job_texts.h"

#include "air_turnover/frm_at.h"
#include "navigation/heating_rules.h"
#include "platform/runtime.h"

namespace korvane {

std::string GetATVoltage() {
    auto& f = form<frmAT>();
    return VoltageText({f.optVol2081, f.optVol2083, f.optVol2301, f.optVol2303, f.optVol4603, f.optVol5753});
}

} // namespace korvane
