#include "order/record_navigator.h"

#include "platform/database.h"
#include "platform/errors.h"

#include <algorithm>
#include <utility>

namespace korvane {

RecordNavigator::RecordNavigator(std::filesystem::path file, std::string table,
                                 std::vector<std::string> fields)
    : file_(std::move(file)), table_(std::move(table)), fields_(std::move(fields)) {
    // The names are written in code; a wrong one fails here, before any statement is made of it.
    std::string names;
    for (const auto& field : fields_)
        names += (names.empty() ? "" : ", ") + QuoteSqlName(field);
    readSql_ = "SELECT " + names + " FROM " + QuoteSqlName(table_) + " WHERE rowid = ?";
}

std::vector<Variant> RecordNavigator::readFields(Database& db, std::optional<std::int64_t> key) {
    // A key of none still runs the statement: a missing field fails even on an empty table.
    const std::optional<Row> row = db.queryFirst(readSql_, {key ? Variant(*key) : Variant::Null()});
    if (!row) return std::vector<Variant>(fields_.size(), Variant::Null());
    return row->values();
}

void RecordNavigator::requery() {
    if (pending())
        throw RuntimeFailure("The changes to the current record are not written yet. Press Update to write "
                             "them first.");
    auto db = Database::open(file_, true);
    // The keys and the first row are read from one state of the table.
    Database::Reading reading(db);
    // The stored order is the order of the hidden row key.
    const std::vector<std::int64_t> stored =
        db.queryIntegers("SELECT rowid FROM " + QuoteSqlName(table_) + " ORDER BY rowid");
    std::vector<Variant> first =
        readFields(db, stored.empty() ? std::nullopt : std::optional(stored.front()));
    keys_.assign(stored.begin(), stored.end());
    values_ = std::move(first);
    current_ = 0;
    deleted_ = false;
    edits_.clear();
}

Variant RecordNavigator::value(int field) const {
    if (!hasCurrent()) return Variant::Null();
    if (auto edit = edits_.find(field); edit != edits_.end()) return Variant(edit->second);
    return values_.at(static_cast<std::size_t>(field));
}

void RecordNavigator::edit(int field, const std::string& text) {
    if (!hasCurrent()) return;
    if (field < 0 || field >= static_cast<int>(fields_.size()))
        throw RuntimeFailure("Field " + std::to_string(field) + " of table " + table_ + " does not exist");
    edits_[field] = text;
}

bool RecordNavigator::pending() const { return hasCurrent() && (!edits_.empty() || !keys_[current_]); }

void RecordNavigator::update() {
    if (pending()) write();
}

void RecordNavigator::write() {
    std::optional<std::int64_t>& rowKey = keys_[current_];
    std::vector<Variant> params;
    std::string sql;
    if (rowKey) {
        sql = "UPDATE " + QuoteSqlName(table_) + " SET ";
        for (const auto& [field, text] : edits_) {
            sql += (params.empty() ? "" : ", ") + QuoteSqlName(fields_[field]) + " = ?";
            params.emplace_back(text);
        }
        sql += " WHERE rowid = ?";
        params.emplace_back(*rowKey);
    } else if (edits_.empty()) {
        sql = "INSERT INTO " + QuoteSqlName(table_) + " DEFAULT VALUES";
    } else {
        std::string names, marks;
        for (const auto& [field, text] : edits_) {
            names += (params.empty() ? "" : ", ") + QuoteSqlName(fields_[field]);
            marks += params.empty() ? "?" : ", ?";
            params.emplace_back(text);
        }
        sql = "INSERT INTO " + QuoteSqlName(table_) + " (" + names + ") VALUES (" + marks + ")";
    }

    auto db = Database::open(file_, false);
    std::int64_t key = rowKey.value_or(0);
    db.transaction([&] {
        db.execute(sql, params);
        if (rowKey && db.changes() != 1)
            throw RuntimeFailure(
                "The current record is no longer in table " + table_ +
                "; it may have been deleted meanwhile. Press Refresh to read the table again.");
        if (!rowKey) key = db.lastInsertRowId();
    });
    // Written: the row now holds what the table holds.
    for (const auto& [field, text] : edits_)
        values_[static_cast<std::size_t>(field)] = Variant(text);
    rowKey = key;
    edits_.clear();
}

void RecordNavigator::addNew() {
    update();
    keys_.emplace_back(std::nullopt);
    moveTo(count() - 1);
}

void RecordNavigator::deleteCurrent() {
    if (!hasCurrent()) throw RuntimeFailure("There is no current record to delete.");
    if (const auto key = keys_[current_]) {
        auto db = Database::open(file_, false);
        db.transaction(
            [&] { db.execute("DELETE FROM " + QuoteSqlName(table_) + " WHERE rowid = ?", {*key}); });
    }
    keys_.erase(keys_.begin() + current_);
    deleted_ = true;
    values_.clear();
    edits_.clear();
}

void RecordNavigator::moveTo(int index) {
    index = std::clamp(index, -1, count());
    // The row's fields are read before anything moves, so a failed read leaves the navigator as it was.
    std::vector<Variant> values;
    if (index >= 0 && index < count()) {
        if (const auto key = keys_[index]) {
            auto db = Database::open(file_, true);
            values = readFields(db, key);
        } else {
            values.assign(fields_.size(), Variant::Null());
        }
    }
    current_ = index;
    values_ = std::move(values);
    deleted_ = false;
    edits_.clear();
}

void RecordNavigator::moveFirst() {
    update();
    moveTo(count() == 0 ? -1 : 0);
}

void RecordNavigator::movePrevious() {
    update();
    // After a deletion the row before the deleted one is the previous.
    moveTo(current_ - 1);
}

void RecordNavigator::moveNext() {
    update();
    // After a deletion the row that followed the deleted one now stands where it stood.
    moveTo(deleted_ ? current_ : current_ + 1);
}

void RecordNavigator::moveLast() {
    update();
    moveTo(count() - 1);
}

} // namespace korvane
