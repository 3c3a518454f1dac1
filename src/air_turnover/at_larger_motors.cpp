#include "air_turnover/at_larger_motors.h"

#include "air_turnover/at_fields.h"
#include "air_turnover/at_price_tables.h"
#include "air_turnover/at_selection.h"
#include "air_turnover/frm_at.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"

#include <string>
#include <vector>

namespace korvane {

// Without a filter section the list offers the model's base motor and the next size, and shows the base
// motor; with one the unit always takes the next size, which the list offers alone, showing the motor the
// row is priced with.
void ListATLargerMotors(int& k) {
    const bool filterSection = !form<frmAT>().optFilterNo.Value();
    const std::string base = CellText(k, ATField::BaseMotorHP);
    std::vector<std::string> sizes;
    if (!filterSection) sizes.push_back(base);
    if (const auto next = NextATMotorSize(CellNumber(k, ATField::BaseMotorHP)))
        sizes.push_back(ShortestDecimal(*next));
    form<frmMain>().ListLargerMotors(filterSection ? CellText(k, ATField::MotorHP) : base, sizes);
}

} // namespace korvane
