#include "state/product_database.h"

#include "platform/services.h"

#include <cstdint>
#include <cstring>

namespace korvane {

namespace {

KeptDatabase& kept() {
    static KeptDatabase database(DatabaseAccess::Unchanging);
    return database;
}

// The outermost run under way; none outside a run.
ProductDatabaseRun* currentRun = nullptr;

// A value as a part of a lookup's key: its kind, then its number's bytes or its text with its length, so
// that no two values share a key.
void appendKey(std::string& key, const Variant& value) {
    if (value.isNumber()) {
        const double number = value.toDouble();
        char bytes[sizeof number];
        std::memcpy(bytes, &number, sizeof number);
        key += 'n';
        key.append(bytes, sizeof bytes);
    } else if (value.isText()) {
        const std::string text = value.toText();
        const auto size = static_cast<std::uint32_t>(text.size());
        char bytes[sizeof size];
        std::memcpy(bytes, &size, sizeof size);
        key += 't';
        key.append(bytes, sizeof bytes);
        key += text;
    } else {
        key += value.isNull() ? 'z' : 'e';
    }
}

} // namespace

Database& ProductDatabase() { return kept().at(DataFolder() / "KORVANE.db"); }

void CloseProductDatabase() { kept().close(); }

// --- One run's lookups ---

RunLookups::RunLookups(Database& database) : database_(database), reading_(database) {}

const Row* RunLookups::find(std::string_view table, const std::vector<std::string_view>& columns,
                            const std::vector<Variant>& values) {
    // Names are plain SQL names, so no name holds the separator; the kind of lookup is the key's start.
    key_.assign(table);
    for (std::string_view column : columns) {
        key_ += '\0';
        key_ += column;
    }
    key_ += '\1';
    const std::size_t kindLength = key_.size();
    for (const Variant& value : values)
        appendKey(key_, value);

    if (const auto found = rows_.find(key_); found != rows_.end())
        return found->second ? &*found->second : nullptr;

    const std::string_view kind(key_.data(), kindLength);
    auto lookup = lookups_.find(kind);
    if (lookup == lookups_.end())
        lookup = lookups_.emplace(std::string(kind), database_.lookup(table, columns)).first;
    ++made_;
    const auto& [at, added] = rows_.emplace(key_, lookup->second.first(values));
    return at->second ? &*at->second : nullptr;
}

// --- Runs and readings ---

ProductDatabaseRun::ProductDatabaseRun() : outermost_(!currentRun) {
    if (outermost_) currentRun = this;
}

ProductDatabaseRun::~ProductDatabaseRun() {
    if (!outermost_) return;
    currentRun = nullptr;
    lookups_.reset();
}

ProductDatabaseReading::ProductDatabaseReading() {
    if (!currentRun) ownRun_.emplace();
    if (!currentRun->lookups_) currentRun->lookups_ = std::make_unique<RunLookups>(ProductDatabase());
    lookups_ = currentRun->lookups_.get();
}

ProductDatabaseReading::~ProductDatabaseReading() = default;

} // namespace korvane
