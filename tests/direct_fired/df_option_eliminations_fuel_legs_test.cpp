/*
 * Checks the eliminations that depend on entered numbers: the temperature rise by fuel, the inlet
 * gas pressure, and the leg height an upright unit needs for its airflow. The numbers are typed
 * into the engineering form as text, and the tests follow how that text is read, rounded, compared
 * and quoted in the reason. The pressure tests also read the global GasPressureWc, which the
 * eliminations set on each run. The leg tests combine three forms: the arrangement, the legs and
 * filters, and the airflow.
 */
#include "df_option_eliminations_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane::testing {
namespace {

const std::vector<std::string> Large = {"T-4000", "T-5000"};
// The models that have a temperature rise limit with LP gas only; the T-350 has one with both
// fuels.
const std::vector<std::string> T650ToT3000 = {"T-650", "T-1000", "T-2000", "T-3000"};

class DFFuelEliminationsTest : public DFOptionEliminationsTest {
protected:
    // With propane false the fuel button is not touched, so the job keeps the natural gas of the
    // design state.
    static void job(const char* tempRise, bool propane) {
        engineering().txtTempRise.setText(tempRise);
        if (propane) engineering().optFuelPropane.setValue(true);
    }
    // Replaces the pressure of 14 that the fixture enters to keep the gas rule quiet. With psi
    // false the unit stays at the design's inches W.C.
    static void inletGas(const char* pressure, bool psi) {
        engineering().txtInletDFGas.setText(pressure);
        if (psi) engineering().optInletPSI.setValue(true);
    }
};

// Takes the rise as text because the reason repeats what was typed: "85.5 " keeps its trailing
// space and gives two spaces before "degrees".
std::string tempRise(const std::string& text, const std::string& limit) {
    return " was eliminated because the entered temp rise is " + text + " degrees." + limit;
}
// The wording differs between the limits, "LP gas units" at 80 degrees and "LP units" at 90, so
// the sentences cannot be built from one pattern.
const std::string NaturalGas80 = " Maximum temp rise for natural gas units for this model is 80 degrees.";
const std::string LPGas80 = " Maximum temp rise for LP gas units for this model is 80 degrees.";
const std::string LP90 = " Maximum temp rise for LP units for this model is 90 degrees.";
const std::string LPGas =
    " was eliminated because LP gas was selected. This option is not available on this model.";

// The limits themselves pass and one degree more fails: 80 for the T-350 with either fuel, 90 for
// the T-650 to T-3000 with LP gas. LP gas strikes out the T-4000 and T-5000 at any rise, even an
// empty one, and they get no second paragraph for the rise at 91 degrees.
TEST_F(DFFuelEliminationsTest, TemperatureRiseByFuelAndLPGas) {
    const std::vector<ModelCase> cases = {
        {"natural gas, 80 degrees", [] { job("80", false); }, {}},
        {"natural gas, 81 degrees", [] { job("81", false); },
         outcomes({"T-350"}, "Bad (temprise)", tempRise("81", NaturalGas80))},
        {"natural gas sets no limit on the larger models", [] { job("100", false); },
         outcomes({"T-350"}, "Bad (temprise)", tempRise("100", NaturalGas80))},
        {"the temperature rise is quoted as typed", [] { job("85.5 ", false); },
         outcomes({"T-350"}, "Bad (temprise)", tempRise("85.5 ", NaturalGas80))},
        {"LP gas, no temperature rise", [] { job("", true); }, outcomes(Large, "Bad (LP Gas)", LPGas)},
        {"LP gas, 80 degrees", [] { job("80", true); }, outcomes(Large, "Bad (LP Gas)", LPGas)},
        {"LP gas, 81 degrees", [] { job("81", true); },
         outcomes({"T-350"}, "Bad (temprise)", tempRise("81", LPGas80)) +
             outcomes(Large, "Bad (LP Gas)", LPGas)},
        {"LP gas, 90 degrees", [] { job("90", true); },
         outcomes({"T-350"}, "Bad (temprise)", tempRise("90", LPGas80)) +
             outcomes(Large, "Bad (LP Gas)", LPGas)},
        {"LP gas, 91 degrees", [] { job("91", true); },
         outcomes({"T-350"}, "Bad (temprise)", tempRise("91", LPGas80)) +
             outcomes(T650ToT3000, "Bad (temprise)", tempRise("91", LP90)) +
             outcomes(Large, "Bad (LP Gas)", LPGas)},
    };
    runOnEveryModel(cases);
}

// Quotes the pressure after conversion and rounding, not the typed text, so 0.3 PSI appears as 8
// inches.
std::string gas(int wc, int minimum) {
    return " was eliminated because gas pressure entered is " + std::to_string(wc) +
           " inches W.C. Minimum inlet gas pressure is " + std::to_string(minimum) +
           " inches W.C. for this model.";
}

// The pressure is converted to inches first, 0.3 PSI times 27.584 giving 8.2752, then rounded, and
// only then compared. So 8.6 becomes 9 and satisfies the T-2000's minimum of 9, while 8.5 becomes
// 8 and does not. Empty text and text that is not a number count as 0, and a negative pressure is
// kept.
TEST_F(DFFuelEliminationsTest, MinimumInletGasPressureInInchesWC) {
    struct Case {
        const char* text;
        bool psi;
        int wc;
        bool t2000Out, t3000Out;
    };
    const std::vector<Case> cases = {
        {"0.3", true, 8, true, true},   // 8.2752 W.C.
        {".4", true, 11, false, false}, // 11.0336 W.C.
        {"10", false, 10, false, true}, {"9", false, 9, false, true},    {"8.6", false, 9, false, true},
        {"8.5", false, 8, true, true},  {"11", false, 11, false, false}, {"", false, 0, true, true},
        {"abc", true, 0, true, true},   {"-5", false, -5, true, true},
    };
    for (const auto& c : cases) {
        // One side of the + has to be a std::string, since two C strings cannot be added.
        SCOPED_TRACE(c.text + std::string(c.psi ? " PSI" : " W.C."));
        freshJob();
        everyModel();
        inletGas(c.text, c.psi);
        EliminateDFByOptions();
        EXPECT_EQ(GasPressureWc, c.wc);
        // Built in table order, the T-2000 in row 4 before the T-3000 in row 5.
        std::string expected;
        if (c.t2000Out) expected += paragraph("T-2000", gas(c.wc, 9));
        if (c.t3000Out) expected += paragraph("T-3000", gas(c.wc, 11));
        EXPECT_EQ(eliminations(), expected);
        EXPECT_EQ(status(4), c.t2000Out ? "Bad (WC)" : "GOOD");
        EXPECT_EQ(status(5), c.t3000Out ? "Bad (WC)" : "GOOD");
        // The other five models have no minimum in this rule and stay in even at -5 inches.
        for (int row : {1, 2, 3, 6, 7})
            EXPECT_EQ(status(row), "GOOD") << row;
    }
}

TEST_F(DFFuelEliminationsTest, TheGasPressureIsSetWithoutAnyCandidate) {
    inletGas("0.3", true);
    // A leftover value that no conversion here would give, so the 8 below can only come from this
    // run, although the table holds no candidate.
    GasPressureWc = 1234;
    EliminateDFByOptions();
    EXPECT_EQ(GasPressureWc, 8);
    EXPECT_EQ(eliminations(), "");
}

// The value is held at the nearest end of the range instead of wrapping round. Wrapping could turn
// a huge pressure into a small one and strike out a model that passes.
TEST_F(DFFuelEliminationsTest, AGasPressureBeyondThe32BitRangeStopsAtItsEnd) {
    // Only program code can put such a text into the three-character box.
    candidate(1, "T-3000");
    inletGas("1e300", true);
    EliminateDFByOptions();
    EXPECT_EQ(GasPressureWc, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(status(1), "GOOD");

    // SetUp runs once for the whole test, so the second half needs its own reset to drop the first
    // pressure and its unit.
    freshJob();
    candidate(1, "T-3000");
    inletGas("-1e300", false);
    EliminateDFByOptions();
    EXPECT_EQ(GasPressureWc, std::numeric_limits<std::int32_t>::min());
    // The lowest value is below the T-3000's minimum of 11 and is quoted in full, with its sign.
    EXPECT_EQ(eliminations(), paragraph("T-3000", gas(std::numeric_limits<std::int32_t>::min(), 11)));
}

class DFLegHeightEliminationsTest : public DFOptionEliminationsTest {
protected:
    // Returns the button for a height so that the rows can state it as a number, which also goes
    // into the expected reason.
    static OptionButton& legs(int inches) {
        auto& h = housing();
        switch (inches) {
        case 24:
            return h.optLegs24;
        case 36:
            return h.optLegs36;
        case 48:
            return h.optLegs48;
        case 60:
            return h.optLegs60;
        case 72:
            return h.optLegs72;
        case 84:
            return h.optLegs84;
        // Takes 96 and any height not listed above, so a mistyped height in a row would silently
        // test the 96-inch legs.
        default:
            return h.optLegs96;
        }
    }
};

const std::string Min48 = " Minimum leg height is 48\" on this model with the entered SCFM.";
const std::string Min60 = " Minimum leg height is 60\" on this model with the entered SCFM.";
const std::string Min72 = " Minimum leg height is 72\" on this model with the entered SCFM.";
// With a filter section the reason names the configuration instead of the SCFM, so these sentences
// are separate from the three above.
const std::string FilterMin72 =
    " A filter section was also selected. Minimum leg height is 72\" on this model with this configuration.";
const std::string FilterMin84 =
    " A filter section was also selected. Minimum leg height is 84\" on this model with this configuration.";
const std::string FilterMin96 =
    " A filter section was also selected. Minimum leg height is 96\" on this model with this configuration.";

// Each airflow limit belongs to the lower step. Without filters the T-4000 needs 48 inches up to
// 37,500 and 60 above it; the T-5000 needs 60 up to 50,000 and 72 above it. With filters the
// T-4000 needs 72 up to 35,000 and then 84, and the T-5000 needs 96 from 45,001.
TEST_F(DFLegHeightEliminationsTest, TheLegsOfALargeUprightUnitMustClearItsAirflow) {
    struct Case {
        const char* model;
        // Kept as text because the reason quotes it as typed. "37,500" and "37500" must be judged
        // alike, yet each appears in its own form.
        const char* cfm;
        bool filterSection;
        int legs;
        std::string minimum; // empty when the legs are high enough
    };
    const std::vector<Case> cases = {
        // Without a filter section.
        {"T-4000", "37,500", false, 24, Min48},
        {"T-4000", "37500", false, 36, Min48},
        {"T-4000", "37500", false, 48, ""},
        {"T-4000", "37,501", false, 24, Min60},
        {"T-4000", "37501", false, 36, Min60},
        {"T-4000", "37501", false, 48, Min60},
        {"T-4000", "37501", false, 60, ""},
        {"T-5000", "50000", false, 48, Min60},
        {"T-5000", "50000", false, 60, ""},
        {"T-5000", "50001", false, 24, Min72},
        {"T-5000", "50001", false, 36, Min72},
        {"T-5000", "50001", false, 48, Min72},
        {"T-5000", "50001", false, 60, Min72},
        {"T-5000", "50001", false, 72, ""},
        {"T-5000", "60000", false, 96, ""},
        // With a filter section.
        {"T-4000", "35000", true, 24, FilterMin72},
        {"T-4000", "35000", true, 36, FilterMin72},
        {"T-4000", "35000", true, 48, FilterMin72},
        {"T-4000", "35000", true, 60, FilterMin72},
        {"T-4000", "35000", true, 72, ""},
        {"T-4000", "35001", true, 24, FilterMin84},
        {"T-4000", "35001", true, 60, FilterMin84},
        {"T-4000", "35001", true, 72, FilterMin84},
        {"T-4000", "35001", true, 84, ""},
        {"T-4000", "45000", true, 72, FilterMin84},
        {"T-4000", "45000", true, 84, ""},
        {"T-5000", "45001", true, 24, FilterMin96},
        {"T-5000", "45001", true, 36, FilterMin96},
        {"T-5000", "45001", true, 48, FilterMin96},
        {"T-5000", "48000", true, 60, FilterMin96},
        {"T-5000", "48000", true, 72, FilterMin96},
        {"T-5000", "48000", true, 84, FilterMin96},
        {"T-5000", "48000", true, 96, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.cfm + (c.filterSection ? " filters " : " ") +
                     std::to_string(c.legs));
        freshJob();
        candidate(1, c.model);
        // The leg rule applies to upright units only; without an upright arrangement no row would
        // be struck out.
        configuration().optUnitVT.setValue(true);
        if (c.filterSection) airflow().optFiltPerm.setValue(true);
        legs(c.legs).setValue(true);
        engineering().txtCFM.setText(c.cfm);
        EliminateDFByOptions();
        // The legs cannot interfere through the availability rule, because that rule strikes out
        // the smaller models for these heights, not the T-4000 or T-5000.
        EXPECT_EQ(status(1), c.minimum.empty() ? "GOOD" : "Bad (Legs)");
        EXPECT_EQ(eliminations(),
                  c.minimum.empty()
                      ? ""
                      : paragraph(c.model, " was eliminated because you selected " + std::to_string(c.legs) +
                                               "\" legs and a SCFM of " + c.cfm + "." + c.minimum));
    }
}

// Turns the arrangement while legs and airflow stay the same. VT, VTL and VTR bring the leg rule
// into play for the two large models; with HHL, HBL and HTL those models pass. The smaller models
// go out in all six rows for another reason, the 24-inch legs themselves.
TEST_F(DFLegHeightEliminationsTest, OnlyUprightT4000AndT5000UnitsAreJudged) {
    const auto shortLegs = [](OptionButton& arrangement) {
        arrangement.setValue(true);
        housing().optLegs24.setValue(true);
        engineering().txtCFM.setText("40,000");
    };
    // 40,000 is chosen so that one sentence fits both models: it is above the T-4000's 37,500 and
    // not above the T-5000's 50,000, and both then need 60 inches.
    const std::string reason = " was eliminated because you selected 24\" legs and a SCFM of 40,000." + Min60;
    // Stands against the legs: the T-350 to T-3000 reasons come from the legs those models cannot carry.
    const std::string stand =
        " was eliminated because you selected 24\" Legs. This option is not available on "
        "this model.";
    // The functions hold shortLegs by reference, so they may be called only while this test is
    // running. They look up the arrangement button when called, after the runner has reset the
    // forms.
    const std::vector<ModelCase> cases = {
        {"VT", [&] { shortLegs(configuration().optUnitVT); },
         outcomes({"T-350", "T-650", "T-1000", "T-2000", "T-3000"}, "Bad (STAND)", stand) +
             outcomes(Large, "Bad (Legs)", reason)},
        {"VTL", [&] { shortLegs(configuration().optUnitVTL); },
         outcomes({"T-350", "T-650", "T-1000", "T-2000", "T-3000"}, "Bad (STAND)", stand) +
             outcomes(Large, "Bad (Legs)", reason)},
        {"VTR", [&] { shortLegs(configuration().optUnitVTR); },
         outcomes({"T-350", "T-650", "T-1000", "T-2000", "T-3000"}, "Bad (STAND)", stand) +
             outcomes(Large, "Bad (Legs)", reason)},
        {"HHL", [&] { shortLegs(configuration().optUnitHHL); },
         outcomes({"T-350", "T-650", "T-1000", "T-2000", "T-3000"}, "Bad (STAND)", stand)},
        {"HBL", [&] { shortLegs(configuration().OptUnitHBL); },
         outcomes({"T-350", "T-650", "T-1000", "T-2000", "T-3000"}, "Bad (STAND)", stand)},
        {"HTL", [&] { shortLegs(configuration().OptUnitHTL); },
         outcomes({"T-350", "T-650", "T-1000", "T-2000", "T-3000"}, "Bad (STAND)", stand)},
    };
    runOnEveryModel(cases);
}

} // namespace
} // namespace korvane::testing
