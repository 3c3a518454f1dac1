#include "order/customer_names.h"

namespace korvane {

void LoadCustomerNames() {}

} // namespace korvane
