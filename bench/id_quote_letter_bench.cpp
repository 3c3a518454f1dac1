// Making the indirect-fired quotation letter of a chosen model: the letter typed from the screens and the
// candidate table, with its closing and important notes, written as a .docx file.
#include "document_folder.h"
#include "documents/documents.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_choice_fields.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace korvane;

// A job with many option lines, five supplemental items and notes, chosen in candidate column 1.
void enterJob() {
    UnitType = "ID";
    form<frmIDConfiguration>().optUnitHHL.setValue(true);
    auto& e = form<frmIDEngineering>();
    e.txtCFM.setText("12000");
    e.txtTempRise.setText("60");
    e.txtInletGas.setText("14");
    e.optInletHighReg.setValue(true);
    e.optDisconnectSL.setValue(true);
    auto& a = form<frmIDAirflow>();
    a.optInlet.setValue(true);
    a.optFilterCartridge.setValue(true);
    a.optHoodBird.setValue(true);
    auto& h = form<frmIDHousing>();
    h.optUnitCurb.setValue(true);
    h.optPlatformAll.setValue(true);
    auto& k = form<frmIDControls>();
    k.optRP85mod.setValue(true);
    for (OptionButton* yes :
         {&k.optYesPhotoMtd, &k.optYesLowLimit, &k.optYesClogSwitch, &k.OptYesSmokeDetector})
        yes->setValue(true);
    auto& s = form<frmSpecials>();
    for (int n = 1; n <= 5; ++n)
        s.itemRow(n).description.setText("Supplemental item " + std::to_string(n));
    auto& o = form<frmShipping>();
    o.txtCustContact.setText("Pat O'Brien");
    o.cboCustName.setText("O'Brien & <Sons> Mechanical");
    o.txtCustAddress1.setText("1200 Industrial Parkway");
    o.txtCustCity.setText("Springfield");
    o.txtCustState.setText("IL");
    o.txtCustZip.setText("62701");
    o.txtProject.setText("Harbor Street Plant");
    o.txtNotes.setText("Roof unit over the process line; crane on site May 4.\r\n\r\nCall before delivery.");
    using namespace IDField;
    const std::pair<int, Variant> fields[] = {
        {Model, "TMA-1000"}, {TotalSP, 1.4}, {BrakeHP, 9.2}, {MotorHP, 10}, {ListTotal, 38250}};
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    auto& main = form<frmMain>();
    main.optSelect(1).setValue(true);
    main.txtQty.setText("2");
    main.txtFreight.setText("1,500");
}

void BM_CreateIDQuoteLetter(benchmark::State& state) {
    const DocumentFolder folder("id-letter", enterJob, {"KORVANE-QX-OP.FIL"});
    TypeLetters(state, folder.path(), CreateIDQuoteLetter);
}
BENCHMARK(BM_CreateIDQuoteLetter)->Unit(benchmark::kMicrosecond);

} // namespace
