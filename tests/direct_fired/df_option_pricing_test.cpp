/*
 * Checks which option prices and weights a priced direct-fired candidate receives, and which
 * database lookups were made to find them. A test resets the shared Runtime, sets options on the
 * screens, calls price for one model and then compares numbered fields with values read straight
 * from the product tables. The order matters, because price works from the screens as they stand
 * and a reset puts them back to their defaults. Where a test leaves out the reset between cases,
 * the earlier choices remain and a new choice has to displace them.
 */
#include "direct_fired/df_pricing_fixture.h"
#include "state/job_state.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::DFPricingTest;

// One option case: the screens set, one candidate priced, one DFOptions code expected in one field.
struct OptionCase {
    const char* what;
    const char* model;
    // Run by check after the reset and after the CFM is entered, so it may overwrite values that
    // were derived from the CFM.
    std::function<void()> set;
    const char* code; // nullptr: the field holds 0 and nothing was looked up for it
    // Number of the priced field. Options that exclude each other share one, as the stands and
    // legs do with 52.
    int field;
};

class DFOptionPricingTest : public DFPricingTest {
protected:
    // Runs each case from a fresh Runtime. With a code, the lookup must have been made and the
    // field must hold that code's price for the model. Without one, no looked-up option may start
    // with the prefix and the field must be 0. The prefix is therefore used by the nullptr cases
    // alone.
    void check(const std::vector<OptionCase>& cases, const std::string& codePrefixOfGroup) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // Without this, an option set by one case would still be chosen in the next, and a
            // case expecting 0 could find a price.
            Runtime::instance().reset();
            const std::string cfm =
                std::string(c.model) == "T-4000" || std::string(c.model) == "T-5000" ? "50000" : "10000";
            // The CFM first: the screen works the heating output out again whenever it changes.
            engineering().txtCFM.setText(cfm);
            c.set();
            price(c.model, 10, cfm);
            if (c.code) {
                EXPECT_TRUE(lookedForCode(c.code));
                EXPECT_EQ(field(c.field), Variant(optionPrice(c.model, c.code)));
            } else {
                // The quote is opened but not closed, so the prefix stands for a family of codes:
                // HGPR also catches HGPR3000 and HGPR7000.
                EXPECT_FALSE(lookedWith("OPTION = '" + codePrefixOfGroup)) << codePrefixOfGroup;
                EXPECT_EQ(field(c.field), Variant(0));
            }
        }
    }
};

TEST_F(DFOptionPricingTest, HighPressureRegulator) {
    // The heating output as the input checks derived it; the caption is only shown.
    const auto regulator = [](std::int64_t btuh) {
        // The inner lambda holds its own copy of btuh, because it runs in check long after the
        // call to regulator has returned.
        return [btuh] {
            engineering().optInletHighReg.setValue(true);
            // Assigned directly instead of through a screen, so it has to come after the CFM entry
            // in check, which would work out a new output and lose this one.
            BtuhOutput = btuh;
        };
    };
    // For T-3000 the limit belongs to the lower code: 3,000,000 still takes HGPR3000 and one BTUH
    // more takes HGPR7000. An output of 0 also falls in the lower range. T-2000 and T-5000 use the
    // plain HGPR whatever the output, and a regulator supplied by others costs nothing.
    check(
        {
            {"T-3000 at 3,000,000 BTUH", "T-3000", regulator(3000000), "HGPR3000", 43},
            {"T-3000 at 3,000,001 BTUH", "T-3000", regulator(3000001), "HGPR7000", 43},
            {"T-3000 with no output", "T-3000", regulator(0), "HGPR3000", 43},
            {"T-2000 at any BTUH", "T-2000", regulator(9000000), "HGPR", 43},
            {"T-5000", "T-5000", regulator(5000000), "HGPR", 43},
            {"by others", "T-2000", [] { engineering().optInletHighRegOther.setValue(true); }, nullptr, 43},
            {"not required", "T-2000", [] {}, nullptr, 43},
        },
        "HGPR");
}

