#include "navigation/screen_form.h"
#include "shell/product_lines.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Each line's row is complete and its choice page is a screen of that line, so the dispatcher, the
// repricing and the print entries all reach the line they mean.
TEST(ProductLines, EveryLineHasACompleteRowReachedByItsChoiceScreen) {
    EXPECT_EQ(ProceduresOf(ProductLine::None), nullptr);
    for (ProductLine line :
         {ProductLine::DirectFired, ProductLine::IndirectFired, ProductLine::AirTurnover}) {
        const ProductLineProcedures* row = ProceduresOf(line);
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(row->choiceScreen);
        EXPECT_EQ(row->line, line);
        EXPECT_EQ(lineOfScreen(row->choiceScreen), line);
        EXPECT_EQ(ProceduresOfChoiceScreen(row->choiceScreen), row);
        EXPECT_TRUE(row->checkInputs && row->select && row->price && row->total && row->fillChoiceGrid);
        EXPECT_TRUE(row->worksheet && row->submittal && row->quoteLetter);
        EXPECT_GT(row->rowsTested, 0);
    }
    // The order screen after a choice page runs no choice.
    EXPECT_EQ(ProceduresOfChoiceScreen(8), nullptr);
}

} // namespace
} // namespace korvane
