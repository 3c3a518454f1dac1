#include "state/price_lookup.h"

#include "platform/services.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace korvane {

namespace {

PriceLookupWatcher* lookupWatcher = nullptr;

// The number a lookup binds: the value as its criteria text writes it, so that a motor HP computed as
// 7.4999999999999999 finds the 7.5 row, as the price lists' own filter text did.
double boundNumber(double value) {
    // A whole number is written as it is.
    if (std::trunc(value) == value && std::fabs(value) < 1e15) return value;
    const std::string text = CriteriaNumber(value);
    double bound = value;
    std::from_chars(text.data(), text.data() + text.size(), bound);
    return bound;
}

// The number a number key holds, or nothing when it holds none.
std::optional<double> keyNumber(const Variant& value) {
    if (value.isNumber()) return value.toDouble();
    if (value.isText()) return PlainDecimalNumber(value.toText());
    return std::nullopt;
}

// A size key's number: a number above 0, or a text stating one.
std::optional<double> sizeNumber(const Variant& value) {
    const auto number = keyNumber(value);
    if (!number || !std::isfinite(*number) || *number <= 0) return std::nullopt;
    return number;
}

// A key value that cannot be looked up, as the missing-prices message shows it.
std::string shownValue(const Variant& value) {
    if (value.isText() || value.isNumber()) return value.toText();
    return value.isNull() ? "Null" : "(empty)";
}

// The most lines one message names; a database without a whole table would otherwise fill the screen.
constexpr std::size_t MissingLinesShown = 15;

} // namespace

// --- Keys and lookups ---

PriceKey PriceKey::Text(std::string column, std::string value) {
    return {std::move(column), Variant(std::move(value)), Kind::Text};
}

PriceKey PriceKey::Number(std::string column, Variant value) {
    return {std::move(column), std::move(value), Kind::Number};
}

PriceKey PriceKey::Size(std::string column, Variant value, std::string prefix) {
    return {std::move(column), std::move(value), Kind::Size, std::move(prefix)};
}

std::optional<Variant> PriceKey::bound() const {
    switch (kind) {
    case Kind::Text:
        return value;
    case Kind::Number:
        if (const auto number = keyNumber(value)) return Variant(boundNumber(*number));
        return std::nullopt;
    case Kind::Size:
        if (const auto size = sizeNumber(value)) return Variant(prefix + CriteriaNumber(*size));
        return std::nullopt;
    }
    return std::nullopt;
}

std::string PriceLookup::criteria() const {
    std::string text;
    for (const PriceKey& key : keys) {
        if (!text.empty()) text += " AND ";
        text += key.column + " = ";
        if (key.kind == PriceKey::Kind::Size) {
            // A size that cannot be looked up is shown as it stands.
            text += "'" + key.bound().value_or(Variant(key.prefix + shownValue(key.value))).toText() + "'";
        } else if (key.kind == PriceKey::Kind::Text) {
            text += "'" + key.value.toText() + "'";
        } else if (const auto number = keyNumber(key.value)) {
            text += CriteriaNumber(*number);
        } else {
            text += shownValue(key.value); // as typed: it is not looked up
        }
    }
    return text;
}

std::string PriceLookup::describe() const { return table + ": " + criteria(); }

bool PriceLookup::usable() const {
    return std::all_of(keys.begin(), keys.end(), [](const PriceKey& key) { return key.bound().has_value(); });
}

