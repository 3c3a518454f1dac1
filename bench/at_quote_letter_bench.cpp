// Making the air-turnover quotation letter of a chosen model: the letter typed from the screen and the
// candidate table, with its closing and important notes, written as a .docx file.
#include "air_turnover/at_fields.h"
#include "air_turnover/frm_at.h"
#include "document_folder.h"
#include "documents/documents.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

// A job with most option lines, a customer, notes and freight, two units of a TAR-136 in column 1.
void enterJob() {
    UnitType = "AT";
    auto& f = form<frmAT>();
    f.txtCFM.setText("4500");
    f.txtTempRise.setText("50");
    f.txtInletGas.setText("7");
    f.optInletHighReg.setValue(true);
    f.optDisconnectMount.setValue(true);
    f.optFilterPleat2.setValue(true);
    f.optHeatSS.setValue(true);
    f.optPadNeo.setValue(true);
    f.txtFieldQty.setText("2");
    for (OptionButton* yes : {&f.optRP81SL, &f.optSetbackSwitch, &f.optYesExhaustFan1B, &f.optYesAlarm,
                              &f.OptYesSmokeDetector, &f.optYesCO2})
        yes->setValue(true);
    BtuhInput = 303750;
    using namespace ATField;
    const std::pair<int, Variant> fields[] = {
        {Model, "TAR-136"}, {HeatType, "45-1.0"}, {MotorHP, 1}, {ListTotal, 12940}};
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    EnterBenchCustomer("Warehouse 7");
    form<frmShipping>().txtNotes.setText("Roof unit over the dock.\r\n\r\nCall before delivery.");
    auto& main = form<frmMain>();
    main.optSelect(1).setValue(true);
    main.txtQty.setText("2");
    main.txtFreight.setText("1,500");
}

void BM_CreateATQuoteLetter(benchmark::State& state) {
    const DocumentFolder folder("at-letter", enterJob, {"KORVANE-QX-OP.FIL"});
    TypeLetters(state, folder.path(), CreateATQuoteLetter);
}
BENCHMARK(BM_CreateATQuoteLetter)->Unit(benchmark::kMicrosecond);

} // namespace
