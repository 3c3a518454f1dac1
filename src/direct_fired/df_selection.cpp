#include "direct_fired/df_selection.h"

#include "direct_fired/df_capacity_pressure_eliminations.h"
#include "direct_fired/df_models.h"
#include "direct_fired/df_option_eliminations.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "navigation/program_services.h"
#include "order/frm_specials.h"
#include "platform/errors.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "state/product_database.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace korvane {

namespace {

constexpr const char* ParagraphEnd = "\r\n\r\n";

const DFModel& modelOf(int row) {
    const DFModel* model = FindDFModel(ChoiceTable.model(row).toText());
    if (!model)
        throw RuntimeFailure("ChoiceTable row " + std::to_string(row) + " holds no direct-fired model");
    return *model;
}

void eliminate(int row, const char* tag, const char* reason) {
    ChoiceTable.status(row) = tag;
    AppendElimination("Model " + ChoiceTable.model(row).toText() + reason + ParagraphEnd);
}

// The internal static pressure of the model with the job's airflow options; the supplemental items'
// pressure is not part of it.
double internalStaticPressure(const DFModel& model) {
    auto& air = form<frmAirflow>();
    double isp = model.ispBase;
    if (!air.optFiltNo.Value()) isp += model.filterSection.at(SelectionCFM);
    if (air.optHoodWashable.Value()) isp += model.permanentFilterHood.at(SelectionCFM);
    const std::array<std::pair<const OptionButton*, double>, 3> fixedAdders = {{
        {&air.optInlet, MotorizedInletDamperISP},
        {&air.optDisDampMtr, MotorizedDischargeDamperISP},
        {&air.optHoodMoistureLimiter, MoistureLimiterHoodISP},
    }};
    for (const auto& [button, adder] : fixedAdders)
        if (button->Value()) isp += adder;
    return isp;
}

void computePressures(int row) {
    auto& eng = form<frmDFEngineering>();
    const double isp = internalStaticPressure(modelOf(row));
    const double esp = EntryValue(eng.txtESP.Text());
    ChoiceTable(row, ChoiceField::InternalSP) = isp;
    ChoiceTable(row, ChoiceField::ExternalSP) = esp;
    AccessoryISP = SupplementalItemsISP();
    const double uncorrected = isp + esp + AccessoryISP;
    CalcAltitudeRatio(eng.txtAltitude.Text());
    // At and above the altitude where the ratio reaches 0 there is no corrected pressure to size a fan
    // for; the job-file reader runs the selection without the input checks that refuse such a job.
    if (AltitudeRatio <= 0) {
        eliminate(row, "Bad (Altitude)",
                  " was eliminated because the altitude entered is above the program limit.");
        return;
    }
    ChoiceTable(row, ChoiceField::TotalSP) = uncorrected / AltitudeRatio;
}

// The column of table DFSelection that holds the motor HP for an external static pressure; none for a
// negative pressure.
const char* motorColumnFor(double esp) {
    struct Band {
        bool (*holds)(double esp);
        const char* column;
    };
    static constexpr std::array<Band, 5> Bands = {{
        {[](double e) { return e == 0; }, "TSP0"},
        {[](double e) { return e > 0 && e <= 0.25; }, "TSP25"},
        {[](double e) { return e > 0.25 && e <= 0.5; }, "TSP5"},
        {[](double e) { return e > 0.5 && e <= 0.75; }, "TSP75"},
        {[](double e) { return e > 0.75; }, "TSP1"},
    }};
    for (const Band& band : Bands)
        if (band.holds(esp)) return band.column;
    return nullptr;
}

void lookUpMotor(int row, std::optional<ProductDatabaseReading>& productDatabase) {
    const DFModel& model = modelOf(row);
    if (!productDatabase) productDatabase.emplace();
    const Row* found = productDatabase->lookups().find(
        "DFSelection", {"Model", "CFM"}, {ChoiceTable.model(row), model.motorStepFor(SelectionCFM)});
    const char* column = motorColumnFor(ChoiceTable(row, ChoiceField::ExternalSP).toDouble());
    if (found && column) ChoiceTable.motorHP(row) = found->field(column);
    // Pricing needs a motor size; a model without one cannot be offered.
    const Variant& motor = ChoiceTable.motorHP(row);
    if (motor.isEmpty() || motor.isNull())
        eliminate(
            row, "Bad (HP)",
            " was eliminated because no motor size is available for this selection.  Please contact Korvane "
            "for a customized selection.");
}

} // namespace

void FillDFCandidates() {
    const double cfm = EntryValue(form<frmDFEngineering>().txtCFM.Text());
    int row = 1;
    for (const DFModel& model : DFModels()) {
        if (!model.holds(cfm)) continue;
        ChoiceTable.model(row) = model.name;
        ChoiceTable.status(row) = "GOOD";
        ++row;
    }
}

void SelectDFUnits() {
    // The choice buttons of the last run go away until the grid fill shows the new models: the tenth too,
    // which the page of another line may have shown, though this line never has ten models.
    auto& main = form<frmMain>();
    for (int i = 0; i <= 10; ++i)
        main.optSelect(i).setVisible(false);
    ChoiceTable.erase();
    FillDFCandidates();
    ClearEliminations();
    EliminateDFByBTUH();
    SelectionCFM = CLngSaturated(EntryValue(form<frmDFEngineering>().txtCFM.Text()));
    for (int row = 1; row <= 10; ++row)
        if (ChoiceTable.isGood(row)) computePressures(row);
    EliminateDFByESP();
    // One reading of the product database serves every row of the pass.
    std::optional<ProductDatabaseReading> productDatabase;
    for (int row = 1; row <= 10; ++row)
        if (ChoiceTable.isGood(row)) lookUpMotor(row, productDatabase);
    EliminateDFByOptions();
}

} // namespace korvane
