// The keys of a price lookup, the conversion of a stored price and the record of one lookup.
#include "state/price_lookup.h"

#include "platform/database.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace korvane {
namespace {

TEST(PriceLookup, NumbersInCriteriaAndPlainNumbers) {
    EXPECT_EQ(CriteriaNumber(4000), "4000");
    EXPECT_EQ(CriteriaNumber(7.5), "7.5");
    EXPECT_EQ(CriteriaNumber(0.75), ".75");
    EXPECT_EQ(CriteriaNumber(-9), "-9");
    // Whole numbers up to 15 digits are their digits; beyond, the exponent form Str writes.
    EXPECT_EQ(CriteriaNumber(0), "0");
    EXPECT_EQ(CriteriaNumber(-0.0), "0");
    EXPECT_EQ(CriteriaNumber(999999999999999), "999999999999999");
    EXPECT_EQ(CriteriaNumber(1e15), "1E+15");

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

TEST(PriceLookup, ASizeKeyIsLookedUpAsItsPlainDecimalTextOnlyWhenItIsASize) {
    struct Case {
        Variant size;
        const char* criteria;
        bool usable;
    };
    const std::vector<Case> cases = {
        {7.5, "hp = '7.5' AND VoltageHP = '2083HP7.5'", true},
        {Variant("10"), "hp = '10' AND VoltageHP = '2083HP10'", true},
        {100, "hp = '100' AND VoltageHP = '2083HP100'", true},
        // What the main window reads from a typed size that is no number, and what a row may hold instead.
        {0, "hp = '0' AND VoltageHP = '2083HP0'", false},
        {-5, "hp = '-5' AND VoltageHP = '2083HP-5'", false},
        {Variant("7,5"), "hp = '7,5' AND VoltageHP = '2083HP7,5'", false},
        {Variant(), "hp = '(empty)' AND VoltageHP = '2083HP(empty)'", false},
        {Variant::Null(), "hp = 'Null' AND VoltageHP = '2083HPNull'", false},
    };
    for (const Case& c : cases) {
        const PriceLookup lookup{
            "T", {PriceKey::Size("hp", c.size), PriceKey::Size("VoltageHP", c.size, "2083HP")}};
        EXPECT_EQ(lookup.criteria(), c.criteria) << c.size.describe();
        EXPECT_EQ(lookup.usable(), c.usable) << c.size.describe();
    }
    EXPECT_EQ(PriceKey::Size("hp", 7.5).bound(), Variant("7.5"));
    EXPECT_EQ(PriceKey::Number("HP", Variant("7.5")).bound(), Variant(7.5));
    EXPECT_EQ(PriceKey::Text("Model", "TMA-35").bound(), Variant("TMA-35"));
}

// One found record read column by column: a missing row, a Null price, a Null part number and a price below
// 0.
class PriceRecordTest : public testing::KorvaneTest {
protected:
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("korvane-price-record-" + std::to_string(::getpid()) + ".db");

    PriceRecordTest() {
        std::filesystem::remove(file);
        Database db = Database::create(file);
        db.executeScript("CREATE TABLE Parts (hp TEXT, Price NUMERIC, Part TEXT, Weight REAL);"
                         "INSERT INTO Parts VALUES ('5', 1000.5, 'P-5', 90), ('7.5', NULL, NULL, 'heavy'),"
                         "('7.5', 3000, 'second', 100),"
                         "('3', -250, 'P-3', 40);");
    }
    ~PriceRecordTest() override { std::filesystem::remove(file); }
};

TEST_F(PriceRecordTest, ReadsOneRowAndNotesWhatIsMissing) {
    PriceBook book(Database::open(file, true));
    PriceLookupRecorder recorder;
    RepCanMult = 0.5;

    PriceRecord five(book, {"Parts", {PriceKey::Size("hp", 5)}});
    EXPECT_TRUE(recorder.entries.empty()) << "looked up at the first read";
    EXPECT_EQ(five.price("Price"), 2001);
    EXPECT_EQ(five.text("Part"), Variant("P-5"));
    EXPECT_EQ(five.number("Weight"), 90);
    EXPECT_EQ(recorder.lines(), std::vector<std::string>{"Parts: hp = '5'"});

    // The first row of the key; its Null price counts 0 and is noted, its Null part number is empty.
    PriceRecord seven(book, {"Parts", {PriceKey::Size("hp", 7.5)}});
    EXPECT_EQ(seven.price("Price"), 0);
    EXPECT_EQ(seven.text("Part"), Variant(""));
    EXPECT_EQ(seven.number("Weight"), 0);

    PriceRecord none(book, {"Parts", {PriceKey::Size("hp", 10)}});
    EXPECT_FALSE(none.found());
    EXPECT_EQ(none.price("Price"), 0);
    EXPECT_EQ(none.text("Part"), Variant(""));
    EXPECT_EQ(recorder.entries.size(), 3u);

    // A price below 0 is no credit here: it counts 0 and is noted; the rest of its row reads as stored.
    PriceRecord three(book, {"Parts", {PriceKey::Size("hp", 3)}});
    EXPECT_EQ(three.price("Price"), 0);
    EXPECT_EQ(three.text("Part"), Variant("P-3"));

    EXPECT_EQ(book.missing(), (std::vector<std::string>{
                                  "Parts: hp = '7.5' (Price is empty)", "Parts: hp = '7.5' (Weight is empty)",
                                  "Parts: hp = '10'", "Parts: hp = '3' (Price is below 0)"}));
    RepCanMult = 1.0;
}

// A price below 0 is a credit only in a field whose total counts one; elsewhere it counts 0 and is noted.
TEST_F(PriceRecordTest, APriceBelowZeroIsACreditOnlyWhereTheTotalsCountOne) {
    PriceBook book(Database::open(file, true));
    book.setCreditFields({12});
    const PriceLookup three{"Parts", {PriceKey::Size("hp", 3)}};
    LookupPrice(book, three, "Price", 1, 12);
    LookupPrice(book, three, "Price", 1, 11);
    EXPECT_EQ(ChoiceTable(1, 12), Variant(-250));
    EXPECT_EQ(ChoiceTable(1, 11), Variant(0));
    EXPECT_EQ(book.missing(), std::vector<std::string>{"Parts: hp = '3' (Price is below 0)"});
}

} // namespace
} // namespace korvane
