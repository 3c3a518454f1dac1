#pragma once
#include "direct_fired/df_option_eliminations.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "navigation/frm_elimination.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace korvane::testing {

inline const std::vector<std::string> AllModels = {"T-350",  "T-650",  "T-1000", "T-2000",
                                                   "T-3000", "T-4000", "T-5000"};

// What one model ends with: its tag and the reason of its paragraph.
struct Outcome {
    std::string model;
    std::string tag;
    std::string reason;
};

// The same outcome for each of the models.
inline std::vector<Outcome> outcomes(const std::vector<std::string>& models, const std::string& tag,
                                     const std::string& reason) {
    std::vector<Outcome> out;
    for (const auto& m : models)
        out.push_back({m, tag, reason});
    return out;
}

inline std::vector<Outcome> operator+(std::vector<Outcome> a, const std::vector<Outcome>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A job and what it does to each of the seven models; a model with several outcomes gets their
// paragraphs in that order and keeps the last tag.
struct ModelCase {
    std::string name;
    std::function<void()> job;
    std::vector<Outcome> eliminated; // every other model stays "GOOD"
};

// A job as the selection hands it to the option eliminations: the candidates seeded into the table,
// the eliminated-models text emptied, and an inlet gas pressure that every model accepts, so that only
// the options a case sets can eliminate.
class DFOptionEliminationsTest : public KorvaneTest {
protected:
    void SetUp() override { freshJob(); }

    // Every form back to its design state, the table and the globals fresh.
    static void freshJob() {
        Runtime::instance().reset();
        ResetProgramState();
        form<frmElimination>().txtElimination.setText("");
        form<frmDFEngineering>().txtInletDFGas.setText("14");
    }

    static void candidate(int row, const std::string& model, Variant motorHP = 5,
                          const char* status = "GOOD") {
        ChoiceTable(row, 1) = model;
        ChoiceTable(row, 2) = status;
        ChoiceTable(row, 7) = motorHP;
    }
    // The seven models in rows 1 to 7.
    static void everyModel() {
        for (int i = 0; i < static_cast<int>(AllModels.size()); ++i)
            candidate(i + 1, AllModels[i]);
    }

    // Each case with the seven models in rows 1 to 7 at once.
    static void runOnEveryModel(const std::vector<ModelCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            freshJob();
            everyModel();
            c.job();
            EliminateDFByOptions();
            std::string expected;
            for (int row = 1; row <= static_cast<int>(AllModels.size()); ++row) {
                std::string tag = "GOOD";
                for (const auto& out : c.eliminated)
                    if (out.model == AllModels[row - 1]) {
                        tag = out.tag;
                        expected += paragraph(out.model, out.reason);
                    }
                EXPECT_EQ(status(row), tag) << AllModels[row - 1];
            }
            EXPECT_EQ(eliminations(), expected);
        }
    }

    static std::string eliminations() { return form<frmElimination>().txtElimination.Text(); }
    static std::string status(int row) { return ChoiceTable(row, 2).toText(); }

    static std::string paragraph(const std::string& model, const std::string& reason) {
        return "Model " + model + reason + "\r\n\r\n";
    }

    static frmDFEngineering& engineering() { return form<frmDFEngineering>(); }
    static frmAirflow& airflow() { return form<frmAirflow>(); }
    static frmControls& controls() { return form<frmControls>(); }
    static frmHousing& housing() { return form<frmHousing>(); }
    static frmConfiguration& configuration() { return form<frmConfiguration>(); }
};

} // namespace korvane::testing
