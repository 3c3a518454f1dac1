// The air-turnover candidate table: which variants a job's airflow enters, in which order and with
// which fields, and the tables the eliminations read beside it.
#include "air_turnover/at_fields.h"
#include "air_turnover/at_models.h"
#include "air_turnover/at_selection.h"
#include "air_turnover/frm_at.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvane {
namespace {

class ATCandidates : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    // The model and heat type of each row the fill entered, "TAR-136 45-1.0".
    std::vector<std::string> fill(const char* cfm) {
        event([&] {
            form<frmAT>().txtCFM.setText(cfm);
            ChoiceTable.erase();
            FillATCandidates();
        });
        std::vector<std::string> rows;
        for (int row = 1; row <= 20 && !ChoiceTable(row, ATField::Model).isEmpty(); ++row)
            rows.push_back(ChoiceTable(row, ATField::Model).toText() + " " +
                           ChoiceTable(row, ATField::HeatType).toText());
        return rows;
    }
};

TEST_F(ATCandidates, AirflowWindowsHoldBothEnds) {
    struct Case {
        const char* cfm;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"3599", {}},
        {"3600", {"TAR-136 45-1.0"}},
        {"4500", {"TAR-136 45-1.0"}},
        {"4500.5", {}}, // between two windows
        {"4501", {"TAR-136 45-2.0", "TAR-136 75-2.0"}},
        {"9000",
         {"TAR-136 45-2.0", "TAR-136 75-2.0", "TAR-148 45-3.0", "TAR-236 100-1.0", "TAR-236 45-1.0",
          "TAR-236 75-1.0"}},
        {"17600",
         {"TAR-154 100-5.0", "TAR-154 125-5.0", "TAR-154 45-5.0", "TAR-154 75-5.0", "TAR-236 100-2.0",
          "TAR-236 45-2.0", "TAR-236 75-2.0", "TAR-242 100-2.0", "TAR-242 125-2.0", "TAR-242 75-2.0",
          "TAR-248 100-3.0", "TAR-248 125-3.0", "TAR-248 150-3.0", "TAR-248 175-3.0", "TAR-248 75-3.0"}},
        {"100000", {"TAR-272 250-10.0", "TAR-272 300-10.0", "TAR-272 400-10.0", "TAR-272 450-10.0"}},
        {"100001", {}},
        {"abc", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cfm);
        EXPECT_EQ(fill(c.cfm), c.rows);
    }
}

TEST_F(ATCandidates, SelectionReadsTheAirflowWithItsCommas) {
    // The engineering page reads "12,000" as 12; the selection takes the whole figure.
    EXPECT_EQ(fill("12,000").size(), 10u);
    EXPECT_EQ(fill("12,000"), fill("12000"));
}

TEST_F(ATCandidates, RowsCarryModelHeatTypeMotorAndGood) {
    fill("22001");
    // TAR-154 "100-7.5" is the first variant at 22,001 CFM.
    EXPECT_EQ(ChoiceTable(1, ATField::Model), Variant("TAR-154"));
    EXPECT_EQ(ChoiceTable(1, ATField::HeatType), Variant("100-7.5"));
    EXPECT_EQ(ChoiceTable(1, ATField::MotorHP), Variant(7.5));
    EXPECT_EQ(ChoiceTable(1, ATField::Status), Variant("GOOD"));
    for (int field : {0, 3, 4, 5, 6})
        EXPECT_TRUE(ChoiceTable(1, field).isEmpty()) << field;
}

TEST_F(ATCandidates, HeatTypeEndsInTheMotorHPAndEveryVariantHasACapacityWindow) {
    for (const ATVariant& v : ATVariants()) {
        SCOPED_TRACE(std::string(v.model) + " " + std::string(v.heatType));
        EXPECT_TRUE(v.heatType.ends_with("-" + FormatNumber(v.motorHP, "0.0")));
        EXPECT_NE(FindATCapacityWindow(v.model, v.heatType), nullptr);
    }
    // Each line's limits hold for its own model only.
    EXPECT_EQ(FindATCapacityWindow("TAR-260", "250-7.5")->lowMbh, 720);
    EXPECT_EQ(FindATCapacityWindow("TAR-272", "250-7.5")->lowMbh, 600);
    EXPECT_EQ(FindATCapacityWindow("TAR-136", "100-1.0"), nullptr);
}

TEST_F(ATCandidates, FilterLimitByModelAndSides) {
    using namespace FilterSides;
    struct Case {
        const char* model;
        unsigned sides;
        int maxSCFM; // 0: none
    };
    const std::vector<Case> cases = {
        {"TAR-136", Two, 10275},   {"TAR-136", Three, 12000}, {"TAR-136", Four, 12000},
        {"TAR-148", Two, 16000},   {"TAR-242", Three, 26400}, {"TAR-242", Four, 31000},
        {"TAR-272", Four, 100000}, {"TAR-272", Two, 96000},   {"TAR-136", 0, 0},
        {"TAR-999", Four, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.sides));
        const ATFilterLimit* limit = FindATFilterLimit(c.model, c.sides);
        EXPECT_EQ(limit ? limit->maxSCFM : 0, c.maxSCFM);
    }
    // A model's limits never name the same sides twice, so the first found is the only one.
    for (const ATFilterLimit& a : ATFilterLimits())
        for (const ATFilterLimit& b : ATFilterLimits())
            if (&a != &b && a.model == b.model) {
                EXPECT_EQ(a.sides & b.sides, 0u) << a.model;
            }
}

TEST_F(ATCandidates, EveryWholeAirflowFromTheSmallestToTheLargestFitsTheTable) {
    std::size_t most = 0;
    for (int cfm = 3600; cfm <= 100000; ++cfm) {
        std::size_t matching = 0;
        for (const ATVariant& v : ATVariants())
            if (v.holds(cfm)) ++matching;
        ASSERT_GE(matching, 1u) << cfm;
        most = std::max(most, matching);
    }
    // Well inside the twenty candidate rows.
    EXPECT_EQ(most, 15u);
}

} // namespace
} // namespace korvane
