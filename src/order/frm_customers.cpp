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

Spec<CommandButton> frmCustomers::action(std::string name, int place, const char* caption) {
    return commandButton(std::move(name), {60 + 1155 * place, 60, 1095, 300}).in(picButtons).caption(caption);
}

Spec<CommandButton> frmCustomers::arrow(std::string name, int place, const char* caption) {
    return commandButton(std::move(name), {60 + 1440 * place, 210, 1395, 315})
        .in(datPrimaryRS)
        .caption(caption);
}

// Whenever the rep leaves or closes the window, the order-information screen's name lists catch up with
// the table.
void frmCustomers::Form_Unload(int& cancel) {
    (void)cancel;
    LoadCustomerNames();
}

void frmCustomers::Form_Deactivate() { LoadCustomerNames(); }

} // namespace korvane
