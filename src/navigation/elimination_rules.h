#pragma once
// The shapes every line's elimination rules are written in: a rule as a row of a table (its condition, the
// models it eliminates, its tag and the pieces of its reason) and the loops that run such tables over one
// candidate row. A line's candidate type carries at least the row (`row`) and the designation (`model`)
// and whatever values its rules quote; the line's paragraphs open with "Model " and the designation, or
// with the designation alone.
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace korvane {

// How a line's reason paragraphs begin, before the designation.
inline constexpr std::string_view ModelOpening = "Model ";
inline constexpr std::string_view DesignationOpening = "";

// One piece of a reason paragraph: a text as it stands, or a value the rule quotes from the job or the row.
template <class Candidate> class ReasonPieceOf {
public:
    using Quote = std::string (*)(const Candidate&);
    ReasonPieceOf(const char* literal) : literal_(literal) {}
    ReasonPieceOf(Quote quote) : quote_(quote) {}
    std::string text(const Candidate& c) const { return quote_ ? quote_(c) : std::string(literal_); }

private:
    const char* literal_ = "";
    Quote quote_ = nullptr;
};

template <class Candidate> using ReasonOf = std::vector<ReasonPieceOf<Candidate>>;
template <class Candidate> using ConditionOf = bool (*)(const Candidate&);
using Models = std::vector<std::string_view>;

// A rule of a group whose rules all write the group's one tag.
template <class Candidate> struct GroupRuleOf {
    ConditionOf<Candidate> when;
    ReasonOf<Candidate> reason;
};

// A rule that eliminates the models it names, with its own tag.
template <class Candidate> struct ModelRuleOf {
    ConditionOf<Candidate> when;
    Models models;
    const char* tag;
    ReasonOf<Candidate> reason;
};

// Writes the tag into the row's status and appends the paragraph: the opening, the designation, the body
// and two line breaks.
void eliminateRow(int row, std::string_view tag, std::string_view opening, std::string_view model,
                  const std::string& body);

bool namesModel(const Models& models, std::string_view model);

template <class Candidate>
void eliminate(std::string_view opening, const Candidate& c, std::string_view tag,
               const std::type_identity_t<ReasonOf<Candidate>>& reason) {
    std::string body;
    for (const auto& piece : reason)
        body += piece.text(c);
    eliminateRow(c.row, tag, opening, c.model, body);
}

// Every rule of the table tested on its own, in table order.
template <class Candidate>
void eliminateByEach(std::string_view opening,
                     std::type_identity_t<std::span<const ModelRuleOf<Candidate>>> rules,
                     const Candidate& c) {
    for (const auto& rule : rules)
        if (namesModel(rule.models, c.model) && rule.when(c)) eliminate(opening, c, rule.tag, rule.reason);
}

template <class Candidate>
void eliminateByEach(std::string_view opening,
                     std::type_identity_t<std::span<const GroupRuleOf<Candidate>>> rules,
                     std::string_view tag, const Candidate& c) {
    for (const auto& rule : rules)
        if (rule.when(c)) eliminate(opening, c, tag, rule.reason);
}

// A chain: only the first rule whose condition holds fires.
template <class Candidate>
void eliminateByFirst(std::string_view opening,
                      std::type_identity_t<std::span<const GroupRuleOf<Candidate>>> rules,
                      std::string_view tag, const Candidate& c) {
    for (const auto& rule : rules) {
        if (!rule.when(c)) continue;
        eliminate(opening, c, tag, rule.reason);
        return;
    }
}

} // namespace korvane
