// The indirect-fired pricing on the shipped product database: which rows are priced, the keys each item is
// looked up by, the fields it fills, and the mends (markers, missing rows, a motor without a number).
#include "indirect_fired/id_pricing_fixture.h"
#include "platform/values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using namespace IDField;
using testing::IDPricingTest;
using testing::StoredColumn;
using testing::StoredKeys;

// --- The frame ---

TEST_F(IDPricingTest, OnlyGoodRowsArePricedAndFieldsEightToTwoHundredStartFromZero) {
    // The rows are set up so that good ones surround a rejected one: 1, 2 and 4 are to be priced,
    // 3 is not, and the rest have no candidate. The stray values show where the clearing begins
    // and ends.
    ChoiceTable.erase();
    candidate(1, "TMA-35", 3);
    candidate(2, "TMA-45", 3);
    candidate(4, "TMA-50", 3);
    // This row holds text and numbers inside the cleared range, at 8 and 150, and others outside
    // it, at 300 and in BrakeHP.
    ChoiceTable(3, Model) = "TMA-65";
    ChoiceTable(3, Status) = "BAD";
    ChoiceTable(3, BrakeHP) = 2.5;
    ChoiceTable(3, 8) = "stale";
    ChoiceTable(3, 150) = 99;
    ChoiceTable(3, 300) = "kept";
    ChoiceTable(7, 200) = 12345;
    ChoiceTable(11, 100) = "untouched";
    // Called directly, because the fixture's price helper erases the table and fills row 1 alone.
    PriceIDUnits();

    // Row 4 comes after a rejected row, so a pricing loop that stopped at the first row that is
    // not good would fail here.
    for (int row : {1, 2, 4}) {
        EXPECT_GT(field(HeatExchangerPrice, row).toDouble(), 0) << row;
        EXPECT_GT(field(HeatExchangerWeight, row).toDouble(), 0) << row;
    }
    // Rows 1 and 4 are compared with their own models' stored prices, which shows that each row is
    // looked up by its own key and nothing is carried over from the row before.
    EXPECT_EQ(field(HeatExchangerPrice, 1),
              Variant(number("IDBaseUnit", "HeatExchanger", "Model", "TMA-35")));
    EXPECT_EQ(field(HeatExchangerPrice, 4),
              Variant(number("IDBaseUnit", "HeatExchanger", "Model", "TMA-50")));
    // Clearing reaches unpriced and empty rows too. The assertion ends the test at the first wrong
    // field, since a clearing that did not run could otherwise report up to 4 * 193 = 772
    // failures.
    for (int row : {3, 5, 7, 10})
        for (int f = 8; f <= 200; ++f)
            ASSERT_EQ(field(f, row), Variant(0)) << row << "," << f;
    EXPECT_EQ(field(BrakeHP, 3), Variant(2.5));
    EXPECT_EQ(field(300, 3), Variant("kept"));
    EXPECT_EQ(ChoiceTable(11, 100), Variant("untouched"));
    EXPECT_TRUE(services.messages.shown.empty());
}

// The horizontal arrangements share one part column and the vertical ones the other. The
// opposite-hand box, ticked in one case, does not change the column, and the blower price is the
// same for all five.
TEST_F(IDPricingTest, BaseUnitPartFollowsTheArrangement) {
    struct Case {
        OptionButton* unit;
        bool oppositeHand;
        const char* column;
    };
    auto& a = arrangement();
    for (const Case& c :
         {Case{&a.optUnitHHL, false, "PartHorizontal"}, Case{&a.OptUnitHBL, true, "PartHorizontal"},
          Case{&a.OptUnitHTL, false, "PartHorizontal"}, Case{&a.optUnitVT, false, "PartVertical"},
          Case{&a.optUnitVBR, false, "PartVertical"}}) {
        c.unit->setValue(true);
        a.chkOppHand.setValue(c.oppositeHand ? 1 : 0);
        price("TMA-125", 10);
        EXPECT_EQ(field(BaseUnitPart), column("IDBaseUnit", c.column, "Model", "TMA-125")) << c.unit->Name();
        EXPECT_EQ(field(BlowerPrice), Variant(number("IDBaseUnit", "Blower", "Model", "TMA-125")));
    }
}

// --- Price conversion and the markers ---

