// Making the air-turnover quotation letter of a chosen model: the letter typed from the screen and the
// candidate table, with its closing and important notes, written as a .docx file.
#include "air_turnover/at_fields.h"
#include "air_turnover/documents/at_documents.h"
#include "air_turnover/frm_at.h"
#include "air_turnover_bench_job.h"
#include "document_folder.h"
#include "order/frm_shipping.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

// A job with most option lines, a customer, notes and freight, two units of a TAR-136 in column 1.
void enterJob() {
    EnterAirTurnoverBenchScreen();
    BtuhInput = 303750;
    using namespace ATField;
    const std::pair<int, Variant> fields[] = {
        {Model, "TAR-136"}, {HeatType, "45-1.0"}, {MotorHP, 1}, {ListTotal, 12940}};
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    EnterBenchCustomer("Warehouse 7");
    form<frmShipping>().txtNotes.setText("Roof unit over the dock.\r\n\r\nCall before delivery.");
    ChooseTwoUnitsOfColumnOne();
}

void BM_CreateATQuoteLetter(benchmark::State& state) {
    const DocumentFolder folder("at-letter", enterJob, {"KORVANE-QX-OP.FIL"});
    TypeLetters(state, folder.path(), CreateATQuoteLetter);
}
BENCHMARK(BM_CreateATQuoteLetter)->Unit(benchmark::kMicrosecond);

} // namespace
