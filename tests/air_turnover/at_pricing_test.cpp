// The air-turnover pricing on the shipped product database: which rows are priced, the keys each item is
// looked up by, the fields it fills, and the mends (markers, missing rows, the two-motor disconnect shipped
// loose).
#include "air_turnover/at_pricing_fixture.h"
#include "platform/values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using namespace ATField;
using testing::ATPricingTest;

// --- The frame ---

TEST_F(ATPricingTest, OnlyExactlyGoodRowsOneToTenArePricedAndFieldsNineToTwoHundredStartFromZero) {
    // Erasing first leaves the fields empty, so a 0 found later was written by the pricing and an
    // empty field was left alone.
    ChoiceTable.erase();
    // Twelve equal candidates, two of them past the last priced row, so that rows can differ only
    // through the changes below or through their row number.
    for (int row = 1; row <= 12; ++row)
        candidate(row, "TAR-236", "45-1.0", 1);
    // Status is compared as exact text: another letter case or one trailing space is enough to
    // leave a row unpriced.
    ChoiceTable(2, Status) = "Good";
    ChoiceTable(3, Status) = "GOOD ";
    // Field 300 lies beyond the cleared range and field 150 inside it. Both are planted in rows
    // that are not priced, which shows that clearing does not wait for a GOOD status.
    ChoiceTable(2, 300) = "kept";
    ChoiceTable(3, 150) = 99;
    ChoiceTable(11, 100) = "untouched";
    PriceATUnits();

    // Row 4 follows the two refused rows and row 10 is the last one priced, so the pricing has to
    // pass over a refused row and not stop there.
    for (int row : {1, 4, 10})
        EXPECT_EQ(field(BaseUnitPrice, row),
                  Variant(number("ATBaseUnit", "PRICE", {{"Model", "TAR-236"}, {"HeatType", "45-1.0"}})));
    // This covers 192 fields in each of the two rows; ASSERT ends the test at the first wrong one
    // instead of reporting them one by one.
    for (int row : {2, 3})
        for (int f = 9; f <= 200; ++f)
            ASSERT_EQ(field(f, row), Variant(0)) << row << "," << f;
    // Model and heat type are the keys of a row's lookups, so clearing has to start behind them.
    EXPECT_EQ(field(Model, 2), Variant("TAR-236"));
    EXPECT_EQ(field(HeatType, 3), Variant("45-1.0"));
    EXPECT_EQ(field(300, 2), Variant("kept"));
    // Rows 11 and 12 are neither cleared nor priced.
    EXPECT_EQ(ChoiceTable(11, 100), Variant("untouched"));
    EXPECT_TRUE(ChoiceTable(12, BaseUnitPrice).isEmpty());
    EXPECT_TRUE(services.messages.shown.empty());
}

