/*
 * Fills the two-column summary grid on the main window: the grid is sized first, then the labels
 * and values are written over whatever it held.
 */
#include "navigation/job_summary.h"

#include "navigation/frm_main.h"
#include "platform/runtime.h"

namespace korvane {

void WriteJobSummary(std::span<const JobSummaryRow> rows, int sizedRows, Twips rowHeight) {
    auto& summary = form<frmMain>().grdStaticInfo;
    summary.setRow(0);
    summary.setCol(0);
    summary.setColWidth(0, 1200);
    summary.setColWidth(1, 1000);
    // This count is separate from the number of entries in `rows`, so blank rows can be sized too.
    for (int row = 0; row < sizedRows; ++row)
        summary.setRowHeight(row, rowHeight);

    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        if (rows[row].label) summary.setTextMatrix(row, 0, rows[row].label);
    summary.setCol(1);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        if (rows[row].value) summary.setTextMatrix(row, 1, *rows[row].value);
}

} // namespace korvane
