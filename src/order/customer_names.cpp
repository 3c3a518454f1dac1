#include "order/customer_names.h"

#include "order/frm_shipping.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "platform/services.h"

#include <string>
#include <vector>

namespace korvane {

namespace {

std::vector<Row> customerRows() {
    // The program folder's file, never one found from the working folder: the maintenance window edits
    // this same file.
    auto db = Database::open(DataFolder() / "KORVANECustomers.db", false);
    return db.table("Customers");
}

// One field of the table copied into one box of the order-information screen.
struct Copy {
    const char* field;
    TextBox& box;
};

// Every row whose name is the text of the name box exactly, case included, copies its fields into the
// boxes; the walk does not stop at a match, so the last matching row in table order wins. A Null name
// matches nothing; an empty or Null field gives its box one blank.
void fillFromMatchingRows(const ComboBox& nameBox, const std::vector<Copy>& copies) {
    const std::string key = nameBox.Text();
    for (const Row& row : customerRows()) {
        const Variant name = row.field("CustomerName");
        if (name.isNull() || name.toText() != key) continue;
        for (const Copy& copy : copies) {
            const Variant value = row.field(copy.field);
            const bool blank = value.isNull() || (value.isText() && value.toText().empty());
            copy.box.setText(blank ? std::string(" ") : value.toText());
        }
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
    const auto rows = customerRows();
    auto& shipping = form<frmShipping>();
    for (ComboBox* list : {&shipping.cboCustName, &shipping.cboShipTo}) {
        // The name the rep typed or picked for this job stays in the box while its list is refilled.
        const std::string shown = list->Text();
        list->Clear();
        // The list sorts itself, without regard to case, keeping equal names in table order; an
        // empty name is an empty entry.
        for (const auto& row : rows) {
            const Variant name = row.field("CustomerName");
            if (!name.isNull()) list->AddItem(name.toText());
        }
        list->setText(shown);
    }
}

} // namespace

void LoadCustomerNames() { unlessBusy("The customer list", fillNameLists); }

void FillCustomerFields() {
    auto& f = form<frmShipping>();
    unlessBusy("The customer's address", [&] {
        fillFromMatchingRows(f.cboCustName, {{"Contact", f.txtCustContact},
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
        fillFromMatchingRows(f.cboShipTo, {{"Address1", f.txtShipToAddress1},
                                           {"Address2", f.txtShipToAddress2},
                                           {"City", f.txtShipToCity},
                                           {"State", f.txtShipToState},
                                           {"ZipCode", f.txtShipToZipCode}});
    });
}

} // namespace korvane