// The shipped job of 4,500 CFM at defaults: every item a default unit carries, each from its row.
TEST_F(ATPricingTest, ADefaultJobPricesTheBaseUnitMotorBurnerTrainAndWeight) {
    price();
    // The base unit and its weight are keyed by model and heat type together. The motor tables go
    // by horsepower instead, with the motor count for the price and the model for the part number.
    const Keys variant = {{"Model", "TAR-136"}, {"HeatType", "45-1.0"}};
    EXPECT_EQ(field(BaseUnitPrice), Variant(number("ATBaseUnit", "PRICE", variant)));
    EXPECT_EQ(field(BaseUnitPart), column("ATBaseUnit", "Part", variant));
    EXPECT_EQ(field(MotorHP), Variant(1));
    // The whole list is compared, not searched, so a lookup of this table with any other keys
    // fails the test too.
    EXPECT_EQ(linesOf("ATMotors"), std::vector<std::string>{"ATMotors: HP = '1' AND QtyMotors = 1"});
    EXPECT_EQ(field(MotorPrice), Variant(number("ATMotors", "3ODP-Hi", {{"HP", "1"}, {"QtyMotors", "1"}})));
    EXPECT_EQ(field(MotorPart), column("ATMotorParts", "3ODP-Hi", {{"Model", "TAR-136"}, {"HP", "1"}}));
    // The fixture's InputMbh of 303.75 falls in the burner band 300-700 and in the train's
    // narrower band 300-400. Bands are stored as text, so the key must match their spelling
    // exactly.
    EXPECT_EQ(linesOf("BurnerGas"),
              std::vector<std::string>{"BurnerGas: CAPACITY = '300-700' AND BTYPE = 'ONOFF'"});
    EXPECT_EQ(field(BurnerPart),
              column("BurnerGas", "ATPARTNO", {{"CAPACITY", "300-700"}, {"BTYPE", "ONOFF"}}));
    EXPECT_EQ(linesOf("ManifoldGas"),
              std::vector<std::string>{
                  "ManifoldGas: GASCAPACITY = '300-400' AND FMORXL = 'FM' AND BTYPE = 'ONOFF'"});
    // The smallest On/Off train comes with the unit: the marker, as stored.
    EXPECT_EQ(field(TrainPrice), Variant(-9));
    // The size stays the stored text, as it is the key by which a regulator is looked up when one
    // is chosen.
    EXPECT_EQ(field(GasTrainSize), Variant("0.75"));
    EXPECT_EQ(field(BaseWeight), Variant(number("ATWeights", "BaseWeight", variant)));
    // Nothing that is not chosen is priced or looked up.
    for (int f : {DisconnectPrice, RemotePanelPrice, SetbackPrice, RegulatorPrice, PadsPrice, FilterPrice,
                  SSSecondaryPrice, ExtensionsPrice})
        EXPECT_EQ(field(f), Variant(0)) << f;
    // A combination burner's oil train lies beyond the cleared fields.
    EXPECT_TRUE(field(OilTrainPrice).isEmpty());
    // A price of 0 does not prove that a lookup was skipped, since a cleared field is 0 as well;
    // the record of lookups does.
    for (const char* table : {"ATDisconnect", "ATControls", "ATFilters", "PressureRegulators"})
        EXPECT_TRUE(linesOf(table).empty()) << table;
    EXPECT_TRUE(services.messages.shown.empty());
}

// --- Motors, the larger motor and the disconnect ---

TEST_F(ATPricingTest, AFilterSectionPricesTheLargerMotorAndAPickedSizeOnlyWithoutOne) {
    auto& s = screen();
    s.optDisconnectMount.setValue(true);
    s.optFilterPleat2.setValue(true);
    // The filter section turns the 5 HP candidate into 7.5 HP. Motor price, part number and
    // disconnect are all keyed by 7.5 below, so the size must be settled before those lookups are
    // made.
    price("TAR-154", "45-5.0", 5);
    EXPECT_EQ(field(MotorHP), Variant(7.5));
    EXPECT_EQ(linesOf("ATMotors"), std::vector<std::string>{"ATMotors: HP = '7.5' AND QtyMotors = 1"});
    EXPECT_EQ(linesOf("ATDisconnect"), std::vector<std::string>{"ATDisconnect: VoltageHP = '4603HP7.5'"});
    EXPECT_EQ(field(DisconnectPrice),
              Variant(number("ATDisconnect", "1MtrFusedPriceMounted", {{"VoltageHP", "4603HP7.5"}})));
    EXPECT_EQ(field(MotorPart), column("ATMotorParts", "3ODP-Hi", {{"Model", "TAR-154"}, {"HP", "7.5"}}));
    // A size picked from the list gives way to the larger motor again.
    ChoiceTable(1, MotorHP) = 10.0;
    // The row has to be priced as it stands: price() would erase the picked 10 before the pricing
    // could replace it.
    reprice();
    EXPECT_EQ(field(MotorHP), Variant(7.5));

    // Without a filter section the picked size is priced.
    s.optFilterNo.setValue(true);
    // BaseMotorHP in this row is still 5, so a result of 7.5 shows that the pricing takes MotorHP
    // as it finds it and does not return to the base size.
    ChoiceTable(1, MotorHP) = 7.5;
    reprice();
    EXPECT_EQ(field(MotorHP), Variant(7.5));
    EXPECT_EQ(linesOf("ATMotors"), std::vector<std::string>{"ATMotors: HP = '7.5' AND QtyMotors = 1"});
    // The 7.5 lived in the row that is now erased, so the rebuilt candidate is priced at 5. The
    // disconnect key joins voltage code and size without trailing zeros: 4603HP5, but 4603HP7.5.
    price("TAR-154", "45-5.0", 5);
    EXPECT_EQ(field(MotorHP), Variant(5));
    EXPECT_EQ(linesOf("ATDisconnect"), std::vector<std::string>{"ATDisconnect: VoltageHP = '4603HP5'"});
}

