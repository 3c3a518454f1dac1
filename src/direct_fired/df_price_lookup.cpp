/*
 * Looks up direct-fired prices and writes them, converted for the rep, into the choice table.
 * LookupDFPrice drives the path: DFPriceBook::find checks the keys, binds them, queries the table
 * and notes a miss, then RepPrice converts the stored value. The book gathers misses over its
 * whole life, so reportMissing belongs after the last lookup of a run. One file-wide watcher
 * pointer, set and restored by DFLookupRecorder, lets a recorder see each lookup that find
 * handles.
 */
#include "direct_fired/df_price_lookup.h"

#include "platform/services.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "state/product_database.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace korvane {

namespace {

// Null when nobody is watching. The pointer does not own the watcher.
DFLookupWatcher* lookupWatcher = nullptr;

// The number a lookup binds: the value as its criteria text writes it, so that a motor HP computed as
// 7.4999999999999999 finds the 7.5 row, as the price lists' own filter text did.
double boundNumber(double value) {
    // A whole number is written as it is.
    if (std::trunc(value) == value && std::fabs(value) < 1e15) return value;
    const std::string text = CriteriaNumber(value);
    // The fallback: from_chars leaves it untouched if the text does not parse.
    double bound = value;
    std::from_chars(text.data(), text.data() + text.size(), bound);
    return bound;
}

// The number a number key holds, or nothing when it holds none.
std::optional<double> keyNumber(const Variant& value) {
    // Text goes through the strict parser, so 7.5 typed as text counts, while "7.5 HP" or "-5"
    // gives nothing, as does a Null.
    if (value.isNumber()) return value.toDouble();
    if (value.isText()) return PlainDecimalNumber(value.toText());
    return std::nullopt;
}

// The most missing lookups one message names; a database without a whole table would otherwise fill the
// screen.
constexpr std::size_t MissingLinesShown = 15;

} // namespace

// --- Keys and lookups ---

DFKey DFKey::Text(std::string column, std::string value) {
    return {std::move(column), Variant(std::move(value)), false};
}

DFKey DFKey::Number(std::string column, Variant value) { return {std::move(column), std::move(value), true}; }

// The text serves messages only: find binds the key values one by one and never sends this string
// to the database, so a quote inside a value is not escaped here.
std::string DFLookup::criteria() const {
    std::string text;
    for (const DFKey& key : keys) {
        if (!text.empty()) text += " AND ";
        text += key.column + " = ";
        if (!key.number) {
            text += "'" + key.value.toText() + "'";
        } else if (const auto number = keyNumber(key.value)) {
            text += CriteriaNumber(*number);
        } else if (key.value.isText()) {
            text += key.value.toText(); // as typed: it is not looked up
        } else {
            text += key.value.isNull() ? "Null" : "(empty)";
        }
    }
    return text;
}

std::string DFLookup::describe() const { return table + ": " + criteria(); }

// find relies on this check when it dereferences keyNumber for each number key. Text keys pass
// whatever they hold.
bool DFLookup::usable() const {
    return std::all_of(keys.begin(), keys.end(),
                       [](const DFKey& key) { return !key.number || keyNumber(key.value).has_value(); });
}

DFLookup DFOptionLookup(std::string_view model, std::string_view code) {
    return {"DFOptions",
            {DFKey::Text("Model", std::string(model)), DFKey::Text("OPTION", std::string(code))}};
}

DFLookup DFOptionCodeLookup(std::string_view code) {
    return {"DFOptions", {DFKey::Text("OPTION", std::string(code))}};
}

std::string CriteriaNumber(double value) {
    std::string text = Str(value);
    // Str puts a blank where a minus sign would stand, so 7.5 arrives as " 7.5".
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
    // An empty text or a lone point has no digit and fails, while "7." and ".5" pass. Signs,
    // blanks, commas and exponents were already refused in the loop, so Val reads the whole text
    // and not just a leading part.
    if (digits == 0 || points > 1) return std::nullopt;
    return Val(text);
}

