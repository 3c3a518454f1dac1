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
    LayoutBox box;
    std::vector<TextLine> expected;
};

// Size 10 with an ascent of 8: line i has its baseline at 12 i + 8.
constexpr LayoutBox Box10{60, 100, 10, 8, TextAlign::Left};

LayoutBox with(LayoutBox b, double height, TextAlign alignment = TextAlign::Left) {
    b.height = height;
    b.alignment = alignment;
    return b;
}

void expectLines(const std::vector<TextLine>& lines, const std::vector<TextLine>& expected) {
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i].text) << "line " << i;
        EXPECT_NEAR(lines[i].x, expected[i].x, 1e-9) << "line " << i;
        EXPECT_NEAR(lines[i].baseline, expected[i].baseline, 1e-9) << "line " << i;
    }
}

// Texts that fit their boxes at their size.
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
        const TextLayout layout = layOutText(c.text, c.box, testWidth);
        EXPECT_EQ(layout.fontSize, c.box.fontSize);
        expectLines(layout.lines, c.expected);
    }
}

// A text that does not fit its box at its size is drawn smaller, never cut silently.
TEST(TextLayout, TextThatDoesNotFitIsDrawnSmallerThenShortenedVisibly) {
    struct FitCase {
        const char* name;
        std::string text;
        LayoutBox box;
        double size;
        std::vector<TextLine> expected;
    };
    constexpr LayoutBox OneLine{60, 15, 10, 8}; // holds one line of 10 points
    const FitCase cases[] = {
        // 72 points at 10 fit 60 at 8.3; the line keeps the baseline of the box's own size.
        {"one line smaller on its own baseline", "aaaaaaaaaaaa", OneLine, 8.3, {{"aaaaaaaaaaaa", 0, 8}}},
        {"right-aligned in its smaller size",
         "aaaaaaaaaaaa",
         with(OneLine, 15, TextAlign::Right),
         8.3,
         {{"aaaaaaaaaaaa", 60 - 72 * 0.83, 8}}},
        // 114 points would need 5.3 on one line; two lines of 9 points fit a box 20 high.
        {"a line too long for the smallest size wraps where the box holds two lines",
         "aaaa bbbb cccc dddd",
         with(OneLine, 20),
         9,
         {{"aaaa bbbb", 0, 7.2}, {"cccc dddd", 0, 18}}},
        // At 6 points the box holds 60 / 0.6 = 100 units: 13 letters and "..." (18) fit.
        {"beyond the smallest size shortened with dots",
         std::string(40, 'a'),
         with(OneLine, 10),
         6,
         {{std::string(13, 'a') + "...", 0, 8}}},
        {"blanks before the dots dropped",
         "aaaaaaaaaaaa     bbbbbbbbbbbbbbbbbbbbbbbb",
         with(OneLine, 10),
         6,
         {{"aaaaaaaaaaaa...", 0, 8}}},
        // Three lines need 3.4 x the size: 7.3 points in a box 25 high.
        {"lines below the box bring the whole text down a size",
         "a\r\nb\r\nc",
         with(Box10, 25),
         7.3,
         {{"a", 0, 5.84}, {"b", 0, 14.6}, {"c", 0, 23.36}}},
        // At 6 points a box 30 high holds four lines; the fourth shows that more follows.
        {"lines past the smallest size end in dots",
         "1\r\n2\r\n3\r\n4\r\n5\r\n6",
         with(Box10, 30),
         6,
         {{"1", 0, 4.8}, {"2", 0, 12}, {"3", 0, 19.2}, {"4...", 0, 26.4}}},
        {"a box lower than the size takes a smaller size", "a", with(Box10, 9.9), 9.9, {{"a", 0, 7.92}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextLayout layout = layOutText(c.text, c.box, testWidth);
        EXPECT_NEAR(layout.fontSize, c.size, 1e-9);
        expectLines(layout.lines, c.expected);
    }
}

// The leading is 1.2 x the size and a line is kept while its top plus the size fits the height: five lines
// at 12 points take 4 x 14.4 + 12 = 69.6 points; six lines in the same box take 10 points.
TEST(TextLayout, FiveLinesAtTwelvePointsFitSeventy) {
    const std::string fiveLines = "1\r\n2\r\n3\r\n4\r\n5";
    TextLayout layout = layOutText(fiveLines, {100, 70, 12, 9}, testWidth);
    EXPECT_EQ(layout.fontSize, 12);
    ASSERT_EQ(layout.lines.size(), 5u);
    EXPECT_NEAR(layout.lines[4].baseline, 4 * 14.4 + 9, 1e-9);
    layout = layOutText(fiveLines + "\r\n6", {100, 70, 12, 9}, testWidth);
    EXPECT_EQ(layout.fontSize, 10);
    ASSERT_EQ(layout.lines.size(), 6u);
    EXPECT_NEAR(layout.lines[5].baseline, 5 * 12 + 7.5, 1e-9);
}

TEST(TextLayout, AListEntryTooLongForOneRowGoesOnOverContinuationRows) {
    // A column 60 wide at 10 points: 72 points fit at 8.3, 144 not even at 6.
    EXPECT_EQ(rowsOfText("aaaa bbbb", 60, 10, testWidth), std::vector<std::string>{"aaaa bbbb"});
    EXPECT_EQ(rowsOfText("aaaaaaaaaaaa", 60, 10, testWidth), std::vector<std::string>{"aaaaaaaaaaaa"});
    // The continuation rows are led by two blanks and wrap in what room the blanks leave.
    EXPECT_EQ(rowsOfText("aaaa bbbb cccc dddd eeee", 60, 10, testWidth),
              (std::vector<std::string>{"aaaa bbbb", "  cccc", "  dddd", "  eeee"}));
    EXPECT_EQ(rowsOfText("aaaaaaaaaaaaaaaaaaaaaaaaaa", 60, 10, testWidth),
              (std::vector<std::string>{"aaaaaaaaaa", "  aaaaaaaa", "  aaaaaaaa"}));
}

} // namespace
} // namespace korvane
