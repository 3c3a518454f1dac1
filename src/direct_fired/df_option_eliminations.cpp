#include "direct_fired/df_option_eliminations.h"

#include "direct_fired/df_option_rules.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/heating_figures.h"
#include "state/job_state.h"

namespace korvane {

namespace {

DFCandidate candidateOf(int row) {
    const Variant& model = ChoiceTable(row, ChoiceField::Model);
    const Variant& hp = ChoiceTable(row, ChoiceField::MotorHP);
    DFCandidate c;
    c.row = row;
    c.model = model.isNull() ? std::string() : model.toText();
    if (!hp.isNull()) c.motorHP = hp.toDouble();
    return c;
}

} // namespace

std::string motorHPWithBlank(const DFCandidate& c) { return Str(c.motorHP.value_or(0)); }

std::string motorHPTrimmed(const DFCandidate& c) {
    std::string text = motorHPWithBlank(c);
    return text.starts_with(' ') ? text.substr(1) : text;
}

std::int32_t InletGasPressureWc() {
    const double entered = Val(engineering().txtInletDFGas.Text());
    return CLngSaturated(engineering().optInletWC.Value() ? entered : entered * InchesWcPerPsi);
}

void EliminateDFByOptions() {
    // Every row is judged whatever its status, so a model already out keeps collecting the reasons that
    // apply to it and ends with the tag of the last rule that fired.
    for (int row = 1; row <= 10; ++row) {
        const DFCandidate c = candidateOf(row);
        eliminateByDrives(c);
        eliminateByMotorVoltage(c);
        eliminateByAvailability(c);
        eliminateByFuelAndGasPressure(c);
        eliminateByLegHeight(c);
        eliminateBySupplyVoltage(c);
    }
}

} // namespace korvane
