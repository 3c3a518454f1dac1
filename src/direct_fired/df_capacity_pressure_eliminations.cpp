/*
 * Rejects candidates that cannot meet the job, first by heating output and then by external static
 * pressure. Each check walks rows 1 to 10 of the choice table, compares the row with fixed limits,
 * and on a failure overwrites the row's status and appends a paragraph to the elimination text.
 * The checks share that status: the pressure check skips rows that are no longer good, so a row
 * already tagged for its output gets no pressure paragraph.
 */
#include "direct_fired/df_capacity_pressure_eliminations.h"

#include "direct_fired/df_models.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/frm_elimination.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <array>
#include <string>
#include <string_view>

namespace korvane {

namespace {

constexpr const char* ParagraphEnd = "\r\n\r\n";

// The limit appears twice in each entry, as the number compared and inside the sentence shown, so
// change both together.
struct CapacityLimit {
    std::string_view model;
    double maximumMbh;
    const char* reasonEnding;
};

// clang-format off
constexpr std::array<CapacityLimit, 7> CapacityLimits = {{
    {"T-350",  400,  ". Maximum for this model is 400 MBH."},
    {"T-650",  756,  ". Maximum for this model is 756 MBH."},
    {"T-1000", 1500, ". Maximum for this model is 1500 MBH."},
    {"T-2000", 2700, ". Maximum for this model is 2700 MBH."},
    {"T-3000", 4100, ". Maximum for this model is 4100 MBH."},
    {"T-4000", 5130, ". Maximum for this model is 5130 MBH."},
    {"T-5000", 6480, ". Maximum for this model is 6480 MBH."},
}};
// clang-format on

// The external static pressure as the reasons write it: at most three decimals, no zero before the point,
// the point always kept (1.25, .6, 2.).
std::string pressureForm(double esp) { return FormatNumber(Val(Str(esp)), "###.###"); }

void eliminate(int row, const char* tag, const std::string& reason) {
    ChoiceTable.status(row) = tag;
    AppendElimination("Model " + ChoiceTable.model(row).toText() + reason + ParagraphEnd);
}

} // namespace

void EliminateDFByBTUH() {
    const double mbh = static_cast<double>(BtuhOutput) / 1000;
    for (int row = 1; row <= 10; ++row) {
        for (const CapacityLimit& limit : CapacityLimits) {
            // A model at exactly its maximum stays. With 450,000 BTUH the output is 450 MBH, so a
            // T-350 (400) is eliminated and a T-650 (756) is not. A row whose model is not in the
            // table matches no limit and is left as it is.
            if (!ChoiceTable.model(row).isText(limit.model) || mbh <= limit.maximumMbh) continue;
            eliminate(row, "BAD BTUH", " was eliminated because mbh = " + Str(mbh) + limit.reasonEnding);
        }
    }
}

void EliminateDFByESP() {
    struct PressureRule {
        bool (*applies)(const Variant& model, double esp, double cfm);
        std::string (*reason)(double esp, double cfm);
    };
    // Every model's fan tops out at 1 inch; the T-3000 has a second limit at its highest airflows. Both
    // rules run, so a row can get both paragraphs.
    // clang-format off
    static constexpr std::array<PressureRule, 2> Rules = {{
        {[](const Variant& model, double esp, double) { return FindDFModel(model.toText()) && esp > 1; },
         [](double esp, double) {
             return " was eliminated because ESP = " + pressureForm(esp) +
                    ". Maximum ESP is 1.0. Please Contact Factory for a customized selection.";
         }},
        {[](const Variant& model, double esp, double cfm) { return model.isText("T-3000") && cfm > 37500 && esp > 0.5; },
         [](double esp, double cfm) {
             return " was eliminated because ESP = " + pressureForm(esp) + " and SCFM = " +
                    FormatNumber(cfm, "###,###") + ".";
         }},
    }};
    // clang-format on

    const double cfm = EntryValue(form<frmDFEngineering>().txtCFM.Text());
    for (int row = 1; row <= 10; ++row) {
        // Status is tested once per row, before the rules, because the first rule to fire changes
        // it and the second must still run. A T-3000 at 38,000 CFM and 1.2 inches gets both
        // paragraphs.
        if (!ChoiceTable.isGood(row)) continue;
        const Variant model = ChoiceTable.model(row);
        // Rounding comes before the comparison, so 1.0004 becomes 1 and passes the 1 inch limit,
        // while 1.001 fails.
        const double esp = RoundHalfEven(ChoiceTable(row, ChoiceField::ExternalSP).toDouble(), 3);
        for (const PressureRule& rule : Rules)
            if (rule.applies(model, esp, cfm)) eliminate(row, "BAD", rule.reason(esp, cfm));
    }
}

} // namespace korvane
