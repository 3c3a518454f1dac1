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
    QuoteSqlName(table_);
    for (const auto& field : fields_)
        QuoteSqlName(field);
}

void RecordNavigator::requery() {
    if (pending())
        throw RuntimeFailure("The changes to the current record are not written yet. Press Update to write "
                             "them first.");
    // The stored order is the order of the hidden row key.
    std::string sql = "SELECT rowid AS RecordKey";
    for (const auto& field : fields_)
        sql += ", " + QuoteSqlName(field);
    sql += " FROM " + QuoteSqlName(table_) + " ORDER BY rowid";
    auto db = Database::open(file_, true);
    std::vector<Record> rows;
    for (const Row& row : db.query(sql)) {
        const auto& values = row.values();
        rows.push_back({static_cast<std::int64_t>(values.front().toDouble()),
                        std::vector<Variant>(values.begin() + 1, values.end())});
    }
    rows_ = std::move(rows);
    current_ = 0;
    deleted_ = false;
    edits_.clear();
}

Variant RecordNavigator::value(int field) const {
    if (!hasCurrent()) return Variant::Null();
    if (auto edit = edits_.find(field); edit != edits_.end()) return Variant(edit->second);
    return rows_[current_].values.at(static_cast<std::size_t>(field));
}

void RecordNavigator::edit(int field, const std::string& text) {
    if (!hasCurrent()) return;
    if (field < 0 || field >= static_cast<int>(fields_.size()))
        throw RuntimeFailure("Field " + std::to_string(field) + " of table " + table_ + " does not exist");
    edits_[field] = text;
}

bool RecordNavigator::pending() const { return hasCurrent() && (!edits_.empty() || !rows_[current_].key); }

void RecordNavigator::update() {
    if (pending()) write(rows_[current_]);
}

void RecordNavigator::write(Record& row) {
    std::vector<Variant> params;
    std::string sql;
    if (row.key) {
        sql = "UPDATE " + QuoteSqlName(table_) + " SET ";
        for (const auto& [field, text] : edits_) {
            sql += (params.empty() ? "" : ", ") + QuoteSqlName(fields_[field]) + " = ?";
            params.emplace_back(text);
        }
        sql += " WHERE rowid = ?";
        params.emplace_back(*row.key);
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
    std::int64_t key = row.key.value_or(0);
    db.transaction([&] {
        db.execute(sql, params);
        if (row.key && db.changes() != 1)
            throw RuntimeFailure(
                "The current record is no longer in table " + table_ +
                "; it may have been deleted meanwhile. Press Refresh to read the table again.");
        if (!row.key) key = db.lastInsertRowId();
    });
    // Written: the row now holds what the table holds.
    for (const auto& [field, text] : edits_)
        row.values[static_cast<std::size_t>(field)] = Variant(text);
    row.key = key;
    edits_.clear();
}

void RecordNavigator::addNew() {
    update();
    rows_.push_back({std::nullopt, std::vector<Variant>(fields_.size(), Variant::Null())});
    moveTo(count() - 1);
}

void RecordNavigator::deleteCurrent() {
    if (!hasCurrent()) throw RuntimeFailure("There is no current record to delete.");
    if (const auto key = rows_[current_].key) {
        auto db = Database::open(file_, false);
        db.transaction(
            [&] { db.execute("DELETE FROM " + QuoteSqlName(table_) + " WHERE rowid = ?", {*key}); });
    }
    rows_.erase(rows_.begin() + current_);
    deleted_ = true;
    edits_.clear();
}

void RecordNavigator::moveTo(int index) {
    current_ = std::clamp(index, -1, count());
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
