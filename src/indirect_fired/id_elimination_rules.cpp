/*
 * Feeds the elimination rules from the live screens and the candidate table. The passes without
 * arguments take one snapshot of the screens and hand it on, so all rows of a pass are judged by
 * the same entries.
 */
#include "indirect_fired/id_elimination_rules.h"

#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_fields.h"
#include "platform/runtime.h"
#include "state/choice_table.h"

namespace korvane {

IDRuleJob IDRuleJobOfScreens() {
    const auto& eng = form<frmIDEngineering>();
    const auto& air = form<frmIDAirflow>();
    return {.cfmText = eng.txtCFM.Text(),
            .volt2083 = eng.optVol2083.Value(),
            .volt2303 = eng.optVol2303.Value(),
            .volt2081 = eng.optVol2081.Value(),
            .volt2301 = eng.optVol2301.Value(),
            .odpStandard = eng.optMtrODPStd.Value(),
            // The medium-efficiency bags count as a high-efficiency filter here, as in the filter pricing.
            .highEfficiencyFilter =
                air.optFilterBag60.Value() || air.optFilterBag90.Value() || air.optFilterCartridge.Value()};
}

void EliminateIDByTSP() { EliminateIDByTSP(IDRuleJobOfScreens()); }

void EliminateIDByMotor() { EliminateIDByMotor(IDRuleJobOfScreens()); }

IDCandidate IDCandidateOf(int row, const IDRuleJob& job) {
    const Variant& model = ChoiceTable(row, IDField::Model);
    IDCandidate c;
    c.row = row;
    // A cell that holds no text gives "", which equals no model designation, so the model rules
    // pass over an empty row.
    c.model = model.isText() ? model.toText() : std::string();
    c.totalSP = ChoiceTable(row, IDField::TotalSP).toDouble();
    c.fanRPM = ChoiceTable(row, IDField::FanRPM).toDouble();
    c.brakeHP = ChoiceTable(row, IDField::BrakeHP).toDouble();
    c.motorHP = ChoiceTable(row, IDField::MotorHP).toDouble();
    // Keeps only the address, so the job must outlive the candidate; EliminateIDByBTUH declares
    // its noJob before the loop for this.
    c.job = &job;
    return c;
}

} // namespace korvane
