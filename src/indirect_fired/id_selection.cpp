#include "indirect_fired/id_selection.h"

#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_eliminations.h"
#include "indirect_fired/id_fan_model.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_models.h"
#include "indirect_fired/id_pressure_drop.h"
#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/altitude_ratio.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <array>
#include <string_view>
#include <vector>

namespace korvane {

namespace {

// The airflows for which a model is offered, both ends included, in the order they are tested; a window is
// narrower than the model's airflow range for several models.
struct CandidateWindow {
    double lowCFM;
    double highCFM;
    std::vector<std::string_view> models;
};

const CandidateWindow CandidateWindows[] = {
    {3500, 6000, {"TMA-35", "TMA-45"}},
    {4000, 8000, {"TMA-50", "TMA-65"}},
    {6000, 12000, {"TMA-75", "TMA-85", "TMA-100"}},
    {10000, 18000, {"TMA-125"}},
    {13000, 24000, {"TMA-150", "TMA-175"}},
    {21000, 37000, {"TMA-200", "TMA-225"}},
    {21000, 45000, {"TMA-250", "TMA-275"}},
    {30000, 45000, {"TMA-300"}},
    {35000, 57000, {"TMA-350", "TMA-400", "TMA-450"}},
};

// Each size takes the brake HP above the size before it, up to and including its own.
constexpr std::array<double, 16> StandardMotorHP = {1,  1.5, 2,  3,  5,  7.5, 10, 15,
                                                    20, 25,  30, 40, 50, 60,  75, 100};

// The pressures, the fan speed and the brake HP of a candidate at the job's airflow. The job's entries are
// read anew for every row; they are the same for all.
void sizeCandidate(int row) {
    const auto& eng = form<frmIDEngineering>();
    ModelNameToIndex(ChoiceTable(row, IDField::Model).toText());
    AccessoryISP = SupplementalItemsISP();
    const double isp = CalcIDInternalSP(ModelIndex, SelectionCFM);
    ChoiceTable(row, IDField::InternalSP) = isp;
    const double uncorrected =
        isp + Val(eng.txtESP.Text()) + Val(form<frmIDHousing>().txtCoilESP.Text()) + AccessoryISP;
    CalcAltitudeRatio(eng.txtAltitude.Text());
    const double tsp = uncorrected / AltitudeRatio;
    ChoiceTable(row, IDField::TotalSP) = tsp;
    const double flow = static_cast<double>(SelectionCFM) / GetCFMDivisor(ModelIndex);
    ChoiceTable(row, IDField::FanRPM) = GetFanRPM(ModelIndex, flow, tsp);
    ChoiceTable(row, IDField::BrakeHP) = GetFanBHP(ModelIndex, flow, tsp) * 1.08 * AltitudeRatio;
}

} // namespace

void SelectIDUnits() {
    // The choice buttons of the last run go away until the grid fill shows the new models, and the window
    // of eliminated models shows only this run's reasons.
    HideChoiceButtons();
    ClearEliminations();
    ChoiceTable.erase();
    FillIDCandidates();
    // Before any sizing: a model without the burner for the job gets no pressures.
    EliminateIDByBTUH();
    SelectionCFM = CLngSaturated(Val(RemoveCommas(form<frmIDEngineering>().txtCFM.Text())));
    for (int row = 1; row <= 10; ++row)
        if (ChoiceTable.isGood(row)) sizeCandidate(row);
    EliminateIDByTSP();
    for (int row = 1; row <= 10; ++row)
        if (ChoiceTable.isGood(row)) PickMotorHP(row);
    EliminateIDByMotor();
}

void FillIDCandidates() {
    const double cfm = Val(RemoveCommas(form<frmIDEngineering>().txtCFM.Text()));
    int row = 1;
    for (const CandidateWindow& window : CandidateWindows) {
        if (cfm < window.lowCFM || cfm > window.highCFM) continue;
        for (std::string_view model : window.models) {
            ChoiceTable(row, IDField::Model) = model;
            ChoiceTable(row, IDField::Status) = "GOOD";
            ++row;
        }
    }
}

void PickMotorHP(int row) {
    const double bhp = ChoiceTable(row, IDField::BrakeHP).toDouble();
    for (double hp : StandardMotorHP) {
        if (!(bhp <= hp)) continue; // a brake HP that is no number fits no bracket
        ChoiceTable(row, IDField::MotorHP) = hp;
        break;
    }
    ChoiceTable(row, IDField::BaseMotorHP) = ChoiceTable(row, IDField::MotorHP);
}

} // namespace korvane
