// The choice page of a direct-fired job: the job summary, one choice button and one grid column per
// candidate, and the rows from the model through the prices to the details of every option.
#include "direct_fired/df_fields.h"
#include "direct_fired/df_job_summary.h"
#include "direct_fired/df_option_rows.h"
#include "direct_fired/df_pricing.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/choice_grid.h"
#include "navigation/option_cells.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"

#include <string>

namespace korvane {

// Rows 0 to 8 have fixed positions, with row 6 left unwritten between the prices and the details.
// The option rows are appended after them, so the fixed rows must be written first and finish()
// called last. Both rep prices are computed from the list total on each fill, so they follow it.
void FillDFChoiceGrid() {
    FillDFJobSummary();

    ChoiceGridWriter rows;
    rows.write(0, "Model", [](int k) { return CellText(k, ChoiceField::Model); });
    rows.write(1, "TSP",
               [](int k) { return FormatNumberShowingZero(CellNumber(k, ChoiceField::TotalSP), "##.##"); });
    rows.write(2, "HP", [](int k) { return CellText(k, ChoiceField::MotorHP); });
    rows.write(3, "List Price(ea)",
               [](int k) { return FormatNumber(CellNumber(k, ChoiceField::ListTotal), "$###,###"); });
    rows.write(4, "Rep Price(ea)", [](int k) {
        return FormatNumber(UnitRepPrice(CellNumber(k, ChoiceField::ListTotal)), "$###,###,###");
    });
    rows.write(5, "Final Rep Price", [](int k) {
        return FormatNumber(FinalRepPrice(CellNumber(k, ChoiceField::ListTotal)), "$###,###,###");
    });
    rows.writeTitle(7, "Details:");
    rows.write(8, "Base Unit", PricedCell<DFField::BaseUnit>);

    for (const DFOptionRow& option : ShownDFOptionRows())
        rows.append(option.title, [&](int k) {
            // Options supplied by others pass an empty value, so whatever the table holds in that
            // field has no effect on the cell; the rule alone decides its text.
            return OptionCell(option.rule == CellRule::ByOthers ? Variant() : ChoiceTable(k, option.field),
                              option.rule);
        });

    // Just the title depends on the destination button. Both titles read the same field, which the
    // control options price for Canada alone.
    rows.append(form<frmDFEngineering>().optCanada.Value() ? "Canada Dest" : "US Dest", [](int k) {
        return OptionCell(ChoiceTable(k, DFField::CanadianDestination), CellRule::NoCharge);
    });

    AppendSupplementalItemRows(rows);
    rows.finish();
}

} // namespace korvane
