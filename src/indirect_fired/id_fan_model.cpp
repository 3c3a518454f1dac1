/*
 * Works out the speed and brake horsepower a model's fans need at a given airflow and static
 * pressure. The model index leads to a fan code, and the code to a row of base values and curves.
 * GetFanRPM and GetFanBHP split the airflow among the fans, find by Newton's method where the fan
 * curve meets the system curve, and scale the base value by the fan laws.
 */
#include "indirect_fired/id_fan_model.h"

#include "indirect_fired/id_models.h"
#include "platform/services.h"
#include "platform/values.h"

#include <array>
#include <cmath>

namespace korvane {

namespace {

// Each curve is a polynomial in the airflow of one fan. The solver does not apply cfmDivisor, so
// the airflow must reach GetFanRPM and GetFanBHP in the units of the curve.
struct FanType {
    int code;
    double baseRPM;
    double baseHP;
    std::int16_t cfmDivisor;
    FanCurveCoeffs baseSpeed;
    FanCurveCoeffs baseHorsepower;
};

// The zeros are stored zeros: those curves are cubics. Type 111 has one curve for both.
// clang-format off
constexpr std::array<FanType, 11> FanTypes = {{
    {101, 1400, 10, 1000,
     {-24.7040829, 21.88659579, -6.30416669, 0.790542488, -0.03686713},
     {52.18665438, 87.7622237, -41.7879119, 6.036586533, -0.28549383}},
    {102, 1000, 10, 1000,
     {-2.18557868, 2.995876661, -0.73730503, 0.079738347, -0.00332947},
     {127.2760373, -40.076902, 4.447508339, -0.16947446, 0}},
    {103, 1000, 10, 1000,
     {2.949310644, 0.045668541, -0.00223133, -0.000385, 0},
     {21.50264771, -3.43757219, 0.219880272, -0.00590548, 0}},
    {104, 800, 10, 1000,
     {0.189421472, 0.650730742, -0.05702942, 0.001763943, -0.000025794},
     {0.618945792, 2.163808844, -0.30368343, 0.015028343, -0.00028303}},
    {105, 800, 10, 1000,
     {0.176939427, 0.649442645, -0.05419519, 0.001602668, -0.00002122},
     {20.25120011, -2.7332743, 0.150205968, -0.0034478, 0}},
    {106, 700, 10, 1000,
     {3.298911803, 0.02468038, -0.0010158, -0.000027044, 0},
     {0.136440011, 0.670852093, -0.04539975, 0.000856845, -0.0000046796}},
    {107, 500, 15, 1000,
     {1.429305434, 0.103431976, -0.00284265, 0.000010267, 0},
     {2.760669348, 0.220460509, -0.0128149, 0.000132657, 0}},
    {108, 400, 20, 10000,
     {-5.19746822, 7.679701039, -2.95134563, 0.475483392, -0.02887532},
     {-59.5460369, 70.52389158, -28.8112532, 5.067202801, -0.33161368}},
    {109, 500, 25, 10000,
     {-10.4555221, 10.89575035, -3.05410023, 0.358445507, -0.01580752},
     {-96.7654708, 100.5586323, -36.8293075, 5.839107434, -0.3439613}},
    {110, 300, 10, 10000,
     {2.779556126, -1.86508222, 0.870627641, -0.17276383, 0.010833481},
     {44.55165171, -48.5418984, 20.68002553, -3.92867248, 0.275164669}},
    {111, 500, 40, 10000,
     {4.083502352, -0.64859461, 0.273749716, -0.04175781, 0.001576038},
     {4.083502352, -0.64859461, 0.273749716, -0.04175781, 0.001576038}},
}};
// clang-format on

void internalError(const char* text) { MsgBox(text, vbOKOnly); }

// The fan type of the index, after the type lookup's box and then the caller's own box for an index
// outside the table.
const FanType* fanTypeOf(std::int16_t index, const char* notCovered) {
    // An unknown index comes back as 0, which is no code in FanTypes, so the search fails and the
    // caller's text is shown too.
    const int code = OEMModelToFanManModel(index);
    for (const FanType& type : FanTypes)
        if (type.code == code) return &type;
    internalError(notCovered);
    return nullptr;
}

} // namespace

double Cube(double x) { return x * x * x; }

namespace {

// One fan's share of the duty airflow over the airflow at which the fan curve meets the system curve
// through the duty point.
double dutyRatio(std::int16_t fans, double airflow, double staticPressure, const FanCurveCoeffs& curve) {
    const double perFan = airflow / fans;
    // The system curve is pressure = k * airflow squared. With an airflow of 20, two fans and a
    // pressure of 2, perFan is 10 and k is 0.02.
    const double k = staticPressure / perFan * (1 / perFan);
    // Along a system curve airflow follows speed, so this ratio scales the base speed. perFan also
    // serves as the solver's first guess.
    return perFan / SolveOperatingPoint(k, curve, perFan);
}

} // namespace

int OEMModelToFanManModel(std::int16_t index) {
    if (const IDModelRow* model = IDModelAt(index)) return model->fanType;
    internalError("Model not covered in OEMModelToFanManModel");
    return 0;
}

double GetBaseRPM(std::int16_t index) {
    const FanType* type = fanTypeOf(index, "Model not covered in GetBaseRPM");
    return type ? type->baseRPM : 0;
}

double GetBaseHP(std::int16_t index) {
    const FanType* type = fanTypeOf(index, "Model not covered in GetBaseHP!");
    return type ? type->baseHP : 0;
}

std::int16_t GetCFMDivisor(std::int16_t index) {
    const FanType* type = fanTypeOf(index, "Model not set in function GetCFMDivisor");
    return type ? type->cfmDivisor : 0;
}

FanCurveCoeffs GetRPMCoeffs(std::int16_t index) {
    const FanType* type = fanTypeOf(index, "Model not covered in GetRPMCoeffs!");
    return type ? type->baseSpeed : FanCurveCoeffs{};
}

FanCurveCoeffs GetBHPCoeffs(std::int16_t index) {
    const FanType* type = fanTypeOf(index, "Model not covered in GetBHPCoeffs!");
    return type ? type->baseHorsepower : FanCurveCoeffs{};
}

std::int16_t FanCount(std::int16_t index) {
    if (const IDModelRow* model = IDModelAt(index)) return model->fanCount;
    internalError("System failure: Model not set in FanCount");
    return 0;
}

// Fan curve minus system curve at airflow x, so it is zero where they meet; k is folded into the
// square term.
double FanCurveResidual(double x, double k, const FanCurveCoeffs& c) {
    return c.C0 + c.C1 * x + (c.C2 - k) * x * x + c.C3 * x * x * x + c.C4 * x * x * x * x;
}

// The derivative of FanCurveResidual in x. A change to one needs the matching change in the other,
// or the Newton steps go astray.
double FanCurveSlope(double x, double k, const FanCurveCoeffs& c) {
    return c.C1 + 2 * (c.C2 - k) * x + 3 * c.C3 * x * x + 4 * c.C4 * x * x * x;
}

double SolveOperatingPoint(double k, const FanCurveCoeffs& c, double guess) {
    // A start of at least 4 also makes sure the loop is entered, since previous begins at 0.
    double current = guess > 4 ? guess : 4;
    double previous = 0;
    int steps = 0;
    while (std::fabs(previous - current) > 0.001) {
        previous = current;
        const double next = previous - FanCurveResidual(previous, k, c) / FanCurveSlope(previous, k, c);
        // A zero slope gives a step that is not finite; the last estimate is then kept.
        if (!std::isfinite(next)) break;
        current = next;
        // Ends a run that has not settled by the 101st step; the caller gets the last estimate
        // with no sign of this.
        if (++steps > 100) break;
    }
    return current;
}

double GetFanRPM(std::int16_t index, double airflow, double staticPressure) {
    const std::int16_t fans = FanCount(index);
    const FanCurveCoeffs curve = GetRPMCoeffs(index);
    const double baseRPM = GetBaseRPM(index);
    // Prevents the divisions by zero in dutyRatio. The lookups above have already run, so an
    // unknown index shows five boxes before the 0 is returned.
    if (fans == 0 || airflow == 0) return 0;
    return RoundHalfEven(dutyRatio(fans, airflow, staticPressure, curve) * baseRPM);
}

double GetFanBHP(std::int16_t index, double airflow, double staticPressure) {
    const std::int16_t fans = FanCount(index);
    const FanCurveCoeffs curve = GetBHPCoeffs(index);
    const double baseHP = GetBaseHP(index);
    if (fans == 0 || airflow == 0) return 0;
    // Power grows with the cube of the ratio, which here comes from the horsepower curve, not the
    // speed curve. A ratio of 1.1 with two fans of 10 HP gives 2 * 10 * 1.331 = 26.62, left
    // unrounded.
    return fans * baseHP * Cube(dutyRatio(fans, airflow, staticPressure, curve));
}

} // namespace korvane