TEST_F(DFOptionPricingTest, FilterSectionAndHood) {
    // Permanent filters have one code here, while the code for disposable ones depends on size and
    // arrangement: FDV for the upright T-5000, FDH for the horizontal T-4000, but plain FD for
    // T-3000 even when it is upright.
    check(
        {
            {"permanent", "T-650", [] { airflow().optFiltPerm.setValue(true); }, "FP", 57},
            {"disposable, upright T-5000", "T-5000",
             [] { airflow().optFiltDisposable.setValue(true), arrangement().optUnitVTL.setValue(true); },
             "FDV", 57},
            {"disposable, horizontal T-4000", "T-4000", [] { airflow().optFiltDisposable.setValue(true); },
             "FDH", 57},
            {"disposable, upright T-3000", "T-3000",
             [] { airflow().optFiltDisposable.setValue(true), arrangement().optUnitVT.setValue(true); }, "FD",
             57},
            {"no filter section", "T-3000", [] {}, nullptr, 57},
        },
        "F");
    check(
        {
            {"washable filters", "T-1000", [] { airflow().optHoodWashable.setValue(true); }, "IH", 56},
            {"birdscreen", "T-1000", [] { airflow().optHoodNoFilters.setValue(true); }, "IHNF", 56},
            {"neither filters nor birdscreen", "T-4000", [] { airflow().optHoodWOF.setValue(true); }, "IHNF",
             56},
            {"moisture limiter", "T-1000", [] { airflow().optHoodMoistureLimiter.setValue(true); }, "IFNFML",
             56},
            {"no hood", "T-1000", [] {}, nullptr, 56},
        },
        "I");
}

TEST_F(DFOptionPricingTest, DampersAndDischargeAccessory) {
    // Takes a function that finds the button, not the button itself, so that it is fetched when
    // the case runs, after check has reset the Runtime.
    const auto damper = [](OptionButton& (*style)()) {
        return [style] {
            airflow().optInlet.setValue(true);
            style().setValue(true);
        };
    };
    // The return type has to be written out. A deduced one would drop the reference, and the
    // lambda would no longer convert to the function pointer that damper takes.
    const auto vav = []() -> OptionButton& { return engineering().optVAV; };
    const auto mua = []() -> OptionButton& { return engineering().optMUA; };
    const auto fr = []() -> OptionButton& { return engineering().optFR; };
    const auto sc2 = []() -> OptionButton& { return engineering().optSprayBooth2Pos; };
    // The code follows model and style together. On T-4000 and T-5000, VAV and MUA share IDMUAVAV
    // while FR and SC2 share IDAMFR. VAV alone gives three codes: IDMUAVAV on T-4000, IDFRAMVAV on
    // T-3000 and plain ID on T-650.
    check(
        {
            {"VAV T-4000", "T-4000", damper(vav), "IDMUAVAV", 54},
            {"MUA T-5000", "T-5000", damper(mua), "IDMUAVAV", 54},
            {"FR T-5000", "T-5000", damper(fr), "IDAMFR", 54},
            {"SC2 T-4000", "T-4000", damper(sc2), "IDAMFR", 54},
            {"VAV T-3000", "T-3000", damper(vav), "IDFRAMVAV", 54},
            {"MUA T-2000", "T-2000", damper(mua), "IDMUA", 54},
            {"VAV T-650", "T-650", damper(vav), "ID", 54},
            {"no inlet damper", "T-650", [] {}, nullptr, 54},
        },
        "ID");
    check(
        {
            {"discharge damper", "T-2000", [] { airflow().optDisDampMtr.setValue(true); }, "DD", 55},
            {"no discharge damper", "T-2000", [] {}, nullptr, 55},
        },
        "DD");
    check(
        {
            {"three-way head", "T-350", [] { airflow().optHead3Way.setValue(true); }, "DH3", 175},
            {"one-way head", "T-4000", [] { airflow().optHead1Way.setValue(true); }, "DH1", 175},
            {"splash plate", "T-2000", [] { airflow().optHeadSplashPlate.setValue(true); }, "DHSP", 175},
            {"no accessory", "T-2000", [] {}, nullptr, 175},
        },
        "DH");
}

