/*
 * Checks the internal static pressure of a unit, a sum of terms for the base unit and its chosen
 * options. For the TMA models a term depends on where the airflow lies in the model's range, for
 * the older ones on the ratio of the airflow to the model's maximum. The plain tests pass the
 * options in a struct and open no screens; the fixture test calls CalcIDInternalSP without them,
 * so that they are read from the screens of the model's own series.
 */
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_df_engineering.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/id_pressure_drop.h"
#include "platform/runtime.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Every "not required" button set, no hood, no mixing box, no filter media.
PressureDropOptions bareUnit() {
    PressureDropOptions o;
    // These flags say what is left out, so one left false counts its section; a default-built
    // struct is therefore not a bare unit.
    o.dischargeDamperNotRequired = o.dischargeLouverNotRequired = o.filterSectionNotRequired =
        o.inletDamperNotRequired = true;
    o.dfDischargeDamperNotRequired = o.dfFilterSectionNotRequired = o.dfInletDamperNotRequired = true;
    return o;
}

// The percent is (cfm - minimum) / (maximum - minimum) * 100 and is not held to 0 to 100: for
// index 34, with 3500 to 12000 CFM, 3000 gives about -5.9, and index 51 at 60000 gives about
// 113.6. An index without a range gives 0.
TEST(IDPressureDropTest, PercentOfTheModelsRange) {
    struct Case {
        std::int16_t index;
        std::int32_t cfm;
        double percent;
    };
    const std::vector<Case> cases = {
        {34, 3500, 0},
        {34, 12000, 100},
        {34, 5000, 1500.0 / 8500 * 100},
        {34, 3000, -500.0 / 8500 * 100},
        {51, 60000, 25000.0 / 22000 * 100},
        // No range to place the airflow in.
        {0, 5000, 0},
        {52, 5000, 0},
        // The differences never overflow.
        {34, std::numeric_limits<std::int32_t>::min(), (-2147483648.0 - 3500) / 8500 * 100},
        {34, std::numeric_limits<std::int32_t>::max(), (2147483647.0 - 3500) / 8500 * 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.cfm));
        EXPECT_DOUBLE_EQ(PercentOfCFMRange(c.index, c.cfm), c.percent);
    }
}

TEST(IDPressureDropTest, TheTMASeriesAddsTheTermsOfTheChosenOptions) {
    struct Case {
        const char* name;
        void (*choose)(PressureDropOptions&);
        double added;
    };
    // The last case replaces the bare unit with a default-built struct: both dampers and the
    // louver then count, while the filter section adds nothing for want of media, so the total is
    // 0.671562 + 0.266976 = 0.938538.
    const std::vector<Case> cases = {
        {"nothing", [](PressureDropOptions&) {}, 0},
        {"a filter section without media", [](PressureDropOptions& o) { o.filterSectionNotRequired = false; },
         0},
        {"discharge damper", [](PressureDropOptions& o) { o.dischargeDamperNotRequired = false; }, 0.050861},
        {"inlet damper", [](PressureDropOptions& o) { o.inletDamperNotRequired = false; }, 0.050861},
        {"mixing box", [](PressureDropOptions& o) { o.mixingBox = true; }, 0.050861},
        {"discharge louver", [](PressureDropOptions& o) { o.dischargeLouverNotRequired = false; }, 0.165254},
        {"inlet hood", [](PressureDropOptions& o) { o.inletHoodBirdscreen = true; }, 0.081542},
        // The direct-fired screens' options do not touch a TMA model.
        {"direct-fired options",
         [](PressureDropOptions& o) {
             o.gasFuel = true;
             o.dfFilterSectionNotRequired = false;
         },
         0},
        {"no button of any group set", [](PressureDropOptions& o) { o = PressureDropOptions{}; },
         0.050861 + 0.165254 + 0.050861},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PressureDropOptions o = bareUnit();
        c.choose(o);
        // 0.671562 is the bare unit at 5000 CFM. The figures are rounded to six places, so the
        // sums are compared within 2e-6 and not exactly.
        EXPECT_NEAR(CalcIDInternalSP(34, 5000, o), 0.671562 + c.added, 2e-6);
    }

    // A filter section adds by its media.
    struct Filter {
        IDFilterMedia media;
        double added;
    };
    const std::vector<Filter> filters = {{IDFilterMedia::ThirtyPercent, 0.114493},
                                         {IDFilterMedia::Bag60, 0.214493},
                                         {IDFilterMedia::Bag90, 0.264493},
                                         {IDFilterMedia::Cartridge, 0.364493}};
    for (const auto& f : filters) {
        SCOPED_TRACE(static_cast<int>(f.media));
        PressureDropOptions o = bareUnit();
        // The section and its media are separate settings, and a section without media adds
        // nothing, so both are set. At 5000 CFM the term is the media's low-end constant plus
        // 0.014493, as 0.35 + 0.014493 for the cartridge.
        o.filterSectionNotRequired = false;
        o.filter = f.media;
        EXPECT_NEAR(CalcIDInternalSP(34, 5000, o), 0.671562 + f.added, 2e-6);
    }
}

