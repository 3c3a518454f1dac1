/*
 * Pins down how text becomes numbers and numbers become text, mostly through tables of inputs and
 * exact results. Val takes a leading number where ParseNumber wants the whole text to be one; the
 * rounding and whole-number conversions settle halves and range ends; FormatNumber, Str and
 * ShortestDecimal write the figures. Several tests chain these functions, so a change to
 * saturation or to the 15 significant digits shows up in more than one of them. The last test
 * switches the process-wide C locale and must put it back.
 */
#include "platform/errors.h"
#include "platform/values.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace korvane {
namespace {

struct ValCase {
    std::string text;
    double expected;
};

// Blanks, tabs and line ends are skipped even between digits, so "1 000" is 1000, while a comma
// ends the number and "10,000" is 10. D works as an exponent letter like E, and an exponent
// without digits is ignored: "5E+" is 5. After &O reading stops at the first digit that is not
// octal, so "&O19" is 1.
TEST(Val, ReadsTheLeadingNumber) {
    const std::vector<ValCase> cases = {
        {"", 0},       {"42", 42},     {"  12 ", 12},   {"1 000", 1000}, {"1\t2\r\n3", 123}, {"10,000", 10},
        {"1,500", 1},  {".5", 0.5},    {"-3.2x", -3.2}, {"+7", 7},       {"- 5", -5},        {"1.2.3", 1.2},
        {"5.", 5},     {"abc", 0},     {"x12", 0},      {".", 0},        {"-", 0},           {"$100", 0},
        {"1E3", 1000}, {"1e-2", 0.01}, {"2D2", 200},    {"2.5E+1x", 25}, {"5E", 5},          {"5E+", 5},
        {"5Ex", 5},    {"&H1F", 31},   {"&hff", 255},   {"&O17", 15},    {"&O19", 1},        {"&H", 0},
        {"&X1", 0},    {"1E-400", 0},  {"007", 7},      {"0.000", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

// The sign bit is tested directly because -0.0 compares equal to 0, so the table above would not
// notice it.
TEST(Val, ZeroIsNeverNegative) {
    // A negative zero would print as "-0" in the signed form.
    EXPECT_FALSE(std::signbit(Val("-0")));
    // This one becomes zero only by underflow, so the sign has to be dropped after the conversion,
    // not just for a written zero.
    EXPECT_FALSE(std::signbit(Val("-1E-400")));
}

TEST(Val, NumberBeyondDoubleIsTheLargestOfItsSign) {
    // A rep's paste reaches the entry box's bounds rule instead of ending the program.
    constexpr double kLargest = std::numeric_limits<double>::max();
    // Digits and exponent have to be weighed together: "0.00001e309" is an ordinary 1e304 although
    // 309 alone looks too large. The twenty-digit exponents exceed a 64-bit integer, so they must
    // not wrap round while being read; the negative one ends at 0. The 300 hexadecimal digits come
    // to about 2^1200, beyond the 2^1024 where double ends.
    const std::vector<ValCase> cases = {
        {"1E400", kLargest},
        {"-1D999", -kLargest},
        {"9e999", kLargest},
        {"1e99999999999999999999", kLargest},
        {" 2 e 3 0 9 ", kLargest},
        {std::string(330, '9'), kLargest},
        {"-" + std::string(330, '9') + ".5x", -kLargest},
        {"0.00001e309", 1e304},
        {"1e308", 1e308},
        {"1.7976931348623157e308", kLargest},
        {"&H" + std::string(300, 'F'), kLargest},
        {"1e-99999999999999999999", 0},
    };
    // Exact comparison, unlike the few units of tolerance in the table above: a value next to the
    // largest double would fail.
    for (const auto& c : cases)
        EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
    // Too large a number is still a number here: the result is the limit, not an empty optional.
    EXPECT_EQ(ParseNumber("1,000e400"), kLargest);
    EXPECT_EQ(ParseNumber("-1e400"), -kLargest);
}

TEST(RemoveCommas, TakesOutEveryComma) {
    EXPECT_EQ(RemoveCommas("1,234,567"), "1234567");
    EXPECT_EQ(RemoveCommas(",,a, b,"), "a b");
    EXPECT_EQ(RemoveCommas(""), "");
}

// Commas are dropped wherever they stand and blanks are allowed at the ends only. "1 000" and
// "5E", which Val reads as 1000 and 5, therefore give no number.
TEST(ParseNumber, WholeTextMustBeANumber) {
    const std::vector<std::pair<std::string, std::optional<double>>> cases = {
        {"1,500", 1500},       {" 7.5 ", 7.5},          {"-3", -3},
        {"1,234.5", 1234.5},   {"1e3", 1000},           {"\t.25\r\n", 0.25},
        {"", std::nullopt},    {"  ", std::nullopt},    {"abc", std::nullopt},
        {"12x", std::nullopt}, {"1.2.3", std::nullopt}, {"E5", std::nullopt},
        {".", std::nullopt},   {"1 000", std::nullopt}, {"5E", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseNumber(text), expected) << '"' << text << '"';
}

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // 2.675 is stored slightly below its decimal value but still counts as a half: 267.5 goes to
    // the even 268, giving 2.68. Negative decimals round to the left of the point: 1250 at -2 is
    // 12.5 hundreds and goes to 1200, 1350 is 13.5 and goes to 1400.
    const std::vector<RoundCase> cases = {
        {6.5, 0, 6},
        {7.5, 0, 8},
        {2.5, 0, 2},
        {-2.5, 0, -2},
        {-3.5, 0, -4},
        {0.5, 0, 0},
        {0.6, 0, 1},
        {0.4, 0, 0},
        {12.5, 0, 12},
        {13.5, 0, 14},
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {2.675, 2, 2.68},
        {1.005, 2, 1.0},
        {9.995, 2, 10},
        {1234.5678, 2, 1234.57},
        {15, 2, 15},
        {0.1 * 3, 1, 0.3},
        {1250, -2, 1200},
        {1350, -2, 1400},
        {123456789012345678.0, 0, 123456789012345678.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

TEST(WholeNumbers, RoundHalvesToEvenWithinRange) {
    // -32768.5 lies outside the 16-bit range but rounds to the even -32768, which is inside, so
    // the range has to be judged after rounding.
    const std::vector<std::pair<double, int>> cases = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-2.6, -3}, {32767.4, 32767}, {-32768.5, -32768}, {0.49999, 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(CInt(value), expected) << value;
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    // The lowest int is written as a difference because 2147483648 does not fit an int before the
    // minus sign is applied.
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(CLng(378000.5), 378000);
}

TEST(WholeNumbers, OutOfRangeIsOverflow) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // 32767.5 fails because its even neighbour is 32768, whereas 32767.4 passes in the test above.
    // NaN needs care in a range check, since each ordered comparison with it is false.
    for (double value : {32767.5, -32768.6, 40000.0, kNaN, kInfinity})
        EXPECT_THROW(CInt(value), RuntimeFailure) << value;
    for (double value : {2147483647.5, -2147483649.0, 1e12, kNaN})
        EXPECT_THROW(CLng(value), RuntimeFailure) << value;
    try {
        CInt(1e6);
    } catch (const RuntimeFailure& failure) {
        EXPECT_STREQ(failure.what(), "Overflow");
    }
}

TEST(WholeNumbers, SaturatedConversionsStopAtTheTypesLimits) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Rounding comes before the limit, and each width has its own: 32767.5 becomes 32768, which
    // the 16-bit form holds at 32767 and the 32-bit form returns as it is. NaN gives 0 rather than
    // a limit.
    const std::vector<std::tuple<double, int, int>> cases = {
        // value, 16-bit, 32-bit
        {2.5, 2, 2},
        {-3.5, -4, -4},
        {32767.4, 32767, 32767},
        {32767.5, 32767, 32768},
        {-32768.6, -32768, -32769},
        {40000, 32767, 40000},
        {1e12, 32767, 2147483647},
        {-1e300, -32768, -2147483647 - 1},
        {std::numeric_limits<double>::max(), 32767, 2147483647},
        {kInfinity, 32767, 2147483647},
        {-kInfinity, -32768, -2147483647 - 1},
        {kNaN, 0, 0},
    };
    for (const auto& [value, int16, int32] : cases) {
        EXPECT_EQ(CIntSaturated(value), int16) << value;
        EXPECT_EQ(CLngSaturated(value), int32) << value;
    }
}

TEST(WholeNumbers, TheSixtyFourBitConversionStopsAtItsLimits) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // The largest 64-bit integer has no double of its own; the literal becomes 2^63, so a value
    // equal to that double already has to stop at the limit. -2^63 is exact and in range. At 1e15
    // a double still holds the half, which goes to the even neighbour.
    const std::vector<std::pair<double, std::int64_t>> cases = {
        {2.5, 2},
        {-3.5, -4},
        {1e15 + 0.5, 1000000000000000},
        {9223372036854775807.0, kMax}, // 2^63, the first double beyond the range
        {1e300, kMax},
        {-9223372036854775808.0, kMin},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(CLngLngSaturated(value), expected) << value;
}

struct FormatCase {
    double value;
    std::string pattern;
    std::string expected;
};

TEST(FormatNumber, PicturePatterns) {
    // A # writes a digit only where one is needed and a 0 writes one regardless, so zero is "."
    // under "#.##" and "0.00" under "0.00". The point stays even with nothing after it. Digits
    // beyond the pattern are kept and grouped on. Halves go away from zero, unlike RoundHalfEven:
    // 1234.5 gives 1,235. A value that rounds to nothing loses its minus sign too, so -0.4 gives
    // "$".
    const std::vector<FormatCase> cases = {
        {1234.6, "$###,###,###", "$1,235"},
        {0, "$###,###", "$"},
        {0.4, "$###,###,###", "$"},
        {0.5, "#.##", ".5"},
        {2, "#.##", "2."},
        {0, "#.##", "."},
        {0.35, "##.##", ".35"},
        {15, "###.0", "15.0"},
        {2.5, "###.0", "2.5"},
        {7.5, "$###,###", "$8"},
        {100000, "###,###", "100,000"},
        {1234567, "###,###", "1,234,567"},
        {2500, "###,###", "2,500"},
        {378000, "###,###", "378,000"},
        {999.5, "###,###", "1,000"},
        {1234.5, "###,###", "1,235"},
        {12345678, "$#,###,###", "$12,345,678"},
        {1e20, "###,###", "100,000,000,000,000,000,000"},
        {1234.56, "#,###.#", "1,234.6"},
        {2.675, "#.##", "2.68"},
        {0.999, "#.##", "1."},
        {0.1 * 3, "##.##", ".3"},
        {1, "###.###", "1."},
        {1.25, "###.###", "1.25"},
        {0.6, "###.###", ".6"},
        {0.0004, "###.###", "."},
        {123, "##", "123"},
        {0, "#", ""},
        {0, "0.00", "0.00"},
        {3.14159, "0.00", "3.14"},
        {42, "00000", "00042"},
        {12, "#0.0#", "12.0"},
        {5, "#.## MBH", "5. MBH"},
        {7.5, "", "7.5"},
        // The minus sign stands before everything, the dollar sign included.
        {-1234.5, "$###,###", "-$1,235"},
        {-0.35, "##.##", "-.35"},
        {-0.4, "$###,###", "$"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " under \"" << c.pattern << '"';
}

// A pressure that leaves no digit under its pattern reads "0"; every other one as FormatNumber writes it.
TEST(FormatNumber, APressureOfNoneReadsZero) {
    // The border lies at half of the last place: 0.004 leaves no digit and reads "0", 0.005 rounds
    // up to ".01". -0.004 reads "0" without a sign.
    const struct {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {{0, "##.##", "0"},     {0, "#.##", "0"},         {0.004, "##.##", "0"},
                 {-0.004, "#.##", "0"}, {0.005, "##.##", ".01"},  {0.35, "##.##", ".35"},
                 {2, "#.##", "2."},     {-0.35, "##.##", "-.35"}, {1.171562, "##.##", "1.17"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumberShowingZero(c.value, c.pattern), c.expected)
            << c.value << " under " << c.pattern;
}

TEST(FormatNumber, InfinityIsWrittenAsTheLargestDouble) {
    // A saturated multiplier times a list price: the grid shows a figure, the program goes on.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::string largest = FormatNumber(std::numeric_limits<double>::max(), "$###,###,###");
    // rfind from position 0 tests for a prefix: the 15 significant digits are followed by zeros.
    EXPECT_EQ(largest.rfind("$179,769,313,486,232,000,", 0), 0u) << largest;
    // One dollar sign, 309 digits and the 102 commas between their 103 groups of three.
    EXPECT_EQ(largest.size(), 1 + 309 + 102u);
    EXPECT_EQ(FormatNumber(kInfinity, "$###,###,###"), largest);
    EXPECT_EQ(FormatNumber(-kInfinity, "$###,###,###"), "-" + largest);
    EXPECT_EQ(FormatText("1e400", "###,###"), FormatNumber(kInfinity, "###,###"));
    EXPECT_EQ(Str(kInfinity), " 1.79769313486232E+308");
    EXPECT_EQ(ShortestDecimal(-kInfinity), "-1.79769313486232E+308");
    EXPECT_THROW(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "#"), RuntimeFailure);
}

TEST(RoundAsWritten, IsTheNumberAWholeNumberPatternWrites) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Halves away from zero where RoundHalfEven goes to the even neighbour; binary noise below the 15
    // significant digits counts as the half it is written as; beyond 15 digits the digits written.
    const std::vector<std::pair<double, double>> cases = {
        {40.5, 41},
        {-40.5, -41},
        {41.5, 42},
        {0.3, 0},
        {-0.3, 0},
        {0.5, 1},
        {37.5 * 1.08, 41},
        {4050000040.5, 4050000041},
        {1234567890123456789.0, 1234567890123460000.0},
        {kInfinity, std::numeric_limits<double>::max()},
        {-kInfinity, -std::numeric_limits<double>::max()},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(RoundAsWritten(value), expected) << value;
        // The written text is read back to show that both functions agree. For infinity this works
        // through saturation: the text states 1.79769313486232E+308, slightly above the largest
        // double, and ParseNumber brings it back to that double.
        const std::optional<double> written = ParseNumber(FormatNumber(value, "###,###,###"));
        // 0.3 is written as an empty text, which ParseNumber does not take as a number; value_or
        // turns that into the expected 0.
        EXPECT_EQ(written.value_or(0), expected) << value;
    }
    EXPECT_THROW(RoundAsWritten(std::numeric_limits<double>::quiet_NaN()), RuntimeFailure);
}

// A text that is not wholly a number comes back unchanged, so "12x" is not formatted as 12. A
// number loses its surrounding blanks and old commas before the pattern is applied.
TEST(FormatText, FormatsTheNumberATextStates) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},       {"1,234.6", "$1,235"}, {" 2500 ", "$2,500"}, {"0", "$"},
        {"abc", "abc"}, {"12x", "12x"},        {"1,500", "$1,500"},  {"-7.5", "-$8"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(FormatText(text, "$###,###"), expected) << '"' << text << '"';
}

TEST(Str, SignedForm) {
    // A blank holds the place of the sign for zero and above, and no zero is written before the
    // point. With 15 significant digits, 0.1 + 0.2 reads .3. The exponent form begins at 1e15 and,
    // on the small side, between 0.0001 and 0.00001, with at least two exponent digits.
    const std::vector<std::pair<double, std::string>> cases = {
        {5, " 5"},
        {-5, "-5"},
        {0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {432.5, " 432.5"},
        {6500.25, " 6500.25"},
        {1234567, " 1234567"},
        {0.0001, " .0001"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3, " .333333333333333"},
        {999999999999999, " 999999999999999"},
        {-999999999999999, "-999999999999999"},
        {120000, " 120000"},
        {1e15, " 1E+15"},
        {1e20, " 1E+20"},
        {-1.5e20, "-1.5E+20"},
        {0.00001, " 1E-05"},
        {1.25e-7, " 1.25E-07"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Str(value), expected) << value;
}

TEST(ShortestDecimal, PlainForm) {
    // Unlike Str, this form has no leading blank and keeps the zero before the point; large values
    // still take the exponent form.
    const std::vector<std::pair<double, std::string>> cases = {
        {0.75, "0.75"},   {1440, "1440"},   {7.5, "7.5"},   {-3, "-3"},      {0, "0"},
        {-0.25, "-0.25"}, {0.1 * 3, "0.3"}, {4000, "4000"}, {1e20, "1E+20"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ShortestDecimal(value), expected) << value;
}

TEST(Values, IgnoreTheMachineLocale) {
    // The front end may switch the C locale to the machine's; numbers keep the point.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (!switched && std::setlocale(LC_NUMERIC, name) != nullptr) switched = true;
    // A failed setlocale call leaves the locale as it was, so there is nothing to restore when the
    // test is skipped here.
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    EXPECT_DOUBLE_EQ(Val("7.5"), 7.5);
    EXPECT_EQ(ParseNumber("1,234.5"), 1234.5);
    EXPECT_EQ(Str(7.5), " 7.5");
    EXPECT_EQ(FormatNumber(1234.5, "#,###.#"), "1,234.5");
    // The locale belongs to the whole process, so later tests would otherwise run with a decimal
    // comma. The old name is held in a std::string because later setlocale calls may overwrite the
    // returned buffer.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

} // namespace
} // namespace korvane