double RepPrice(double stored, double quantity) {
    // Tested before the arithmetic, which would turn the marker into an ordinary amount: with a
    // RepCanMult of 1 and a quantity of 2 it would become -18.
    if (stored == ContactFactoryPrice) return ContactFactoryPrice;
    // Rounding comes last. With a RepCanMult of 0.8, a stored 101 times 3 is 378.75 and gives 379;
    // rounding the single price to 126 first would give 378.
    return RoundHalfEven(stored / RepCanMult * quantity);
}

// --- The price book of one run ---

DFPriceBook::DFPriceBook() : database_(ProductDatabase()), reading_(database_) {}

// database_ refers into owned_, and reading_ opens on database_. Members are initialised in the
// order the class declares them, so that order must not change.
DFPriceBook::DFPriceBook(Database database)
    : owned_(std::move(database)), database_(*owned_), reading_(database_) {}

std::optional<Row> DFPriceBook::find(const DFLookup& lookup) {
    std::optional<Row> row;
    if (lookup.usable()) {
        std::vector<Database::Criterion> criteria;
        criteria.reserve(lookup.keys.size());
        for (const DFKey& key : lookup.keys) {
            const Variant value = key.number ? Variant(boundNumber(*keyNumber(key.value))) : key.value;
            criteria.push_back({key.column, Database::Compare::Equal, value});
        }
        row = database_.findFirst(lookup.table, criteria);
        if (!row) noteMissing(lookup.describe());
    } else {
        noteMissing(lookup.describe() + " (not a number)");
    }
    // A lookup refused for a bad key is reported too, as not found, although no query ran.
    if (lookupWatcher) lookupWatcher->looked(lookup, row.has_value());
    return row;
}

void DFPriceBook::noteEmptyValue(const DFLookup& lookup, std::string_view valueField) {
    noteMissing(lookup.describe() + " (" + std::string(valueField) + " is empty)");
}

void DFPriceBook::noteMissing(std::string line) {
    // Lines are compared as whole texts, so a repeated miss is listed once, at the place where it
    // first occurred.
    if (std::find(missing_.begin(), missing_.end(), line) == missing_.end())
        missing_.push_back(std::move(line));
}

void DFPriceBook::reportMissing() const {
    if (missing_.empty()) return;
    std::string text = "These entries are missing from the product database; each counts as 0 in the prices "
                       "and weights shown:\r\n";
    // With 18 misses, 15 are listed and the closing line says 3 more.
    const std::size_t shown = std::min(missing_.size(), MissingLinesShown);
    for (std::size_t i = 0; i < shown; ++i)
        text += "\r\n" + missing_[i];
    if (missing_.size() > shown) text += "\r\n... and " + std::to_string(missing_.size() - shown) + " more";
    text += "\r\n\r\nPlease contact Korvane at (555) 014-3300 for the missing prices.";
    MsgBox(text, vbCritical, "Korvane Message");
}

void LookupDFPrice(DFPriceBook& book, const DFLookup& lookup, std::string_view valueField, int row, int field,
                   double quantity) {
    // Cleared first, so that both early returns leave 0 and not a price from an earlier run.
    ChoiceTable(row, field) = 0;
    const std::optional<Row> found = book.find(lookup);
    if (!found) return;
    const Variant stored = found->field(valueField);
    // A number stored as text is not parsed here, unlike in a key: it is noted as empty and the
    // field stays 0.
    if (!stored.isNumber()) {
        book.noteEmptyValue(lookup, valueField);
        return;
    }
    ChoiceTable(row, field) = RepPrice(stored.toDouble(), quantity);
}

// --- Watching ---

DFLookupRecorder::DFLookupRecorder() : previous_(lookupWatcher) { lookupWatcher = this; }

// Puts back the watcher found at construction, so nested recorders must end in reverse order.
// While an inner one lives, the outer one records nothing.
DFLookupRecorder::~DFLookupRecorder() { lookupWatcher = previous_; }

std::vector<std::string> DFLookupRecorder::lines() const {
    std::vector<std::string> result;
    for (const Entry& entry : entries)
        result.push_back(entry.lookup.describe());
    return result;
}

} // namespace korvane
