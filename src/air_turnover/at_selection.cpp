#include "air_turnover/at_selection.h"

#include "air_turnover/at_fields.h"
#include "air_turnover/at_models.h"
#include "air_turnover/frm_at.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"

namespace korvane {

void SelectATUnits() {}

double ATSelectionCFM() { return Val(RemoveCommas(form<frmAT>().txtCFM.Text())); }

void FillATCandidates() {
    const double cfm = ATSelectionCFM();
    int row = 1;
    for (const ATVariant& variant : ATVariants()) {
        if (!variant.holds(cfm)) continue;
        ChoiceTable(row, ATField::Model) = variant.model;
        ChoiceTable(row, ATField::HeatType) = variant.heatType;
        ChoiceTable(row, ATField::MotorHP) = variant.motorHP;
        ChoiceTable(row, ATField::Status) = "GOOD";
        ++row;
    }
}

void ListATLargerMotors(int& k) { (void)k; }

} // namespace korvane
