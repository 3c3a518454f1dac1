// Making the direct-fired quotation letter of a chosen model: the letter typed from the screens and the
// candidate table, with its closing and important notes, written as a .docx file.
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "document_bench.h"
#include "documents/documents.h"
#include "documents/quote_letter.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/docx_word_kit.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using namespace korvane;

// A job with a long option list, five supplemental items and notes that wrap, chosen in candidate column 1.
void enterJob() {
    auto& e = form<frmDFEngineering>();
    e.txtCFM.setText("12000");
    e.txtTempRise.setText("60");
    e.txtInletDFGas.setText("7");
    e.optCanada.setValue(true);
    auto& a = form<frmAirflow>();
    a.optInlet.setValue(true);
    a.optFiltPerm.setValue(true);
    a.optHoodWashable.setValue(true);
    a.chkVFDExUnit.setValue(1);
    auto& h = form<frmHousing>();
    h.optCurb.setValue(true);
    h.optInsulation.setValue(true);
    h.optLegs36.setValue(true);
    auto& k = form<frmControls>();
    k.optNEBLORemote.setValue(true);
    k.txtAuxiliaryRelay.setText("2");
    for (CheckBox* box : {&k.chkBurnerLLT, &k.chkCloggedFL, &k.chkFailSafe, &k.chkGFIWired, &k.chkROS})
        box->setValue(1);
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
    o.txtProject.setText("Harbor Street Kitchen");
    std::string notes;
    for (int i = 0; i < 6; ++i)
        notes +=
            "Roof unit over the kitchen line, crane on site May 4, the curb set a week before the unit. ";
    o.txtNotes.setText(notes + "\r\n\r\nCall the site office before delivery.");
    const std::pair<int, Variant> fields[] = {{1, "T-2000"}, {4, 1.2}, {7, 5}, {200, 24810}, {286, 650}};
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    auto& main = form<frmMain>();
    main.optSelect(1).setValue(true);
    main.txtQty.setText("2");
    main.txtFreight.setText("1,500");
}

void BM_CreateDFQuoteLetter(benchmark::State& state) {
    // The letters are written into a program folder of its own holding the notes file they read, one
    // second apart so that each takes a name of its own at once.
    const DocumentBench bench(enterJob, "letter", {"KORVANE-QX-OP.FIL"});
    const std::filesystem::path& folder = bench.folder();
    auto when = std::chrono::system_clock::now();
    DocxWordKit kit(
        folder, [](const std::string&) { return true; }, [&when] { return when += std::chrono::seconds(1); });
    setWordKit(&kit);

    for (auto _ : state)
        Runtime::instance().dispatch(CreateDFQuoteLetter);

    std::int64_t written = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        written += entry.path().extension() == ".docx";
    if (written != state.iterations()) state.SkipWithError("not every letter was written");
    WordSelection.reset();
    WordDoc.reset();
    WordApp.reset();
    setWordKit(nullptr);
}
BENCHMARK(BM_CreateDFQuoteLetter)->Unit(benchmark::kMicrosecond);

} // namespace