// Apart from 575 volts, the column joins the last digit of the voltage code to the motor type:
// 4603 with the high-efficiency ODP motor reads "3ODP-Hi", 2081 with the standard TEFC motor
// "1TEFC-Std". The motor count is part of the row's key, not of the column.
TEST_F(ATPricingTest, MotorColumnFollowsTheVoltageAndMotorTypeAndTheCountTheModel) {
    auto& s = screen();
    struct Case {
        OptionButton* voltage;
        OptionButton* motorType;
        const char* model;
        const char* column;
        const char* qty;
    };
    const std::vector<Case> cases = {
        {&s.optVol4603, &s.optMtrODPHigh, "TAR-136", "3ODP-Hi", "1"},
        {&s.optVol4603, &s.optMtrTEFCHigh, "TAR-236", "3TEFC-Hi", "2"},
        {&s.optVol2083, &s.optMtrODPHigh, "TAR-236", "3ODP-Hi", "2"},
        {&s.optVol2081, &s.optMtrTEFCStd, "TAR-136", "1TEFC-Std", "1"},
        {&s.optVol2301, &s.optMtrODPStd, "TAR-236", "1ODP-Std", "2"},
        // A 575-volt unit takes the premium TEFC motor whatever motor type is set.
        {&s.optVol5753, &s.optMtrODPHigh, "TAR-136", "5753TEFC-Hi", "1"},
    };
    for (const Case& c : cases) {
        c.voltage->setValue(true);
        c.motorType->setValue(true);
        if (c.voltage == &s.optVol5753) s.optMtrODPHigh.setValue(true);
        price(c.model, "45-2.0", 2);
        // Horsepower is matched as text, hence the quotes, while the motor count is matched as a
        // number.
        EXPECT_EQ(linesOf("ATMotors"),
                  std::vector<std::string>{std::string("ATMotors: HP = '2' AND QtyMotors = ") + c.qty})
            << c.column;
        EXPECT_EQ(field(MotorPrice),
                  Variant(number("ATMotors", c.column, {{"HP", "2"}, {"QtyMotors", c.qty}})))
            << c.column;
        // The part row is keyed by model instead of motor count but uses the same column name as
        // the price, so both must follow the same choice of column.
        EXPECT_EQ(field(MotorPart), column("ATMotorParts", c.column, {{"Model", c.model}, {"HP", "2"}}))
            << c.column;
    }
}

// The two-motor disconnect shipped loose carries its own part number, not the mounted one's.
TEST_F(ATPricingTest, DisconnectColumnsFollowTheMotorCountAndMounting) {
    auto& s = screen();
    s.optVol2303.setValue(true);
    struct Case {
        const char* model;
        OptionButton* mounting;
        const char* price;
        const char* part;
    };
    // The single row 2303HP3 holds the prices and part numbers of these four combinations, so a
    // wrong choice shows only in the column read. TAR-136 counts as one motor and TAR-236 as two.
    for (const Case& c :
         {Case{"TAR-136", &s.optDisconnectMount, "1MtrFusedPriceMounted", "Part1MtrFusedMounted"},
          Case{"TAR-136", &s.optDisconnectSL, "1MtrFusedPriceSL", "Part1MtrFusedSL"},
          Case{"TAR-236", &s.optDisconnectMount, "2MtrFusedPriceMounted", "Part2MtrFusedMounted"},
          Case{"TAR-236", &s.optDisconnectSL, "2MtrFusedPriceSL", "Part2MtrFusedSL"}}) {
        c.mounting->setValue(true);
        price(c.model, "45-3.0", 3);
        EXPECT_EQ(field(DisconnectPrice),
                  Variant(number("ATDisconnect", c.price, {{"VoltageHP", "2303HP3"}})))
            << c.price;
        EXPECT_EQ(field(DisconnectPart), column("ATDisconnect", c.part, {{"VoltageHP", "2303HP3"}}))
            << c.part;
    }
    // If the two stored part numbers were equal, the loop above could not tell a loose disconnect
    // that was given the mounted one's part.
    EXPECT_NE(column("ATDisconnect", "Part2MtrFusedSL", {{"VoltageHP", "2303HP3"}}),
              column("ATDisconnect", "Part2MtrFusedMounted", {{"VoltageHP", "2303HP3"}}));

    // Not required: no price, and the part number of an earlier run stays.
    s.optDisconnectNo.setValue(true);
    ChoiceTable(1, DisconnectPart) = "earlier";
    // Pricing the same row again keeps the planted part number; price() would erase it and the
    // check below would prove nothing.
    reprice();
    EXPECT_EQ(field(DisconnectPrice), Variant(0));
    EXPECT_EQ(field(DisconnectPart), Variant("earlier"));
}

