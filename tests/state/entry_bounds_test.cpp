#include "platform/values.h"
#include "state/entry_bounds.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();
const std::optional<double> None;

// Every number box is read by one rule: the whole text a number, commas only between thousands. The same
// text is then within or outside each box's bounds; where the strict reading refuses it, EntryValue is what
// the engineering screens' leading-number reading makes of it (up to a stray comma), which their input
// checks refuse with a message before any selection.
TEST(NumberEntry, OneRuleForEveryBox) {
    struct Case {
        std::string text;
        std::optional<double> read; // ReadEntryNumber
        double value;               // EntryValue
        bool commasSeparateThousands;
        std::optional<double> quantity, multiplier, freight, extensions; // BoundedEntry of each box
    };
    // clang-format off
    const std::vector<Case> cases = {
        // Plain numbers, and the edges of each box.
        {"1",          1,       1,       true,  1,    None, 1,      1},
        {"0",          0,       0,       true,  None, None, None,   0},
        {"1000",       1000,    1000,    true,  1000, None, 1000,   None},
        {"1001",       1001,    1001,    true,  None, None, 1001,   None},
        {"10",         10,      10,      true,  10,   None, 10,     10},
        {"11",         11,      11,      true,  11,   None, 11,     None},
        {"100000",     100000,  100000,  true,  None, None, 100000, None},
        {"100001",     100001,  100001,  true,  None, None, None,   None},
        {"0.5",        0.5,     0.5,     true,  None, 0.5,  0.5,    None},
        {".99",        0.99,    0.99,    true,  None, 0.99, 0.99,   None},
        {"2.5",        2.5,     2.5,     true,  None, None, 2.5,    None},
        {"1.",         1,       1,       true,  1,    None, 1,      1},
        // Thousands commas are read as such; any other comma refuses the text.
        {"1,000",      1000,    1000,    true,  1000, None, 1000,   None},
        {"5,000",      5000,    5000,    true,  None, None, 5000,   None},
        {"1,000,000",  1e6,     1e6,     true,  None, None, None,   None},
        {"12,000.5",   12000.5, 12000.5, true,  None, None, 12000.5,None},
        {"1,00",       None,    1,       false, None, None, None,   None},
        {"6,5",        None,    6,       false, None, None, None,   None},
        {"0,75",       None,    0,       false, None, None, None,   None},
        {",.5",        None,    0,       false, None, None, None,   None},
        {",5",         None,    0,       false, None, None, None,   None},
        {"1,",         None,    1,       false, None, None, None,   None},
        {"1000,000",   None,    1000,    false, None, None, None,   None},
        {"1,0000",     None,    1,       false, None, None, None,   None},
        {"1.5,000",    None,    1.5,     false, None, None, None,   None},
        {"1e1,000",    None,    10,      false, None, None, None,   None},
        // Only zeros before the comma: a decimal comma, not a number grouped by thousands.
        {"0,002",      None,    0,       false, None, None, None,   None},
        {"0,500",      None,    0,       false, None, None, None,   None},
        {"-00,005",    None,    0,       false, None, None, None,   None},
        {"10,005",     10005,   10005,   true,  None, None, 10005,  None},
        // Blanks anywhere, signs, exponents.
        {" 2 ",        2,       2,       true,  2,    None, 2,      2},
        {"1 000",      1000,    1000,    true,  1000, None, 1000,   None},
        {"1, 000",     1000,    1000,    true,  1000, None, 1000,   None},
        {"+3",         3,       3,       true,  3,    None, 3,      3},
        {"-3",         -3,      -3,      true,  None, None, None,   None},
        {"-0.5",       -0.5,    -0.5,    true,  None, None, None,   None},
        {"1e2",        100,     100,     true,  100,  None, 100,    None},
        // The multiplier is a plain decimal: no exponent, however small.
        {"5E-1",       0.5,     0.5,     true,  None, None, 0.5,    None},
        {"2D0",        2,       2,       true,  2,    None, 2,      2},
        {"1e",         None,    1,       true,  None, None, None,   None},
        // Huge and tiny: the largest double, which every bound refuses, and 0.
        {"1e308",      1e308,   1e308,   true,  None, None, None,   None},
        {"1e400",      Largest, Largest, true,  None, None, None,   None},
        {"-1e400",     -Largest,-Largest,true,  None, None, None,   None},
        {std::string(330, '9'), Largest, Largest, true, None, None, None, None},
        {"1e-400",     0,       0,       true,  None, None, None,   0},
        {"1e-5",       1e-5,    1e-5,    true,  None, None, 1e-5,   None},
        {"0.00001",    1e-5,    1e-5,    true,  None, 1e-5, 1e-5,   None},
        // No number at all.
        {"",           None,    0,       true,  None, None, None,   None},
        {"   ",        None,    0,       true,  None, None, None,   None},
        {"abc",        None,    0,       true,  None, None, None,   None},
        {"12x",        None,    12,      true,  None, None, None,   None},
        {"$200",       None,    0,       true,  None, None, None,   None},
        {"1.2.3",      None,    1.2,     true,  None, None, None,   None},
        {".",          None,    0,       true,  None, None, None,   None},
        {"&H1F",       None,    31,      true,  None, None, None,   None},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.text + '"');
        EXPECT_EQ(ReadEntryNumber(c.text), c.read);
        EXPECT_EQ(EntryValue(c.text), c.value);
        EXPECT_EQ(CommasSeparateThousands(c.text), c.commasSeparateThousands);
        EXPECT_EQ(BoundedEntry(c.text, QuantityBounds), c.quantity);
        EXPECT_EQ(BoundedEntry(c.text, MultiplierBounds), c.multiplier);
        EXPECT_EQ(BoundedEntry(c.text, FreightBounds), c.freight);
        EXPECT_EQ(BoundedEntry(c.text, FieldExtensionBounds), c.extensions);
    }
}

