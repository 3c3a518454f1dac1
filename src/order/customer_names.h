#pragma once

namespace korvane {

// Refills the customer and ship-to name lists of the order-information screen from the customer database.
void LoadCustomerNames();

} // namespace korvane