std::string CriteriaNumber(double value) {
    // A whole number is its digits: most keys are whole (a CFM step, a motor HP).
    if (std::trunc(value) == value && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    std::string text = Str(value);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

std::optional<double> PlainDecimalNumber(std::string_view text) {
    int digits = 0, points = 0;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1) return std::nullopt;
    return Val(text);
}

double RepPrice(double stored, double quantity) {
    if (stored == MarkerPrice) return MarkerPrice;
    return RoundHalfEven(stored / RepCanMult * quantity);
}

// --- The price book of one run ---

PriceBook::PriceBook() : reading_(std::in_place), lookups_(&reading_->lookups()) {}

PriceBook::PriceBook(Database database)
    : owned_(std::move(database)), ownLookups_(std::make_unique<RunLookups>(*owned_)),
      lookups_(ownLookups_.get()) {}

const Row* PriceBook::find(const PriceLookup& lookup) {
    columns_.clear();
    values_.clear();
    for (const PriceKey& key : lookup.keys) {
        std::optional<Variant> value = key.bound();
        if (!value) break;
        columns_.push_back(key.column);
        values_.push_back(std::move(*value));
    }
    const Row* row = nullptr;
    if (values_.size() == lookup.keys.size()) {
        row = lookups_->find(lookup.table, columns_, values_);
        if (!row) noteMissing(lookup.describe());
    } else {
        noteMissing(lookup.describe() + " (not a number)");
    }
    if (lookupWatcher) lookupWatcher->looked(lookup, row != nullptr);
    return row;
}

void PriceBook::noteEmptyValue(const PriceLookup& lookup, std::string_view valueField) {
    noteMissing(lookup.describe() + " (" + std::string(valueField) + " is empty)");
}

void PriceBook::noteNegativeValue(const PriceLookup& lookup, std::string_view valueField) {
    noteMissing(lookup.describe() + " (" + std::string(valueField) + " is below 0)");
}

bool PriceBook::countsCredit(int field) const {
    return std::find(creditFields_.begin(), creditFields_.end(), field) != creditFields_.end();
}

void PriceBook::noteMissing(std::string line) {
    if (std::find(missing_.begin(), missing_.end(), line) == missing_.end())
        missing_.push_back(std::move(line));
}

void PriceBook::reportMissing() const {
    ReportPricingLines("These entries are missing from the product database; each counts as 0 in the prices "
                       "and weights shown:",
                       missing_, "Please contact Korvane at (555) 014-3300 for the missing prices.");
}

void ReportPricingLines(std::string_view heading, const std::vector<std::string>& lines,
                        std::string_view closing) {
    if (lines.empty()) return;
    std::string text(heading);
    text += "\r\n";
    const std::size_t shown = std::min(lines.size(), MissingLinesShown);
    for (std::size_t i = 0; i < shown; ++i)
        text += "\r\n" + lines[i];
    if (lines.size() > shown) text += "\r\n... and " + std::to_string(lines.size() - shown) + " more";
    text += "\r\n\r\n";
    text += closing;
    MsgBox(text, vbCritical, "Korvane Message");
}

void LookupPrice(PriceBook& book, const PriceLookup& lookup, std::string_view valueField, int row, int field,
                 double quantity) {
    ChoiceTable(row, field) = 0;
    const Row* found = book.find(lookup);
    if (!found) return;
    const Variant& stored = found->field(valueField);
    if (!stored.isNumber()) {
        book.noteEmptyValue(lookup, valueField);
        return;
    }
    // A price below 0 where the totals count no credit would be printed yet left out of the list price.
    if (const double price = stored.toDouble();
        price < 0 && price != MarkerPrice && !book.countsCredit(field)) {
        book.noteNegativeValue(lookup, valueField);
        return;
    }
    ChoiceTable(row, field) = RepPrice(stored.toDouble(), quantity);
}

// --- One found record ---

const Row* PriceRecord::row() {
    if (!looked_) {
        row_ = book_.find(lookup_);
        looked_ = true;
    }
    return row_;
}

bool PriceRecord::found() { return row() != nullptr; }

std::optional<double> PriceRecord::stored(std::string_view column) {
    if (!row()) return std::nullopt;
    const Variant& value = row_->field(column);
    if (!value.isNumber()) {
        book_.noteEmptyValue(lookup_, column);
        return std::nullopt;
    }
    return value.toDouble();
}

double PriceRecord::price(std::string_view column) {
    const auto value = stored(column);
    if (!value) return 0;
    // Nothing read through a record is a credit (the one credit, the unpainted cabinet, is priced through
    // LookupPrice), and the totals count these prices only above 0: a negative one other than the marker of
    // an item with the unit would be printed yet left out of the list price without a word. It counts as 0
    // and is named as an empty one is.
    if (*value < 0 && *value != MarkerPrice) {
        book_.noteNegativeValue(lookup_, column);
        return 0;
    }
    return RepPrice(*value);
}

double PriceRecord::number(std::string_view column) { return stored(column).value_or(0); }

Variant PriceRecord::text(std::string_view column) {
    if (!row()) return Variant(std::string());
    const Variant& value = row_->field(column);
    if (value.isNull() || value.isEmpty()) return Variant(std::string());
    return value;
}

// --- Watching ---

PriceLookupRecorder::PriceLookupRecorder() : previous_(lookupWatcher) { lookupWatcher = this; }

PriceLookupRecorder::~PriceLookupRecorder() { lookupWatcher = previous_; }

std::vector<std::string> PriceLookupRecorder::lines() const {
    std::vector<std::string> result;
    for (const Entry& entry : entries)
        result.push_back(entry.lookup.describe());
    return result;
}

} // namespace korvane