// --- Control options ---

TEST_F(ATPricingTest, RemotePanelsComeInVariantsByBurnerType) {
    auto& s = screen();
    struct Case {
        OptionButton* panel;
        OptionButton* fuel;
        OptionButton* burner;
        const char* code;
    };
    // The panel gives the first half of the code and, except for "8.1BO" and "8.5M2", the burner
    // type gives the ending: On/Off gives OF, High/Low TS, and a modulating burner MOD on the 8.1
    // panel but M1 on the 8.5 panel.
    const std::vector<Case> cases = {
        {&s.optRP81bo, &s.optGasNat, &s.optBurnHighLow, "8.1BO"},
        {&s.optRP81SL, &s.optGasNat, &s.optBurnOnOff, "8.1OF"},
        {&s.optRP81SL, &s.optGasNat, &s.optBurnHighLow, "8.1TS"},
        {&s.optRP81SL, &s.optGasNat, &s.optBurnFull31, "8.1MOD"},
        {&s.optRP85RS, &s.optGasLP, &s.optBurnOnOff, "8.5OF"},
        {&s.optRP85RS, &s.optGasNat, &s.optBurnHighLow, "8.5TS"},
        {&s.optRP85RS, &s.optGasOil, &s.optBurnFullMod, "8.5M1"},
        {&s.optRP85mod, &s.optGasNat, &s.optBurnFull101, "8.5M2"},
    };
    for (const Case& c : cases) {
        // Fuel, burner and panel are set anew for each case because the screen keeps the choices
        // of the case before.
        c.fuel->setValue(true);
        c.burner->setValue(true);
        c.panel->setValue(true);
        price();
        // A single expected line also shows that no second variant of the panel and no other
        // control option was looked up.
        EXPECT_EQ(linesOf("ATControls"),
                  std::vector<std::string>{std::string("ATControls: Option = '") + c.code + "'"});
        EXPECT_EQ(field(RemotePanelPrice), Variant(number("ATControls", "Price_Cntrl", {{"Option", c.code}})))
            << c.code;
        EXPECT_EQ(field(RemotePanelPart), column("ATControls", "Part", {{"Option", c.code}})) << c.code;
    }
}

TEST_F(ATPricingTest, EveryControlOptionFillsItsFields) {
    auto& s = screen();
    struct Case {
        OptionButton* yes;
        OptionButton* no;
        const char* code;
        int price;
        int part;
    };
    // The three setback choices share one pair of fields and differ only in their code; the other
    // options have a pair of their own.
    const std::vector<Case> cases = {
        {&s.optSetbackSwitch, &s.optSetbackNo, "9.0", SetbackPrice, SetbackPart},
        {&s.optSetbackSkip, &s.optSetbackNo, "9.1", SetbackPrice, SetbackPart},
        {&s.optSetback7day, &s.optSetbackNo, "9.2", SetbackPrice, SetbackPart},
        {&s.optYesExhaustFan1B, &s.optNoExhaustFan1B, "1B", ExhaustInterlockPrice, ExhaustInterlockPart},
        {&s.optYesRoomTherm, &s.optNoRoomTherm, "12.0", RoomThermostatPrice, RoomThermostatPart},
        {&s.optYesUnitToggle, &s.optNoUnitToggle, "14.0", ToggleSwitchPrice, ToggleSwitchPart},
        {&s.optYesPostPurge, &s.optNoPostPurge, "20.0", PostPurgePrice, PostPurgePart},
        {&s.optYesPrePurge, &s.optNoPrePurge, "21.0", PrePurgePrice, PrePurgePart},
        {&s.optYesAlarm, &s.optNoAlarm, "23.0", AlarmPrice, AlarmPart},
        {&s.optYesUL, &s.optNoUL, "27.0", ULPanelPrice, ULPanelPart},
        {&s.OptYesReceptacleBO, &s.OptNoReceptacleBO, "RBO", ReceptacleByOthersPrice, ReceptacleByOthersPart},
        {&s.OptYesReceptacleWU, &s.OptNoReceptacleWU, "RWU", ReceptacleWithUnitPrice, ReceptacleWithUnitPart},
        {&s.OptYesSmokeDetector, &s.OptNoSmokeDetector, "SDT", SmokeDetectorPrice, SmokeDetectorPart},
        {&s.OptYesCODetector, &s.OptNoCODetector, "COD", CODetectorPrice, CODetectorPart},
        {&s.optYesCO2, &s.optNoCO2, "CO2", CO2DetectorPrice, CO2DetectorPart},
    };
    for (const Case& c : cases) {
        c.yes->setValue(true);
        price();
        EXPECT_EQ(linesOf("ATControls"),
                  std::vector<std::string>{std::string("ATControls: Option = '") + c.code + "'"});
        // A cleared field is 0 too, so without this check a stored price of 0 would pass even if
        // the option had never been priced.
        EXPECT_GT(field(c.price).toDouble(), 0) << c.code;
        EXPECT_EQ(field(c.price), Variant(number("ATControls", "Price_Cntrl", {{"Option", c.code}})))
            << c.code;
        EXPECT_EQ(field(c.part), column("ATControls", "Part", {{"Option", c.code}})) << c.code;
        // Switched off again, or the next case would record two control lookups and fail its
        // comparison with a single line.
        c.no->setValue(true);
    }
    // The interlock by which the exhaust fan starts the unit is standard: its part number alone.
    s.optYesExhaustFan1A.setValue(true);
    // Option 1A must still reach its row, since the part number comes from there; a price of 0
    // here does not mean that the option was passed over.
    price();
    EXPECT_EQ(field(ExhaustInterlockPrice), Variant(0));
    EXPECT_EQ(field(ExhaustInterlockPart), column("ATControls", "Part", {{"Option", "1A"}}));
}

