#pragma once
#include "platform/variant.h"
#include "state/price_lookup.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One candidate row being priced, with what every price step of a line reads: the run's price book, the
// row's model and its motor HP. A line's row adds the keys its own steps share.
struct PricingRow {
    PriceBook& book;
    int row = 0;
    std::string model; // field 1
    Variant motorHP;   // field 7

    Variant& field(int f) const;
    // The motor HP as a number; nothing when field 7 holds none.
    std::optional<double> motorHPNumber() const;
    // LookupPrice into this row.
    void price(const PriceLookup& lookup, std::string_view valueField, int targetField,
               double quantity = 1) const;
};

// The field of an option that stores nothing there.
inline constexpr int NoField = -1;

// How an option's criteria name it: by the row's model and the code, or by the code alone.
enum class OptionCriteria { ModelAndCode, CodeOnly };

// The models of a line whose options every model has.
struct EveryModel {
    constexpr bool has(std::string_view) const { return true; }
};

// One row of an option table: the models it applies to, whether its option is chosen for the row, the
// option code and the field its price goes to; how many of the option the price is for (nullptr for one);
// and, on a line that stores part numbers, the field of the option's part number.
template <class Row, class Models> struct OptionRule {
    Models models;
    bool (*chosen)(const Row&);
    const char* code;
    int field;
    OptionCriteria criteria = OptionCriteria::ModelAndCode;
    double (*quantity)() = nullptr;
    int partField = NoField;

    bool applies(const Row& row) const { return models.has(row.model) && chosen(row); }
};

// The rules of one option, tested in order: the first that applies to the row's model and whose option is
// chosen is the one priced; when none is, the option's fields keep what the clearing left there.
template <class Row, class Models>
const OptionRule<Row, Models>* FirstApplyingRule(std::span<const OptionRule<Row, Models>> group,
                                                 const Row& row) {
    for (const auto& rule : group)
        if (rule.applies(row)) return &rule;
    return nullptr;
}

// The options of a line's tables that are looked up by their code alone: the first applying rule of each
// group is looked up once, its price column stored in its field (none for a standard item) and its
// part-number column in its part field.
template <class Row, class Models>
void PriceCodeOptions(const Row& row, const std::vector<std::span<const OptionRule<Row, Models>>>& groups,
                      PriceLookup (*lookup)(std::string_view code), std::string_view priceColumn,
                      std::string_view partColumn) {
    for (const auto& group : groups) {
        const OptionRule<Row, Models>* rule = FirstApplyingRule(group, row);
        if (!rule) continue;
        PriceRecord option(row.book, lookup(rule->code));
        if (rule->field != NoField) row.field(rule->field) = option.price(priceColumn);
        row.field(rule->partField) = option.text(partColumn);
    }
}

} // namespace korvane
