// The single-phase motor, filter-airflow and capacity-window eliminations of the air-turnover candidates.
#include "air_turnover/at_eliminations.h"

#include "air_turnover/at_fields.h"
#include "air_turnover/at_models.h"
#include "air_turnover/at_selection.h"
#include "air_turnover/frm_at.h"
#include "navigation/elimination_rules.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <string>
#include <vector>

namespace korvane {

namespace {

// One candidate row as the air-turnover rules judge it, with what the job gives every row.
struct ATCandidate {
    int row = 0;
    // The designation the paragraphs name: the model, "-" and the heat type.
    std::string model;
    double motorHP = 0;
    bool singlePhase = false;
    double scfm = 0;
    double mbh = 0;
    // The model's airflow limit for the filter section set, and its capacity window for the heat type; none
    // where the tables have none.
    const ATFilterLimit* filterLimit = nullptr;
    const ATCapacityWindow* window = nullptr;
};

using ATRules = std::vector<GroupRuleOf<ATCandidate>>;

std::string scfmFigure(const ATCandidate& c) { return FormatNumber(c.scfm, "###,###"); }
std::string filterMaximum(const ATCandidate& c) { return FormatNumber(c.filterLimit->maxSCFM, "###,###"); }
std::string mbhFigure(const ATCandidate& c) { return Str(c.mbh); }
std::string windowLimits(const ATCandidate& c) {
    return std::to_string(c.window->lowMbh) + "-" + std::to_string(c.window->highMbh);
}

// clang-format off
const ATRules& singlePhaseMotor() {
    static const ATRules rules = {
        {[](const ATCandidate& c) { return c.motorHP == 10 && c.singlePhase; },
         {" was eliminated because you selected a 208/1 V or 230/1 V and your motor hp is 10."}},
    };
    return rules;
}

const ATRules& filterAirflow() {
    static const ATRules rules = {
        {[](const ATCandidate& c) { return c.filterLimit && c.scfm > c.filterLimit->maxSCFM; },
         {" was eliminated because SCFM = ", scfmFigure, ". Maximim SCFM is ", filterMaximum,
          " for the filter selection you made."}},
    };
    return rules;
}

const ATRules& capacityWindow() {
    static const ATRules rules = {
        {[](const ATCandidate& c) { return c.window && (c.mbh < c.window->lowMbh || c.mbh > c.window->highMbh); },
         {" was eliminated because mbh = ", mbhFigure, ". Limits for this model are ", windowLimits, "."}},
    };
    return rules;
}
// clang-format on

// The number of sides of the unit with filters, as the filter limits name them; 0 without a filter section.
unsigned filterSides(const frmAT& at) {
    if (at.optFilterPleat2.Value() || at.optFilterPoly2.Value()) return FilterSides::Two;
    if (at.optFilterPleat3.Value() || at.optFilterPoly3.Value()) return FilterSides::Three;
    if (at.optFilterPleat4.Value() || at.optFilterPoly4.Value()) return FilterSides::Four;
    return 0;
}

} // namespace

void EliminateATModels() {
    auto& at = form<frmAT>();
    // The capacity test is on the heating output, not on the burner input.
    const double mbh = static_cast<double>(BtuhOutput) / 1000;
    const double scfm = ATSelectionCFM();
    const unsigned sides = filterSides(at);
    const bool singlePhase = at.optVol2081.Value() || at.optVol2301.Value();
    for (int row = 1; row <= 20; ++row) {
        const Variant& model = ChoiceTable(row, ATField::Model);
        if (model.isEmpty()) continue;
        const std::string heatType = ChoiceTable(row, ATField::HeatType).toText();
        const ATCandidate c{row,
                            model.toText() + "-" + heatType,
                            ChoiceTable(row, ATField::MotorHP).toDouble(),
                            singlePhase,
                            scfm,
                            mbh,
                            FindATFilterLimit(model.toText(), sides),
                            FindATCapacityWindow(model.toText(), heatType)};
        // Every family tests the row whatever an earlier one found: the last tag stays, every reason is kept.
        eliminateByEach<ATCandidate>(ModelOpening, singlePhaseMotor(), "BAD HP", c);
        eliminateByEach<ATCandidate>(ModelOpening, filterAirflow(), "BAD FILTER", c);
        eliminateByEach<ATCandidate>(ModelOpening, capacityWindow(), "BAD BTUH", c);
    }
}

} // namespace korvane