// --- Burner, trains and regulator ---

TEST_F(ATPricingTest, BurnerAndTrainCriteriaFollowFuelCapacityTypeAndInsurance) {
    auto& s = screen();
    struct Case {
        OptionButton* fuel;
        OptionButton* burner;
        OptionButton* voltage;
        OptionButton* insurance;
        double mbh;
        int gph;
        std::vector<std::string> lines;
    };
    // At 575 volts the burner type gets the prefix "575-", but the trains keep the plain type. The
    // IRI choice is looked up as "XL". Burners and gas trains go by MBh, oil trains by gallons per
    // hour, and the two need not agree: the last case pairs 700 MBh with 22 GPH, which the band
    // 17.9-22.0 still includes.
    const std::vector<Case> cases = {
        {&s.optGasNat,
         &s.optBurnOnOff,
         &s.optVol5753,
         &s.optGasTrainFM,
         900,
         6,
         {"BurnerGas: CAPACITY = '701-1075' AND BTYPE = '575-ONOFF'",
          "ManifoldGas: GASCAPACITY = '401-938' AND FMORXL = 'FM' AND BTYPE = 'ONOFF'"}},
        {&s.optGasOil,
         &s.optBurnHighLow,
         &s.optVol4603,
         &s.optGasTrainIRI,
         1400,
         10,
         {"BurnerOil: CAPACITY = '1251-1875' AND BTYPE = 'HILOWOFF'",
          "ManifoldOil: GPH = '9.0-13.4' AND BTYPE = 'HILOWOFF' AND FMORXL = 'XL'"}},
        {&s.optGasLP,
         &s.optBurnFull81,
         &s.optVol4603,
         &s.optGasTrainFM,
         4000,
         29,
         {"BurnerGas: CAPACITY = '3081-4200' AND BTYPE = 'MOD81'",
          "ManifoldGas: LPCAPACITY = '3251-3640' AND FMORXL = 'FM' AND BTYPE = 'MOD81'"}},
        {&s.optGasNatOil,
         &s.optBurnFullMod,
         &s.optVol5753,
         &s.optGasTrainIRI,
         700,
         22,
         {"BurnerCombo: Capacity = '300-980' AND BTYPE = '575-MOD'",
          "ManifoldComboGas: GASCAPACITY = '401-938' AND FMORXL = 'XL' AND BTYPE = 'MOD'",
          "ManifoldComboOil: GPH = '17.9-22.0' AND BTYPE = 'MOD' AND FMORXL = 'XL'"}},
    };
    for (const Case& c : cases) {
        c.voltage->setValue(true);
        c.fuel->setValue(true);
        c.burner->setValue(true);
        c.insurance->setValue(true);
        // The pricing reads the input and the oil rate from this shared state and not from the CFM
        // on the screen, so the test can choose a band directly.
        InputMbh = c.mbh;
        OilGph = static_cast<std::int16_t>(c.gph);
        price();
        // The lines are picked from the full record, not table by table, so the order is compared
        // as well: burner first, then the gas train, then the oil train. A find result of 0 means
        // that the line starts with the word.
        std::vector<std::string> heat;
        for (const auto& line : lookups.lines())
            if (line.find("Burner") == 0 || line.find("Manifold") == 0) heat.push_back(line);
        EXPECT_EQ(heat, c.lines) << c.fuel->Name();
    }
}

