/*
 * Checks the two lookups around the model index: from a designation to its index, and from an
 * index to its series and airflow range. Both tests run a table of cases, with indexes from 1 to
 * 51 for known models and 0 for an unknown designation. The designation lookup also leaves its
 * result in the shared ModelIndex, so the returned and the stored index are both checked.
 */
#include "indirect_fired/id_models.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using IDModelTableTest = testing::KorvaneTest;

TEST_F(IDModelTableTest, DesignationsGiveTheirIndexOnlyWhenWrittenExactly) {
    struct Case {
        std::string designation;
        std::int16_t index;
    };
    const std::vector<Case> cases = {
        {"VLE-112", 1},  {"VLTT-212", 7}, {"VLTT-118", 8}, {"VLMDF-240", 33}, {"TMA-35", 34}, {"TMA-125", 41},
        {"TMA-450", 51}, {"tma-35", 0},   {" TMA-35", 0},  {"TMA-35 ", 0},    {"", 0},        {"TMA-40", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.designation + "\"");
        // No case expects 99, so a lookup that did not store its result, even the 0 of an unknown
        // name, would show.
        ModelIndex = 99;
        EXPECT_EQ(ModelNameToIndex(c.designation), c.index);
        EXPECT_EQ(ModelIndex, c.index);
    }
}

TEST_F(IDModelTableTest, IndexGivesItsSeriesAndItsAirflowRange) {
    struct Case {
        std::int16_t index;
        std::optional<bool> directFired;
        std::int32_t minCFM, maxCFM;
    };
    // An index outside 1 to 51 gives an empty series, not false, and the range 0 to 0.
    const std::vector<Case> cases = {
        {1, true, 1500, 4000},    {14, true, 40000, 75000}, {33, true, 57000, 100000},
        {34, false, 3500, 12000}, {39, false, 6000, 12000}, {51, false, 35000, 57000},
        {0, std::nullopt, 0, 0},  {52, std::nullopt, 0, 0}, {-1, std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(IsDirectFiredIndex(c.index), c.directFired);
        const CFMRange range = GetModelCFMRange(c.index);
        EXPECT_EQ(range.MinCFM, c.minCFM);
        EXPECT_EQ(range.MaxCFM, c.maxCFM);
    }
}

} // namespace
} // namespace korvane
