#pragma once
#include "platform/variant.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

class Database;

// The rows of one table as a record editor works on them: the keys of all rows in stored order, one row
// current, whose fields are read when it becomes current, and the rep's edits of the current row kept until
// they are written. Only the current row's fields are held, so a table of many thousand rows costs eight
// bytes or so a row. Nothing stays open: each read or write opens the database file, does its work and
// closes it, and each write changes one row in one transaction with every value bound.
//
// Like the data control it stands in for, it writes the current row's edits before it moves to another
// row or adds one. A step that fails throws a RuntimeFailure and leaves the rows, the position and the
// edits as they were before the step. A row is shown as the table holds it when the rep comes to it; a row
// another user deleted meanwhile shows empty, and writing it says that it is gone.
class RecordNavigator {
public:
    // fields: the columns the editor shows, by name, as code writes them.
    RecordNavigator(std::filesystem::path file, std::string table, std::vector<std::string> fields);

    // Reads the rows again; the first becomes current. Refused while the current row has changes that are
    // not written, so that neither a write nor a loss happens behind the rep's back.
    void requery();

    int count() const { return static_cast<int>(keys_.size()); }
    bool hasCurrent() const { return current_ >= 0 && current_ < count() && !deleted_; }
    // Past the last row, or before the first; both with no rows at all.
    bool eof() const { return current_ >= count() || count() == 0; }
    bool bof() const { return current_ < 0 || count() == 0; }
    // 1 for the first row; 0 when no row is current.
    int absolutePosition() const { return hasCurrent() ? current_ + 1 : 0; }

    // The field of the current row as the rep sees it: the edit when there is one, else the stored value;
    // Null when no row is current. field is an index into the fields.
    Variant value(int field) const;
    // The rep's edit of one field of the current row; with no row current there is nothing to edit.
    void edit(int field, const std::string& text);
    // Whether the current row has changes that are not written: edits, or the row itself when it is new.
    bool pending() const;

    // Writes the current row's changes: a new row is inserted (with its edits, or empty), a stored row
    // gets its edited fields. Nothing to write is no failure.
    void update();
    // Writes the current row's changes, then adds an empty row at the end and makes it current.
    void addNew();
    // Deletes the current row (from the table when it was written there) and leaves no row current: the
    // next move goes on from where it stood.
    void deleteCurrent();

    // Each writes the current row's edits first. moveNext from the last row and movePrevious from the first
    // leave no row current (eof, or before the first row).
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

private:
    // The fields of the row with the key as the table holds them now; Nulls when no row has the key.
    std::vector<Variant> readFields(Database& db, std::optional<std::int64_t> key);
    void write();
    void moveTo(int index);

    std::filesystem::path file_;
    std::string table_;
    std::vector<std::string> fields_;
    std::string readSql_; // the fields of one row, by its key
    // The row keys in stored order; none for a row added and not written yet, which is always the current
    // row and the last.
    std::vector<std::optional<std::int64_t>> keys_;
    int current_ = -1;            // -1 before the first row, count() past the last
    bool deleted_ = false;        // the current row was deleted; current_ is where it stood
    std::vector<Variant> values_; // the current row's stored fields, read when it became current
    std::map<int, std::string> edits_;
};

} // namespace korvane