TEST_F(ATPricingTest, EachFuelWritesItsTrainsAndARegulatorByTheGasTrainSize) {
    auto& s = screen();
    // 1100 MBh selects the LP band 813-1218 and 8 GPH the combination oil band 7.1-9.7, so each of
    // the two trains follows its own quantity.
    InputMbh = 1100;
    OilGph = 8;
    s.optGasLPOil.setValue(true);
    s.optInletHighReg.setValue(true);
    price();
    const Keys gasTrain = {{"LPCAPACITY", "813-1218"}, {"FMORXL", "FM"}, {"BTYPE", "ONOFF"}};
    EXPECT_EQ(field(TrainPrice), Variant(number("ManifoldComboGas", "PRICE", gasTrain)));
    EXPECT_EQ(field(TrainPart), column("ManifoldComboGas", "ATPARTNO", gasTrain));
    EXPECT_EQ(field(GasTrainSize), column("ManifoldComboGas", "GTSIZE", gasTrain));
    const Keys oilTrain = {{"GPH", "7.1-9.7"}, {"BTYPE", "ONOFF"}, {"FMORXL", "FM"}};
    EXPECT_EQ(field(OilTrainPrice), Variant(number("ManifoldComboOil", "PRICE", oilTrain)));
    EXPECT_EQ(field(OilTrainPart), column("ManifoldComboOil", "ATPARTNO", oilTrain));
    // The regulator's key is the size that the gas train lookup has just written to the row, so
    // the train must be priced before the regulator.
    const std::string size = field(GasTrainSize).toText();
    EXPECT_EQ(linesOf("PressureRegulators"),
              std::vector<std::string>{"PressureRegulators: GTSIZE = '" + size + "'"});
    EXPECT_EQ(field(RegulatorPrice), Variant(number("PressureRegulators", "PRICE", {{"GTSIZE", size}})));
    EXPECT_EQ(field(RegulatorPart), column("PressureRegulators", "ATPARTNO", {{"GTSIZE", size}}));

    // Oil: the oil train in the train fields, no size and no regulator.
    s.optGasOil.setValue(true);
    s.optInletHighReg.setValue(true); // as a job file might leave it
    price();
    // With no gas train the size keeps the 0 from clearing, which leaves the regulator without a
    // key although its button is set.
    EXPECT_EQ(field(GasTrainSize), Variant(0));
    EXPECT_EQ(field(RegulatorPrice), Variant(0));
    // These part fields are empty and not 0: they lie outside the cleared range, and price() has
    // just erased the row, so nothing from the LP run above can remain.
    EXPECT_TRUE(field(RegulatorPart).isEmpty());
    EXPECT_TRUE(field(OilTrainPart).isEmpty());
    // The same 8 GPH falls in 6.8-8.9 here but in 7.1-9.7 above, because the oil-only table and
    // the combination table divide the rates into different bands.
    EXPECT_EQ(field(TrainPart),
              column("ManifoldOil", "ATPARTNO", {{"GPH", "6.8-8.9"}, {"BTYPE", "ONOFF"}, {"FMORXL", "FM"}}));
}

// --- Housing options, filter section and weight ---