TEST_F(DFOptionPricingTest, DrivesAndStarters) {
    struct Case {
        const char* what;
        std::function<void(frmAirflow&, frmDFEngineering&)> set;
        // A Variant, since both whole and fractional sizes such as 7.5 are passed on to price.
        Variant motorHP;
        std::vector<std::string> expected; // the drive and starter lookups, in order
        // Whether fields 296 and 349 end up above 0. A lookup can be made and its price still not
        // be charged, so this is stated apart from the lookups.
        bool exhaustPriced, kitPriced;
    };
    // Cases that set no voltage expect 460/3/60. The exhaust drive is found by its own HP, the kit
    // by motor HP and drive HP together. When the two are equal, as with 10 and 10, the drive is
    // still looked up but field 296 stays 0 and the kit alone is charged.
    const std::vector<Case> cases = {
        {"exhaust VFD powered by others",
         [](frmAirflow& a, frmDFEngineering&) { a.chkVFDExhaust.setValue(1), a.cboVFDhp.setText("5"); },
         10,
         {"DFVFDKitPBO: HP = 5 AND VOLT = '460/3/60'"},
         true,
         false},
        {"exhaust VFD powered by the unit",
         [](frmAirflow& a, frmDFEngineering& e) {
             // One voltage is spelled in two ways: DFVFDKitPBO is asked for 230/3/60, but
             // DFVFDKitPBU for 208-230/3, a range without the frequency.
             a.chkVFDExUnit.setValue(1), a.cboVFDExHP.setText("5"), e.optVol2303.setValue(true);
         },
         10,
         {"DFVFDKitPBO: HP = 5 AND VOLT = '230/3/60'",
          "DFVFDKitPBU: HP = 10 AND VFDHP = 5 AND VOLT = '208-230/3'"},
         true,
         true},
        {"exhaust fan as big as the motor: the kit alone",
         [](frmAirflow& a, frmDFEngineering&) { a.chkVFDExUnit.setValue(1), a.cboVFDExHP.setText("10"); },
         10,
         {"DFVFDKitPBO: HP = 10 AND VOLT = '460/3/60'",
          "DFVFDKitPBU: HP = 10 AND VFDHP = 10 AND VOLT = '460/3'"},
         false,
         true},
        {"unit-powered exhaust VFD at 575/3/60 has no kit",
         [](frmAirflow& a, frmDFEngineering& e) {
             // At this voltage the kit table is not even asked: the drive lookup is the sole line
             // expected and field 349 remains 0.
             a.chkVFDExUnit.setValue(1), a.cboVFDExHP.setText("2"), e.optVol5753.setValue(true);
         },
         7.5,
         {"DFVFDKitPBO: HP = 2 AND VOLT = '575/3/60'"},
         true,
         false},
        {"starters at the job's voltage",
         [](frmAirflow& a, frmDFEngineering&) {
             a.chkSAuxMotorStart.setValue(1), a.cboSAuxMotorHP.setText("1.5");
             a.chkVFDExUnit.setValue(1), a.cboVFDExHP.setText("1");
         },
         5,
         {"DFVFDKitPBO: HP = 1 AND VOLT = '460/3/60'", "DFVFDKitPBU: HP = 5 AND VFDHP = 1 AND VOLT = '460/3'",
          "DFAuxMotorStarters: HP = 1.5 AND VOLT = '460/3/60' AND TYPE = 'SINGLE'"},
         true,
         true},
        {"dual starters and the hidden unit VFD",
         [](frmAirflow& a, frmDFEngineering&) {
             // The unit VFD is looked up by the motor's HP, and neither the exhaust drive field
             // nor the kit field takes a price from it.
             a.chkDAuxMotorStart.setValue(1), a.cboDAuxMotorHP.setText("7.5"), a.chkVFDUnit.setValue(1);
         },
         7.5,
         {"DFVFDUnit: HP = 7.5 AND VOLT = '460/3/60'",
          "DFAuxMotorStarters: HP = 7.5 AND VOLT = '460/3/60' AND TYPE = 'DUAL'"},
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::instance().reset();
        c.set(airflow(), engineering());
        price("T-1000", c.motorHP, "10000");
        std::vector<std::string> made;
        // Lines are gathered table by table, so the expected lists follow this order of tables and
        // not the order in which the lookups were made. A new case must list its lines the same
        // way.
        for (const auto& table : {"DFVFDUnit", "DFVFDKitPBO", "DFVFDKitPBU", "DFAuxMotorStarters"})
            for (const auto& line : linesOf(table))
                made.push_back(line);
        EXPECT_EQ(made, c.expected);
        EXPECT_EQ(field(296).toDouble() > 0, c.exhaustPriced);
        EXPECT_EQ(field(349).toDouble() > 0, c.kitPriced);
        // These horsepower texts are all plain numbers, so nothing is reported. The next test
        // covers the texts that are refused.
        EXPECT_TRUE(services.messages.shown.empty());
    }
    // Prices from the right rows: the exhaust VFD by its own HP, the kit by both.
    Runtime::instance().reset();
    airflow().chkVFDExUnit.setValue(1);
    airflow().cboVFDExHP.setText("5");
    price("T-1000", 10, "10000");
    // The motor has 10 HP and the exhaust drive 5, so a lookup that confused the two would ask for
    // a different row.
    EXPECT_EQ(field(296),
              Variant(stored("SELECT PRICE FROM DFVFDKitPBO WHERE HP = 5 AND VOLT = '460/3/60'", {})));
    EXPECT_EQ(
        field(349),
        Variant(stored("SELECT PRICE FROM DFVFDKitPBU WHERE HP = 10 AND VFDHP = 5 AND VOLT = '460/3'", {})));
}

TEST_F(DFOptionPricingTest, AHorsepowerTextThatIsNoNumberNeverReachesTheDatabase) {
    // Rows that a text bound as a text would find: the refusal, not the data, keeps the price at 0.
    useProductDatabase("INSERT INTO DFVFDKitPBO VALUES ('abc', '460/3/60', 777);"
                       "INSERT INTO DFAuxMotorStarters VALUES ('1,5', '460/3/60', 'SINGLE', 777);");
    // A word, a decimal comma, an empty text, a text with quotes and a number after a space. The
    // last shows how strict the check is: 5 would be accepted, but the same digit behind a blank
    // is not.
    for (const char* typed : {"abc", "1,5", "", "5' OR '1'='1", " 5"}) {
        SCOPED_TRACE(typed);
        // Cleared for each text, because exactly one message is expected per pricing.
        services.messages.shown.clear();
        Runtime::instance().reset();
        airflow().chkVFDExhaust.setValue(1);
        airflow().cboVFDhp.setText(typed);
        airflow().chkSAuxMotorStart.setValue(1);
        airflow().cboSAuxMotorHP.setText(typed);
        price("T-1000", 10, "10000");
        EXPECT_EQ(field(296), Variant(0));
        EXPECT_EQ(field(344), Variant(0));
        // This loop would also pass if neither table had been asked. The message checked below
        // shows that the DFVFDKitPBO lookup was at least attempted.
        for (const auto& entry : lookups.entries)
            if (entry.lookup.table == "DFVFDKitPBO" || entry.lookup.table == "DFAuxMotorStarters") {
                EXPECT_FALSE(entry.lookup.usable()) << entry.lookup.describe();
            }
        // Two lookups are refused but a single message is shown. ASSERT stops the test here, as
        // calling front on an empty list would be undefined.
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_NE(services.messages.shown.front().text.find("DFVFDKitPBO: HP = "), std::string::npos);
        EXPECT_NE(services.messages.shown.front().text.find("(not a number)"), std::string::npos);
    }
}

TEST_F(DFOptionPricingTest, HousingOptions) {
    check({{"curb", "T-650", [] { housing().optCurb.setValue(true); }, "CURB", 44},
           {"no curb", "T-650", [] {}, nullptr, 44}},
          "CURB");
    // The empty prefix works because each case here has a code. A nullptr case would need a call
    // of its own, like the curb above: with no prefix it would trip over any option lookup, such
    // as the BR one made for every job.
    check({{"insulation", "T-650", [] { housing().optInsulation.setValue(true); }, "HI", 47},
           {"double wall", "T-650", [] { housing().optDoubleWall.setValue(true); }, "DW", 16},
           {"grease lines", "T-650", [] { housing().optLubeLines.setValue(true); }, "EGL", 15},
           {"suspension frame", "T-650", [] { housing().optSFrame.setValue(true); }, "SFRAME", 176},
           {"service platform", "T-5000", [] { housing().optServPlat.setValue(true); }, "VSP", 46},
           {"30-inch stand", "T-350", [] { housing().opt30Stand.setValue(true); }, "VS", 52},
           {"72-inch stand", "T-2000", [] { housing().opt72Stand.setValue(true); }, "VS", 52},
           {"46-inch legs", "T-1000", [] { housing().optLegs46.setValue(true); }, "LEGS46", 52},
           {"48-inch legs", "T-4000", [] { housing().optLegs48.setValue(true); }, "LEGS48", 52},
           {"96-inch legs", "T-5000", [] { housing().optLegs96.setValue(true); }, "LEGS96", 52}},
          "");
    // The 53-inch stand has one price for every model.
    for (const char* model : {"T-650", "T-1000"}) {
        Runtime::instance().reset();
        housing().opt53Stand.setValue(true);
        price(model, 5, "9000");
        // The whole lookup text is compared, and it has no condition on the model. That is why
        // both models must come out with the same price.
        EXPECT_TRUE(looked("DFOptions: OPTION = 'VS53'"));
        EXPECT_EQ(field(52), Variant(stored("SELECT PRICE FROM DFOptions WHERE OPTION = 'VS53'", {})));
    }
    // Nothing chosen: no housing lookup at all.
    Runtime::instance().reset();
    price("T-650", 5, "9000");
    // Open-ended codes again: LEGS stands for all the leg heights.
    for (const char* code : {"CURB", "HI", "DW", "EGL", "SFRAME", "VSP", "VS", "VS53", "LEGS"})
        EXPECT_FALSE(lookedWith(std::string("OPTION = '") + code)) << code;
    for (int f : {15, 16, 44, 46, 47, 52, 176})
        EXPECT_EQ(field(f), Variant(0)) << f;
}

TEST_F(DFOptionPricingTest, RemoteControlPackages) {
    // The Basic Remote is set when the screen loads, so every job has its price.
    price("T-650", 5, "9000");
    EXPECT_TRUE(looked("DFOptions: OPTION = 'BR'"));
    EXPECT_EQ(field(183), Variant(stored("SELECT PRICE FROM DFOptions WHERE OPTION = 'BR'", {})));
    EXPECT_EQ(field(33), Variant(0));

    struct Case {
        const char* model;
        OptionButton& (*remote)();
        const char* code;
        int field;
        // False where the code is looked up but its price is not charged: BMS costs its list price
        // on T-3000 and 0 on T-5000.
        bool priced;
    };
    const std::vector<Case> cases = {
        {"T-3000", []() -> OptionButton& { return controls().optBMSReady; }, "BMS", 183, true},
        {"T-5000", []() -> OptionButton& { return controls().optBMSReady; }, "BMS", 183, false},
        {"T-4000", []() -> OptionButton& { return controls().optBMSAMVAV; }, "BMSAMVAV", 183, false},
        {"T-4000", []() -> OptionButton& { return controls().optStdRemote; }, "SDCR", 183, true},
        {"T-650", []() -> OptionButton& { return controls().optDig60Remote; }, "D60", 33, true},
        {"T-650", []() -> OptionButton& { return controls().optNEBLORemote; }, "NEBLO", 33, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.code);
        // There is no reset between these cases, so each remote must displace the one before it.
        c.remote().setValue(true);
        price(c.model, 10, "40000");
        EXPECT_TRUE(looked(std::string("DFOptions: OPTION = '") + c.code + "'"));
        const double price = stored("SELECT PRICE FROM DFOptions WHERE OPTION = ?", {c.code});
        EXPECT_EQ(field(c.field), Variant(c.priced ? price : 0));
        // The remotes are split over fields 183 and 33. The one not used must be 0, or a job would
        // pay for two remotes; D60 in 33, for example, has to clear the price SDCR left in 183.
        EXPECT_EQ(field(c.field == 183 ? 33 : 183), Variant(0));
    }
}

TEST_F(DFOptionPricingTest, AuxiliaryRelaysAreMultipliedBeforeRounding) {
    useProductDatabase("UPDATE DFOptions SET PRICE = 45.5 WHERE OPTION = 'AR';");
    struct Case {
        const char* quantity;
        double price;
    };
    // With a price of 45.5, three relays make 136.5, which becomes 136, and 1.5 relays make 68.25,
    // which becomes 68. Rounding the price first would give 138 or 135 for three. An empty, zero,
    // negative or unreadable quantity counts as no relays.
    for (const Case& c : {Case{"2", 91}, Case{"3", 136}, Case{"1.5", 68}, Case{"", 0}, Case{"0", 0},
                          Case{"-1", 0}, Case{"x", 0}}) {
        controls().txtAuxiliaryRelay.setText(c.quantity);
        price("T-650", 5, "9000");
        EXPECT_EQ(field(177), Variant(c.price)) << '"' << c.quantity << '"';
        // Earlier quantities did look up AR, so expecting no lookup for the later ones relies on
        // the record covering just the latest pricing.
        EXPECT_EQ(lookedForCode("AR"), c.price != 0) << '"' << c.quantity << '"';
    }
}

TEST_F(DFOptionPricingTest, ControlOptionsInterlocksDestinationAndArrangement) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<std::pair<int, const char*>> priced; // field, code
    };
    // Sets the style and ticks both interlocks, since the style decides which code each of them
    // takes.
    const auto interlocks = [](OptionButton& (*style)()) {
        return [style] {
            style().setValue(true);
            controls().chkCMInterlock.setValue(1);
            controls().chkCDInterlock.setValue(1);
        };
    };
    // The two interlocks group the styles differently. With SC both take their FR-MUA code, but
    // with SC2 the CMI code stays FR-MUA while the CDI code changes to AM-VAV. One rule for both
    // would misprice SC2.
    const std::vector<Case> cases = {
        {"AM interlocks",
         interlocks([]() -> OptionButton& { return engineering().optAM; }),
         {{350, "CMI-AM-VAV"}, {348, "CDI-AM-VAV"}}},
        {"SC interlocks",
         interlocks([]() -> OptionButton& { return engineering().optSprayBooth; }),
         {{350, "CMI-FR-MUA"}, {348, "CDI-FR-MUA"}}},
        {"SC2 interlocks",
         interlocks([]() -> OptionButton& { return engineering().optSprayBooth2Pos; }),
         {{350, "CMI-FR-MUA"}, {348, "CDI-AM-VAV"}}},
        {"check boxes",
         [] {
             // Bound by reference, so that the boxes ticked below are those of the screen that
             // price reads.
             auto& c = controls();
             // The lights and the reset kit come only with the digital remotes.
             c.optDig60Remote.setValue(true);
             for (CheckBox* box :
                  {&c.chkBurnerLLT, &c.chkCloggedFL, &c.chkRemoteRK, &c.chkFailSafe, &c.chkFreezestat,
                   &c.chkOutsideAirStat, &c.chkLowFireStart, &c.chkPropaneSwitchKit, &c.chkCEHeater,
                   &c.chkCDDetector, &c.chkCMDetector, &c.chkGFIWired, &c.chkLightingBox, &c.chkSigCond420ma,
                   &c.chkROS, &c.chkPotentCE, &c.chkSmokeDet})
                 box->setValue(1);
         },
         {{298, "BLL"},
          {299, "CFL"},
          {300, "RRK"},
          {178, "EI"},
          {179, "LL"},
          {180, "OAS"},
          {181, "PLFS"},
          {182, "PSK"},
          {285, "CEH"},
          {338, "CDD"},
          {339, "CMD"},
          {340, "GFIWIRED"},
          {343, "LBA"},
          {341, "SCOND"},
          {346, "ROS"},
          {347, "MPCE"},
          {342, "SMD"}}},
        {"the first of each pair",
         [] {
             // These boxes share fields with boxes of the case above: 340 holds GFI or GFIWIRED
             // and 347 holds MPJB or MPCE, while both signal conditioners lead to the same SCOND
             // in 341.
             controls().chkGFI.setValue(1), controls().chkPotentJB.setValue(1),
                 controls().chkSigCond10V.setValue(1);
         },
         {{340, "GFI"}, {347, "MPJB"}, {341, "SCOND"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::instance().reset();
        c.set();
        price("T-2000", 10, "20000");
        for (const auto& [f, code] : c.priced)
            EXPECT_EQ(field(f), Variant(stored("SELECT PRICE FROM DFOptions WHERE OPTION = ?", {code})))
                << code;
    }

    // The destination charge, never on make-up-air and VAV units; the charge of the HTL and VTR arrangements.
    struct Destination {
        OptionButton& (*style)();
        OptionButton& (*arrangement)();
        bool destination, arrangementCharge;
    };
    // The two charges are independent. FR with HTL pays both, VAV with HHL neither, and the other
    // two rows pay one each, so mixing up style and arrangement would show.
    const std::vector<Destination> destinations = {
        {[]() -> OptionButton& { return engineering().optFR; },
         []() -> OptionButton& { return arrangement().OptUnitHTL; }, true, true},
        {[]() -> OptionButton& { return engineering().optMUA; },
         []() -> OptionButton& { return arrangement().optUnitVTR; }, false, true},
        {[]() -> OptionButton& { return engineering().optVAV; },
         []() -> OptionButton& { return arrangement().optUnitHHL; }, false, false},
        {[]() -> OptionButton& { return engineering().optAM; },
         []() -> OptionButton& { return arrangement().optUnitVTL; }, true, false},
    };
    for (const auto& d : destinations) {
        Runtime::instance().reset();
        engineering().optCanada.setValue(true);
        d.style().setValue(true);
        d.arrangement().setValue(true);
        price("T-2000", 10, "20000");
        SCOPED_TRACE(d.style().Name() + " " + d.arrangement().Name());
        EXPECT_EQ(field(286), Variant(d.destination ? optionPrice("T-2000", "UD") : 0));
        EXPECT_EQ(field(11), Variant(d.arrangementCharge ? optionPrice("T-2000", "TDHC") : 0));
    }
    // In the U.S. there is no destination charge.
    Runtime::instance().reset();
    // FR pays the charge in the Canadian case above, so the 0 here comes from the country and not
    // from the style.
    engineering().optFR.setValue(true);
    price("T-2000", 10, "20000");
    EXPECT_EQ(field(286), Variant(0));
    EXPECT_FALSE(lookedForCode("UD"));
}

TEST_F(DFOptionPricingTest, Weights) {
    // The column name is joined into the query because SQL parameters can carry values but not
    // identifiers. The model is a value and is bound.
    const auto weight = [](const char* model, const char* column) {
        return stored("SELECT \"" + std::string(column) + "\" FROM DFWeights WHERE Model = ?", {model});
    };
    price("T-1000", 5, "10000");
    EXPECT_EQ(field(150), Variant(weight("T-1000", "BaseWeight")));
    // With no options chosen, the base weight is the one weight filled in and the option weights
    // are 0.
    for (int f : {154, 155, 157, 158, 277, 278, 279})
        EXPECT_EQ(field(f), Variant(0)) << f;

    Runtime::instance().reset();
    airflow().optFiltDisposable.setValue(true);
    airflow().optHoodNoFilters.setValue(true);
    airflow().optInlet.setValue(true);
    airflow().optDisDampMtr.setValue(true);
    airflow().optHeadSplashPlate.setValue(true);
    housing().optSFrame.setValue(true);
    housing().optLegs48.setValue(true);
    price("T-4000", 30, "40000");
    const std::vector<std::pair<int, const char*>> weighed = {
        {150, "BaseWeight"},        {154, "FilterWeight"},          {155, "HoodWeight"},
        {157, "InletDamperWeight"}, {158, "DischargeDamperWeight"}, {278, "SplashPlateWeight"},
        {279, "SuspensionWeight"},  {277, "Legs48Weight"}};
    for (const auto& [f, column] : weighed)
        EXPECT_EQ(field(f), Variant(weight("T-4000", column))) << column;
    const double birdscreenHood = field(155).toDouble();
    // Chosen on the same screens without a reset, so it replaces the birdscreen hood. Both hoods
    // are expected to weigh the same, hence the comparison with the weight saved before.
    airflow().optHoodMoistureLimiter.setValue(true);
    price("T-4000", 30, "40000");
    EXPECT_EQ(field(155), Variant(birdscreenHood));

    for (const auto& [button, column] : std::vector<std::pair<OptionButton& (*)(), const char*>>{
             {[]() -> OptionButton& { return housing().opt30Stand; }, "StandWeight"},
             {[]() -> OptionButton& { return housing().opt72Stand; }, "StandWeight"},
             {[]() -> OptionButton& { return housing().opt53Stand; }, "Stand53Weight"},
             {[]() -> OptionButton& { return airflow().optHead1Way; }, "OneWayHeadWeight"}}) {
        // The options of the T-4000 job are still set. A stand must therefore take field 277 over
        // from the 48-inch legs, and the one-way head field 278 from the splash plate. The 30 and
        // 72-inch stands share one weight column; the 53-inch stand has its own.
        button().setValue(true);
        price("T-650", 5, "9000");
        const int f = std::string(column) == "OneWayHeadWeight" ? 278 : 277;
        EXPECT_EQ(field(f), Variant(weight("T-650", column))) << column;
    }
}

} // namespace
} // namespace korvane
