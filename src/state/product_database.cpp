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

void CloseProductDatabase() { kept().close(); }

void ReportProductDatabaseUnreadable(const ProductDatabaseUnreadable& failure) {
    MsgBox(std::string("The product database could not be read, though it was opened again:\r\n\r\n") +
               failure.what() +
               "\r\n\r\nYour job stays on the screens as you entered it.  Please ask for the available units "
               "again once the product database is whole.",
           vbCritical, "Korvane Message");
}

// --- One run's lookups ---

RunLookups::RunLookups(Database& database) { begin(database); }

RunLookups::RunLookups(KeptDatabase& kept, std::filesystem::path file)
    : kept_(&kept), file_(std::move(file)) {
    retried([&] {
        if (!database_) begin(kept_->at(file_));
    });
}

void RunLookups::begin(Database& database) {
    database_ = &database;
    reading_.emplace(database);
}

void RunLookups::reopen() {
    // The prepared statements and the read transaction belong to the connection that goes.
    lookups_.clear();
    reading_.reset();
    database_ = nullptr;
    begin(kept_->afresh(file_));
}

template <class Read> auto RunLookups::retried(const Read& read) -> decltype(read()) {
    try {
        return read();
    } catch (const RuntimeFailure&) {
        if (!kept_) throw;
    }
    try {
        reopen();
        return read();
    } catch (const RuntimeFailure& failure) {
        throw ProductDatabaseUnreadable(failure.what());
    }
}

Database& RunLookups::database() {
    // None after an opening afresh that failed: the next read opens it again.
    if (!database_) throw RuntimeFailure("The product database is not open.");
    return *database_;
}

std::vector<Row> RunLookups::table(std::string_view table) {
    return retried([&] { return database().table(table); });
}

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
    ++made_;
    std::optional<Row> row = retried([&] {
        auto lookup = lookups_.find(kind);
        if (lookup == lookups_.end())
            lookup = lookups_.emplace(std::string(kind), database().lookup(table, columns)).first;
        return lookup->second.first(values);
    });
    const auto& [at, added] = rows_.emplace(key_, std::move(row));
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
    if (!currentRun->lookups_)
        currentRun->lookups_ = std::make_unique<RunLookups>(kept(), DataFolder() / "KORVANE.db");
    lookups_ = currentRun->lookups_.get();
}

ProductDatabaseReading::~ProductDatabaseReading() = default;

} // namespace korvane
