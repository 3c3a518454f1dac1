/*
 * Checks how a model, an airflow and the choices on the screens become the keys and sizes by which
 * prices are looked up. Functions that work from their arguments alone are tested without a
 * fixture, through tables of limits and the values just beyond them. Those that read the forms use
 * the fixture: a test sets the buttons or the CFM box first and then asks for the key, because the
 * functions take their input from the current state of the screen.
 */
#include "direct_fired/df_price_keys.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_df_engineering.h"
#include "platform/runtime.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::KorvaneTest;

// A CFM that is exactly a step stays there, and one more moves up: 1000 gives 1000 and 1001 gives
// 2000. Above the last step the result stays at that step, so 4500 on a T-350 gives 4000. A CFM of
// 0 gives the first step, and an unknown model gives 0.
TEST(DFPriceKeys, CfmStepRoundsUpToTheModelsNextPriceStep) {
    struct Case {
        const char* model;
        double cfm;
        double step;
    };
    const std::vector<Case> cases = {
        {"T-350", 0, 1000},       {"T-350", 1000, 1000},    {"T-350", 1001, 2000},
        {"T-350", 4500, 4000},    {"T-650", 5500, 6000},    {"T-1000", 13999, 14000},
        {"T-2000", 22001, 25000}, {"T-2000", 22500, 25000}, {"T-3000", 40000, 40000},
        {"T-3000", 37501, 40000}, {"T-4000", 38000, 40000}, {"T-5000", 90000, 60000},
        {"T-9999", 5000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CfmStep(c.model, c.cfm), c.step) << c.model << " at " << c.cfm;
}

// A capacity limit belongs to the smaller pipe: at 7 inches, 1400 MBH takes 1.5 and 1401 takes 2.
// Higher pressure allows a smaller pipe for a similar load, so 3250 MBH at 16 inches needs only
// 1.5, where 3400 at 7 inches needs 2.5.
TEST(DFPriceKeys, LargeManifoldSizeByPressureAndCapacity) {
    struct Case {
        int pressureWc;
        double mbh;
        double size;
    };
    const std::vector<Case> cases = {
        {7, 1400, 1.5},
        {7, 1401, 2},
        {7, 3400, 2.5},
        {7, 3401, 3},
        {13, 6301, 3},
        {14, 4750, 2},
        {14, 5000, 2.5},
        {29, 4900, 2},
        {60, 4900, 2},
        {60, 5301, 2.5},
        {16, 3250, 1.5},
        {28, 4751, 2},
        // Below the table's first pressure (only a job file can bring one): the 7-inch row.
        {6, 1401, 2},
        {0, 3401, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LargeManifoldPipeSize(c.pressureWc, c.mbh), c.size) << c.pressureWc << " in. at " << c.mbh;
    // For the smaller models the size follows from the model alone, and a model outside that
    // group, such as T-4000, gives 0.
    EXPECT_EQ(SmallerManifoldPipeSize("T-350"), 0.75);
    EXPECT_EQ(SmallerManifoldPipeSize("T-3000"), 2);
    EXPECT_EQ(SmallerManifoldPipeSize("T-4000"), 0);
}

// The three-phase 208 and 230 volt supplies share one key. A voltage without a key returns nullopt
// and not an empty text, so callers can tell that there is nothing to look up.
TEST(DFPriceKeys, ExhaustVfdVoltageKeys) {
    EXPECT_EQ(ExhaustVfdVoltKey("460/3/60"), "460/3");
    EXPECT_EQ(ExhaustVfdVoltKey("208/3/60"), "208-230/3");
    EXPECT_EQ(ExhaustVfdVoltKey("230/3/60"), "208-230/3");
    EXPECT_EQ(ExhaustVfdVoltKey("230/1/60"), "230/1");
    EXPECT_EQ(ExhaustVfdVoltKey("208/1/60"), std::nullopt);
    EXPECT_EQ(ExhaustVfdVoltKey("575/3/60"), std::nullopt);
}

class DFPriceKeysTest : public KorvaneTest {};

// The style sets the suffix of the model key, while the voltage class matters for VAV alone. At
// 460/3/60, MUA gives "NA" and VAV gives "460".
TEST_F(DFPriceKeysTest, ModelKeyAndVoltageClassFollowTheEngineeringScreen) {
    auto& e = form<frmDFEngineering>();
    struct Case {
        OptionButton* style;
        OptionButton* voltage;
        const char* modelKey;
        const char* baseVoltKey;
        const char* voltText;
    };
    const std::vector<Case> cases = {
        {&e.optMUA, &e.optVol4603, "T-650-MUA", "NA", "460/3/60"},
        {&e.optFR, &e.optVol2083, "T-650-FR", "NA", "208/3/60"},
        {&e.optAM, &e.optVol2303, "T-650-AM", "NA", "230/3/60"},
        {&e.optVAV, &e.optVol4603, "T-650-VAV", "460", "460/3/60"},
        {&e.optVAV, &e.optVol2083, "T-650-VAV", "208/230", "208/3/60"},
        {&e.optVAV, &e.optVol2303, "T-650-VAV", "208/230", "230/3/60"},
        {&e.optVAV, &e.optVol5753, "T-650-VAV", "NA", "575/3/60"},
        {&e.optVAV, &e.optVol2301, "T-650-VAV", "NA", "230/1/60"},
        {&e.optVAV, &e.optVol2081, "T-650-VAV", "NA", "208/1/60"},
        {&e.optSprayBooth, &e.optVol4603, "T-650-SC", "NA", "460/3/60"},
        {&e.optSprayBooth2Pos, &e.optVol4603, "T-650-SC2", "NA", "460/3/60"},
    };
    // Each case sets both a style and a voltage, so nothing from the case before decides its
    // result.
    for (const auto& c : cases) {
        c.style->setValue(true);
        c.voltage->setValue(true);
        EXPECT_EQ(PriceModelKey("T-650"), c.modelKey);
        EXPECT_EQ(BaseVoltKey(), c.baseVoltKey) << c.modelKey << " " << c.voltText;
        EXPECT_EQ(PriceVoltText(), c.voltText);
    }
}

TEST_F(DFPriceKeysTest, OrientationAndPricingCfm) {
    auto& arrangement = form<frmConfiguration>();
    const std::vector<std::pair<OptionButton*, const char*>> arrangements = {
        {&arrangement.optUnitHHL, "H"}, {&arrangement.OptUnitHBL, "H"}, {&arrangement.OptUnitHTL, "H"},
        {&arrangement.optUnitVT, "V"},  {&arrangement.optUnitVTL, "V"}, {&arrangement.optUnitVTR, "V"}};
    for (const auto& [button, orientation] : arrangements) {
        button->setValue(true);
        EXPECT_EQ(UnitOrientation(), orientation) << button->Name();
    }

    // Thousands commas are accepted and fractions kept, so "2,500.5" gives 2500.5. An empty or
    // unreadable text counts as 0.
    auto& cfm = form<frmDFEngineering>().txtCFM;
    const std::vector<std::pair<const char*, double>> texts = {
        {"10,000", 10000}, {"5500", 5500}, {"", 0}, {"abc", 0}, {"2,500.5", 2500.5}};
    for (const auto& [text, value] : texts) {
        cfm.setText(text);
        EXPECT_EQ(PricingCfm(), value) << text;
    }
}

} // namespace
} // namespace korvane
