// The burner-capacity windows of the TMA models and the fan envelopes of their seven fan groups.
#include "indirect_fired/id_elimination_rules.h"
#include "indirect_fired/id_fields.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace korvane {

namespace {

// The heating output, in MBH, that a model's burner can give; both bounds belong to the window.
struct MbhWindow {
    std::string_view Designation;
    double LowMbh;
    double HighMbh;
    const char* LimitsText;
};

// clang-format off
constexpr std::array<MbhWindow, 18> MbhWindows = {{
    {"TMA-35",  240,  350,  ". Limits for this model are 240-350."},
    {"TMA-45",  240,  450,  ". Limits for this model are 240-450."},
    {"TMA-50",  240,  500,  ". Limits for this model are 240-500."},
    {"TMA-65",  520,  650,  ". Limits for this model are 520-650."},
    {"TMA-75",  520,  750,  ". Limits for this model are 520-750."},
    {"TMA-85",  520,  850,  ". Limits for this model are 520-850."},
    {"TMA-100", 520,  1000, ". Limits for this model are 520-1000."},
    {"TMA-125", 560,  1250, ". Limits for this model are 560-1250."},
    {"TMA-150", 560,  1500, ". Limits for this model are 560-1500."},
    {"TMA-175", 600,  1750, ". Limits for this model are 600-1750."},
    {"TMA-200", 600,  2000, ". Limits for this model are 600-2000."},
    {"TMA-225", 600,  2250, ". Limits for this model are 600-2250."},
    {"TMA-250", 600,  2500, ". Limits for this model are 600-2500."},
    {"TMA-275", 720,  2750, ". Limits for this model are 720-2750."},
    {"TMA-300", 720,  3000, ". Limits for this model are 720-3000."},
    {"TMA-350", 720,  3500, ". Limits for this model are 720-3500."},
    {"TMA-400", 1400, 4000, ". Limits for this model are 1400-4000."},
    {"TMA-450", 1400, 4500, ". Limits for this model are 1400-4500."},
}};
// clang-format on

// The heating output in MBH, not rounded, with the blank of a number that is not negative.
double outputMbh() { return static_cast<double>(BtuhOutput) / 1000; }
std::string mbhText(const IDCandidate&) { return Str(outputMbh()); }

// A rule of a fan envelope, by the condition under which it eliminates.
enum class EnvelopeKind {
    MinTsp,         // TSP <= TspBound
    MaxTspUpToCfm,  // SCFM <= CfmBound and TSP > TspBound
    MinTspAboveCfm, // SCFM > CfmBound and TSP < TspBound
    MaxTsp,         // TSP > TspBound
};

struct FanEnvelopeRule {
    EnvelopeKind Kind;
    int CfmBound;
    double TspBound;

