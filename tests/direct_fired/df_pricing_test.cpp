/*
 * Prices direct-fired candidates and checks the outcome from two sides: the recorded lookups show
 * which keys were asked for, and the numbered ChoiceTable fields show what was stored. A test sets
 * the screens and globals first, then prices, because PriceDFUnits takes its options from them.
 * Expected amounts are mostly read from the same product database with separate SQL, so they
 * follow the data when prices change. The later tests alter that database to take entries away or
 * to fix exact figures. Screens keep their settings between two pricings, so a test with several
 * cases must reset them or set again what each case depends on.
 */
#include "direct_fired/df_pricing_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::DFPricingTest;

// Keys are compared as literal text, since a price found under a wrong key could still look
// plausible. The CFM in a key is a step and not the entry: 5,500 asks for the 6000 row and 38,000
// for the 40000 row.
TEST_F(DFPricingTest, BaseUnitDriveAndMotorKeys) {
    using Set = std::function<void(frmDFEngineering&)>;
    struct Case {
        const char* what;
        const char* model;
        Variant hp;
        const char* cfm;
        Set set;
        std::vector<std::string> expected; // the base, drive and motor lookups, in order
        const char* driveCode;             // nullptr: field 280 holds 0
    };
    // A case names just what differs from the design state. The empty first setter gives the MUA
    // key, and the VAV T-650, which sets no voltage, gives 460. For T-4000 and T-5000 the base key
    // drops HP and VOLT, so drive and motor need lookups of their own.
    const std::vector<Case> cases = {
        {"MUA T-650 of 5 HP at 5,500 CFM; the premium ODP motor is in the base",
         "T-650",
         5,
         "5,500",
         [](frmDFEngineering&) {},
         {"DFBaseUnit: Model = 'T-650-MUA' AND HP = 5 AND CFM = 6000 AND VOLT = 'NA'"},
         nullptr},
        {"VAV T-650 at 460 V: the drive is in the base",
         "T-650",
         5,
         "5500",
         [](frmDFEngineering& e) { e.optVAV.setValue(true); },
         {"DFBaseUnit: Model = 'T-650-VAV' AND HP = 5 AND CFM = 6000 AND VOLT = '460'"},
         nullptr},
        {"VAV T-1000 at 230/3/60",
         "T-1000",
         7.5,
         "10,000",
         [](frmDFEngineering& e) { e.optVAV.setValue(true), e.optVol2303.setValue(true); },
         {"DFBaseUnit: Model = 'T-1000-VAV' AND HP = 7.5 AND CFM = 10000 AND VOLT = '208/230'"},
         nullptr},
        {"T-350 TEFC at 1,800 CFM",
         "T-350",
         3,
         "1800",
         [](frmDFEngineering& e) { e.optMtrTEFCHigh.setValue(true); },
         {"DFBaseUnit: Model = 'T-350-MUA' AND HP = 3 AND CFM = 2000 AND VOLT = 'NA'",
          "DFMotors40to410: HP = 3 AND CFM = 2000 AND MODEL = 'T-350'"},
         nullptr},
        {"VAV T-4000 at 38,000 CFM: base without HP and voltage, drive and motor apart",
         "T-4000",
         30,
         "38,000",
         [](frmDFEngineering& e) { e.optVAV.setValue(true); },
         {"DFBaseUnit: Model = 'T-4000-VAV' AND CFM = 40000",
          "DFOptions: Model = 'T-4000' AND OPTION = 'VFD30-460'",
          "DFMotors700: HP = 30 AND VOLT = '460/3/60'"},
         "VFD30-460"},
        {"VAV T-5000 at 208/3/60",
         "T-5000",
         15,
         "45000",
         [](frmDFEngineering& e) {
             // The comma operators join three settings into one statement, run from left to right.
             // The drive code then writes the voltage as the pair 208/230, while the motor key
             // keeps 208/3/60.
             e.optVAV.setValue(true), e.optVol2083.setValue(true), e.optMtrTEFCHigh.setValue(true);
         },
         {"DFBaseUnit: Model = 'T-5000-VAV' AND CFM = 45000",
          "DFOptions: Model = 'T-5000' AND OPTION = 'VFD15-208/230'",
          "DFMotors700: HP = 15 AND VOLT = '208/3/60'"},
         "VFD15-208/230"},
        {"VAV T-4000 at 575/3/60 has no drive of its own",
         "T-4000",
         30,
         "38000",
         [](frmDFEngineering& e) { e.optVAV.setValue(true), e.optVol5753.setValue(true); },
         {"DFBaseUnit: Model = 'T-4000-VAV' AND CFM = 40000", "DFMotors700: HP = 30 AND VOLT = '575/3/60'"},
         nullptr},
        {"VAV T-5000 with a motor outside the drive list has no drive of its own",
         "T-5000",
         60,
         "50000",
         [](frmDFEngineering& e) { e.optVAV.setValue(true); },
         {"DFBaseUnit: Model = 'T-5000-VAV' AND CFM = 50000", "DFMotors700: HP = 60 AND VOLT = '460/3/60'"},
         nullptr},
        {"an FR T-4000 has no drive",
         "T-4000",
         30,
         "38000",
         [](frmDFEngineering& e) { e.optFR.setValue(true); },
         {"DFBaseUnit: Model = 'T-4000-FR' AND CFM = 40000", "DFMotors700: HP = 30 AND VOLT = '460/3/60'"},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The setters switch buttons on and never off, so without the reset a VAV or voltage
        // choice would leak into the next case.
        Runtime::instance().reset(); // every screen back to its design state
        c.set(engineering());
        price(c.model, c.hp, c.cfm);
        // Pricing makes other lookups too, such as the paint option, so the recorded lines are
        // narrowed to base, motor and VFD keys. The order in which they were made is kept.
        std::vector<std::string> made;
        for (const auto& line : lookups.lines())
            if (line.rfind("DFBaseUnit", 0) == 0 || line.rfind("DFMotors", 0) == 0 ||
                line.find("OPTION = 'VFD") != std::string::npos)
                made.push_back(line);
        // The whole list is compared, so an extra lookup fails the case just as a missing one
        // does. That is how the cases without a drive prove that no VFD code was tried.
        EXPECT_EQ(made, c.expected);
        // The drive price is stored apart from the base price. A case without a drive code expects
        // a plain 0 here, because its drive is either part of the base or not offered.
        EXPECT_EQ(field(280), Variant(c.driveCode ? optionPrice(c.model, c.driveCode) : 0));
        EXPECT_GT(field(10).toDouble(), 0);
        // A lookup that finds nothing raises a message, so silence here means that the shipped
        // database holds an entry for each key the case asked for.
        EXPECT_TRUE(services.messages.shown.empty());
    }
}

// The orientation changes the price column and not the key: both halves of the test read the row
// for 5 HP and 6000 CFM, first HPrice and then VPrice.
TEST_F(DFPricingTest, BaseUnitPriceByOrientation) {
    price("T-650", 5, "5500");
    const double horizontal = stored(
        "SELECT HPrice FROM DFBaseUnit WHERE Model = 'T-650-MUA' AND HP = 5 AND CFM = 6000 AND VOLT = 'NA'",
        {});
    EXPECT_EQ(field(10), Variant(horizontal));

    // Must be set before the second pricing, which reads the arrangement screen afresh. Nothing
    // else differs between the two runs.
    arrangement().optUnitVTR.setValue(true);
    price("T-650", 5, "5500");
    const double upright = stored(
        "SELECT VPrice FROM DFBaseUnit WHERE Model = 'T-650-MUA' AND HP = 5 AND CFM = 6000 AND VOLT = 'NA'",
        {});
    EXPECT_EQ(field(10), Variant(upright));
    // Guards the test itself: if the two columns held the same price, the checks above would pass
    // even with the wrong column.
    EXPECT_GT(upright, horizontal);
}

// The motor price depends on two choices at once, enclosure with efficiency and voltage, which
// together pick one column of the motor table. Some pairs have no column and must give 0 without a
// lookup.
TEST_F(DFPricingTest, MotorPriceColumnByMotorAndVoltage) {
    auto& e = engineering();
    struct Case {
        const char* model;
        OptionButton* motor;
        OptionButton* voltage;
        const char* column; // nullptr: no motor price
    };
    // The same buttons can mean different things by model. The high-efficiency ODP motor at 460 V
    // has no price of its own on a T-1000, while on a T-4000 it is read from 3ODP-Hi. A T-1000 at
    // 208 V single phase reads 1ODP-Std for the ODP and for the TEFC motor.
    const std::vector<Case> cases = {
        {"T-1000", &e.optMtrODPHigh, &e.optVol4603, nullptr},
        {"T-1000", &e.optMtrTEFCHigh, &e.optVol4603, "3TEFC-Hi"},
        {"T-1000", &e.optMtrTEFCHigh, &e.optVol2083, "3TEFC-Hi"},
        {"T-1000", &e.optMtrODPHigh, &e.optVol5753, "5753ODP-HI"},
        {"T-1000", &e.optMtrTEFCHigh, &e.optVol5753, "5753TEFC-Hi"},
        {"T-1000", &e.optMtrODPStd, &e.optVol2301, "1ODP-Std"},
        {"T-1000", &e.optMtrTEFCStd, &e.optVol2301, nullptr},
        {"T-1000", &e.optMtrODPHigh, &e.optVol2081, "1ODP-Std"},
        {"T-1000", &e.optMtrTEFCHigh, &e.optVol2081, "1ODP-Std"},
        {"T-4000", &e.optMtrODPHigh, &e.optVol4603, "3ODP-Hi"},
        {"T-4000", &e.optMtrTEFCHigh, &e.optVol5753, "3TEFC-Hi"},
        {"T-4000", &e.optMtrODPStd, &e.optVol2301, nullptr},
    };
    // There is no reset between these cases. Each one sets both a motor and a voltage button, so
    // both choices are made anew.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.motor->Name() + " " + c.voltage->Name());
        c.motor->setValue(true);
        c.voltage->setValue(true);
        // T-4000 motors are priced from DFMotors700, by HP and voltage; T-1000 motors come from
        // DFMotors40to410, by HP, CFM and model. The CFM passed below is a step of the model in
        // question.
        const bool larger = std::string(c.model) == "T-4000";
        price(c.model, 5, larger ? "40000" : "10000");
        if (!c.column) {
            EXPECT_EQ(field(12), Variant(0));
            // A price of 0 could also come from a failed lookup, so the test also demands that the
            // motor table was not asked at all.
            EXPECT_TRUE(linesOf(larger ? "DFMotors700" : "DFMotors40to410").empty());
            continue;
        }
        // A placeholder can bind a value but not a column name, so the column is joined into the
        // SQL. It needs double quotes because names such as 3TEFC-Hi begin with a digit and
        // contain a hyphen.
        const double expected =
            larger ? stored("SELECT \"" + std::string(c.column) +
                                "\" FROM DFMotors700 WHERE HP = 5 AND VOLT = ?",
                            {PriceVoltText()})
                   : stored("SELECT \"" + std::string(c.column) +
                                "\" FROM DFMotors40to410 WHERE HP = 5 AND CFM = 10000 AND MODEL = 'T-1000'",
                            {});
        EXPECT_EQ(field(12), Variant(expected));
    }
}

