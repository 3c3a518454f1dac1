#include "indirect_fired/id_elimination_rules.h"

#include "indirect_fired/id_choice_fields.h"
#include "state/choice_table.h"

namespace korvane {

IDCandidate IDCandidateOf(int row, const IDRuleJob& job) {
    const Variant& model = ChoiceTable(row, IDField::Model);
    IDCandidate c;
    c.row = row;
    c.model = model.isText() ? model.toText() : std::string();
    c.totalSP = ChoiceTable(row, IDField::TotalSP).toDouble();
    c.fanRPM = ChoiceTable(row, IDField::FanRPM).toDouble();
    c.brakeHP = ChoiceTable(row, IDField::BrakeHP).toDouble();
    c.motorHP = ChoiceTable(row, IDField::MotorHP).toDouble();
    c.job = &job;
    return c;
}

} // namespace korvane
