/*
 * Checks that CompactChoices packs the rows marked exactly "GOOD" into the shared ChoiceTable from
 * row 1 on, in their former order, and empties the rest. Rows are filled with values derived from
 * their row number, so a moved row still tells where it came from. The table outlives a test, so
 * the fixture erases it before and after each one.
 */
#include "direct_fired/df_selection.h"
#include "platform/errors.h"
#include "state/choice_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

class CompactChoicesTest : public ::testing::Test {
protected:
    void SetUp() override { ChoiceTable.erase(); }
    void TearDown() override { ChoiceTable.erase(); }

    // A candidate row: its designation, status and a marker in fields 0, 200 and 201.
    static void candidate(int row, const std::string& model, const Variant& status) {
        // Row 3 gets 30, "T-3", 3000 and 3001.
        ChoiceTable(row, 0) = row * 10;
        ChoiceTable(row, 1) = model;
        ChoiceTable(row, 2) = status;
        ChoiceTable(row, 200) = row * 1000;
        ChoiceTable(row, 201) = row * 1000 + 1;
    }

    // Only Empty counts here; Null and an empty text are values that a move must keep.
    static bool rowEmpty(int row) {
        for (int f = 0; f < CandidateTable::Fields; ++f)
            if (!ChoiceTable(row, f).isEmpty()) return false;
        return true;
    }
};

TEST_F(CompactChoicesTest, MovesTheGoodRowsUpInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, Variant>> statuses; // row, field 2
        std::vector<int> expectedSources;              // former rows now in rows 1, 2, ...
    };
    // With rows 3, 12 and 20 good, row 1 ends up with "T-3", row 2 with "T-12" and row 3 with
    // "T-20".
    const std::vector<Case> cases = {
        {"second of two passes", {{1, "BAD BTUH"}, {2, "GOOD"}}, {2}},
        {"both pass", {{1, "GOOD"}, {2, "GOOD"}}, {1, 2}},
        {"none passes", {{1, "BAD BTUH"}, {2, "BAD CFM"}}, {}},
        {"exact text only", {{1, "good"}, {2, "GOOD "}, {3, Variant()}, {4, "GOOD"}}, {4}},
        {"gaps and the last row", {{3, "GOOD"}, {7, "BAD"}, {12, "GOOD"}, {20, "GOOD"}}, {3, 12, 20}},
        {"row 0 counts too", {{0, "GOOD"}, {5, "GOOD"}}, {0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture erases per test, not per case.
        ChoiceTable.erase();
        for (const auto& [row, status] : c.statuses)
            candidate(row, "T-" + std::to_string(row), status);

        CompactChoices();

        EXPECT_TRUE(rowEmpty(0));
        int target = 1;
        for (int source : c.expectedSources) {
            EXPECT_EQ(ChoiceTable(target, 1), Variant("T-" + std::to_string(source))) << "row " << target;
            EXPECT_EQ(ChoiceTable(target, 0), Variant(source * 10));
            EXPECT_EQ(ChoiceTable(target, 200), Variant(source * 1000)) << "field 200 is carried";
            // This holds even for a row that stays in place, such as row 1 when both pass.
            EXPECT_TRUE(ChoiceTable(target, 201).isEmpty()) << "fields above 200 belong to pricing";
            ++target;
        }
        for (int row = target; row < CandidateTable::Rows; ++row)
            EXPECT_TRUE(rowEmpty(row)) << "row " << row;
    }
}

// Row 1 fails, so row 2 has to move and its values are really copied.
TEST_F(CompactChoicesTest, KeepsEveryValueAndItsKind) {
    candidate(1, "T-350", "BAD BTUH");
    candidate(2, "T-650", "GOOD");
    ChoiceTable(2, 3) = 1;
    ChoiceTable(2, 4) = 2.75;
    ChoiceTable(2, 7) = Variant::Null();
    ChoiceTable(2, 9) = "";

    CompactChoices();

    EXPECT_EQ(ChoiceTable(1, 3), Variant(1));
    EXPECT_EQ(ChoiceTable(1, 4), Variant(2.75));
    EXPECT_TRUE(ChoiceTable(1, 7).isNull());
    EXPECT_TRUE(ChoiceTable(1, 9).isText(""));
    EXPECT_TRUE(ChoiceTable(1, 8).isEmpty());
}

// Row 0 can be a source but not a target, so rows 0 to 20 offer 21 candidates for 20 places.
TEST_F(CompactChoicesTest, TwentyOneGoodRowsHaveNoPlace) {
    for (int row = 0; row < CandidateTable::Rows; ++row)
        candidate(row, "T-350", "GOOD");
    EXPECT_THROW(CompactChoices(), RuntimeFailure);
    // Nothing was moved before the failure.
    for (int row = 0; row < CandidateTable::Rows; ++row) {
        EXPECT_TRUE(ChoiceTable.isGood(row)) << "row " << row;
        EXPECT_EQ(ChoiceTable(row, 200), Variant(row * 1000)) << "row " << row;
    }
}

} // namespace
} // namespace korvane
