#pragma once
#include "platform/database.h"
#include "platform/runtime.h"
#include "state/price_lookup.h"
#include "support/korvane_fixture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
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
inline bool RisesStrictly(Database& database, const std::string& sql) {
    std::vector<double> values;
    for (const Row& row : database.query(sql))
        values.push_back(row.values().front().toDouble());
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] <= values[i - 1]) return false;
    return values.size() > 1;
}

} // namespace korvane::testing
