#pragma once
#include "platform/database.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "state/burner_pricing.h"
#include "state/price_lookup.h"
#include "support/korvane_fixture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace korvane::testing {

// A line's pricing on the shipped product database, with every lookup it makes recorded, or on a copy of
// that database changed to show a fault.
class PricingTest : public KorvaneTest {
protected:
    PriceLookupRecorder lookups;

    ~PricingTest() override {
        std::error_code ec;
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
    }

    // The recorded lookups in one table ("Table: criteria").
    std::vector<std::string> linesOf(const std::string& table) const {
        std::vector<std::string> lines;
        for (const auto& line : lookups.lines())
            if (line.rfind(table + ": ", 0) == 0) lines.push_back(line);
        return lines;
    }
    bool looked(const std::string& line) const {
        const auto lines = lookups.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool lookedWith(const std::string& part) const {
        const auto lines = lookups.lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // A copy of the shipped data folder whose product database the SQL has changed; the program uses it.
    void useProductDatabase(const std::string& changes) {
        namespace fs = std::filesystem;
        scratch_ = fs::temp_directory_path() / ("korvane-pricing-" + std::to_string(::getpid()) + "-" +
                                                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(scratch_ / "data");
        fs::copy_file(fs::path(KORVANE_TEST_PROGRAM_FOLDER) / "data" / "KORVANE.db",
                      scratch_ / "data" / "KORVANE.db", fs::copy_options::overwrite_existing);
        Database::open(scratch_ / "data" / "KORVANE.db", false).executeScript(changes);
        Runtime::instance().setProgramFolder(scratch_);
    }

private:
    std::filesystem::path scratch_;
};

// True when the first column of the query's rows, in their order, rises at every step over two rows or more:
// a bigger model, motor or step of a price table costs or weighs more.
inline bool RisesStrictly(Database& database, const std::string& sql, std::vector<Variant> params = {}) {
    std::vector<double> values;
    for (const Row& row : database.query(sql, std::move(params)))
        values.push_back(row.values().front().toDouble());
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] <= values[i - 1]) return false;
    return values.size() > 1;
}

// A column of the first row of a product-database table whose keys hold the values, as stored: the table and
// key names checked and quoted, the values bound, and the column read from the row by its name (price
// columns such as "3TEFC-Hi" are no plain names), as the program's own lookups do.
using StoredKeys = std::vector<std::pair<std::string, Variant>>;
inline Variant StoredColumn(const std::string& table, const std::string& column,
                            const StoredKeys& keys = {}) {
    std::string sql = "SELECT * FROM " + QuoteSqlName(table);
    std::vector<Variant> values;
    for (const auto& [key, value] : keys) {
        sql += values.empty() ? " WHERE " : " AND ";
        sql += QuoteSqlName(key) + " = ?";
        values.push_back(value);
    }
    sql += " ORDER BY rowid LIMIT 1";
    Database db = Database::open(DataFolder() / "KORVANE.db", true);
    const auto row = db.queryFirst(sql, std::move(values));
    if (!row) {
        ADD_FAILURE() << "no row for " << sql;
        return Variant();
    }
    return row->field(column);
}

// The shipped product database against the lookups a line's pricing can make: each lookup must find its
// row, with a number in every price and weight column the pricing may read and a text in every part-number
// column, so that no rep ever meets a missing price.
class LookupCoverage {
public:
    LookupCoverage() : book_(Database::open(DataFolder() / "KORVANE.db", true)) {}

    // The row the lookup finds, its columns checked; a lookup without a row is kept by the book.
    const Row* check(const PriceLookup& lookup, const std::vector<std::string>& numbers,
                     const std::vector<std::string>& texts = {}) {
        ++made_[lookup.table];
        const Row* row = book_.find(lookup);
        if (!row) return row;
        for (const auto& column : numbers)
            if (!row->field(column).isNumber()) problems_.push_back(lookup.describe() + ": " + column);
        for (const auto& column : texts)
            if (!row->field(column).isText() || row->field(column).toText().empty())
                problems_.push_back(lookup.describe() + ": " + column);
        return row;
    }

    // Every lookup of the burner, train and regulator tables the indirect-fired and air-turnover lines share:
    // every fuel, burner type (none set included), bracket, voltage form and approval, and the regulator of
    // every gas-train size the trains hold, each with its price and the part-number columns given.
    void checkBurnersAndTrains(Database& database, const std::vector<std::string>& partColumns) {
        const std::vector<std::string> price = {"PRICE"};
        std::vector<std::string> trainTexts = partColumns;
        trainTexts.push_back("GTSIZE");
        for (FuelKind fuel : {FuelKind::NaturalGas, FuelKind::LPGas, FuelKind::Oil, FuelKind::NaturalGasOil,
                              FuelKind::LPGasOil}) {
            const bool gas = fuel == FuelKind::NaturalGas || fuel == FuelKind::LPGas;
            for (std::optional<BurnerKind> burner :
                 {std::optional<BurnerKind>(), std::optional(BurnerKind::OnOff),
                  std::optional(BurnerKind::HighLowOff), std::optional(BurnerKind::FullModulating31),
                  std::optional(BurnerKind::FullModulating81), std::optional(BurnerKind::FullModulating101),
                  std::optional(BurnerKind::FullModulating)}) {
                for (const CapacityBracket& bracket : BurnerBrackets(fuel))
                    for (bool volts575 : {false, true})
                        check(BurnerLookup(fuel, bracket.label, burner, volts575), price, partColumns);
                for (bool fm : {true, false}) {
                    if (fuel != FuelKind::Oil)
                        for (const CapacityBracket& bracket : GasTrainBrackets(fuel))
                            check(GasTrainLookup(fuel, bracket.label, fm, burner), price, trainTexts);
                    if (!gas)
                        for (const CapacityBracket& bracket : OilTrainBrackets(fuel))
                            check(OilTrainLookup(fuel, bracket.label, burner, fm), price, partColumns);
                }
            }
        }
        // Every size the trains hold has its regulator, reached by a bracket or not.
        std::set<std::string> trainSizes;
        for (const Row& row :
             database.query("SELECT GTSIZE FROM ManifoldGas UNION SELECT GTSIZE FROM ManifoldComboGas"))
            trainSizes.insert(row.field("GTSIZE").toText());
        for (const std::string& size : trainSizes)
            check(RegulatorLookup(size), price, partColumns);
    }

    // How many lookups were made in the table.
    int made(const std::string& table) const {
        const auto found = made_.find(table);
        return found == made_.end() ? 0 : found->second;
    }

    // Every lookup found its row with every value.
    void expectComplete() const {
        std::string missing;
        for (const auto& line : book_.missing())
            missing += "\n" + line;
        EXPECT_TRUE(book_.missing().empty()) << book_.missing().size() << " lookups find no row:" << missing;
        EXPECT_TRUE(problems_.empty()) << problems_.size() << " values are missing, the first "
                                       << (problems_.empty() ? "" : problems_.front());
    }

private:
    PriceBook book_;
    std::vector<std::string> problems_;
    std::map<std::string, int> made_;
};

} // namespace korvane::testing
