#include "platform/text_layout.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Every character 6 points wide except "i" (2) and "W" (10): a box 60 wide holds ten plain characters.
double testWidth(unsigned char c) {
    if (c == 'i') return 2;
    if (c == 'W') return 10;
    return 6;
}

struct LayoutCase {
    const char* name;
    std::string text;
    TextBox box;
    std::vector<TextLine> expected;
};

// Size 10 with an ascent of 8: line i has its baseline at 12 i + 8.
constexpr TextBox Box10{60, 100, 10, 8, TextAlign::Left};

TextBox with(TextBox b, double height, TextAlign alignment = TextAlign::Left) {
    b.height = height;
    b.alignment = alignment;
    return b;
}

TEST(TextLayout, LinesOfATextArea) {
    const LayoutCase cases[] = {
        {"one line", "Hello", Box10, {{"Hello", 0, 8}}},
        {"CR LF starts a line", "one\r\ntwo", Box10, {{"one", 0, 8}, {"two", 0, 20}}},
        {"lone LF and lone CR too", "a\nb\rc", Box10, {{"a", 0, 8}, {"b", 0, 20}, {"c", 0, 32}}},
        {"empty line kept", "a\r\n\r\nb", Box10, {{"a", 0, 8}, {"", 0, 20}, {"b", 0, 32}}},
        {"wrap at the width", "aaaa bbbb cccc", Box10, {{"aaaa bbbb", 0, 8}, {"cccc", 0, 20}}},
        {"exactly the width fits", "aaaaa bbbb", Box10, {{"aaaaa bbbb", 0, 8}}},
        {"blanks at a wrap dropped", "aaaaaaaa   bbbb", Box10, {{"aaaaaaaa", 0, 8}, {"bbbb", 0, 20}}},
        {"trailing blanks that overflow dropped", "abcd       ", Box10, {{"abcd", 0, 8}}},
        {"blanks inside and before kept", "  Fax:   1", Box10, {{"  Fax:   1", 0, 8}}},
        {"widths of the font decide", "WWWWW iiii", Box10, {{"WWWWW", 0, 8}, {"iiii", 0, 20}}},
        {"narrow letters fit more", "WWWW iiiii", Box10, {{"WWWW iiiii", 0, 8}}},
        {"word wider than the box broken where it overflows",
         "abcdefghijklmnopqrstuvwxyz",
         Box10,
         {{"abcdefghij", 0, 8}, {"klmnopqrst", 0, 20}, {"uvwxyz", 0, 32}}},
        {"long word after a short one starts its own line",
         "ab abcdefghijkl",
         Box10,
         {{"ab", 0, 8}, {"abcdefghij", 0, 20}, {"kl", 0, 32}}},
        {"one character per line in a box narrower than one",
         "ab",
         {4, 100, 10, 8},
         {{"a", 0, 8}, {"b", 0, 20}}},
        {"lines below the box clipped", "a\r\nb\r\nc", with(Box10, 25), {{"a", 0, 8}, {"b", 0, 20}}},
        {"box lower than the font draws nothing", "a", with(Box10, 9.9), {}},
        {"a 40-point title fits a 40-point box", "SUBMITTAL", {240, 40, 40, 29}, {{"SUBMITTAL", 0, 29}}},
        {"centred", "abc", with(Box10, 100, TextAlign::Centre), {{"abc", 21, 8}}},
        {"right", "abc", with(Box10, 100, TextAlign::Right), {{"abc", 42, 8}}},
        {"each wrapped line aligned on its own",
         "aaaa bbbb cc",
         with(Box10, 100, TextAlign::Right),
         {{"aaaa bbbb", 6, 8}, {"cc", 48, 20}}},
        {"centred text wider than the box starts at its left edge",
         "W",
         {4, 100, 10, 8, TextAlign::Centre},
         {{"W", 0, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = layOutText(c.text, c.box, testWidth);
        ASSERT_EQ(lines.size(), c.expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, c.expected[i].text) << "line " << i;
            EXPECT_NEAR(lines[i].x, c.expected[i].x, 1e-9) << "line " << i;
            EXPECT_NEAR(lines[i].baseline, c.expected[i].baseline, 1e-9) << "line " << i;
        }
    }
}

// The leading is 1.2 x the size and a line is kept while its top plus the size fits the height: five lines
// at 12 points take 4 x 14.4 + 12 = 69.6 points.
TEST(TextLayout, FiveLinesAtTwelvePointsFitSeventy) {
    const std::string sixLines = "1\r\n2\r\n3\r\n4\r\n5\r\n6";
    auto lines = layOutText(sixLines, {100, 70, 12, 9}, testWidth);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4].text, "5");
    EXPECT_NEAR(lines[4].baseline, 4 * 14.4 + 9, 1e-9);
    EXPECT_EQ(layOutText(sixLines, {100, 69.5, 12, 9}, testWidth).size(), 4u);
}

} // namespace
} // namespace korvane
