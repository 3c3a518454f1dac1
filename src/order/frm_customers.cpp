#include "order/frm_customers.h"

#include "order/customer_names.h"

namespace korvane {

frmCustomers::frmCustomers()
    : Form(Name, {.caption = "Customers",
                  .width = 5880,
                  .height = 4380,
                  .settings = {.borderStyle = vbFixedDialog,
                               .minButton = false,
                               .maxButton = false,
                               .startUpPosition = vbStartUpScreen}}) {}

// Whenever the rep leaves or closes the window, the order-information screen's name lists catch up with
// the table.
void frmCustomers::Form_Unload(int& cancel) {
    (void)cancel;
    LoadCustomerNames();
}

void frmCustomers::Form_Deactivate() { LoadCustomerNames(); }

} // namespace korvane