// Two results are checked together: field 198 holds the pipe size and field 42 the manifold price.
// On T-4000 and T-5000 the size is also part of the option code, so a wrong size would fetch a
// wrong price as well.
TEST_F(DFPricingTest, GasTrainAndPipeSize) {
    auto& e = engineering();
    struct Case {
        const char* what;
        const char* model;
        const char* cfm;
        OptionButton* train;
        int pressureWc;
        double inputMbh;
        const char* code; // nullptr: no manifold price
        double pipeSize;
    };
    // The pairs sit on either side of a limit. A T-350 changes from MANFM12 to MANFM34 between
    // 2,999 and 3,000 CFM, with the pipe staying at 0.75. A T-4000 at 7 in. changes from 1.5 to 2
    // between 1,400 and 1,401 MBH. The last case shows that 5 in. with 3,401 MBH gives size 3, as
    // 7 in. does.
    const std::vector<Case> cases = {
        {"T-350 ANSI", "T-350", "2000", &e.optGasTrainStd, 7, 500, nullptr, 0.75},
        {"T-350 XL below 3,000 CFM", "T-350", "2,999", &e.optGasTrainIRI, 7, 500, "MANFM12", 0.75},
        {"T-350 XL at 3,000 CFM", "T-350", "3000", &e.optGasTrainIRI, 7, 500, "MANFM34", 0.75},
        {"T-350 FM", "T-350", "1000", &e.optGasTrainFM, 7, 500, "MANFM12", 0.75},
        {"T-650 FM", "T-650", "6000", &e.optGasTrainFM, 7, 500, "MANFM", 1},
        {"T-1000 ANSI", "T-1000", "9000", &e.optGasTrainStd, 7, 500, nullptr, 1.25},
        {"T-2000 ANSI", "T-2000", "20000", &e.optGasTrainStd, 7, 500, nullptr, 1.5},
        {"T-3000 XL", "T-3000", "30000", &e.optGasTrainIRI, 7, 500, "MANIRI", 2},
        {"T-4000 at 7 in. and 1,400 MBH", "T-4000", "40000", &e.optGasTrainStd, 7, 1400, "MAN1.5STD", 1.5},
        {"T-4000 at 7 in. and 1,401 MBH", "T-4000", "40000", &e.optGasTrainFM, 7, 1401, "MAN2FM", 2},
        {"T-4000 at 7 in. and 3,401 MBH", "T-4000", "40000", &e.optGasTrainIRI, 7, 3401, "MAN3IRI", 3},
        {"T-5000 at 14 in. and 5,000 MBH", "T-5000", "50000", &e.optGasTrainStd, 14, 5000, "MAN2.5STD", 2.5},
        {"T-5000 at 60 in. and 4,900 MBH", "T-5000", "50000", &e.optGasTrainStd, 60, 4900, "MAN2STD", 2},
        {"T-5000 at 5 in. from a job file", "T-5000", "50000", &e.optGasTrainStd, 5, 3401, "MAN3STD", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.train->setValue(true);
        // Gas pressure and input are globals that the price helper does not touch, so they have to
        // be in place before it runs.
        GasPressureWc = c.pressureWc;
        InputMbh = c.inputMbh;
        price(c.model, 10, c.cfm);
        EXPECT_EQ(field(198), Variant(c.pipeSize));
        EXPECT_EQ(field(42), Variant(c.code ? optionPrice(c.model, c.code) : 0));
        // The text stops after MAN, so it matches every manifold code. A standard train on the
        // smaller models must not ask for one at all.
        EXPECT_EQ(c.code != nullptr, lookedWith("OPTION = 'MAN"));
    }
}

// The two options differ when not chosen. Without opposite hand there is no lookup and the field
// is 0, but without paint there is still an option, NOPAINT, with a price of its own.
TEST_F(DFPricingTest, OppositeHandAndPaint) {
    price("T-2000", 10, "20000");
    EXPECT_EQ(field(71), Variant(0));
    EXPECT_FALSE(lookedForCode("OHC"));
    EXPECT_EQ(field(51), Variant(optionPrice("T-2000", "NOPAINT")));
    // The sign matters: a negative price has to reach the field as a deduction and must not be cut
    // off at zero.
    EXPECT_LT(field(51).toDouble(), 0) << "the unpainted cabinet is a credit in the shipped prices";

    arrangement().chkOppHand.setValue(1);
    engineering().optWhitePaint.setValue(true);
    price("T-2000", 10, "20000");
    EXPECT_EQ(field(71), Variant(optionPrice("T-2000", "OHC")));
    EXPECT_EQ(field(51), Variant(optionPrice("T-2000", "PAINTWHITE")));
}

// Covers which cells pricing may write: fields 8 to 400 of rows 1 to 10. Fields below 8 belong to
// the selection and have to survive.
TEST_F(DFPricingTest, OnlyPassingRowsArePricedAndEveryPricingFieldIsReset) {
    ChoiceTable.erase();
    candidate(1, "T-350", 2);
    candidate(2, "T-650", 3);
    // Row 3 has a model and a motor HP, so its status is the one thing that keeps it from being
    // priced.
    ChoiceTable(3, 1) = "T-1000";
    ChoiceTable(3, 2) = "Bad (VFD)";
    ChoiceTable(3, 7) = 5;
    // Row 11 lies just past the last row that pricing owns. Fields 0 and 4 are filled as the
    // selection's own values, and the stale texts include both ends of the pricing range, 8 and
    // 400.
    for (int row : {1, 2, 3, 11}) {
        ChoiceTable(row, 0) = 0.5;
        ChoiceTable(row, 4) = 2.25;
        for (int f : {8, 42, 200, 350, 400})
            ChoiceTable(row, f) = "stale";
    }
    engineering().txtCFM.setText("4000");
    PriceDFUnits();

    for (int row : {1, 2}) {
        EXPECT_GT(field(10, row).toDouble(), 0) << row;
        EXPECT_EQ(field(198, row), Variant(row == 1 ? 0.75 : 1));
    }
    // Row 2 must use its own model and HP. Had the values of row 1 carried over, the key would
    // name T-350 and 2 HP.
    EXPECT_EQ(field(10, 2),
              Variant(stored("SELECT HPrice FROM DFBaseUnit WHERE Model = 'T-650-MUA' AND HP = 3 "
                             "AND CFM = 4000 AND VOLT = 'NA'",
                             {})));
    // Checks the range without a gap, so that a failed row cannot show a price left by an earlier
    // run. The assertion stops at the first bad field instead of reporting hundreds.
    for (int f = 8; f <= 400; ++f)
        ASSERT_EQ(field(f, 3), Variant(0)) << "field " << f;
    for (int f : {8, 200, 400})
        EXPECT_EQ(field(f, 1), Variant(0)) << "field " << f;
    EXPECT_EQ(field(0, 3), Variant(0.5));
    EXPECT_EQ(field(4, 1), Variant(2.25));
    EXPECT_EQ(field(7, 3), Variant(5));
    EXPECT_EQ(field(42, 11), Variant("stale")) << "rows past 10 are not pricing's";
    // A failed row must also cause no lookups; otherwise a missing entry for it could raise a
    // message about a unit that is not offered.
    for (const auto& line : lookups.lines())
        EXPECT_EQ(line.find("T-1000"), std::string::npos) << line;
}

// --- The mends, each on a product database changed to show it ---

TEST_F(DFPricingTest, ALookupThatFindsNothingGivesZeroAndOneMessageNamesIt) {
    // Prepares two kinds of gap: rows that do not exist, and a row that exists but has an empty
    // cell. The base unit is removed for T-650 only, so T-1000 shows that the other candidate is
    // still priced.
    useProductDatabase("DELETE FROM DFBaseUnit WHERE Model = 'T-650-MUA' AND CFM = 6000;"
                       "DELETE FROM DFOptions WHERE OPTION = 'NOPAINT';"
                       "UPDATE DFWeights SET HoodWeight = NULL WHERE Model = 'T-1000';");
    // Without a hood chosen the empty HoodWeight would not matter; this option makes pricing need
    // it.
    airflow().optHoodWashable.setValue(true);
    ChoiceTable.erase();
    candidate(1, "T-650", 5);
    candidate(2, "T-1000", 5);
    engineering().txtCFM.setText("5500");
    PriceDFUnits();

    EXPECT_EQ(field(10, 1), Variant(0));
    EXPECT_EQ(field(51, 1), Variant(0));
    EXPECT_EQ(field(155, 2), Variant(0));
    EXPECT_GT(field(10, 2).toDouble(), 0);
    // Four gaps in two candidates give one message, not four. Its lines list the gaps of row 1
    // before those of row 2, and the empty cell is named by its column.
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const auto& message = services.messages.shown.front();
    EXPECT_EQ(message.title, "Korvane Message");
    EXPECT_EQ(message.icon(), vbCritical);
    EXPECT_EQ(
        message.text,
        "These entries are missing from the product database; each counts as 0 in the prices and weights "
        "shown:\r\n"
        "\r\nDFBaseUnit: Model = 'T-650-MUA' AND HP = 5 AND CFM = 6000 AND VOLT = 'NA'"
        "\r\nDFOptions: Model = 'T-650' AND OPTION = 'NOPAINT'"
        "\r\nDFOptions: Model = 'T-1000' AND OPTION = 'NOPAINT'"
        "\r\nDFWeights: Model = 'T-1000' (HoodWeight is empty)"
        "\r\n\r\nPlease contact Korvane at (555) 014-3300 for the missing prices.");
}

// Null, empty and text are three different Variant states, and none of them can form an HP key.
// The base price becomes 0 and the message names the attempted key.
TEST_F(DFPricingTest, AMotorWithoutANumberIsNeverLookedUp) {
    for (const Variant& hp : {Variant::Null(), Variant(), Variant("x")}) {
        // The price helper clears the recorded lookups but not the messages, so without this the
        // count of one would fail from the second value on.
        services.messages.shown.clear();
        price("T-650", hp, "5500");
        EXPECT_EQ(field(10), Variant(0)) << hp.describe();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        // The key is matched in two pieces, leaving open how the HP value itself is written
        // between them.
        EXPECT_NE(services.messages.shown.front().text.find("DFBaseUnit: Model = 'T-650-MUA' AND HP = "),
                  std::string::npos);
        EXPECT_NE(services.messages.shown.front().text.find("(not a number)"), std::string::npos);
    }
    // A motor HP below 1 is written without its leading zero, as the price lists write it.
    price("T-650", 0.75, "5500");
    EXPECT_TRUE(looked("DFBaseUnit: Model = 'T-650-MUA' AND HP = .75 AND CFM = 6000 AND VOLT = 'NA'"));
}

TEST_F(DFPricingTest, StoredPricesAreDividedAndRoundedButContactFactoryStaysMinusNine) {
    useProductDatabase(
        "UPDATE DFBaseUnit SET HPrice = 1234.5 WHERE Model = 'T-650-MUA' AND HP = 5 AND CFM = 6000;"
        "UPDATE DFMotors40to410 SET \"3TEFC-Hi\" = -9 WHERE HP = 5 AND CFM = 6000 AND MODEL = 'T-650';"
        "UPDATE DFOptions SET PRICE = 1000 WHERE Model = 'T-650' AND OPTION = 'NOPAINT';"
        "UPDATE DFWeights SET BaseWeight = 1234.5 WHERE Model = 'T-650';");
    // The default motor is included in the T-650 base price; the TEFC motor forces the lookup that
    // finds the -9.
    engineering().optMtrTEFCHigh.setValue(true);
    struct Case {
        double canMult;
        double base, motor, paint;
    };
    // Prices are divided by the multiplier and then rounded to whole numbers: 1234.5 / 0.8 =
    // 1543.125 gives 1543, and 1000 / 1.32 = 757.58 gives 758. With 1.0 the half goes to the even
    // number, so 1234.5 gives 1234. The -9 is a marker and skips the division, which would have
    // made it -11 at 0.8.
    for (const Case& c : {Case{1.0, 1234, -9, 1000}, Case{0.8, 1543, -9, 1250}, Case{1.32, 935, -9, 758}}) {
        RepCanMult = c.canMult;
        price("T-650", 5, "5500");
        EXPECT_EQ(field(10), Variant(c.base)) << c.canMult;
        EXPECT_EQ(field(12), Variant(c.motor)) << c.canMult;
        EXPECT_EQ(field(51), Variant(c.paint)) << c.canMult;
        EXPECT_EQ(field(150), Variant(1234.5)) << "weights are pounds as stored";
    }
    // The -9 counts as an entry that was found, so it must not be reported as missing.
    EXPECT_TRUE(services.messages.shown.empty());
}

} // namespace
} // namespace korvane
