/*
 * Checks that UnquoteField drops one character from each end whatever those characters are, and
 * throws JobFileError on text shorter than two characters.
 */
#include "jobfile/job_file.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(JobFileFields, UnquoteFieldTakesOffTheFirstAndLastCharacter) {
    EXPECT_EQ(UnquoteField("\"abc\""), "abc");
    EXPECT_EQ(UnquoteField("\"\""), "");
    EXPECT_EQ(UnquoteField("\"12\" duct\""), "12\" duct");
    EXPECT_EQ(UnquoteField("xabcx"), "abc");
    EXPECT_THROW(UnquoteField("\""), JobFileError);
    EXPECT_THROW(UnquoteField(""), JobFileError);
}

} // namespace
} // namespace korvane