TEST(IDPressureDropTest, TermsAtTheEndsOfTheRange) {
    // TMA-35: 3500 to 12000 CFM.
    EXPECT_NEAR(PDUnitBaseA(34, 12000), 1.243725, 1e-6);
    EXPECT_NEAR(PDUnitBaseB(34, 12000), 0.285300, 1e-6);
    // A bare unit is just the two base terms: 1.243725 + 0.285300 = 1.529025.
    EXPECT_NEAR(CalcIDInternalSP(34, 12000, bareUnit()), 1.243725 + 0.285300, 2e-6);

    // At the low end each term is its constant in hundredths.
    struct Case {
        const char* name;
        double value, atLowEnd;
    };
    const std::vector<Case> cases = {
        {"unit base A", PDUnitBaseA(34, 3500), 0.5},
        {"unit base B", PDUnitBaseB(34, 3500), 0.075},
        {"discharge damper", PDDischargeDamper(34, 3500), 0.05},
        {"discharge louver", PDDischargeLouver(34, 3500), 0.15},
        {"permanent filters", *PDFilterSection(34, 3500, IDFilterMedia::ThirtyPercent), 0.1},
        {"cartridge filters", *PDFilterSection(34, 3500, IDFilterMedia::Cartridge), 0.35},
        {"inlet damper", PDInletDamper(34, 3500), 0.05},
        {"inlet hood", PDInletHoodBirdscreen(34, 3500), 0.075},
        {"mixing box", PDMixingBox(34, 3500), 0.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.value, c.atLowEnd);
    }
    // Without media the result is empty rather than 0; the filter cases above can be dereferenced
    // because they name a media.
    EXPECT_FALSE(PDFilterSection(34, 3500, IDFilterMedia::None));
}

TEST(IDPressureDropTest, TheOlderSeriesUseTheRatioToTheirMaximum) {
    // VLMDF-127, 20000 CFM at most: r = 0.5 at 10000 CFM.
    struct Case {
        const char* name;
        void (*choose)(PressureDropOptions&);
        double isp;
    };
    // With r = 0.5 the base and section terms are scaled by r * r = 0.25, and the gas burner adds
    // 0.4 on top: the base alone is 0.25 * 0.25 = 0.0625, with gas 0.4625, and with every section
    // 0.25 * 0.645 + 0.4 = 0.56125.
    const std::vector<Case> cases = {
        {"gas burner, nothing else", [](PressureDropOptions& o) { o.gasFuel = true; }, 0.4625},
        {"no gas burner", [](PressureDropOptions&) {}, 0.0625},
        {"every section",
         [](PressureDropOptions& o) {
             o = PressureDropOptions{};
             o.gasFuel = true;
         },
         0.25 * (0.25 + 0.05 + 0.245 + 0.1) + 0.4},
        // The indirect-fired screen's options do not touch these models.
        {"indirect-fired options",
         [](PressureDropOptions& o) {
             o.mixingBox = o.inletHoodBirdscreen = true;
             o.filterSectionNotRequired = false;
             o.filter = IDFilterMedia::Cartridge;
         },
         0.0625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PressureDropOptions o = bareUnit();
        c.choose(o);
        EXPECT_DOUBLE_EQ(CalcIDInternalSP(20, 10000, o), c.isp);
    }
}

using IDPressureDropScreensTest = testing::KorvaneTest;

TEST_F(IDPressureDropScreensTest, EachSeriesReadsItsOwnScreens) {
    // The TMA-Series: the indirect-fired airflow screen, at its design state but for cartridge filters and
    // an inlet hood.
    auto& air = form<frmIDAirflow>();
    air.optFilterCartridge.setValue(true);
    air.optHoodBird.setValue(true);
    EXPECT_NEAR(CalcIDInternalSP(34, 5000), 0.671562 + 0.364493 + 0.081542, 2e-6);

    // The older series: the direct-fired screens, whatever the indirect-fired one holds.
    form<frmDFEngineering>().optFuelNat.setValue(true);
    auto& dfAir = form<frmAirflow>();
    for (OptionButton* none : {&dfAir.optDisDampNo, &dfAir.optFiltNo, &dfAir.optInletNo})
        none->setValue(true);
    // The cartridge filter and the hood are still set on the indirect-fired screen, yet the result
    // is that of a bare gas-fired unit, 0.0625 + 0.4.
    EXPECT_DOUBLE_EQ(CalcIDInternalSP(20, 10000), 0.4625);
    dfAir.optFiltPerm.setValue(true);
    // The permanent filters take the place of No and add 0.245 * 0.25 = 0.06125, for 0.52375 in
    // all.
    EXPECT_DOUBLE_EQ(CalcIDInternalSP(20, 10000), 0.4625 + 0.245 * 0.25);
}

} // namespace
} // namespace korvane
