#include "platform/values.h"
#include "state/heating_figures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();

// The gas-pressure limits of the checks are 5 and 10 PSI in inches W.C., the same doubles as the figures
// the checks were written with.
static_assert(FivePsiWc == 137.92);
static_assert(TenPsiWc == 275.84);

// The heating output every rule reads is the number the engineering screen shows, for every entry: a half
// goes up as the caption rounds it, not to the even neighbour; the figure never depends on reading the
// caption back.
TEST(HeatingFigures, TheOutputIsTheFigureTheScreenShows) {
    struct Case {
        const char* cfm;
        const char* rise;
        std::optional<std::string> caption;
        std::int64_t output, input;
        std::int16_t gph;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"10000",   "50",    "540,000",   540000,  675000,  5},
        {"10,000",  "50",    "540,000",   540000,  675000,  5},
        {"1234",    "56",    "74,632",    74632,   93290,   1},
        // 40.5 BTUH: the screen shows 41, so the checks and the documents use 41.
        {"37.5",    "1",     "41",        41,      51,      0},
        // Halves of the firing rate go to the even neighbour: 13.5 and 40.5 GPH.
        {"28000",   "50",    "1,512,000", 1512000, 1890000, 14},
        {"84000",   "50",    "4,536,000", 4536000, 5670000, 40},
        // An output below half a BTUH shows no figure and is none.
        {"0.1",     "1",     "",          0,       0,       0},
        // No air volume or no rise: no figure at all, whatever each screen shows then.
        {"0",       "50",    std::nullopt, 0,      0,       0},
        {"10000",   "",      std::nullopt, 0,      0,       0},
        {"abc",     "50",    std::nullopt, 0,      0,       0},
        // Entries of any size stop at the types' limits.
        {"999999",  "9e999", std::nullopt, Most,   Most,    32767},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cfm << " CFM, rise " << c.rise);
        const HeatingFigures figures = HeatingFiguresOf(c.cfm, c.rise);
        EXPECT_EQ(figures.output, c.output);
        EXPECT_EQ(figures.input, c.input);
        EXPECT_EQ(figures.oilGph, c.gph);
        const std::optional<std::string> caption = HeatingOutputCaption(c.cfm, c.rise);
        if (c.caption) {
            EXPECT_EQ(caption, c.caption);
        } else if (c.output == 0) {
            EXPECT_EQ(caption, std::nullopt);
        }
        // Whatever the caption, the figure is the number it shows.
        if (caption) {
            EXPECT_EQ(figures.output, CLngLngSaturated(ParseNumber(*caption).value_or(0)));
        }
    }
}

// The figure and the caption agree over a sweep of entries, the halves among them: rises in tenths and
// air volumes that make products ending in .5.
TEST(HeatingFigures, FigureAndCaptionAgreeForEveryEntry) {
    for (int cfm = 25; cfm <= 100000; cfm = cfm * 3 + 25) {
        for (int tenths = 1; tenths <= 1000; tenths += 7) {
            const std::string c = std::to_string(cfm) + ".5";
            const std::string r = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
            const std::optional<std::string> caption = HeatingOutputCaption(c, r);
            ASSERT_TRUE(caption.has_value());
            ASSERT_EQ(HeatingFiguresOf(c, r).output, CLngLngSaturated(ParseNumber(*caption).value_or(0)))
                << c << " CFM, rise " << r << ", caption " << *caption;
        }
    }
}

} // namespace
} // namespace korvane
