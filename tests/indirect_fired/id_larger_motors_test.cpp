// The larger motors offered for the chosen indirect-fired model, from the largest motor its table allows.
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_fan_model.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_larger_motors.h"
#include "indirect_fired/id_models.h"
#include "indirect_fired/id_selection.h"
#include "navigation/frm_main.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/pricing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace korvane {
namespace {

using namespace IDField;
using Sizes = std::vector<std::string>;

// On the shipped product database, or on a copy changed to hold the table a case needs.
class IDLargerMotorsTest : public testing::PricingTest {
protected:
    void SetUp() override { startAndAccept(); }

    // The list of the candidate in the row, with the base motor and the motor it carries now.
    void list(int row, const std::string& model, const Variant& base, const Variant& motor) {
        ChoiceTable(row, Model) = model;
        ChoiceTable(row, Status) = "GOOD";
        ChoiceTable(row, BaseMotorHP) = base;
        ChoiceTable(row, MotorHP) = motor;
        event([&] {
            int k = row;
            ListIDLargerMotors(k);
            EXPECT_EQ(k, row);
        });
    }
    static ComboBox& box() { return form<frmMain>().cboLargerHP; }
};

TEST_F(IDLargerMotorsTest, FromTheBaseSizeUpToTheLargestMotorOfTheModel) {
    useProductDatabase(R"(
        DROP TABLE IF EXISTS MaxMotorSize;
        CREATE TABLE MaxMotorSize (Model TEXT COLLATE NOCASE, MaxHP NUMERIC);
        INSERT INTO MaxMotorSize VALUES ('M-3', 3), ('M-10', 10), ('M-15', 15), ('M-20', 20), ('M-25', 25),
            ('M-30', 30), ('M-75', 75), ('M-100', 100), ('M-1.5', 1.5), ('M-2', 2), ('M-NULL', NULL),
            ('M-TEXT', 'ten');
    )");
    struct Case {
        const char* model;
        double base;
        Sizes sizes;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"M-10", 1, {"1", "1.5", "2", "3", "5", "7.5", "10"}, "1"},
        // From 15 HP up, a 1 HP model skips the sizes just above it.
        {"M-20", 1, {"1", "3", "5", "7.5", "10", "15", "20"}, "1"},
        {"M-15", 1.5, {"1.5", "2", "3", "5", "7.5", "10", "15"}, "1.5"},
        {"M-3", 1, {"1", "1.5", "2", "3"}, "1"},
        {"M-10", 3, {"3", "5", "7.5", "10"}, "3"},
        {"M-30", 25, {"25", "30"}, "25"},
        {"M-75", 60, {"60", "75"}, "60"},
        // The base motor is the largest the model takes, or larger.
        {"M-10", 10, {"10"}, "10"},
        {"M-10", 15, {"15"}, "15"},
        {"M-75", 100, {"100"}, "100"},
        // No list for a largest motor outside the maximum sizes: the base shows alone, unlisted.
        {"M-25", 20, {}, "20"},
        {"M-25", 1, {}, "1"},
        {"M-100", 50, {}, "50"},
        {"M-1.5", 1, {}, "1"},
        {"M-2", 1, {}, "1"},
        // A model the table lacks, or one whose largest motor is no number, is offered its base alone.
        {"TMA-999", 7.5, {"7.5"}, "7.5"},
        {"M-NULL", 7.5, {"7.5"}, "7.5"},
        {"M-TEXT", 7.5, {"7.5"}, "7.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " base " + std::to_string(c.base));
        list(2, c.model, c.base, c.base);
        EXPECT_EQ(box().items(), c.sizes);
        EXPECT_EQ(box().Text(), c.shown);
    }
}

TEST_F(IDLargerMotorsTest, TheListLeavesTheMotorOfTheRowAsItIs) {
    // A larger motor the rep picked before stays until the rep picks another.
    list(1, "TMA-150", 7.5, 15);
    EXPECT_EQ(ChoiceTable(1, MotorHP), Variant(15));
    EXPECT_EQ(ChoiceTable(1, BaseMotorHP), Variant(7.5));
    EXPECT_EQ(box().Text(), "7.5");
    // Every list begins with the base size and rises.
    ASSERT_FALSE(box().items().empty());
    EXPECT_EQ(box().items().front(), "7.5");
}

// The shipped table: every model of the line has its largest motor, one for which the list is built, and
// never below the motor the selection picks for the model at the top of its airflow window and at the
// highest total static pressure its fan envelope lets through (2.5 inches).
TEST_F(IDLargerMotorsTest, EveryModelCanCarryTheLargestMotorTheSelectionPicksForIt) {
    // The highest airflow at which the selection offers each model, in steps of 100 CFM.
    std::map<std::string, double> topCfm;
    for (int cfm = 1000; cfm <= 60000; cfm += 100) {
        event([&] {
            form<frmIDEngineering>().txtCFM.setText(std::to_string(cfm));
            ChoiceTable.erase();
            FillIDCandidates();
        });
        for (int row = 1; row <= 10 && ChoiceTable.isGood(row); ++row)
            topCfm[ChoiceTable(row, Model).toText()] = cfm;
    }
    ASSERT_EQ(topCfm.size(), 18u);

    Database database = Database::open(DataFolder() / "KORVANE.db", true);
    const std::vector<double> maximumSizes = {3, 5, 7.5, 10, 15, 20, 30, 40, 50, 60, 75};
    for (const auto& [model, cfm] : topCfm) {
        SCOPED_TRACE(model);
        const auto row = database.queryFirst("SELECT MaxHP FROM MaxMotorSize WHERE Model = ?", {model});
        ASSERT_TRUE(row.has_value());
        const Variant maxHP = row->values().front();
        ASSERT_TRUE(maxHP.isNumber());
        EXPECT_NE(std::find(maximumSizes.begin(), maximumSizes.end(), maxHP.toDouble()), maximumSizes.end());
        const std::int16_t index = ModelNameToIndex(model);
        ChoiceTable(1, BrakeHP) = GetFanBHP(index, cfm / GetCFMDivisor(index), 2.5) * 1.08;
        PickMotorHP(1);
        EXPECT_GE(maxHP.toDouble(), ChoiceTable(1, MotorHP).toDouble());
    }
    EXPECT_EQ(database.queryFirst("SELECT COUNT(*) FROM MaxMotorSize")->values().front().toDouble(), 18);
}

// The larger-motor rule of the choice page takes a size only from the list: a text typed into the box, or
// remembered as typed and set again when the page is shown again, never reaches the pricing otherwise.
TEST_F(IDLargerMotorsTest, ATypedSizeIsTakenOnlyWhenTheListOffersIt) {
    useProductDatabase(R"(
        DROP TABLE IF EXISTS MaxMotorSize;
        CREATE TABLE MaxMotorSize (Model TEXT COLLATE NOCASE, MaxHP NUMERIC);
        INSERT INTO MaxMotorSize VALUES ('TMA-150', 15), ('TMA-175', 25);
    )");
    CurrentScreen = 36;
    AltitudeRatio = 1; // as the selection left it
    struct Case {
        const char* model;
        const char* typed;
        double motor; // field 7 afterwards
        const char* shown;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"TMA-150", "10", 10, "10", false},
        {"TMA-150", "7.5", 7.5, "7.5", false},
        {"TMA-150", "12", 5, "5", true},
        {"TMA-150", "20", 5, "5", true},
        {"TMA-150", "10 HP", 5, "5", true},
        {"TMA-150", " 10", 5, "5", true},
        {"TMA-150", "", 5, "5", true},
        // The size the list shows is taken even when the list offers nothing.
        {"TMA-175", "7.5", 7.5, "7.5", false},
        {"TMA-175", "10", 5, "5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " \"" + c.typed + "\"");
        services.messages.shown.clear();
        ChoiceTable.erase();
        ChoiceTable(1, Model) = c.model;
        ChoiceTable(1, Status) = "GOOD";
        ChoiceTable(1, BaseMotorHP) = 7.5;
        ChoiceTable(1, MotorHP) = 5; // a size the rep picked before
        event([] { form<frmMain>().optSelect(1).setValue(false); });
        event([] { form<frmMain>().optSelect(1).userClick(); });
        ASSERT_EQ(ChosenColumn, 1);
        event([&] {
            box().setText(c.typed);
            form<frmMain>().cboLargerHP_Click();
        });
        EXPECT_EQ(ChoiceTable(1, MotorHP), Variant(c.motor));
        EXPECT_EQ(box().Text(), c.shown);
        if (c.refused) {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_EQ(services.messages.shown[0].text,
                      "The motor size " + std::string(c.typed) +
                          " is not available for this model.  Please select a motor size from the list.");
            EXPECT_EQ(services.messages.shown[0].title, "Korvane Message");
            EXPECT_EQ(services.messages.shown[0].style, vbCritical);
        } else {
            EXPECT_TRUE(services.messages.shown.empty());
        }
    }
}

} // namespace
} // namespace korvane