TEST_F(ATPricingTest, HousingOptionsComeFromTheVariantsRow) {
    auto& s = screen();
    const Keys variant = {{"Model", "TAR-248"}, {"HeatType", "100-3.0"}};
    s.optPadNeo.setValue(true);
    s.optHeatSS.setValue(true);
    price("TAR-248", "100-3.0", 3);
    // Pads and stainless secondary are both chosen, yet one line is expected: the two items are
    // read from the same row.
    EXPECT_EQ(linesOf("ATOptions"),
              std::vector<std::string>{"ATOptions: Model = 'TAR-248' AND HeatType = '100-3.0'"});
    EXPECT_EQ(field(PadsPrice), Variant(number("ATOptions", "NeoPadPrice", variant)));
    EXPECT_EQ(field(PadsPart), column("ATOptions", "PartNeoPad", variant));
    EXPECT_EQ(field(SSSecondaryPrice), Variant(number("ATOptions", "SSSecondaryPrice", variant)));
    EXPECT_EQ(field(SSSecondaryPart), column("ATOptions", "PartSSSecondary", variant));
    s.optPadSpring.setValue(true);
    price("TAR-248", "100-3.0", 3);
    EXPECT_EQ(field(PadsPrice), Variant(number("ATOptions", "SpringPadprice", variant)));
    EXPECT_EQ(field(PadsPart), column("ATOptions", "PartSpringPad", variant));

    // Extensions: all of them priced and rounded once; no quantity, no extensions. A count that is no whole
    // number from 0 to 10 is refused by the input checks, and never priced.
    const double each = number("ATOptions", "48ExtPrice", variant);
    struct Case {
        const char* quantity;
        double price;
    };
    // "1.5" gives no extensions at all, neither cut to 1 nor rounded to 2, and 10 is the highest
    // count still priced. "1e308" is a whole number as well, so it is the upper limit that rules
    // it out.
    for (const Case& c : {Case{"3", 3 * each}, Case{"10", 10 * each}, Case{"1.5", 0}, Case{"0", 0},
                          Case{"", 0}, Case{"abc", 0}, Case{"-3", 0}, Case{"1e308", 0}}) {
        s.txtFieldQty.setText(c.quantity);
        price("TAR-248", "100-3.0", 3);
        EXPECT_EQ(field(ExtensionsPrice), Variant(c.price)) << c.quantity;
        // The part number has to come and go with the price. This can be checked for each quantity
        // because price() starts from an erased row, so no earlier part number lingers.
        EXPECT_EQ(field(ExtensionsPart).isEmpty(), c.price == 0) << c.quantity;
    }
}

TEST_F(ATPricingTest, FilterSectionBySidesAndType) {
    auto& s = screen();
    struct Case {
        OptionButton* button;
        const char* sides;
        const char* type;
    };
    // The button carries two choices at once, the number of sides and the filter type, and the
    // lookup needs them as separate keys.
    for (const Case& c : {Case{&s.optFilterPleat2, "2", "PLTD"}, Case{&s.optFilterPleat3, "3", "PLTD"},
                          Case{&s.optFilterPleat4, "4", "PLTD"}, Case{&s.optFilterPoly2, "2", "POLY"},
                          Case{&s.optFilterPoly3, "3", "POLY"}, Case{&s.optFilterPoly4, "4", "POLY"}}) {
        c.button->setValue(true);
        price("TAR-260", "300-5.0", 5);
        // The heat type is not a key here: a filter section depends on the model, not on the
        // burner variant.
        const Keys keys = {{"MODEL", "TAR-260"}, {"QTYSIDES", c.sides}, {"FILTERTYPE", c.type}};
        EXPECT_EQ(field(FilterPrice), Variant(number("ATFilters", "PRICE", keys))) << c.button->Name();
        EXPECT_EQ(field(FilterPart), column("ATFilters", "PARTNO", keys)) << c.button->Name();
    }
    s.optFilterNo.setValue(true);
    ChoiceTable(1, FilterPart) = "earlier";
    // The last poly section's row is priced again without being erased, so the 0 below comes from
    // clearing while the planted part number outlasts it.
    reprice();
    EXPECT_EQ(field(FilterPrice), Variant(0));
    EXPECT_EQ(field(FilterPart), Variant("earlier"));
    EXPECT_TRUE(linesOf("ATFilters").empty());
}

// --- Currency, markers and missing rows ---