// While the rep types key by key, a text fits a box when more keys can still make it an entry of the box:
// its characters are the box's, and its number so far is neither above the box's highest nor below its
// lowest. The multiplier takes any plain decimal while the rep types; a box that takes credits takes a
// leading minus sign.
TEST(NumberEntry, WhatATypedTextCanStillBecome) {
    constexpr EntryBounds Credit{-1000, true, 1000, true, false, true};
    struct Case {
        std::string text;
        bool quantity, plainDecimal, multiplierBounds, freight, credit;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"",         true,  true,  true,  true,  true},
        {"0",        true,  true,  true,  true,  true},
        {"05",       true,  true,  false, true,  true},
        {"1000",     true,  true,  false, true,  true},
        {"1001",     false, true,  false, true,  false},
        {".",        false, true,  true,  true,  true},
        {"0.",       false, true,  true,  true,  true},
        {"0.99",     false, true,  true,  true,  true},
        {"0.5.",     false, false, false, false, false},
        {"1,",       false, false, false, true,  true},
        {"1,500.5",  false, false, false, true,  false},
        {"1.5,",     false, false, false, false, false},
        {",",        false, false, false, false, false},
        {"1,,",      false, false, false, false, false},
        {"100000.",  false, true,  false, true,  false},
        {"100000.1", false, true,  false, false, false},
        {"1e",       false, false, false, false, false},
        {"-",        false, false, false, false, true},
        {"-0.",      false, false, false, false, true},
        {"-.5",      false, false, false, false, true},
        {"-1,000",   false, false, false, false, true},
        {"-1000.5",  false, false, false, false, false},
        {"-1001",    false, false, false, false, false},
        {"--",       false, false, false, false, false},
        {"5-",       false, false, false, false, false},
        {"-,",       false, false, false, false, false},
        {"+5",       false, false, false, false, false},
        {" 1",       false, false, false, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.text + '"');
        EXPECT_EQ(TypedEntryFits(c.text, QuantityBounds), c.quantity);
        EXPECT_EQ(TypedEntryFits(c.text, PlainDecimal), c.plainDecimal);
        EXPECT_EQ(TypedEntryFits(c.text, MultiplierBounds), c.multiplierBounds);
        EXPECT_EQ(TypedEntryFits(c.text, FreightBounds), c.freight);
        EXPECT_EQ(TypedEntryFits(c.text, Credit), c.credit);
    }
}

// A quantity or count prints as the whole number its box states, whatever the rep wrote it as; a text its
// box refuses stands as it is, for the checks to refuse with a message.
TEST(NumberEntry, ACountPrintsAsItsWholeNumber) {
    struct Case {
        std::string text;
        EntryBounds bounds;
        std::string printed;
    };
    const std::vector<Case> cases = {
        {"1D3", QuantityBounds, "1000"},
        {"1 0", QuantityBounds, "10"},
        {"1000.0", QuantityBounds, "1000"},
        {"999.", QuantityBounds, "999"},
        {"1,000", QuantityBounds, "1000"},
        {"007", QuantityBounds, "7"},
        {"+3", QuantityBounds, "3"},
        {"2.5", QuantityBounds, "2.5"},
        {"9.99999999999999999", FieldExtensionBounds, "10"},
        {"1e1", FieldExtensionBounds, "10"},
        {"0", FieldExtensionBounds, "0"},
        {"11", FieldExtensionBounds, "11"},
        {"2.", AuxiliaryRelayBounds, "2"},
        {"abc", AuxiliaryRelayBounds, "abc"},
        {"", AuxiliaryRelayBounds, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.text + '"');
        EXPECT_EQ(CountText(c.text, c.bounds), c.printed);
    }
}

} // namespace
} // namespace korvane
