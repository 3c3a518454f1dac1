#pragma once
#include "platform/database.h"
#include "platform/variant.h"
#include "state/product_database.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One key of a lookup in a price, part-number or weight table of the product database: a column and the value
// the row must hold there.
struct PriceKey {
    enum class Kind {
        Text,   // a text column, compared with the value as it is
        Number, // a number column: the value must be a plain number to be looked up
        Size,   // a text column that holds sizes written out ("7.5", "10"), after a fixed text ("4603HP25")
    };
    std::string column;
    Variant value;
    Kind kind = Kind::Text;
    std::string prefix; // what a size key's text holds before the size

    static PriceKey Text(std::string column, std::string value);
    // A number key. A text value counts only when it is a plain decimal number ("7.5", "10"); anything else
    // the rep typed, and an empty value, never reaches the database.
    static PriceKey Number(std::string column, Variant value);
    // A size key: the prefix followed by the size as CriteriaNumber writes it ("hp = '7.5'", "VoltageHP =
    // '2083HP7.5'"), whatever the locale. The size counts when it is a number above 0, or a text that is a
    // plain decimal number above 0; 0, which is what a box read as a number gives for a text that is no
    // number, and anything else never reaches the database.
    static PriceKey Size(std::string column, Variant value, std::string prefix = {});

    // The value the key holds, as the database is asked for it; nothing when the key cannot be looked up.
    std::optional<Variant> bound() const;
};

// A lookup in one table of the product database: the first row, in stored order, that holds every key.
struct PriceLookup {
    std::string table;
    std::vector<PriceKey> keys;

    // The keys as the price lists write them: texts between single quotes, numbers in their shortest form
    // (7.5, .75), joined by AND: Model = 'T-650-MUA' AND HP = 5 AND CFM = 6000 AND VOLT = 'NA'.
    std::string criteria() const;
    // The table and the keys, as a line of the missing-prices message: "DFOptions: Model = 'T-650' AND ...".
    std::string describe() const;
    // True when every number and size key holds a number it can be looked up with.
    bool usable() const;
};

// The number as a lookup writes it: shortest decimal form, no zero before the point below 1 (4000, 7.5, .75).
std::string CriteriaNumber(double value);
// The number a text states when it is a plain decimal number (digits with at most one point), else nothing.
std::optional<double> PlainDecimalNumber(std::string_view text);

// The database's marker for a price that is no amount: "contact factory" on the direct-fired line, an item
// that comes with the unit ("N/C", "Std") on the indirect-fired line.
inline constexpr double MarkerPrice = -9;
// A stored list price in the rep's currency: divided by RepCanMult, times the quantity, then rounded to a
// whole number with halves to the even neighbour. The marker -9 stays -9 for every rep and quantity.
double RepPrice(double stored, double quantity = 1);

// The product database for one pricing run, of any line. It keeps the lookups that found nothing, so that
// the run ends with one message naming them instead of a quote silently short of a price.
class PriceBook {
public:
    // Reads the program's product database as a reading of its own (ProductDatabaseReading): inside one
    // read transaction while the book lives, or the run's, and a lookup asked again in the run answered
    // from the row found the first time. A missing database is a run-time failure.
    PriceBook();
    // Reads the given database instead, as a run of its own.
    explicit PriceBook(Database database);
    PriceBook(const PriceBook&) = delete;
    PriceBook& operator=(const PriceBook&) = delete;