TEST_F(IDPricingTest, StoredPricesAreDividedAndRoundedHalvesToEvenButMarkersStayMinusNine) {
    // The half in 10250.5 is there for the rounding: at a multiplier of 1.0 it goes to the even
    // 10250, where rounding halves up would give 10251. At 1.25 the quotient is 8200.4, and at
    // 1.32 it is 7765.5 after rounding to one place, which becomes 7766.
    useProductDatabase(
        "UPDATE IDBaseUnit SET HeatExchanger = 10250.5, Blower = 10000 WHERE Model = 'TMA-35';");
    // An outdoor location and a pitched roof make the pricing read the two housing columns in
    // which this model holds the marker.
    engineering().optLocateOut.setValue(true);
    housing().optRoofPitched.setValue(true);
    struct Case {
        double canMult;
        double heatExchanger, blower;
    };
    // Prices are divided by the multiplier, so 10000 becomes 8000 at 1.25 and 7576 at 1.32. A
    // marker treated the same way would become -9 / 1.25 = -7.2 and no longer be recognised as
    // one.
    for (const Case& c : {Case{1.0, 10250, 10000}, Case{1.25, 8200, 8000}, Case{1.32, 7766, 7576}}) {
        RepCanMult = c.canMult;
        price("TMA-35", 3);
        EXPECT_EQ(field(HeatExchangerPrice), Variant(c.heatExchanger)) << c.canMult;
        EXPECT_EQ(field(BlowerPrice), Variant(c.blower)) << c.canMult;
        // The standard weatherizing, pitched roof and smallest On/Off gas train are no price to convert:
        // a Canadian rep sees "Std" and "N/C", never "-$7".
        EXPECT_EQ(field(WeatherizingPrice), Variant(-9)) << c.canMult;
        EXPECT_EQ(field(PitchedRoofPrice), Variant(-9)) << c.canMult;
        // An input of 350 MBH brings up the smallest train, whose stored price is the marker; 600
        // MBH, set again below, is the fixture's normal input.
        InputMbh = 350;
        price("TMA-35", 3);
        EXPECT_EQ(field(TrainPrice), Variant(-9)) << c.canMult;
        InputMbh = 600;
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

// --- Motor, drives and disconnect ---

TEST_F(IDPricingTest, MotorColumnAndKeysFollowTheVoltageAndMotorType) {
    // Each case names the expected price column, the text form of the HP key and the disconnect
    // key. HP keys are compared as text, so 7.5 must be written as 7.5 and 25 as 25 without
    // decimals.
    auto& e = engineering();
    struct Case {
        OptionButton* voltage;
        OptionButton* motorType;
        Variant hp;
        const char* column;
        const char* hpKey;
        const char* disconnectKey;
    };
    const std::vector<Case> cases = {
        {&e.optVol4603, &e.optMtrTEFCHigh, 25, "3TEFC-Hi", "25", "4603HP25"},
        {&e.optVol4603, &e.optMtrODPHigh, 25, "3ODP-Hi", "25", "4603HP25"},
        {&e.optVol2083, &e.optMtrODPHigh, 7.5, "3ODP-Hi", "7.5", "2083HP7.5"},
        {&e.optVol2303, &e.optMtrTEFCHigh, 100, "3TEFC-Hi", "100", "2303HP100"},
        {&e.optVol2081, &e.optMtrODPStd, 1.5, "1ODP-Std", "1.5", "2081HP1.5"},
        {&e.optVol2301, &e.optMtrTEFCStd, 10, "1TEFC-Std", "10", "2301HP10"},
        // A 575-volt motor is the premium TEFC one whatever type was set before.
        {&e.optVol5753, &e.optMtrODPHigh, 5, "5753TEFC-Hi", "5", "5753HP5"},
        // A motor HP the larger-motor list wrote as text.
        {&e.optVol4603, &e.optMtrODPHigh, Variant("15"), "3ODP-Hi", "15", "4603HP15"},
    };
    // Drives and a loose disconnect are chosen for all cases, so that one pass checks the motor,
    // drives and disconnect keys together.
    e.optAdjDrYes.setValue(true);
    e.optDisconnectSL.setValue(true);
    for (const Case& c : cases) {
        // The motor type is set before the voltage, so that the 575-volt case starts from an open
        // motor type and shows that the voltage overrides it.
        c.motorType->setValue(true);
        c.voltage->setValue(true);
        price("TMA-200", c.hp);
        const std::string hp = c.hpKey;
        // Exactly one IDMotors lookup is expected: the motor price and the drives price are taken
        // from the same row.
        EXPECT_EQ(linesOf("IDMotors"), std::vector<std::string>{"IDMotors: hp = '" + hp + "'"}) << hp;
        EXPECT_EQ(field(MotorPrice), Variant(number("IDMotors", c.column, "hp", hp)))
            << c.column << " " << hp;
        EXPECT_EQ(field(MotorPart), column("IDMotorParts", c.column, "hp", hp)) << c.column;
        // Drives are priced above 10 HP alone, so the 7.5, 1.5, 10 and 5 HP cases are passed over
        // here.
        if (c.hp.toDouble() > 10) {
            EXPECT_EQ(field(DrivesPrice), Variant(number("IDMotors", "Adj Drives", "hp", hp))) << hp;
            EXPECT_EQ(field(DrivesPart), column("IDMotorParts", "Adj Drives", "hp", hp)) << hp;
        }
        EXPECT_TRUE(looked(std::string("IDDisconnect: VoltageHP = '") + c.disconnectKey + "'"))
            << c.disconnectKey;
        // With the loose disconnect chosen, the part comes from PartSL. The voltage and HP affect
        // the key, not the column.
        EXPECT_EQ(field(DisconnectPart), column("IDDisconnect", "PartSL", "VoltageHP", c.disconnectKey));
        EXPECT_EQ(field(MotorWeight), Variant(number("IDMotorWeight", "Weight", "hp", hp))) << hp;
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

// Adjustable drives come with every motor of 10 HP or less, where the grid and the documents show them
// "Std": chosen or not, they add nothing to the list price. Above 10 HP the chosen drives are priced.
TEST_F(IDPricingTest, DrivesAreChargedOnlyWhereTheyAreNotStandard) {
    struct Case {
        Variant hp;
        bool chosen;
        bool charged;
    };
    // The limit is tried from both sides, with 10 still standard and 15 charged. The text values
    // make sure that the HP is compared as a number, since as text 3 would rank above 10.
    const Case cases[] = {
        {3, true, false}, {7.5, true, false},          {10, true, false},  {Variant("10"), true, false},
        {15, true, true}, {Variant("15"), true, true}, {15, false, false}, {3, false, false}};
    auto& e = engineering();
    for (const Case& c : cases) {
        const std::string hp = c.hp.toText();
        (c.chosen ? e.optAdjDrYes : e.optAdjDrNo).setValue(true);
        price("TMA-125", c.hp);
        // Repricing sets the price fields back to 0 but leaves this part field alone, so the text
        // survives unless the drives branch writes it. That tells drives that were skipped from
        // drives that were looked up.
        ChoiceTable(1, DrivesPart) = "earlier";
        reprice();
        // Pricing fills the item fields only; the list total is not current until this has run as
        // well.
        TotalIDPrices();
        const double listPrice = field(ChoiceField::ListTotal).toDouble();
        if (c.charged) {
            EXPECT_EQ(field(DrivesPrice), Variant(number("IDMotors", "Adj Drives", "hp", hp))) << hp;
            EXPECT_EQ(field(DrivesPart), column("IDMotorParts", "Adj Drives", "hp", hp)) << hp;
        } else {
            EXPECT_EQ(field(DrivesPrice), Variant(0)) << hp << " " << c.chosen;
            EXPECT_EQ(field(DrivesPart), Variant("earlier")) << hp << " " << c.chosen;
        }
        // The same row without drives costs the drives' price less, or the same.
        e.optAdjDrNo.setValue(true);
        // The row is priced a second time without drives, and everything else is the same. The
        // difference between the two totals is then exactly what the drives added.
        reprice();
        TotalIDPrices();
        EXPECT_EQ(listPrice - field(ChoiceField::ListTotal).toDouble(),
                  c.charged ? number("IDMotors", "Adj Drives", "hp", hp) : 0)
            << hp << " " << c.chosen;
    }
}

// The pricing does more than fill the table here: it changes the option on the engineering screen,
// and rows priced later read the changed option.
TEST_F(IDPricingTest, AMountedDisconnectOfTwentyHPOrMoreIsShippedLooseForThisAndLaterRows) {
    auto& e = engineering();
    e.optDisconnectMount.setValue(true);
    ChoiceTable.erase();
    // Row order matters. The 25 HP row comes first and switches the option to loose, so the 15 HP
    // row after it is priced loose too, although alone it could have kept a mounted disconnect.
    candidate(1, "TMA-200", 25);
    candidate(2, "TMA-225", 15);
    PriceIDUnits();
    for (const auto& [row, key] : {std::pair{1, "4603HP25"}, std::pair{2, "4603HP15"}}) {
        EXPECT_EQ(field(DisconnectPrice, row),
                  Variant(number("IDDisconnect", "FusedPriceSL", "VoltageHP", key)));
        EXPECT_EQ(field(DisconnectPart, row), column("IDDisconnect", "PartSL", "VoltageHP", key));
    }
    // The screen is left showing the loose disconnect, which is what the prices in the table now
    // stand for.
    EXPECT_TRUE(e.optDisconnectSL.Value());
    EXPECT_FALSE(e.optDisconnectMount.Value());

    // Below 20 HP a mounted disconnect stays mounted.
    e.optDisconnectMount.setValue(true);
    // The option had to be set to mounted again just above, because the first pass left it at
    // loose.
    price("TMA-225", 15);
    EXPECT_EQ(field(DisconnectPrice),
              Variant(number("IDDisconnect", "FusedPriceMounted", "VoltageHP", "4603HP15")));
    EXPECT_EQ(field(DisconnectPart), column("IDDisconnect", "PartMounted", "VoltageHP", "4603HP15"));
    EXPECT_TRUE(e.optDisconnectMount.Value());

    // Not required: nothing is looked up or written, whatever the HP, and the screen stays as it is.
    e.optDisconnectNo.setValue(true);
    price("TMA-200", 40);
    // Like the drives part, this field is outside the cleared range, so its text shows that the
    // disconnect step wrote nothing at all.
    ChoiceTable(1, DisconnectPart) = "earlier";
    reprice();
    EXPECT_EQ(field(DisconnectPrice), Variant(0));
    EXPECT_EQ(field(DisconnectPart), Variant("earlier"));
    // Repricing empties the recorded lookups first, so this speaks for the last pass alone.
    EXPECT_TRUE(linesOf("IDDisconnect").empty());
    EXPECT_TRUE(e.optDisconnectNo.Value());
}

// At 7.5 HP the chosen drives are standard and cost nothing; at 15 HP the same choice is charged.
// Changing the HP field and repricing must therefore update the drives as well as the motor and
// its weight.
TEST_F(IDPricingTest, ALargerMotorRepricesTheRowWithItsHP) {
    engineering().optAdjDrYes.setValue(true);
    price("TMA-150", 7.5);
    // Has to be a copy and not a reference, because the repricing overwrites the field it was
    // taken from.
    const Variant heatExchanger = field(HeatExchangerPrice);
    // Stored as a floating-point value, yet the key it leads to must be 15 and not 15.0.
    ChoiceTable(1, MotorHP) = 15.0;
    reprice();
    EXPECT_EQ(field(MotorPrice), Variant(number("IDMotors", "3ODP-Hi", "hp", "15")));
    EXPECT_EQ(field(MotorPart), column("IDMotorParts", "3ODP-Hi", "hp", "15"));
    EXPECT_EQ(field(DrivesPrice), Variant(number("IDMotors", "Adj Drives", "hp", "15")));
    EXPECT_EQ(field(MotorWeight), Variant(number("IDMotorWeight", "Weight", "hp", "15")));
    // The heat exchanger is looked up by model, so a new motor must not move its price.
    EXPECT_EQ(field(HeatExchangerPrice), heatExchanger);
}

// --- Control options ---

TEST_F(IDPricingTest, RemotePanelsComeInVariantsByBurnerType) {
    auto& c = controls();
    auto& e = engineering();
    struct Case {
        OptionButton* panel;
        OptionButton* fuel;
        OptionButton* burner;
        const char* code;
    };
    // The first panel has a single code. The next one has three, for On/Off, high-low and
    // modulating burners, as does the 8.5 remote panel, where modulating gas and oil burners share
    // 8.5M1. The last panel stays 8.5M2 even with an On/Off burner.
    const std::vector<Case> cases = {
        {&c.optRP81bo, &e.optGasNat, &e.optBurnFull81, "8.1BO"},
        {&c.optRP81SL, &e.optGasNat, &e.optBurnOnOff, "8.1OF"},
        {&c.optRP81SL, &e.optGasNat, &e.optBurnHighLow, "8.1TS"},
        {&c.optRP81SL, &e.optGasNat, &e.optBurnFull81, "8.1MOD"},
        {&c.optRP85RS, &e.optGasLP, &e.optBurnOnOff, "8.5OF"},
        {&c.optRP85RS, &e.optGasNat, &e.optBurnHighLow, "8.5TS"},
        {&c.optRP85RS, &e.optGasNat, &e.optBurnFull31, "8.5M1"},
        {&c.optRP85RS, &e.optGasOil, &e.optBurnFullMod, "8.5M1"},
        {&c.optRP85RS, &e.optGasNatOil, &e.optBurnFullMod, "8.5M1"},
        {&c.optRP85mod, &e.optGasNat, &e.optBurnOnOff, "8.5M2"},
    };
    for (const Case& k : cases) {
        k.fuel->setValue(true);
        k.burner->setValue(true);
        k.panel->setValue(true);
        price("TMA-75");
        const std::string code = k.code;
        // One lookup in all: no other control is chosen, and the panel's code is settled before
        // the table is searched, not tried variant by variant.
        EXPECT_EQ(linesOf("IDControls"), std::vector<std::string>{"IDControls: Option = '" + code + "'"});
        EXPECT_EQ(field(RemotePanelPrice), Variant(number("IDControls", "Price_Cntrl", "Option", code)));
        EXPECT_EQ(field(RemotePanelPart), column("IDControls", "PartCtrl", "Option", code));
    }
}

// Covers the controls with one fixed code each, where choosing the option leads straight to a
// code, a price field and a part field.
TEST_F(IDPricingTest, SetbacksAndMiscellaneousControls) {
    auto& c = controls();
    struct Case {
        OptionButton* yes;
        const char* code;
        int priceField;
        int partField;
    };
    const std::vector<Case> cases = {
        {&c.optSetbackSwitch, "9.0", SetbackPrice, SetbackPart},
        {&c.optSetbackSkip, "9.1", SetbackPrice, SetbackPart},
        {&c.optSetback7day, "9.2", SetbackPrice, SetbackPart},
        {&c.optYesExhaustFan1B, "1B", ExhaustInterlockPrice, ExhaustInterlockPart},
        {&c.optYesBurnTherm, "3.0", BurnerThermostatPrice, BurnerThermostatPart},
        {&c.optYesRoomOverrideTherm, "12.0", RoomThermostatPrice, RoomThermostatPart},
        {&c.optYesLowLimit, "18.0", LowLimitPrice, LowLimitPart},
        {&c.optYesUL, "27.0", ULLabelPrice, ULLabelPart},
        {&c.optYesMixBoxEcon, "30", EconomizerPrice, EconomizerPart},
        {&c.OptYesMagnahelicSL, "MSL", MagnahelicLoosePrice, MagnahelicLoosePart},
        {&c.OptYesReceptacleWU, "RWU", ReceptacleWithUnitPrice, ReceptacleWithUnitPart},
        {&c.optYesCO2, "CO2", CO2DetectorPrice, CO2DetectorPart},
        {&c.optYesPhotoMtd, "PPGMTD", PhotohelicMountedPrice, PhotohelicMountedPart},
    };
    // The choices are not reset between cases, so they pile up. The three setbacks replace one
    // another, while the ten others stay chosen, and each new option must still land in its own
    // fields.
    for (const Case& k : cases) {
        k.yes->setValue(true);
        price("TMA-300", 20);
        const std::string code = k.code;
        EXPECT_EQ(field(k.priceField), Variant(number("IDControls", "Price_Cntrl", "Option", code))) << code;
        EXPECT_EQ(field(k.partField), column("IDControls", "PartCtrl", "Option", code)) << code;
    }
    // Thirteen cases give eleven lookups, because only the last of the three setbacks is still
    // chosen in the final pass.
    EXPECT_EQ(linesOf("IDControls").size(), 11u) << "a setback and ten other controls";

    // The interlock by which the exhaust fan starts the unit is standard: its part number only.
    c.optYesExhaustFan1A.setValue(true);
    price("TMA-300", 20);
    EXPECT_EQ(field(ExhaustInterlockPart), column("IDControls", "PartCtrl", "Option", "1A"));
    EXPECT_EQ(field(ExhaustInterlockPrice), Variant(0));

    // No panel and no setback: their prices stay 0 and their part numbers keep what they held.
    c.optRPno.setValue(true);
    c.optSetbackNo.setValue(true);
    // These texts are placed after a pricing and followed by a reprice, since the price helper
    // would erase the whole table and them with it.
    ChoiceTable(1, RemotePanelPart) = "held";
    ChoiceTable(1, SetbackPart) = "held";
    reprice();
    EXPECT_EQ(field(RemotePanelPrice), Variant(0));
    EXPECT_EQ(field(SetbackPrice), Variant(0));
    EXPECT_EQ(field(RemotePanelPart), Variant("held"));
    EXPECT_EQ(field(SetbackPart), Variant("held"));
}

// --- Burner, trains and regulator ---

TEST_F(IDPricingTest, BurnerAndTrainsAreFoundByBracketTypeAndApproval) {
    // A burner is found by its capacity bracket and type, a train by its own bracket, the type and
    // the FM or XL approval. The burner and train tables divide the range differently: 1200 MBH is
    // in 1076-1260 for the burner and in 1001-1250 for the natural-gas train.
    auto& e = engineering();
    struct Case {
        OptionButton* fuel;
        OptionButton* burner;
        OptionButton* voltage;
        bool fm;
        double mbh;
        int gph;
        std::vector<std::string> lookups; // in the order they are made
    };
    // Several inputs sit on or just past a limit. 700 MBH still belongs to 300-700, while 700.001
    // goes to 701-1075, so an upper limit is inclusive and a fraction above it means the next
    // bracket. In the same way 650.5 takes the LP bracket that begins at 651. Oil trains go by
    // gallons per hour, so 9 falls in 9.0-13.4 and 8 in 6.8-8.9.
    const std::vector<Case> cases = {
        {&e.optGasNat,
         &e.optBurnOnOff,
         &e.optVol4603,
         true,
         1200,
         9,
         {"BurnerGas: CAPACITY = '1076-1260' AND BTYPE = 'ONOFF'",
          "ManifoldGas: GASCAPACITY = '1001-1250' AND FMORXL = 'FM' AND BTYPE = 'ONOFF'"}},
        {&e.optGasLP,
         &e.optBurnHighLow,
         &e.optVol4603,
         false,
         650.5,
         5,
         {"BurnerGas: CAPACITY = '300-700' AND BTYPE = 'HILOWOFF'",
          "ManifoldGas: LPCAPACITY = '651-812' AND FMORXL = 'XL' AND BTYPE = 'HILOWOFF'"}},
        {&e.optGasNat,
         &e.optBurnFull31,
         &e.optVol4603,
         true,
         700,
         5,
         {"BurnerGas: CAPACITY = '300-700' AND BTYPE = 'MOD31'",
          "ManifoldGas: GASCAPACITY = '401-938' AND FMORXL = 'FM' AND BTYPE = 'MOD31'"}},
        {&e.optGasNat,
         &e.optBurnFull31,
         &e.optVol4603,
         true,
         700.001,
         5,
         {"BurnerGas: CAPACITY = '701-1075' AND BTYPE = 'MOD31'",
          "ManifoldGas: GASCAPACITY = '401-938' AND FMORXL = 'FM' AND BTYPE = 'MOD31'"}},
        // A 575-volt unit's burner is the "575-" form; its train is not.
        {&e.optGasNat,
         &e.optBurnFull101,
         &e.optVol5753,
         true,
         2500,
         18,
         {"BurnerGas: CAPACITY = '2201-2500' AND BTYPE = '575-MOD101'",
          "ManifoldGas: GASCAPACITY = '1876-2500' AND FMORXL = 'FM' AND BTYPE = 'MOD101'"}},
        {&e.optGasOil,
         &e.optBurnHighLow,
         &e.optVol4603,
         false,
         1260,
         9,
         {"BurnerOil: CAPACITY = '1251-1875' AND BTYPE = 'HILOWOFF'",
          "ManifoldOil: GPH = '9.0-13.4' AND BTYPE = 'HILOWOFF' AND FMORXL = 'XL'"}},
        {&e.optGasOil,
         &e.optBurnFullMod,
         &e.optVol5753,
         true,
         625,
         8,
         {"BurnerOil: CAPACITY = '300-625' AND BTYPE = '575-MOD'",
          "ManifoldOil: GPH = '6.8-8.9' AND BTYPE = 'MOD' AND FMORXL = 'FM'"}},
        {&e.optGasNatOil,
         &e.optBurnFullMod,
         &e.optVol4603,
         true,
         4200,
         30,
         {"BurnerCombo: Capacity = '3081-4200' AND BTYPE = 'MOD'",
          "ManifoldComboGas: GASCAPACITY = '3126-5000' AND FMORXL = 'FM' AND BTYPE = 'MOD'",
          "ManifoldComboOil: GPH = '22.1-30.0' AND BTYPE = 'MOD' AND FMORXL = 'FM'"}},
        {&e.optGasLPOil,
         &e.optBurnOnOff,
         &e.optVol4603,
         false,
         4340,
         31,
         {"BurnerCombo: Capacity = '4201-4718' AND BTYPE = 'ONOFF'",
          "ManifoldComboGas: LPCAPACITY = '3251-3640' AND FMORXL = 'XL' AND BTYPE = 'ONOFF'",
          "ManifoldComboOil: GPH = '30.1-33.7' AND BTYPE = 'ONOFF' AND FMORXL = 'XL'"}},
    };
    // Used as a filter, because pricing a unit also records lookups in the motor, housing and
    // other tables that do not matter here.
    const std::vector<std::string> tables = {"BurnerGas",       "BurnerOil",        "BurnerCombo",
                                             "ManifoldGas",     "ManifoldComboGas", "ManifoldOil",
                                             "ManifoldComboOil"};
    for (const Case& c : cases) {
        c.fuel->setValue(true);
        c.burner->setValue(true);
        c.voltage->setValue(true);
        (c.fm ? e.optGasTrainFM : e.optGasTrainIRI).setValue(true);
        // The firing rates are set directly, so a case can pair an input and an oil rate freely.
        InputMbh = c.mbh;
        OilGph = static_cast<std::int16_t>(c.gph);
        price("TMA-250", 20);
        // Keeps the burner and train lines in the order they were made. The table name is matched
        // together with its colon at the start of the line.
        std::vector<std::string> made;
        for (const auto& line : lookups.lines())
            for (const auto& table : tables)
                if (line.rfind(table + ": ", 0) == 0) made.push_back(line);
        // The whole list is compared, so an extra lookup fails as well, such as an oil train
        // searched for a gas burner. The text includes the order of the keys, which differs
        // between the gas and the oil train tables.
        EXPECT_EQ(made, c.lookups) << c.mbh;
        EXPECT_TRUE(services.messages.shown.empty()) << c.mbh;
    }
}

// The regulator depends on an earlier step: the train's row supplies the gas-train size, and that
// size is the key to the regulator. The train must be found first.
TEST_F(IDPricingTest, BurnerFieldsAndTheRegulatorFoundByTheTrainSize) {
    auto& e = engineering();
    e.optInletHighReg.setValue(true);
    InputMbh = 1200;
    price("TMA-125", 10);
    // Both brackets follow from the 1200 MBH set above, with the On/Off burner and FM approval
    // that the screen starts with.
    const StoredKeys burner = {{"CAPACITY", "1076-1260"}, {"BTYPE", "ONOFF"}};
    const StoredKeys train = {{"GASCAPACITY", "1001-1250"}, {"FMORXL", "FM"}, {"BTYPE", "ONOFF"}};
    EXPECT_EQ(field(BurnerPrice), StoredColumn("BurnerGas", "PRICE", burner));
    EXPECT_EQ(field(BurnerPart), StoredColumn("BurnerGas", "IDPARTNO", burner));
    EXPECT_EQ(field(TrainPrice), StoredColumn("ManifoldGas", "PRICE", train));
    EXPECT_EQ(field(TrainPart), StoredColumn("ManifoldGas", "IDPARTNO", train));
    // The size is held as text and is passed on unchanged as the GTSIZE key.
    EXPECT_EQ(field(GasTrainSize), Variant("1.25"));
    EXPECT_TRUE(looked("PressureRegulators: GTSIZE = '1.25'"));
    EXPECT_EQ(field(RegulatorPrice), StoredColumn("PressureRegulators", "PRICE", {{"GTSIZE", "1.25"}}));
    EXPECT_EQ(field(RegulatorPart), StoredColumn("PressureRegulators", "IDPARTNO", {{"GTSIZE", "1.25"}}));
    EXPECT_EQ(field(BurnerWeight), Variant(number("IDWeights", "GasBurnerWeight", "Model", "TMA-125")));

    // A regulator by others or not required is not priced.
    for (OptionButton* regulator : {&e.optInletHighRegOther, &e.optInletHighRegNo}) {
        regulator->setValue(true);
        price("TMA-125", 10);
        EXPECT_EQ(field(RegulatorPrice), Variant(0));
        // Empty and not 0, because the table was erased before pricing and part fields are not
        // among those the clearing sets to 0.
        EXPECT_TRUE(field(RegulatorPart).isEmpty());
        EXPECT_TRUE(linesOf("PressureRegulators").empty());
    }

    // An oil burner has no gas-train size and no regulator; a combination burner's oil train has fields of
    // its own and its gas train finds the regulator.
    e.optInletHighReg.setValue(true);
    e.optGasOil.setValue(true);
    // The rate matters from here on, when an oil train has to be found; the gas cases before it
    // did not use it.
    OilGph = 9;
    price("TMA-125", 10);
    EXPECT_EQ(field(GasTrainSize), Variant(0));
    EXPECT_EQ(field(RegulatorPrice), Variant(0));
    EXPECT_TRUE(field(RegulatorPart).isEmpty());
    // Above field 200 the clearing leaves them as the selection left them.
    EXPECT_TRUE(field(OilTrainPrice).isEmpty());
    EXPECT_TRUE(field(OilTrainPart).isEmpty());
    // An oil burner's train uses the same price field as a gas train. The separate oil-train
    // fields are filled for a combination burner only.
    EXPECT_GT(field(TrainPrice).toDouble(), 0);
    EXPECT_EQ(field(BurnerWeight), Variant(number("IDWeights", "OilBurnerWeight", "Model", "TMA-125")));

    e.optGasLPOil.setValue(true);
    e.optBurnFullMod.setValue(true);
    e.optInletHighReg.setValue(true);
    price("TMA-125", 10);
    // The 9 gallons per hour fall in 7.1-9.7 here, since the combination oil trains have brackets
    // of their own.
    const StoredKeys comboOil = {{"GPH", "7.1-9.7"}, {"BTYPE", "MOD"}, {"FMORXL", "FM"}};
    EXPECT_EQ(field(OilTrainPrice), StoredColumn("ManifoldComboOil", "PRICE", comboOil));
    EXPECT_EQ(field(OilTrainPart), StoredColumn("ManifoldComboOil", "IDPARTNO", comboOil));
    EXPECT_EQ(field(TrainPart),
              StoredColumn("ManifoldComboGas", "IDPARTNO",
                           {{"LPCAPACITY", "813-1218"}, {"FMORXL", "FM"}, {"BTYPE", "MOD"}}));
    // The size comes from the combination burner's gas train, which the 1200 MBH place in the LP
    // bracket 813-1218.
    EXPECT_EQ(field(GasTrainSize), Variant("1.5"));
    EXPECT_TRUE(looked("PressureRegulators: GTSIZE = '1.5'"));
    EXPECT_EQ(field(BurnerWeight), Variant(number("IDWeights", "CombBurnerWeight", "Model", "TMA-125")));
    EXPECT_TRUE(services.messages.shown.empty());
}

// --- Housing options ---

TEST_F(IDPricingTest, SectionExtrasCountTheUnitsExtraSections) {
    // A price that grows with the unit is the base price plus the number of extra sections times
    // the extra price. The curb, platform, insulation and isolation follow this rule, as do the
    // curb and platform weights.
    auto& h = housing();
    const auto housingPrice = [](const char* col) { return number("IDHousing", col, "Model", "TMA-175"); };
    const auto housingPart = [](const char* col) { return column("IDHousingPart", col, "Model", "TMA-175"); };
    const auto weight = [](const char* col) { return number("IDWeights", col, "Model", "TMA-175"); };
    // A curb by others, taken over the full unit, selects the angle-only columns instead of the
    // 16-inch or 24-inch curb.
    h.optCurbByOthers.setValue(true);
    h.optCurbBOFull.setValue(true);
    h.optPlatformAll.setValue(true);
    h.optInsulationAll.setValue(true);
    h.optHangSpring.setValue(true);
    // Zero sections leave the base price alone, and two add the extra price twice. The part
    // numbers stay the same in both passes.
    for (int sections : {0, 2}) {
        ExtraSectionCount = static_cast<std::int16_t>(sections);
        price("TMA-175", 15);
        EXPECT_EQ(field(CurbPrice), Variant(housingPrice("CurbAngleOnlyPrice") +
                                            sections * housingPrice("CurbAngleOnlyExtraPrice")));
        EXPECT_EQ(field(CurbPart), housingPart("CurbAngleOnly"));
        EXPECT_EQ(field(CurbExtraPart), housingPart("CurbAngleOnlyExtra"))
            << "written with no extra section too";
        EXPECT_EQ(field(PlatformPrice), Variant(housingPrice("ServicePlatformPrice") +
                                                sections * housingPrice("serviceplatformsectionprice")));
        EXPECT_EQ(field(PlatformSectionPart), housingPart("ServicePlatformSection"));
        EXPECT_EQ(field(InsulationPrice),
                  Variant(housingPrice("InsulPrice") + sections * housingPrice("InsulExtraPrice")));
        EXPECT_EQ(field(IsolationPrice), Variant(housingPrice("SpringHangerprice") +
                                                 sections * housingPrice("SpringHangerExtraPrice")));
        EXPECT_EQ(field(IsolationExtraPart), housingPart("SpringHangerExtra"));
        EXPECT_EQ(field(CurbWeight), Variant(weight("CurbWeight") + sections * weight("CurbExtraWeight")));
        // Weights use the same section count as the prices but come from IDWeights and are not
        // divided by the multiplier.
        EXPECT_EQ(field(PlatformWeight),
                  Variant(weight("ServicePlatformWeight") + sections * weight("ServicePlatformAddWeight")));
    }
}

// The stored prices are replaced with values that end in a half once divided by 2, so the point at
// which rounding happens can matter. The full-unit options and three extra sections bring the
// extra prices into play.
TEST_F(IDPricingTest, SectionPricesOfACanadianRepAreRoundedAsEachStepSays) {
    useProductDatabase("UPDATE IDHousing SET Curb24price = 1001, Curb24extraprice = 101, "
                       "ServicePlatformPrice = 1001, serviceplatformsectionprice = 101, "
                       "InsulPrice = 1000, InsulExtraPrice = 100.5 WHERE Model = 'TMA-85';");
    auto& h = housing();
    h.optUnitCurb.setValue(true);
    h.optUnitCurb24.setValue(true);
    h.optUnitCurbFull.setValue(true);
    h.optPlatformAll.setValue(true);
    h.optInsulationAll.setValue(true);
    // A multiplier of 2 halves each price. It is global and has to be put back at the end.
    RepCanMult = 2;
    ExtraSectionCount = 3;
    price("TMA-85", 5);
    // The curb and its extras each rounded: 500.5 to 500, 151.5 to 152.
    EXPECT_EQ(field(CurbPrice), Variant(652));
    EXPECT_EQ(field(CurbPart), column("IDHousingPart", "Curb24", "Model", "TMA-85"));
    EXPECT_EQ(field(CurbExtraPart), column("IDHousingPart", "Curb24Extra", "Model", "TMA-85"));
    // The platform and the insulation rounded once: 1304 / 2 = 652, 1301.5 / 2 = 650.75.
    EXPECT_EQ(field(PlatformPrice), Variant(652));
    EXPECT_EQ(field(InsulationPrice), Variant(651));

    // A 16-inch curb on the burner/blower section alone has no extras; burner/blower-only insulation keeps
    // the extra sections' part number all the same.
    h.optUnitCurb16.setValue(true);
    h.optUnitCurbBB.setValue(true);
    h.optInsulationBBOnly.setValue(true);
    h.optPlatformBBOnly.setValue(true);
    price("TMA-85", 5);
    // This column was not among those changed above, so the expected value is worked out from the
    // stored price with the same rounding rule.
    EXPECT_EQ(field(CurbPrice),
              Variant(RoundHalfEven(number("IDHousing", "Curb16Price", "Model", "TMA-85") / 2)));
    EXPECT_TRUE(field(CurbExtraPart).isEmpty());
    // Just the base of 1000 / 2 is left; the three extra sections are no longer charged.
    EXPECT_EQ(field(InsulationPrice), Variant(500));
    EXPECT_EQ(field(InsulationExtraPart), column("IDHousingPart", "InsulExtra", "Model", "TMA-85"));
    EXPECT_EQ(field(PlatformPrice), Variant(500)) << "1001 / 2 = 500.5";
    // Unlike the insulation, the platform writes its section part number only when it covers the
    // full unit.
    EXPECT_TRUE(field(PlatformSectionPart).isEmpty());
    RepCanMult = 1.0;
}

// The base pad is always charged with this option, and a filter section, a mixing box and a coil
// housing each add one more. The choices come from two screens, airflow and housing.
TEST_F(IDPricingTest, WafflePadsAddOnePadPerOptionalSection) {
    const auto pad = [](const char* col) { return number("IDHousing", col, "Model", "TMA-100"); };
    housing().optPadWaffle.setValue(true);
    struct Case {
        bool filter, mixingBox, coil;
        double price;
        Variant extraPart;
    };
    // There is one field for the extra part number, so with both a filter section and a mixing box
    // the mixing box's number is the one that stays.
    const Variant filterPad = column("IDHousingPart", "WafflePadFilt", "Model", "TMA-100");
    const Variant mixingBoxPad = column("IDHousingPart", "WafflePadMixBox", "Model", "TMA-100");
    // With all three sections the mixing-box pad price is counted twice, once for the box itself
    // and once for the coil housing.
    const std::vector<Case> cases = {
        {false, false, false, pad("WafflePadHEBprice"), Variant()},
        {true, true, false,
         pad("WafflePadHEBprice") + pad("WafflePadFiltPrice") + pad("WafflePadMixBoxPrice"), mixingBoxPad},
        {true, false, false, pad("WafflePadHEBprice") + pad("WafflePadFiltPrice"), filterPad},
        // A coil housing's pad is priced as the mixing box's and keeps no part number of its own.
        {false, false, true, pad("WafflePadHEBprice") + pad("WafflePadMixBoxPrice"), Variant()},
        {true, true, true,
         pad("WafflePadHEBprice") + pad("WafflePadFiltPrice") + 2 * pad("WafflePadMixBoxPrice"),
         mixingBoxPad},
    };
    for (const Case& c : cases) {
        (c.filter ? airflow().optFiltPerm : airflow().optFiltNo).setValue(true);
        (c.mixingBox ? airflow().optMixBoxYes : airflow().optMixBoxNo).setValue(true);
        (c.coil ? housing().optCoilHousing : housing().optCoilHousingNo).setValue(true);
        price("TMA-100", 7.5);
        // On failure the three flags are printed as digits, so 110 means a filter section and a
        // mixing box without a coil.
        EXPECT_EQ(field(IsolationPrice), Variant(c.price)) << c.filter << c.mixingBox << c.coil;
        EXPECT_EQ(field(IsolationPart), column("IDHousingPart", "WafflePadHEB", "Model", "TMA-100"));
        EXPECT_EQ(field(IsolationExtraPart), c.extraPart) << c.filter << c.mixingBox << c.coil;
    }
}

// --- Airflow and filter options ---

TEST_F(IDPricingTest, HighEfficiencyFiltersArePricedByTheBandOfTheJobsAirflow) {
    // One band decides the whole group: the filter section, the oversize hood and the oversize
    // damper take their prices and parts from the row of that band. The band follows from the
    // airflow typed on the engineering screen.
    auto& a = airflow();
    a.optFilterBag90.setValue(true);
    a.optHoodBird.setValue(true);
    a.optInlet.setValue(true);
    struct Case {
        const char* cfm;
        const char* model;
        const char* priceModel;
        const char* weightModel;
    };
    // 3300 CFM is still in the first band and 3300.5 is already in the next, so the upper limit is
    // inclusive and fractions are not cut off. The 12,000 checks that a comma in the typed text is
    // accepted. Below 3300 the price and weight models differ, FQS-04 against FQS-07.
    const std::vector<Case> cases = {
        {"3000", "TMA-35", "FQS-04", "FQS-07"},    {"3300", "TMA-35", "FQS-04", "FQS-07"},
        {"3300.5", "TMA-45", "FQS-06", "FQS-06"},  {"6000", "TMA-75", "FQS-07", "FQS-07"},
        {"12,000", "TMA-100", "FQS-15", "FQS-15"}, {"51000", "TMA-450", "FQS-63", "FQS-63"},
    };
    for (const Case& c : cases) {
        engineering().txtCFM.setText(c.cfm);
        price(c.model, 10);
        const std::string model = c.model, filter = c.priceModel, weights = c.weightModel;
        const std::string keys = "Model = '" + model + "' AND FilterModel = '" + filter + "'";
        // A single search of the price table, by both keys, has to serve all three items.
        EXPECT_EQ(linesOf("IDFilters"), std::vector<std::string>{"IDFilters: " + keys}) << c.cfm;
        EXPECT_EQ(linesOf("HEFilterWeights"),
                  std::vector<std::string>{"HEFilterWeights: FilterModel = '" + weights + "'"})
            << c.cfm;
        const auto filterValue = [&](const std::string& table, const char* col) {
            return StoredColumn(table, col, {{"Model", model}, {"FilterModel", filter}});
        };
        const auto weight = [&](const char* col) {
            return number("HEFilterWeights", col, "FilterModel", weights);
        };
        // The hood and damper are expected from the oversize columns of the filter tables, not
        // from the airflow table that normally prices them.
        EXPECT_EQ(field(FilterSectionPrice), filterValue("IDFilters", "FilterBag90")) << c.cfm;
        EXPECT_EQ(field(FilterSectionPart), filterValue("IDFilterPart", "FilterBag90")) << c.cfm;
        EXPECT_EQ(field(InletHoodPrice), filterValue("IDFilters", "OversizeFAHood")) << c.cfm;
        EXPECT_EQ(field(InletHoodPart), filterValue("IDFilterPart", "OversizeFAHood")) << c.cfm;
        EXPECT_EQ(field(InletDamperPrice), filterValue("IDFilters", "OversizeDamper")) << c.cfm;
        EXPECT_EQ(field(InletDamperPart), filterValue("IDFilterPart", "OversizeDamper")) << c.cfm;
        // Weights are found by the second filter model and do not depend on the unit model.
        EXPECT_EQ(field(FilterSectionWeight), Variant(weight("FilterWeight"))) << c.cfm;
        EXPECT_EQ(field(InletHoodWeight), Variant(weight("OversizeFAHoodWeight"))) << c.cfm;
        EXPECT_EQ(field(InletDamperWeight), Variant(weight("OversizeDamperWeight"))) << c.cfm;
    }
    EXPECT_TRUE(services.messages.shown.empty());

    // A low-leak inlet damper keeps the airflow table's price and is weighed with the unit.
    a.optInletLow.setValue(true);
    // The bag filter is still chosen, so this airflow keeps the job in a filter band. The low-leak
    // damper is the exception that stays out of it.
    engineering().txtCFM.setText("5000");
    price("TMA-35", 3);
    EXPECT_EQ(field(InletDamperPrice),
              Variant(number("IDAirFlow", "InletDampLowLeakPrice", "Model", "TMA-35")));
    EXPECT_EQ(field(InletDamperPart), column("IDAirFlowPart", "InletDampLowLeak", "Model", "TMA-35"));
    EXPECT_EQ(field(InletDamperWeight), Variant(number("IDWeights", "InletDamperWeight", "Model", "TMA-35")));
}

// With no band there is no filter model to search by, so the price lookup drops that key and takes
// the model's first row. The oversize columns still apply, but the weights fall back to the
// ordinary ones of the unit.
TEST_F(IDPricingTest, AHighEfficiencySectionAboveTheLastBandTakesTheModelsFirstRowsAndItsOwnWeights) {
    auto& a = airflow();
    a.optFilterCartridge.setValue(true);
    a.optHoodBird.setValue(true);
    a.optInlet.setValue(true);
    // Just above the last band, which still takes in 51000 CFM.
    engineering().txtCFM.setText("52,000");
    price("TMA-400", 40);
    EXPECT_EQ(linesOf("IDFilters"), std::vector<std::string>{"IDFilters: Model = 'TMA-400'"});
    // Without a weight model there is nothing to look up here, and a search with an empty key
    // would only report a missing entry.
    EXPECT_TRUE(linesOf("HEFilterWeights").empty());
    const auto first = [](const char* table, const char* col) {
        return StoredColumn(table, col, {{"Model", "TMA-400"}});
    };
    EXPECT_EQ(field(FilterSectionPrice), first("IDFilters", "FilterCartridge"));
    EXPECT_EQ(field(InletHoodPrice), first("IDFilters", "OversizeFAHood"));
    EXPECT_EQ(field(InletDamperPart), first("IDFilterPart", "OversizeDamper"));
    // These are the same three weight fields that a banded job fills from HEFilterWeights.
    for (const auto& [f, col] :
         {std::pair{FilterSectionWeight, "VBFilterWeight"}, std::pair{InletHoodWeight, "HoodWeight"},
          std::pair{InletDamperWeight, "InletDamperWeight"}})
        EXPECT_EQ(field(f), Variant(number("IDWeights", col, "Model", "TMA-400"))) << col;
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(IDPricingTest, AirflowOptionsStandardFiltersAndExtraSets) {
    // One choice is made in each airflow group, so a single pass shows which column each option
    // reads. Prices and parts come from two tables with a row per model.
    auto& a = airflow();
    const auto airPrice = [](const char* col) {
        return Variant(number("IDAirFlow", col, "Model", "TMA-65"));
    };
    const auto airPart = [](const char* col) { return column("IDAirFlowPart", col, "Model", "TMA-65"); };
    a.optHoodBird.setValue(true);
    a.optInlet.setValue(true);
    a.optDisDampLow.setValue(true);
    a.optHeatSS.setValue(true);
    a.optDisLouv4way.setValue(true);
    a.optMixingBoxLowLeak.setValue(true);
    a.optFiltPleat.setValue(true);
    // The extra set is a tick box apart from the section's own choice, and it fills its own price
    // and part fields.
    a.chkFilterExtraPleated.setValue(1);
    // An airflow that would also have a high-efficiency band. The pleated filter is a standard
    // one, so the band must not enter the lookup.
    engineering().txtCFM.setText("7000");
    price("TMA-65", 5);
    EXPECT_EQ(field(InletHoodPrice), airPrice("HoodwBirdscreenPrice"));
    EXPECT_EQ(field(InletHoodPart), airPart("HoodwBirdscreen"));
    EXPECT_EQ(field(InletDamperPrice), airPrice("InletDampPrice"));
    EXPECT_EQ(field(InletDamperPart), airPart("InletDamp"));
    EXPECT_EQ(field(DischargeDamperPrice), airPrice("DischargeDampLowLeakPrice"));
    EXPECT_EQ(field(DischargeDamperPart), airPart("DischargeDampLowLeak"));
    EXPECT_EQ(field(StainlessSecondaryPrice), airPrice("SSSecondaryPrice"));
    EXPECT_EQ(field(StainlessSecondaryPart), airPart("SSSecondary"));
    EXPECT_EQ(field(LouverPrice), airPrice("DischPlenum4WayPrice"));
    EXPECT_EQ(field(LouverPart), airPart("DischPlenum4Way"));
    EXPECT_EQ(field(MixingBoxPrice), airPrice("MixingBoxLLPrice"));
    EXPECT_EQ(field(MixingBoxPart), airPart("MixingBoxLL"));
    // The standard section and its extra set from the model's first filter rows.
    const auto first = [](const char* table, const char* col) {
        return StoredColumn(table, col, {{"Model", "TMA-65"}});
    };
    // The section and the extra set are read from one row, found once by model alone.
    EXPECT_EQ(linesOf("IDFilters"), std::vector<std::string>{"IDFilters: Model = 'TMA-65'"});
    EXPECT_EQ(field(FilterSectionPrice), first("IDFilters", "Filter30PleatedPrice"));
    EXPECT_EQ(field(FilterSectionPart), first("IDFilterPart", "Filter30Pleated"));
    EXPECT_EQ(field(ExtraFiltersPrice), first("IDFilters", "FilterExtrapleat"));
    EXPECT_EQ(field(ExtraFiltersPart), first("IDFilterPart", "FilterExtrapleat"));
    const auto weight = [](const char* col) { return Variant(number("IDWeights", col, "Model", "TMA-65")); };
    // A standard section is weighed from the unit's IDWeights row, and the hood beside it keeps
    // its ordinary weight.
    EXPECT_EQ(field(FilterSectionWeight), weight("VBFilterWeight"));
    EXPECT_EQ(field(InletHoodWeight), weight("HoodWeight"));
    EXPECT_EQ(field(DischargeDamperWeight), weight("DischargeDamperWeight"));
    EXPECT_EQ(field(LouverWeight), weight("DischargePlenumWeight"));
    EXPECT_EQ(field(MixingBoxWeight), weight("MixingBoxWeight"));

    // Nothing chosen: no price, no part number, no weight, and the filter tables are not searched.
    a.optHoodNo.setValue(true);
    a.optInletNo.setValue(true);
    a.optDisDampNo.setValue(true);
    a.optHeatCRS.setValue(true);
    a.optDisLouvNo.setValue(true);
    a.optMixBoxNo.setValue(true);
    a.optFiltNo.setValue(true);
    price("TMA-65", 5);
    // The extra-set box is not unticked by the test itself, yet with no filter section chosen its
    // price must be 0 as well. A price or weight not chosen is the 0 of the clearing.
    for (int f : {InletHoodPrice, InletDamperPrice, DischargeDamperPrice, StainlessSecondaryPrice,
                  LouverPrice, MixingBoxPrice, FilterSectionPrice, ExtraFiltersPrice, FilterSectionWeight,
                  InletHoodWeight, InletDamperWeight, DischargeDamperWeight, LouverWeight, MixingBoxWeight})
        EXPECT_EQ(field(f), Variant(0)) << f;
    // The part fields are empty because the table was erased before this pricing and none of these
    // steps wrote to them.
    for (int f : {InletHoodPart, LouverPart, FilterSectionPart, ExtraFiltersPart})
        EXPECT_TRUE(field(f).isEmpty()) << f;
    EXPECT_TRUE(linesOf("IDFilters").empty());
}

// --- Nothing fails silently ---

TEST_F(IDPricingTest, ALookupThatFindsNothingGivesZeroAnEmptyPartNumberAndOneMessage) {
    // Two kinds of gap are made: whole rows that are gone, for the base unit and the setback, and
    // rows that exist but hold Null in a needed column, for the motor and the blower weight.
    useProductDatabase("DELETE FROM IDBaseUnit WHERE Model = 'TMA-45';"
                       "DELETE FROM IDControls WHERE Option = '9.2';"
                       "UPDATE IDMotors SET \"3ODP-Hi\" = NULL WHERE hp = '5';"
                       "UPDATE IDMotorParts SET \"3ODP-Hi\" = NULL WHERE hp = '5';"
                       "UPDATE IDWeights SET BlowerWeight = NULL WHERE Model = 'TMA-45';");
    controls().optSetback7day.setValue(true);
    ChoiceTable.erase();
    // Both rows use a 5 HP motor and the setback, so they run into the same two gaps, while the
    // base unit and weight gaps concern the second row alone.
    candidate(1, "TMA-35", 5);
    candidate(2, "TMA-45", 5);
    // What an earlier pricing left; a row that is not found never keeps it.
    ChoiceTable(2, BaseUnitPart) = "TMA-35 part";
    ChoiceTable(2, SetbackPart) = "earlier setback";
    PriceIDUnits();

    EXPECT_GT(field(HeatExchangerPrice, 1).toDouble(), 0);
    EXPECT_EQ(field(HeatExchangerPrice, 2), Variant(0));
    EXPECT_EQ(field(BlowerPrice, 2), Variant(0));
    // An option that is not chosen leaves an earlier part number in place, but a chosen one that
    // is not found overwrites it with an empty text. Otherwise row 2 would show the part of
    // another model.
    EXPECT_EQ(field(BaseUnitPart, 2), Variant(""));
    EXPECT_EQ(field(SetbackPrice, 2), Variant(0));
    EXPECT_EQ(field(SetbackPart, 2), Variant(""));
    // A Null price counts 0; a Null part number is empty.
    EXPECT_EQ(field(MotorPrice, 1), Variant(0));
    EXPECT_EQ(field(MotorPart, 1), Variant(""));
    EXPECT_EQ(field(BlowerWeight, 2), Variant(0));
    // The gaps are collected during the whole pass and shown once at its end. The motor and
    // setback entries are met by both rows but listed one time each.
    ASSERT_EQ(services.messages.shown.size(), 1u);
    // The entries stand in the order in which they were first met: row 1 brings up the motor and
    // the control, then row 2 the base unit and its weights. The Null motor part number is not
    // listed, since the message is about what counts as 0.
    const auto& message = services.messages.shown.front();
    EXPECT_EQ(message.title, "Korvane Message");
    EXPECT_EQ(message.icon(), vbCritical);
    EXPECT_EQ(
        message.text,
        "These entries are missing from the product database; each counts as 0 in the prices and weights "
        "shown:\r\n"
        "\r\nIDMotors: hp = '5' (3ODP-Hi is empty)"
        "\r\nIDControls: Option = '9.2'"
        "\r\nIDBaseUnit: Model = 'TMA-45'"
        "\r\nIDWeights: Model = 'TMA-45' (BlowerWeight is empty)"
        "\r\n\r\nPlease contact Korvane at (555) 014-3300 for the missing prices.");
}

// Covers four ways in which the HP can fail to be a number: zero, an empty value, Null and plain
// text. Each must end in zero prices and one message, not in a search with a meaningless key.
TEST_F(IDPricingTest, AMotorHPThatIsNoNumberIsNeverLookedUp) {
    engineering().optDisconnectMount.setValue(true);
    // 0 is what the main window makes of a typed size that is no number.
    for (const Variant& hp : {Variant(0), Variant(), Variant::Null(), Variant("HP")}) {
        // Messages add up over the passes, so they are cleared to let each HP be judged by its own
        // single message.
        services.messages.shown.clear();
        price("TMA-50", hp);
        for (const auto& entry : lookups.entries) {
            // The lookup is still made and recorded, since the message needs its table and key,
            // but it is marked as not usable.
            if (entry.lookup.table == "IDMotors" || entry.lookup.table == "IDDisconnect") {
                EXPECT_FALSE(entry.lookup.usable()) << hp.describe();
            }
        }
        EXPECT_EQ(field(MotorPrice), Variant(0)) << hp.describe();
        EXPECT_EQ(field(DisconnectPrice), Variant(0)) << hp.describe();
        EXPECT_EQ(field(MotorWeight), Variant(0)) << hp.describe();
        // The bad HP affects only what is found by HP; the rest of the unit is priced as usual.
        EXPECT_GT(field(HeatExchangerPrice).toDouble(), 0) << hp.describe();
        ASSERT_EQ(services.messages.shown.size(), 1u) << hp.describe();
        const std::string& text = services.messages.shown.front().text;
        // Only the start of the line is matched, because the text after the quote differs with
        // each kind of bad HP.
        EXPECT_NE(text.find("IDMotors: hp = '"), std::string::npos) << text;
        EXPECT_NE(text.find("(not a number)"), std::string::npos) << text;
        // An HP that is no number must not count as 20 or more, so the mounted disconnect is not
        // switched to loose.
        EXPECT_TRUE(engineering().optDisconnectMount.Value());
    }
}

} // namespace
} // namespace korvane
