// Making the indirect-fired submittal of a chosen model: the cover, the data sheet with its tables and a
// long options list that goes on to a further page, and the notes page, written through libharu and
// handed to the desktop.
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
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace korvane;

// A job with many options and twenty supplemental items, chosen in candidate column 1.
void enterJob() {
    UnitType = "ID";
    form<frmIDConfiguration>().OptUnitHBL.setValue(true);
    auto& e = form<frmIDEngineering>();
    e.txtCFM.setText("12000");
    e.txtTempRise.setText("70");
    e.txtInletGas.setText("14");
    e.optBurnFull101.setValue(true);
    e.optDisconnectMount.setValue(true);
    auto& a = form<frmIDAirflow>();
    a.optInlet.setValue(true);
    a.optFilterCartridge.setValue(true);
    a.optHoodBird.setValue(true);
    auto& h = form<frmIDHousing>();
    h.optUnitCurb.setValue(true);
    h.optInsulationAll.setValue(true);
    auto& k = form<frmIDControls>();
    k.optRP85mod.setValue(true);
    for (OptionButton* yes :
         {&k.optYesPhotoMtd, &k.optYesLowLimit, &k.optYesClogSwitch, &k.OptYesSmokeDetector})
        yes->setValue(true);
    auto& s = form<frmSpecials>();
    for (int n = 1; n <= 20; ++n)
        s.itemRow(n).description.setText("Supplemental item " + std::to_string(n));
    auto& shipping = form<frmShipping>();
    shipping.txtProject.setText("Harbor Street Plant");
    shipping.txtTag.setText("IF-1");
    shipping.cboShipTo.setText("Harbor Street Plant LLC");
    using namespace IDField;
    const std::pair<int, Variant> fields[] = {{Model, "TMA-1000"}, {InternalSP, 0.6}, {TotalSP, 1.4},
                                              {FanRPM, 910},       {BrakeHP, 9.2},    {MotorHP, 10},
                                              {WeightTotal, 5200}};
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    AltitudeRatio = 1;
    form<frmMain>().optSelect(1).setValue(true);
}

void BM_CreateIDSubmittal(benchmark::State& state) {
    const DocumentFolder folder("id-submittal", enterJob, {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"});
    for (auto _ : state)
        Runtime::instance().dispatch(CreateIDSubmittal);
    if (!std::filesystem::exists(folder.path() / "KorvaneSubmittal.pdf"))
        state.SkipWithError("no submittal was written");
}
BENCHMARK(BM_CreateIDSubmittal)->Unit(benchmark::kMillisecond);

} // namespace
