#pragma once
// One indirect-fired candidate row as the elimination rules judge it, and the shared rule shapes over it.
// Only the elimination files include this.
#include "indirect_fired/id_eliminations.h"
#include "navigation/elimination_rules.h"

#include <string>

namespace korvane {

struct IDCandidate {
    int row = 0;
    // The model designation; "" in a row that holds no candidate.
    std::string model;
    // The fields the rules read; an empty field counts as 0.
    double totalSP = 0;
    double fanRPM = 0;
    double brakeHP = 0;
    double motorHP = 0;
    const IDRuleJob* job = nullptr;
};

IDCandidate IDCandidateOf(int row, const IDRuleJob& job);

using IDReason = ReasonOf<IDCandidate>;
using IDModelRule = ModelRuleOf<IDCandidate>;

} // namespace korvane
