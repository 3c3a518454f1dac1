#pragma once
// The shapes the direct-fired option eliminations are written in: one candidate row as the rules see it,
// a rule as a row of a table (its condition, the models it eliminates, its tag and its reason pieces),
// and the loops that run such tables. Only the option-elimination files include this.
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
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

// One piece of a reason paragraph: a text as it stands, or a value the rule quotes from the job or the row.
class ReasonPiece {
public:
    using Quote = std::string (*)(const DFCandidate&);
    ReasonPiece(const char* literal) : literal_(literal) {}
    ReasonPiece(Quote quote) : quote_(quote) {}
    std::string text(const DFCandidate& c) const { return quote_ ? quote_(c) : std::string(literal_); }

private:
    const char* literal_ = "";
    Quote quote_ = nullptr;
};

using Reason = std::vector<ReasonPiece>;
using Condition = bool (*)(const DFCandidate&);
using Models = std::vector<std::string_view>;

// A rule of a group whose rules all write the group's one tag.
struct DFGroupRule {
    Condition when;
    Reason reason;
};

// A rule that eliminates the models it names, with its own tag.
struct DFModelRule {
    Condition when;
    Models models;
    const char* tag;
    Reason reason;
};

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

// Writes the tag into the row's status and appends the paragraph "Model ", the model, the reason pieces
// and two line breaks to the eliminated-models text.
void eliminate(const DFCandidate& c, std::string_view tag, const Reason& reason);
// Every rule of the table tested on its own, in table order.
void eliminateByEach(std::span<const DFModelRule> rules, const DFCandidate& c);
void eliminateByEach(std::span<const DFGroupRule> rules, std::string_view tag, const DFCandidate& c);
// A chain: only the first rule whose condition holds fires.
void eliminateByFirst(std::span<const DFGroupRule> rules, std::string_view tag, const DFCandidate& c);

// The inlet gas pressure in inches W.C. as a whole number: the number in the box, times 27.584 when it is
// given in PSI, halves to even. A figure beyond the 32-bit range (put into the box by program code, never
// typed into its three characters) stops at the range's end instead of ending the program.
std::int32_t InletGasPressureWc();

// The six rule groups, in the order each row meets them.
void eliminateByDrives(const DFCandidate& c);
void eliminateByMotorVoltage(const DFCandidate& c);
void eliminateByAvailability(const DFCandidate& c);
void eliminateByFuelAndGasPressure(const DFCandidate& c);
void eliminateByLegHeight(const DFCandidate& c);
void eliminateBySupplyVoltage(const DFCandidate& c);

} // namespace korvane
