#include "order/customer_names.h"

#include "order/frm_shipping.h"
#include "platform/database.h"
#include "platform/runtime.h"

#include <string>

namespace korvane {

void LoadCustomerNames() {
    auto db = Database::open(DataFolder() / "KORVANECustomers.db", false);
    const auto rows = db.table("Customers");
    auto& shipping = form<frmShipping>();
    for (ComboBox* list : {&shipping.cboCustName, &shipping.cboShipTo}) {
        // The names the rep has picked for this job stay on the screen while the lists are refilled.
        const std::string shown = list->Text();
        list->Clear();
        for (const auto& row : rows) {
            const Variant name = row.field("CustomerName");
            if (!name.isNull()) list->AddItem(name.isEmpty() ? std::string() : name.toText());
        }
        list->setText(shown);
    }
}

} // namespace korvane