    bool eliminates(double scfm, double tsp) const {
        switch (Kind) {
        case EnvelopeKind::MinTsp:
            return tsp <= TspBound;
        case EnvelopeKind::MaxTspUpToCfm:
            return scfm <= CfmBound && tsp > TspBound;
        case EnvelopeKind::MinTspAboveCfm:
            return scfm > CfmBound && tsp < TspBound;
        case EnvelopeKind::MaxTsp:
            return tsp > TspBound;
        }
        return false;
    }
};

constexpr FanEnvelopeRule minTsp(double tsp) { return {EnvelopeKind::MinTsp, 0, tsp}; }
constexpr FanEnvelopeRule maxTspUpTo(int cfm, double tsp) { return {EnvelopeKind::MaxTspUpToCfm, cfm, tsp}; }
constexpr FanEnvelopeRule minTspAbove(int cfm, double tsp) {
    return {EnvelopeKind::MinTspAboveCfm, cfm, tsp};
}
constexpr FanEnvelopeRule maxTsp(double tsp) { return {EnvelopeKind::MaxTsp, 0, tsp}; }

struct FanEnvelopeGroup {
    Models models;
    std::vector<FanEnvelopeRule> rules;
};

// Read together, a group's rules leave a band of allowed TSP that moves up as the airflow grows; both ends
// of each band are allowed.
// clang-format off
const FanEnvelopeGroup FanEnvelopes[] = {
    {{"TMA-35", "TMA-45"},
     {minTsp(0.35), maxTspUpTo(4000, 2), maxTspUpTo(3500, 1.5), maxTsp(2.5)}},
    {{"TMA-50", "TMA-65"},
     {maxTspUpTo(4000, 0.75), maxTspUpTo(4400, 1), maxTspUpTo(5200, 1.25), maxTspUpTo(5600, 1.5),
      maxTspUpTo(6400, 2), minTspAbove(6400, 0.75), minTspAbove(7200, 1), maxTsp(2.5)}},
    {{"TMA-75", "TMA-85", "TMA-100"},
     {minTsp(0.35), maxTspUpTo(6000, 0.75), maxTspUpTo(7000, 1), maxTspUpTo(8000, 1.5), maxTspUpTo(9000, 2),
      minTspAbove(8000, 0.75), minTspAbove(12000, 1), maxTsp(2.5)}},
    {{"TMA-125"},
     {maxTspUpTo(10000, 1.25), maxTspUpTo(11000, 1.5), maxTspUpTo(12000, 2), maxTspUpTo(13000, 2.25),
      maxTsp(2.5)}},
    {{"TMA-150", "TMA-175"},
     {minTsp(0.35), maxTspUpTo(13000, 1.25), maxTspUpTo(14000, 1.5), maxTspUpTo(16000, 1.75),
      maxTspUpTo(17000, 2), minTspAbove(18000, 0.75), minTspAbove(22000, 1), maxTsp(2.5)}},
    {{"TMA-200", "TMA-225", "TMA-250", "TMA-275", "TMA-300"},
     {maxTspUpTo(21000, 1), maxTspUpTo(23000, 1.25), maxTspUpTo(25000, 1.5), maxTspUpTo(27000, 2),
      maxTspUpTo(29000, 2.25), minTspAbove(27000, 0.75), minTspAbove(33000, 1), minTspAbove(39000, 1.25),
      minTspAbove(41000, 1.25), maxTsp(2.5)}},
    {{"TMA-350", "TMA-400", "TMA-450"},
     {minTsp(0.35), maxTspUpTo(37000, 1.5), maxTspUpTo(41000, 1.75), maxTspUpTo(44000, 2.25),
      minTspAbove(42000, 0.75), minTspAbove(48000, 1), minTspAbove(55000, 1.25), maxTsp(2.5)}},
};
// clang-format on

// The TSP as the envelope judges and quotes it: rounded to three decimals, halves to even.
double envelopeTsp(const IDCandidate& c) { return RoundHalfEven(c.totalSP, 3); }
double scfmOf(const IDCandidate& c) { return Val(RemoveCommas(c.job->cfmText)); }
std::string tspText(const IDCandidate& c) { return FormatNumber(envelopeTsp(c), "###.###"); }
std::string scfmText(const IDCandidate& c) { return FormatNumber(scfmOf(c), "###,###"); }

const IDReason EnvelopeReason = {" was eliminated because TSP = ", tspText, " and SCFM = ", scfmText, "."};

bool positiveFinite(double value) { return std::isfinite(value) && value > 0; }

// A duty point no fan can run at: no pressure to rate the fan at, or a speed or power the fan model could
// not give (a negative pressure drives the solution to the curve's far side).
bool noDutyPoint(const IDCandidate& c) {
    return !positiveFinite(envelopeTsp(c)) || !positiveFinite(c.fanRPM) || !positiveFinite(c.brakeHP);
}

} // namespace

void EliminateIDByBTUH() {
    const double mbh = outputMbh();
    const IDRuleJob noJob;
    for (int row = 1; row <= 10; ++row) {
        const IDCandidate c = IDCandidateOf(row, noJob);
        for (const MbhWindow& window : MbhWindows) {
            if (c.model != window.Designation || (mbh >= window.LowMbh && mbh <= window.HighMbh)) continue;
            eliminate(ModelOpening, c, "BAD BTUH",
                      {" was eliminated because mbh = ", mbhText, window.LimitsText});
        }
    }
}

void EliminateIDByTSP(const IDRuleJob& job) {
    for (int row = 1; row <= 10; ++row) {
        if (!ChoiceTable.isGood(row)) continue;
        const IDCandidate c = IDCandidateOf(row, job);
        const double scfm = scfmOf(c);
        const double tsp = envelopeTsp(c);
        for (const FanEnvelopeGroup& group : FanEnvelopes) {
            if (!namesModel(group.models, c.model)) continue;
            // Every rule is judged on its own, so one row can get the same paragraph more than once.
            for (const FanEnvelopeRule& rule : group.rules)
                if (rule.eliminates(scfm, tsp)) eliminate(ModelOpening, c, "BAD", EnvelopeReason);
            if (ChoiceTable.isGood(row) && noDutyPoint(c)) eliminate(ModelOpening, c, "BAD", EnvelopeReason);
        }
    }
}

} // namespace korvane
