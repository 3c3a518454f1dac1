// The opposite-hand controls, the cabinet finish and the gas train of a direct-fired candidate.
#include "direct_fired/df_fields.h"
#include "direct_fired/df_pricing_row.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_df_engineering.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"

namespace korvane {

namespace {

using Row = const DFPricingRow&;

frmDFEngineering& engineering() { return form<frmDFEngineering>(); }
bool ansi() { return engineering().optGasTrainStd.Value(); }
bool fm() { return engineering().optGasTrainFM.Value(); }
bool xl() { return engineering().optGasTrainIRI.Value(); }

constexpr DFModelSet MiddleModels = {"T-650", "T-1000", "T-2000", "T-3000"};

constexpr DFOptionRule OppositeHandControls[] = {
    {AllDFModels, [](Row) { return form<frmConfiguration>().chkOppHand.Value() == 1; }, "OHC",
     DFField::OppositeHandControls},
};

// The finish is always priced: white paint, or the unpainted cabinet (which may be a credit).
constexpr DFOptionRule Paint[] = {
    {AllDFModels, [](Row) { return engineering().optWhitePaint.Value(); }, "PAINTWHITE", DFField::Paint},
    {AllDFModels, [](Row) { return true; }, "NOPAINT", DFField::Paint},
};

// The gas manifold. The ANSI gas train's manifold is standard on T-350 to T-3000; the two largest models
// price a manifold of the size their gas pressure and capacity need for every gas train.
// clang-format off
constexpr DFOptionRule GasManifolds[] = {
    {{"T-350"}, [](Row r) { return (fm() || xl()) && r.pricingCfm < 3000; }, "MANFM12", DFField::GasManifold},
    {{"T-350"}, [](Row) { return fm() || xl(); }, "MANFM34", DFField::GasManifold},
    {MiddleModels, [](Row) { return fm(); }, "MANFM", DFField::GasManifold},
    {MiddleModels, [](Row) { return xl(); }, "MANIRI", DFField::GasManifold},
    {LargerDFModels, [](Row r) { return r.manifoldSize == 1.5 && ansi(); },
     "MAN1.5STD", DFField::GasManifold},
    {LargerDFModels, [](Row r) { return r.manifoldSize == 1.5 && fm(); }, "MAN1.5FM", DFField::GasManifold},
    {LargerDFModels, [](Row r) { return r.manifoldSize == 1.5 && xl(); }, "MAN1.5IRI", DFField::GasManifold},
    {LargerDFModels, [](Row r) { return r.manifoldSize == 2 && ansi(); }, "MAN2STD", DFField::GasManifold},
    {LargerDFModels, [](Row r) { return r.manifoldSize == 2 && fm(); }, "MAN2FM", DFField::GasManifold},
    {LargerDFModels, [](Row r) { return r.manifoldSize == 2 && xl(); }, "MAN2IRI", DFField::GasManifold},
    {LargerDFModels, [](Row r) { return r.manifoldSize == 2.5 && ansi(); },
     "MAN2.5STD", DFField::GasManifold},
    {LargerDFModels, [](Row r) { return r.manifoldSize == 2.5 && fm(); }, "MAN2.5FM", DFField::GasManifold},
    {LargerDFModels, [](Row r) { return r.manifoldSize == 2.5 && xl(); }, "MAN2.5IRI", DFField::GasManifold},
    {LargerDFModels, [](Row r) { return r.manifoldSize == 3 && ansi(); }, "MAN3STD", DFField::GasManifold},
    {LargerDFModels, [](Row r) { return r.manifoldSize == 3 && fm(); }, "MAN3FM", DFField::GasManifold},
    {LargerDFModels, [](Row r) { return r.manifoldSize == 3 && xl(); }, "MAN3IRI", DFField::GasManifold},
};
// clang-format on

} // namespace

void PriceDFGasTrain(DFPricingRow& row) {
    PriceDFOptionGroup(row, OppositeHandControls);
    PriceDFOptionGroup(row, Paint);
    row.manifoldSize = LargerDFModels.has(row.model) ? LargeManifoldPipeSize(GasPressureWc, InputMbh)
                                                     : SmallerManifoldPipeSize(row.model);
    row.field(ChoiceField::GasTrainSize) = row.manifoldSize;
    PriceDFOptionGroup(row, GasManifolds);
}

std::vector<DFOptionGroup> DFGasTrainOptionGroups() { return {OppositeHandControls, Paint, GasManifolds}; }

} // namespace korvane
