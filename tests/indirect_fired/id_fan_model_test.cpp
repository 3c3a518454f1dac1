/*
 * Checks the fan calculations of the indirect-fired units: speed and power at a duty point, the
 * index lookups behind them and the root solver they rest on. The airflow goes in already divided
 * by the divisor of the index, is shared between the fans, and the solver then finds where the fan
 * curve meets the system curve. Speed and power are scaled from base values at that point. A
 * lookup answers an unknown index with a message box and a zero, so the tests compare results and
 * boxes together.
 */
#include "indirect_fired/id_fan_model.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace korvane {
namespace {

class IDFanModelTest : public testing::KorvaneTest {
protected:
    std::vector<std::string> boxes() const { return services.messages.texts(); }
};

TEST_F(IDFanModelTest, SpeedAndPowerAtADutyPoint) {
    struct Case {
        std::int16_t index;
        double airflow, pressure;
        double rpm, bhp, bhpTolerance;
    };
    const std::vector<Case> cases = {
        // TMA-35: one fan of type 102.
        {34, 5, 1.5, 834, 2.1896, 1e-4},
        // TMA-350: two fans of type 107, 22.5 each.
        {49, 45, 1.5, 402, 18.415, 1e-3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The speed curve of index 34 is solved at x = 5.99425, and 5 / 5.99425 × 1000 base RPM =
        // 834.1. The speed comes back as a whole number, so it can be compared exactly.
        EXPECT_EQ(GetFanRPM(c.index, c.airflow, c.pressure), c.rpm);
        // Power goes with the cube of the ratio, using the solution on the power curve: (5 /
        // 8.29555)³ × 10 base HP is about 2.1896. It keeps its decimals, hence a tolerance.
        EXPECT_NEAR(GetFanBHP(c.index, c.airflow, c.pressure), c.bhp, c.bhpTolerance);
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(IDFanModelTest, FanTypesAndDivisorsOfTheIndices) {
    struct Case {
        std::int16_t index;
        int fanType;
        std::int16_t divisor, fans;
        double baseRPM, baseHP;
    };
    const std::vector<Case> cases = {
        {34, 102, 1000, 1, 1000, 10}, {36, 101, 1000, 2, 1400, 10}, {49, 107, 1000, 2, 500, 15},
        {11, 104, 1000, 2, 800, 10},  {30, 107, 1000, 2, 500, 15},  {31, 108, 10000, 2, 400, 20},
        {33, 111, 10000, 2, 500, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(OEMModelToFanManModel(c.index), c.fanType);
        // The divisor sets the unit of the airflow argument: with 1000, an airflow of 5 stands for
        // 5,000 CFM.
        EXPECT_EQ(GetCFMDivisor(c.index), c.divisor);
        EXPECT_EQ(FanCount(c.index), c.fans);
        EXPECT_EQ(GetBaseRPM(c.index), c.baseRPM);
        EXPECT_EQ(GetBaseHP(c.index), c.baseHP);
    }
    // Fan type 111 rates speed and power on one curve.
    EXPECT_EQ(GetRPMCoeffs(33).C4, GetBHPCoeffs(33).C4);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(IDFanModelTest, AnIndexOutsideTheTableShowsEachLookupsBoxAndGivesZero) {
    const std::string type = "Model not covered in OEMModelToFanManModel";
    const std::string fans = "System failure: Model not set in FanCount";

    EXPECT_EQ(OEMModelToFanManModel(0), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{type});

    services.messages.shown.clear();
    EXPECT_EQ(GetCFMDivisor(-1), 0);
    EXPECT_EQ(boxes(), (std::vector<std::string>{type, "Model not set in function GetCFMDivisor"}));

    services.messages.shown.clear();
    // The boxes show the call order: the fan count, then the coefficients, then the base speed,
    // the last two each looking up the fan type again. A failed lookup doesn't end the
    // calculation, so one bad index gives five boxes.
    EXPECT_EQ(GetFanRPM(0, 5, 1.5), 0);
    EXPECT_EQ(boxes(), (std::vector<std::string>{fans, type, "Model not covered in GetRPMCoeffs!", type,
                                                 "Model not covered in GetBaseRPM"}));

    services.messages.shown.clear();
    EXPECT_EQ(GetFanBHP(52, 5, 1.5), 0);
    EXPECT_EQ(boxes(), (std::vector<std::string>{fans, type, "Model not covered in GetBHPCoeffs!", type,
                                                 "Model not covered in GetBaseHP!"}));
    // The list isn't cleared before this call, so its boxes also go through the style check below.
    const FanCurveCoeffs none = GetRPMCoeffs(52);
    EXPECT_EQ(none.C0 + none.C1 + none.C2 + none.C3 + none.C4, 0);

    // Plain boxes: OK only, no icon, the program's name as title.
    for (const auto& box : services.messages.shown) {
        EXPECT_EQ(box.style, vbOKOnly);
        EXPECT_EQ(box.title, "Korvane");
    }
}

TEST_F(IDFanModelTest, NoAirflowGivesNoSpeedAndNoPower) {
    // The system curve constant is pressure / airflow², which has no finite value at zero airflow,
    // yet the result must be a plain 0.
    EXPECT_EQ(GetFanRPM(34, 0, 1.5), 0);
    EXPECT_EQ(GetFanBHP(34, 0, 1.5), 0);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(IDFanModelTest, TheSolverStartsAtTheGuessOnlyAboveFour) {
    // A flat curve of no pressure gives no finite first step, so the solver returns where it started.
    const FanCurveCoeffs flat{};
    struct Case {
        double guess, start;
    };
    // 4 is the lowest start. NaN compares false with everything, so it falls back to 4 like a
    // guess that is too small.
    const std::vector<Case> cases = {
        {2.5, 4}, {4, 4}, {4.5, 4.5}, {-3, 4}, {std::numeric_limits<double>::quiet_NaN(), 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guess);
        EXPECT_EQ(SolveOperatingPoint(0, flat, c.guess), c.start);
    }
    // A constant pressure with no slope: the step is infinite, the last finite value stays.
    EXPECT_EQ(SolveOperatingPoint(0, FanCurveCoeffs{1, 0, 0, 0, 0}, 6), 6);
}

TEST_F(IDFanModelTest, TheSolverStopsAfterItsHundredAndFirstStep) {
    // x² + 1 has no root: Newton's steps wander for ever.
    const FanCurveCoeffs noRoot{1, 0, 1, 0, 0};
    // From 5 the steps go to 2.4 and then to about 0.99, without ever settling.
    double x = 5;
    std::vector<double> steps;
    for (int n = 0; n < 102; ++n) {
        x = x - (x * x + 1) / (2 * x);
        steps.push_back(x);
    }
    // Counting from 0, steps[100] is the 101st step. Its neighbours must differ from it, or the
    // test couldn't tell one step more or less.
    EXPECT_EQ(SolveOperatingPoint(0, noRoot, 5), steps[100]);
    EXPECT_NE(steps[100], steps[99]);
    EXPECT_NE(steps[100], steps[101]);
}

TEST_F(IDFanModelTest, TheSolverFindsWhereTheCurveMeetsTheSystemCurve) {
    // TMA-35 at 5 (thousand CFM) and 1.5 in. w.c.: k = 0.06.
    const double x = SolveOperatingPoint(0.06, GetRPMCoeffs(34), 5);
    // k is 1.5 / 5² = 0.06. The root is checked twice, by its value and by the residual left
    // there.
    EXPECT_NEAR(x, 5.99425, 1e-5);
    EXPECT_LT(std::fabs(FanCurveResidual(x, 0.06, GetRPMCoeffs(34))), 1e-6);
    EXPECT_NEAR(SolveOperatingPoint(0.06, GetBHPCoeffs(34), 5), 8.29555, 1e-5);
}

} // namespace
} // namespace korvane
