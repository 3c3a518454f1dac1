// The supply voltage against the motor size, a high-efficiency filter with the largest models at high
// airflow, and the brake HP no standard motor reaches.
#include "indirect_fired/id_elimination_rules.h"
#include "indirect_fired/id_models.h"
#include "platform/values.h"

namespace korvane {

namespace {

// The motor HP without a blank (100, 7.5); the CFM entry as typed; the brake HP to two decimals with the
// point always written (104.57, 101.).
std::string motorHPText(const IDCandidate& c) { return ShortestDecimal(c.motorHP); }
std::string cfmText(const IDCandidate& c) { return c.job->cfmText; }
std::string brakeHPText(const IDCandidate& c) { return FormatNumber(c.brakeHP, "###.##"); }

// Every TMA model: the rules that judge each candidate whatever its model.
Models everyTMAModel() {
    Models models;
    for (std::int16_t index = 34; index <= 51; ++index)
        models.push_back(IDModelAt(index)->designation);
    return models;
}

// Each rule is judged on its own, in this order; the row keeps the tag of the last one that held. An
// empty motor HP (a row the envelope eliminated or whose brake HP is above 100) counts as 0.
const IDModelRule MotorFilterRules[] = {
    {[](const IDCandidate& c) { return (c.job->volt2083 || c.job->volt2303) && c.motorHP >= 100; },
     everyTMAModel(),
     "Bad (HP)",
     {" was eliminated because 208/3 or 230/3 Volt was selected, and Motor HP is ", motorHPText, "."}},
    {[](const IDCandidate& c) { return c.job->volt2081 && c.job->odpStandard && c.motorHP >= 10; },
     everyTMAModel(),
     "Bad (Volt HP)",
     {" was eliminated because 208/1 Volt was selected, and Motor HP is ", motorHPText, "."}},
    {[](const IDCandidate& c) { return c.job->volt2301 && c.job->odpStandard && c.motorHP >= 10; },
     everyTMAModel(),
     "Bad (Volt HP)",
     {" was eliminated because 230/1 Volt was selected, and Motor HP is ", motorHPText, "."}},
    // The CFM entry is read as the selection reads it, so "52,000" is above the limit.
    {[](const IDCandidate& c) { return c.job->highEfficiencyFilter && EntryValue(c.job->cfmText) > 51000; },
     {"TMA-350", "TMA-400", "TMA-450"},
     "Bad (HE Filt)",
     {" was eliminated because you selected a High Efficiency Filter, ", "and your CFM is ", cfmText,
      ". Max CFM for this combination is 51,000."}},
    {[](const IDCandidate& c) { return c.brakeHP > 100; },
     everyTMAModel(),
     "Bad (HP)",
     {" was eliminated because your Brake HP is ", brakeHPText, ". Max Brake HP is 100."}},
};

} // namespace

void EliminateIDByMotor(const IDRuleJob& job) {
    for (int row = 1; row <= 10; ++row)
        eliminateByEach(DesignationOpening, MotorFilterRules, IDCandidateOf(row, job));
}

} // namespace korvane
