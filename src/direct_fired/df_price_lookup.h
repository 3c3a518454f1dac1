#pragma once
#include "platform/database.h"
#include "platform/variant.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One key of a lookup in a direct-fired price table: a column and the value the row must hold there.
struct DFKey {
    std::string column;
    Variant value;
    bool number = false; // a number column: the value must be a plain number to be looked up

    static DFKey Text(std::string column, std::string value);
    // A number key. A text value counts only when it is a plain decimal number ("7.5", "10"); anything else
    // the rep typed, and an empty value, never reaches the database.
    static DFKey Number(std::string column, Variant value);
};

// A lookup in one table of the product database: the first row, in stored order, that holds every key.
struct DFLookup {
    std::string table;
    std::vector<DFKey> keys;

    // The keys as the price lists write them: texts between single quotes, numbers in their shortest form
    // (7.5, .75), joined by AND: Model = 'T-650-MUA' AND HP = 5 AND CFM = 6000 AND VOLT = 'NA'.
    std::string criteria() const;
    // The table and the keys, as a line of the missing-prices message: "DFOptions: Model = 'T-650' AND ...".
    std::string describe() const;
    // True when every number key holds a number.
    bool usable() const;
};

// A lookup of an option price in DFOptions: by model and option code, or by the code alone (the first row
// with that code, whatever its model).
DFLookup DFOptionLookup(std::string_view model, std::string_view code);
DFLookup DFOptionCodeLookup(std::string_view code);

// The number as a lookup writes it: shortest decimal form, no zero before the point below 1 (4000, 7.5, .75).
std::string CriteriaNumber(double value);
// The number a text states when it is a plain decimal number (digits with at most one point), else nothing.
std::optional<double> PlainDecimalNumber(std::string_view text);

// The database's marker for a price that is no amount ("contact factory").
inline constexpr double ContactFactoryPrice = -9;
// A stored list price in the rep's currency: divided by RepCanMult, times the quantity, then rounded to a
// whole number with halves to the even neighbour. The marker -9 stays -9 for every rep and quantity.
double RepPrice(double stored, double quantity = 1);

// The product database for one pricing run. It keeps the lookups that found nothing, so that the run ends
// with one message naming them instead of a quote silently short of a price.
class DFPriceBook {
public:
    // Reads the program's product database, inside one read transaction while the book lives; a missing
    // database is a run-time failure.
    DFPriceBook();
    // Reads the given database instead.
    explicit DFPriceBook(Database database);
    DFPriceBook(const DFPriceBook&) = delete;
    DFPriceBook& operator=(const DFPriceBook&) = delete;

    // The row the lookup finds, or nothing. A lookup with a key that is not a number is never made; it and a
    // lookup that finds no row are noted as missing.
    std::optional<Row> find(const DFLookup& lookup);
    // A value field that is empty or not a number in a row that was found.
    void noteEmptyValue(const DFLookup& lookup, std::string_view valueField);
    // The lookups that found nothing, in the order they were made, each once.
    const std::vector<std::string>& missing() const { return missing_; }
    // One critical message listing the missing lookups; nothing when none is missing.
    void reportMissing() const;

private:
    void noteMissing(std::string line);

    std::optional<Database> owned_;
    Database& database_;
    Database::Reading reading_;
    std::vector<std::string> missing_;
};

// The price of the lookup's row in the value field, in the rep's currency (RepPrice), stored into the field
// of ChoiceTable row `row`. When no row is found, or the value is no number, the field holds 0 and the book
// notes it. Every direct-fired price goes through here.
void LookupDFPrice(DFPriceBook& book, const DFLookup& lookup, std::string_view valueField, int row, int field,
                   double quantity = 1);

// Sees every lookup of the pricing: the tests read the keys that were built, the benchmark replays them.
class DFLookupWatcher {
public:
    virtual ~DFLookupWatcher() = default;
    virtual void looked(const DFLookup& lookup, bool found) = 0;
};
// Records the lookups made while it lives.
class DFLookupRecorder : public DFLookupWatcher {
public:
    struct Entry {
        DFLookup lookup;
        bool found = false;
    };
    DFLookupRecorder();
    ~DFLookupRecorder() override;
    DFLookupRecorder(const DFLookupRecorder&) = delete;
    DFLookupRecorder& operator=(const DFLookupRecorder&) = delete;

    void looked(const DFLookup& lookup, bool found) override { entries.push_back({lookup, found}); }
    // "Table: criteria" of every lookup, in order.
    std::vector<std::string> lines() const;

    std::vector<Entry> entries;

private:
    DFLookupWatcher* previous_;
};

} // namespace korvane
