#include "air_turnover/at_selection.h"

#include "air_turnover/at_eliminations.h"
#include "air_turnover/at_fields.h"
#include "air_turnover/at_models.h"
#include "air_turnover/frm_at.h"
#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

namespace korvane {

void SelectATUnits() {
    // The choice buttons of the last run go away until the grid fill shows the new models, and the window
    // of eliminated models shows only this run's reasons.
    HideChoiceButtons();
    ClearEliminations();
    ChoiceTable.erase();
    FillATCandidates();
    EliminateATModels();
    AccessoryISP = SupplementalItemsISP();
    // Every row, a candidate in it or not: the pressure the grid and the documents add, and the motor size
    // the larger-motor list starts from.
    for (int row = 1; row <= 20; ++row) {
        ChoiceTable(row, ATField::AccessoryISP) = AccessoryISP;
        ChoiceTable(row, ATField::BaseMotorHP) = ChoiceTable(row, ATField::MotorHP);
    }
}

double ATSelectionCFM() { return EntryValue(form<frmAT>().txtCFM.Text()); }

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

} // namespace korvane
