#include "order/customer_names.h"

#include "order/frm_shipping.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "platform/services.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

namespace {

// The program folder's file, never one found from the working folder: the maintenance window edits this
// same file. It is kept open between the procedures, so a pick or a look at the lists costs no opening.
Database& customerDatabase(KeptDatabase& kept) { return kept.at(DataFolder() / "KORVANECustomers.db"); }

KeptDatabase& keptCustomerDatabase() {
    static KeptDatabase kept(DatabaseAccess::ReadWrite);
    return kept;
}

// A customer database made before the program looked names up by index gets the index at its first
// opening. Without it (another user holding the file, a read-only folder) the lookups still find the
// same rows, only more slowly.
void indexTheNames(Database& db) {
    try {
        db.executeScript("CREATE INDEX IF NOT EXISTS CustomersByName ON Customers (CustomerName)");
    } catch (const RuntimeFailure&) {
    }
}

Database& openCustomerDatabase() {
    KeptDatabase& kept = keptCustomerDatabase();
    const std::uint64_t before = kept.openings();
    Database& db = customerDatabase(kept);
    if (kept.openings() != before) indexTheNames(db);
    return db;
}

// What the two name lists were last filled from: the state of the table and the lists as they stood
// afterwards. The lists are filled again only when either has changed since.
struct FilledLists {
    std::uint64_t opening = 0;
    std::int64_t dataVersion = 0;
    std::uint64_t customerList = 0, shipToList = 0;
    bool operator==(const FilledLists&) const = default;
};
std::optional<FilledLists> lastFilled;

// One field of the table copied into one box of the order-information screen.
struct Copy {
    const char* field;
    TextBox& box;
};

// The row whose name is the picked entry of the name box exactly, case included, copies its fields into
// the boxes; where several rows carry the name, the last in table order wins. The entry is the name as
// the table holds it, which the box's one line may show otherwise (a name of two lines). A Null name
// matches nothing; an empty or Null field gives its box one blank. With no such row nothing changes.
void fillFromMatchingRow(const ComboBox& nameBox, const std::vector<Copy>& copies) {
    std::string sql = "SELECT ";
    for (const Copy& copy : copies)
        sql += QuoteSqlName(copy.field) + (&copy == &copies.back() ? "" : ", ");
    sql += " FROM Customers WHERE CustomerName = ? COLLATE BINARY ORDER BY rowid DESC LIMIT 1";
    const std::string& name = nameBox.ListIndex() >= 0 ? nameBox.List(nameBox.ListIndex()) : nameBox.Text();
    const std::optional<Row> row = openCustomerDatabase().queryFirst(sql, {name});
    if (!row) return;
    for (const Copy& copy : copies) {
        const Variant value = row->field(copy.field);
        const bool blank = value.isNull() || (value.isText() && value.toText().empty());
        copy.box.setText(blank ? std::string(" ") : value.toText());
    }
}

// Another user holding the database for longer than the program waits (a second copy of the program
// saving a customer, say) is no reason to end the program and lose the job: the rep is told, and the
// screen keeps what it shows.
template <class Work> void unlessBusy(const char* what, Work work) {
    try {
        work();
    } catch (const DatabaseBusy&) {
        MsgBox(std::string(what) +
                   " could not be read: another program is using the customer database. The screen keeps "
                   "what it shows; please try again in a moment.",
               vbCritical, "Korvane Message");
    }
}

void fillNameLists() {
    auto& shipping = form<frmShipping>();
    KeptDatabase& kept = keptCustomerDatabase();
    Database& db = openCustomerDatabase();
    Database::Reading reading(db);
    FilledLists now{kept.openings(), db.dataVersion(), shipping.cboCustName.itemsRevision(),
                    shipping.cboShipTo.itemsRevision()};
    if (lastFilled == now) return;
    // Every name that is not Null, in table order; an empty name is an empty entry. The names are sorted
    // once, without regard to case, keeping equal names in table order, and the two lists hold the same
    // entries once between them. The name the rep typed or picked for this job stays in the box.
    std::vector<std::string> names =
        db.queryTexts("SELECT CustomerName FROM Customers WHERE CustomerName IS NOT NULL ORDER BY rowid");
    shipping.cboCustName.setItems(std::move(names));
    shipping.cboShipTo.shareItems(shipping.cboCustName);
    now.customerList = shipping.cboCustName.itemsRevision();
    now.shipToList = shipping.cboShipTo.itemsRevision();
    lastFilled = now;
}

} // namespace

void LoadCustomerNames() { unlessBusy("The customer list", fillNameLists); }

void FillCustomerFields() {
    auto& f = form<frmShipping>();
    unlessBusy("The customer's address", [&] {
        fillFromMatchingRow(f.cboCustName, {{"Contact", f.txtCustContact},
                                            {"Address1", f.txtCustAddress1},
                                            {"Address2", f.txtCustAddress2},
                                            {"City", f.txtCustCity},
                                            {"State", f.txtCustState},
                                            {"ZipCode", f.txtCustZip},
                                            {"PhoneNumber", f.txtCustPhone},
                                            {"FaxNumber", f.txtCustFax}});
    });
}

void FillShipToFields() {
    auto& f = form<frmShipping>();
    unlessBusy("The destination's address", [&] {
        fillFromMatchingRow(f.cboShipTo, {{"Address1", f.txtShipToAddress1},
                                          {"Address2", f.txtShipToAddress2},
                                          {"City", f.txtShipToCity},
                                          {"State", f.txtShipToState},
                                          {"ZipCode", f.txtShipToZipCode}});
    });
}

} // namespace korvane
