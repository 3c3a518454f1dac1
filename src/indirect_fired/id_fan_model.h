#pragma once
#include <cstdint>

namespace korvane {

// The supply fans of the indirect-fired models: each model index is served by one or two identical fans
// of one of eleven fan types (the fan maker's codes 101 to 111). Each type carries two curves of static
// pressure against the airflow of one fan: the curve at its base speed and the curve of the points at
// which it absorbs its base horsepower. The duty point fixes a system curve through the origin; where it
// meets a fan curve the fan laws scale speed linearly and power with the cube of the airflow ratio.
//
// An index outside 1 to 51 is a fault of the program: each lookup then says so in a plain box (OK only,
// no icon) and gives 0; the lookups of a fan type first show the box of the type lookup.

// P(x) = C0 + C1·x + C2·x² + C3·x³ + C4·x⁴ in inches W.C., x the airflow of one fan in CFM divided by
// the type's CFM divisor.
struct FanCurveCoeffs {
    double C0 = 0;
    double C1 = 0;
    double C2 = 0;
    double C3 = 0;
    double C4 = 0;
};

int OEMModelToFanManModel(std::int16_t index);
double GetBaseRPM(std::int16_t index);
double GetBaseHP(std::int16_t index);
// 1000 for the fan types 101 to 107, 10000 for 108 to 111.
std::int16_t GetCFMDivisor(std::int16_t index);
FanCurveCoeffs GetRPMCoeffs(std::int16_t index);
FanCurveCoeffs GetBHPCoeffs(std::int16_t index);
std::int16_t FanCount(std::int16_t index);

// The curve less the system curve k·x², and its slope.
double FanCurveResidual(double x, double k, const FanCurveCoeffs& c);
double FanCurveSlope(double x, double k, const FanCurveCoeffs& c);
// Newton's method from the guess (from 4 when the guess is not above 4) until two values lie within
// 0.001, for at most 101 steps. A step that gives no finite value (a flat curve) ends the search at the
// last finite value.
double SolveOperatingPoint(double k, const FanCurveCoeffs& c, double guess);
double Cube(double x);

// The fan speed in RPM (a whole number, halves to even) and the brake HP of all the model's fans together,
// for the unit's airflow already divided by the model's CFM divisor and the static pressure the fans are
// rated at. Both are 0 for an index outside 1 to 51 (after the boxes) and for an airflow of 0.
double GetFanRPM(std::int16_t index, double airflow, double staticPressure);
double GetFanBHP(std::int16_t index, double airflow, double staticPressure);

} // namespace korvane
