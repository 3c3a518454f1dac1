// The keys of a price lookup, the conversion of a stored price and the record of one lookup.
#include "state/price_lookup.h"

#include "platform/database.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

TEST(PriceLookup, NumbersInCriteriaAndPlainNumbers) {
    EXPECT_EQ(CriteriaNumber(4000), "4000");
    EXPECT_EQ(CriteriaNumber(7.5), "7.5");
    EXPECT_EQ(CriteriaNumber(0.75), ".75");
    EXPECT_EQ(CriteriaNumber(-9), "-9");

    struct Case {
        const char* text;
        std::optional<double> number;
    };
    const std::vector<Case> cases = {{"1", 1},
                                     {"7.5", 7.5},
                                     {".5", 0.5},
                                     {"30", 30},
                                     {"", std::nullopt},
                                     {"x", std::nullopt},
                                     {"1,5", std::nullopt},
                                     {"5 ", std::nullopt},
                                     {"-5", std::nullopt},
                                     {"1.2.3", std::nullopt},
                                     {"&H1F", std::nullopt},
                                     {"1e3", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(PlainDecimalNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(PriceLookup, RepPriceRoundsHalvesToEvenAndCarriesTheMarker) {
    struct Case {
        double canMult;
        double stored;
        double quantity;
        double price;
    };
    const std::vector<Case> cases = {
        {1.0, 1234.5, 1, 1234},
        {1.0, 1235.5, 1, 1236},
        {0.8, 1000, 1, 1250},
        {1.32, 1000, 1, 758},
        {1.0, 45.5, 3, 136},
        {1.0, 45.5, 1.5, 68},
        {1.0, -150, 1, -150},
        {1.32, -150, 1, -114},
        // "Contact factory" stays the marker for every rep, never a price of -7 or a credit.
        {1.0, -9, 1, -9},
        {1.32, -9, 1, -9},
        {0.8, -9, 3, -9},
    };
    for (const auto& c : cases) {
        RepCanMult = c.canMult;
        EXPECT_EQ(RepPrice(c.stored, c.quantity), c.price)
            << c.stored << " / " << c.canMult << " x " << c.quantity;
    }
    RepCanMult = 1.0;
}

} // namespace
} // namespace korvane
