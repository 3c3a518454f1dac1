#pragma once
// What the direct-fired option eliminations are written with: one candidate row as the rules see it, the
// shared rule shapes over it, and the screens the rules read. Only the option-elimination files include
// this.
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "navigation/elimination_rules.h"
#include "platform/runtime.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One row of the candidate table as the option rules judge it.
struct DFCandidate {
    int row = 0;
    // The model designation; "" in a row that holds no candidate.
    std::string model;
    // The motor HP from the selection table: an empty field counts as 0; a Null (an empty cell of the
    // table) is no value at all, so no comparison with it holds.
    std::optional<double> motorHP;

    bool motorHPAbove(double hp) const { return motorHP && *motorHP > hp; }
    bool motorHPIs(double hp) const { return motorHP && *motorHP == hp; }
    bool motorHPAtMost(double hp) const { return motorHP && *motorHP <= hp; }
};

// The shared rule shapes over the direct-fired candidate.
using ReasonPiece = ReasonPieceOf<DFCandidate>;
using Reason = ReasonOf<DFCandidate>;
using Condition = ConditionOf<DFCandidate>;
using DFGroupRule = GroupRuleOf<DFCandidate>;
using DFModelRule = ModelRuleOf<DFCandidate>;

// The screens the rules read, by name, whether they are shown or not.
inline frmDFEngineering& engineering() { return form<frmDFEngineering>(); }
inline frmAirflow& airflow() { return form<frmAirflow>(); }
inline frmControls& controls() { return form<frmControls>(); }
inline frmHousing& housing() { return form<frmHousing>(); }
inline frmConfiguration& configuration() { return form<frmConfiguration>(); }
// A check box counts as checked only at 1, never when grayed.

// Quoted values the groups share: the motor HP with the blank a non-negative number is written with
// (an empty field gives " 0"), and the same without that blank.
std::string motorHPWithBlank(const DFCandidate& c);
std::string motorHPTrimmed(const DFCandidate& c);

// The direct-fired paragraphs open with "Model " and the designation.
inline void eliminate(const DFCandidate& c, std::string_view tag, const Reason& reason) {
    eliminate(ModelOpening, c, tag, reason);
}
inline void eliminateByEach(std::span<const DFModelRule> rules, const DFCandidate& c) {
    eliminateByEach(ModelOpening, rules, c);
}
inline void eliminateByEach(std::span<const DFGroupRule> rules, std::string_view tag, const DFCandidate& c) {
    eliminateByEach(ModelOpening, rules, tag, c);
}
inline void eliminateByFirst(std::span<const DFGroupRule> rules, std::string_view tag, const DFCandidate& c) {
    eliminateByFirst(ModelOpening, rules, tag, c);
}

// The inlet gas pressure in inches W.C. as a whole number: the number in the box, times InchesWcPerPsi
// when it is given in PSI, halves to even. A figure beyond the 32-bit range (put into the box by program
// code, never typed into its three characters) stops at the range's end instead of ending the program.
std::int32_t InletGasPressureWc();

// The six rule groups, in the order each row meets them.
void eliminateByDrives(const DFCandidate& c);
void eliminateByMotorVoltage(const DFCandidate& c);
void eliminateByAvailability(const DFCandidate& c);
void eliminateByFuelAndGasPressure(const DFCandidate& c);
void eliminateByLegHeight(const DFCandidate& c);
void eliminateBySupplyVoltage(const DFCandidate& c);

} // namespace korvane