    // The row the lookup finds, or nothing; the row stays while the book lives. A lookup with a key that is
    // not a number is never made; it and a lookup that finds no row are noted as missing.
    const Row* find(const PriceLookup& lookup);
    // A value field that is empty or not a number in a row that was found.
    void noteEmptyValue(const PriceLookup& lookup, std::string_view valueField);
    // A price field below 0 where no credit is priced: it counts as 0, named beside the empty ones.
    void noteNegativeValue(const PriceLookup& lookup, std::string_view valueField);
    // The candidate-table fields whose totals count a credit (a price below 0); in every other price field
    // the totals count only amounts above 0.
    void setCreditFields(std::vector<int> fields) { creditFields_ = std::move(fields); }
    bool countsCredit(int field) const;
    // The lookups that found nothing, in the order they were made, each once.
    const std::vector<std::string>& missing() const { return missing_; }
    // One critical message listing the missing lookups; nothing when none is missing.
    void reportMissing() const;
    // How many lookups went to the database in the run so far.
    std::size_t lookupsMade() const { return lookups_->made(); }

private:
    void noteMissing(std::string line);

    std::optional<Database> owned_;
    std::unique_ptr<RunLookups> ownLookups_;
    std::optional<ProductDatabaseReading> reading_;
    RunLookups* lookups_ = nullptr;
    // The key columns and values of the lookup being made, kept to be filled again.
    std::vector<std::string_view> columns_;
    std::vector<Variant> values_;
    std::vector<std::string> missing_;
    std::vector<int> creditFields_;
};

// The message of what a pricing could not price as it should, before any document is made: the heading,
// the lines it names (the first 15, then how many more) and what the rep can do about it; a critical
// message, and none when there is no line. The missing prices of a run, and the models whose list price
// comes out below 0, are told so.
void ReportPricingLines(std::string_view heading, const std::vector<std::string>& lines,
                        std::string_view closing);

// The price of the lookup's row in the value field, in the rep's currency (RepPrice), stored into the field
// of ChoiceTable row `row`. When no row is found, or the value is no number, or it is below 0 in a field
// whose total counts no credit (the marker -9 aside), the field holds 0 and the book notes it. Every
// direct-fired price goes through here.
void LookupPrice(PriceBook& book, const PriceLookup& lookup, std::string_view valueField, int row, int field,
                 double quantity = 1);

// The row one lookup finds, read column by column as a table stays on the record it found: several prices,
// part numbers and weights of one item, or of several items, come from one lookup. The lookup is made at the
// first read, so a table no chosen option reads is never searched.
class PriceRecord {
public:
    PriceRecord(PriceBook& book, PriceLookup lookup) : book_(book), lookup_(std::move(lookup)) {}

    const PriceLookup& lookup() const { return lookup_; }
    bool found();
    // The column's number as stored (a price before conversion, a weight); nothing when no row is found or
    // the column holds no number, which the book notes.
    std::optional<double> stored(std::string_view column);
    // The column's price in the rep's currency (RepPrice); 0 when there is none or it is below 0, which the
    // book notes.
    double price(std::string_view column);
    // The column's number as stored; 0 when there is none.
    double number(std::string_view column);
    // The column's text as stored (a part number): empty when no row is found or the column holds nothing.
    Variant text(std::string_view column);

private:
    const Row* row();

    PriceBook& book_;
    PriceLookup lookup_;
    bool looked_ = false;
    const Row* row_ = nullptr;
};

// Sees every lookup of the pricing: the tests read the keys that were built, the benchmark replays them.
class PriceLookupWatcher {
public:
    virtual ~PriceLookupWatcher() = default;
    virtual void looked(const PriceLookup& lookup, bool found) = 0;
};
// Records the lookups made while it lives.
class PriceLookupRecorder : public PriceLookupWatcher {
public:
    struct Entry {
        PriceLookup lookup;
        bool found = false;
    };
    PriceLookupRecorder();
    ~PriceLookupRecorder() override;
    PriceLookupRecorder(const PriceLookupRecorder&) = delete;
    PriceLookupRecorder& operator=(const PriceLookupRecorder&) = delete;

    void looked(const PriceLookup& lookup, bool found) override { entries.push_back({lookup, found}); }
    // "Table: criteria" of every lookup, in order.
    std::vector<std::string> lines() const;

    std::vector<Entry> entries;

private:
    PriceLookupWatcher* previous_;
};

} // namespace korvane
