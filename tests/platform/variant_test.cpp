/*
 * Pins down how a Variant reports its kind, converts to a number or text, describes itself and
 * compares. Each test builds its own values and shares no state, so order doesn't matter. Failed
 * conversions are observed through the message of the RuntimeFailure they throw.
 */
#include "platform/errors.h"
#include "platform/variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

TEST(Variant, KindsFromConstruction) {
    EXPECT_EQ(Variant().kind(), Variant::Kind::Empty);
    EXPECT_EQ(Variant::Null().kind(), Variant::Kind::Null);
    EXPECT_EQ(Variant(7.5).kind(), Variant::Kind::Number);
    EXPECT_EQ(Variant(3).kind(), Variant::Kind::Number);
    EXPECT_EQ(Variant(3LL).kind(), Variant::Kind::Number);
    EXPECT_EQ(Variant(std::string("GOOD")).kind(), Variant::Kind::Text);
    EXPECT_EQ(Variant("GOOD").kind(), Variant::Kind::Text);
    EXPECT_TRUE(Variant().isEmpty());
    EXPECT_TRUE(Variant::Null().isNull());
    EXPECT_TRUE(Variant(1).isNumber());
    EXPECT_TRUE(Variant("").isText());
}

// With an argument, isText checks the kind first and converts nothing: the number 0 doesn't match
// "0", nor an empty Variant "".
TEST(Variant, TextTestIsExact) {
    EXPECT_TRUE(Variant("GOOD").isText("GOOD"));
    EXPECT_FALSE(Variant("Good").isText("GOOD"));
    EXPECT_FALSE(Variant("GOOD ").isText("GOOD"));
    EXPECT_FALSE(Variant().isText(""));
    EXPECT_FALSE(Variant(0).isText("0"));
    EXPECT_TRUE(Variant("").isText(""));
}

TEST(Variant, ToDouble) {
    // Text may carry a thousands comma, surrounding spaces or no digit before the point: "1,500"
    // gives 1500 and "-.25" gives -0.25.
    const std::vector<std::pair<Variant, double>> cases = {
        {Variant(), 0},           {Variant(7.5), 7.5},   {Variant(-3), -3},        {Variant("7.5"), 7.5},
        {Variant("1,500"), 1500}, {Variant(" 42 "), 42}, {Variant("-.25"), -0.25},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_DOUBLE_EQ(value.toDouble(), expected) << value.describe();
}

TEST(Variant, FailuresCarryTheOldMessages) {
    // Only RuntimeFailure is caught; another exception type escapes and fails the test.
    auto message = [](auto&& action) -> std::string {
        try {
            action();
        } catch (const RuntimeFailure& failure) {
            return failure.what();
        }
        return "no failure";
    };
    // Empty text is a mismatch, though an empty Variant converts to 0.
    for (const char* text : {"", "abc", "12x", "1.2.3"})
        EXPECT_EQ(message([&] { Variant(text).toDouble(); }), "Type mismatch") << '"' << text << '"';
    EXPECT_EQ(message([] { Variant::Null().toDouble(); }), "Invalid use of Null");
    EXPECT_EQ(message([] { Variant::Null().toText(); }), "Invalid use of Null");
}

TEST(Variant, ToTextAndDescribe) {
    struct Case {
        Variant value;
        std::string text;
        std::string described;
    };
    // Empty text keeps the space before its tag, " [text]", which tells it from "[empty]".
    const std::vector<Case> cases = {
        {Variant(), "", "[empty]"},
        {Variant(7.5), "7.5", "7.5 [number]"},
        {Variant(0.75), "0.75", "0.75 [number]"},
        {Variant(1440), "1440", "1440 [number]"},
        {Variant("GOOD"), "GOOD", "GOOD [text]"},
        {Variant(""), "", " [text]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.toText(), c.text);
        EXPECT_EQ(c.value.describe(), c.described);
    }
    // Null stays out of the table because its toText throws.
    EXPECT_EQ(Variant::Null().describe(), "[null]");
}

TEST(Variant, EqualityComparesKindAndValue) {
    EXPECT_EQ(Variant(1), Variant(1.0));
    EXPECT_EQ(Variant("a"), Variant(std::string("a")));
    EXPECT_EQ(Variant::Null(), Variant::Null());
    EXPECT_EQ(Variant(), Variant());
    EXPECT_NE(Variant("1"), Variant(1));
    EXPECT_NE(Variant(), Variant::Null());
    // Converting to the same text or number doesn't make values equal: an empty Variant gives ""
    // and 0, yet differs from both.
    EXPECT_NE(Variant(), Variant(""));
    EXPECT_NE(Variant(), Variant(0));
    EXPECT_NE(Variant("a"), Variant("A"));
}

} // namespace
} // namespace korvane
