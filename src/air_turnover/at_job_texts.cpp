#include "air_turnover/at_job_texts.h"

#include "air_turnover/at_fields.h"
#include "air_turnover/frm_at.h"
#include "navigation/heating_rules.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"

namespace korvane {

std::string GetATVoltage() { return ScreenVoltageText(form<frmAT>()); }

std::string ATHeatTypeShown(int row) {
    const std::string heatType = ChoiceTable(row, ATField::HeatType).toText();
    const Variant& hp = ChoiceTable(row, ATField::MotorHP);
    const auto hyphen = heatType.find('-');
    if (hyphen == std::string::npos || !hp.isNumber()) return heatType;
    return heatType.substr(0, hyphen + 1) + FormatNumber(hp.toDouble(), "#0.0");
}

} // namespace korvane
