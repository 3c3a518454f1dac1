#pragma once
#include "platform/form.h"

namespace korvane {

// The customer maintenance window over the customer database, opened by CUSTOMER LIST beside the screens.
class frmCustomers : public Form {
public:
    static constexpr const char* Name = "frmCustomers";
    frmCustomers();
    void Form_Unload(int& cancel) override;
    void Form_Deactivate() override;
};

} // namespace korvane