TEST_F(ATPricingTest, PricesAreDividedAndRoundedHalvesToEvenButMarkersStayMinusNine) {
    // The small stored prices are chosen so that dividing them lands on halves, where rounding to
    // even differs from rounding up.
    useProductDatabase(
        "UPDATE ATBaseUnit SET PRICE = 1000 WHERE Model = 'TAR-136' AND HeatType = '45-1.0';"
        "UPDATE ATControls SET Price_Cntrl = 5 WHERE Option = '12.0';"
        "UPDATE ATControls SET Price_Cntrl = 7 WHERE Option = '14.0';"
        "UPDATE ATControls SET Price_Cntrl = 3 WHERE Option = '23.0';"
        "UPDATE ATOptions SET \"48ExtPrice\" = 2.5 WHERE Model = 'TAR-136' AND HeatType = '45-1.0';");
    auto& s = screen();
    s.optYesRoomTherm.setValue(true);
    s.optYesUnitToggle.setValue(true);
    s.optYesAlarm.setValue(true);
    s.txtFieldQty.setText("3");
    struct Case {
        double canMult;
        double base, five, seven, three, extensions;
    };
    // At 2.0 the 5 becomes 2.5 and rounds to 2, the 7 becomes 3.5 and rounds to 4, and the 3
    // becomes 1.5 and rounds to 2. Three extensions at 2.50 make 7.5, which rounds to 8; rounding
    // each one first would give 2 apiece and 6 in total.
    for (const Case& c :
         {Case{1.0, 1000, 5, 7, 3, 8}, Case{1.25, 800, 4, 6, 2, 6}, Case{2.0, 500, 2, 4, 2, 4}}) {
        // The multiplier is a divisor, 1000 / 1.25 = 800, and must be set before the run because
        // the prices are converted as they are written to the row.
        RepCanMult = c.canMult;
        price();
        EXPECT_EQ(field(BaseUnitPrice), Variant(c.base)) << c.canMult;
        EXPECT_EQ(field(RoomThermostatPrice), Variant(c.five)) << c.canMult;
        EXPECT_EQ(field(ToggleSwitchPrice), Variant(c.seven)) << c.canMult;
        EXPECT_EQ(field(AlarmPrice), Variant(c.three)) << c.canMult;
        EXPECT_EQ(field(ExtensionsPrice), Variant(c.extensions)) << c.canMult;
        // The train that comes with the unit is no price to convert.
        EXPECT_EQ(field(TrainPrice), Variant(-9)) << c.canMult;
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

// A row the database lacks is never a silent 0: the run goes on and ends with one message naming each
// missing row once.
TEST_F(ATPricingTest, MissingRowsAreReportedOnceAfterTheRun) {
    // Two kinds of gap are made: rows that are gone, and weight rows that exist but hold no
    // number. The message marks the second kind with the name of the empty column.
    useProductDatabase("DELETE FROM ATBaseUnit WHERE Model = 'TAR-236' AND HeatType = '45-1.0';"
                       "DELETE FROM ATControls WHERE Option = '12.0';"
                       "UPDATE ATWeights SET BaseWeight = NULL WHERE Model = 'TAR-236';");
    screen().optYesRoomTherm.setValue(true);
    screen().optFilterPoly3.setValue(true);
    // The rows are set up by hand because price() handles a single candidate. Rows 1 and 2 are
    // identical, so they miss the same rows twice, and the three rows share the missing control
    // option.
    ChoiceTable.erase();
    candidate(1, "TAR-236", "45-1.0", 1);
    candidate(2, "TAR-236", "45-1.0", 1);
    candidate(3, "TAR-136", "45-1.0", 1);
    PriceATUnits();
    // ASSERT, because front() on an empty list is undefined behavior.
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const auto& message = services.messages.shown.front();
    EXPECT_EQ(message.title, "Korvane Message");
    EXPECT_EQ(message.style, vbCritical);
    for (const char* line :
         {"ATBaseUnit: Model = 'TAR-236' AND HeatType = '45-1.0'", "ATControls: Option = '12.0'",
          "ATWeights: Model = 'TAR-236' AND HeatType = '45-1.0' (BaseWeight is empty)"}) {
        const auto at = message.text.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        // Searching from one past the first match finds a repeat. If there was no match, npos + 1
        // wraps to 0 and the whole text is searched again, so only the check above fails.
        EXPECT_EQ(message.text.find(line, at + 1), std::string::npos) << line;
    }
    // The rows go on: without a base unit the row keeps its motor size and is priced for the rest.
    EXPECT_EQ(field(BaseUnitPrice), Variant(0));
    // The larger motor for the filter section is named in the base unit's row, which is missing
    // here, so the size stays 1 and the motor is priced at that.
    EXPECT_EQ(field(MotorHP), Variant(1));
    EXPECT_GT(field(MotorPrice).toDouble(), 0);
    // Row 3 has its base unit, so the same filter section raises its motor from 1 to 2 HP; the
    // gaps of the rows before do not carry over.
    EXPECT_EQ(field(MotorHP, 3), Variant(2));
    EXPECT_GT(field(FilterPrice, 3).toDouble(), 0);
}

} // namespace
} // namespace korvane
