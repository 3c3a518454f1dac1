/*
 * Passes the live air-turnover form to the voltage reading in the heating rules.
 */
#include "air_turnover/at_job_texts.h"

#include "air_turnover/frm_at.h"
#include "navigation/heating_rules.h"
#include "platform/runtime.h"

namespace korvane {

std::string GetATVoltage() { return ScreenVoltageText(form<frmAT>()); }

} // namespace korvane
