/*
 * Adds up the internal static pressure of a model from one term for the unit and one for each
 * option that applies. The index decides the method: the older series scale fixed factors by the
 * squared airflow ratio, while the TMA-Series evaluates cubics at the airflow's percentage of the
 * model's range. The two-argument CalcIDInternalSP collects the option states from the screens and
 * passes them to the three-argument one, which reads no screen. Both depend on the ranges in the
 * model table, so a changed range changes the pressure too.
 */
#include "indirect_fired/id_pressure_drop.h"

#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/id_models.h"
#include "navigation/product_line.h"
#include "platform/runtime.h"

namespace korvane {

namespace {

// A cubic in the percentage of the range, in hundredths of an inch.
struct RangeTerm {
    double C3, C2, C1, C0;

    // TMA-100 (6,000 to 12,000 CFM) at 9,000 CFM has p = 50, and UnitBaseA gives (2.94 + 0.18 +
    // 25.08 + 50) / 100, about 0.78 inches. At the bottom of the range only C0 is left. An airflow
    // outside the range is not clamped; the curve is simply continued.
    double at(std::int16_t index, std::int32_t cfm) const {
        const double p = PercentOfCFMRange(index, cfm);
        return (C3 * p * p * p + C2 * p * p + C1 * p + C0) / 100;
    }
};

// clang-format off
constexpr RangeTerm UnitBaseA        {0.0000235169,   0.0000700057, 0.5015552911, 50};
// Also serves as the inlet hood and birdscreen term, so a change here alters both.
constexpr RangeTerm UnitBaseB        {0.00000003,     0.0021,       0.0000004,    7.5};
// Shared by the discharge damper, the inlet damper and the mixing box.
constexpr RangeTerm Damper           {0.00001,        0.0001,       0.0000003,    5};
constexpr RangeTerm DischargeLouver  {0.0000091072,   0.002941438,  0.031696821,  15};
// The filter section shares the louver's C1 only; its C0 comes from the media.
constexpr RangeTerm FilterSection    {0.000000921072, 0.002841438,  0.031696821,  0};
// clang-format on

std::optional<double> filterC0(IDFilterMedia filter) {
    switch (filter) {
    case IDFilterMedia::ThirtyPercent:
        return 10;
    case IDFilterMedia::Bag60:
        return 20;
    case IDFilterMedia::Bag90:
        return 25;
    case IDFilterMedia::Cartridge:
        return 35;
    case IDFilterMedia::None:
        break;
    }
    return std::nullopt;
}

// The square of the airflow over the model's maximum.
double ratioSquared(std::int16_t index, std::int32_t cfm) {
    // The cast keeps the fraction, which whole-number division would drop. The index needs a row
    // in the model table, since MaxCFM is 0 for any other; CalcIDInternalSP comes here only with 1
    // to 33.
    const double r = static_cast<double>(cfm) / GetModelCFMRange(index).MaxCFM;
    return r * r;
}

// The burner term does not depend on the airflow; the others follow the squared ratio. VLE-118 at
// 5,000 of its 10,000 CFM has 0.25 for the square, so with gas and every option the sum is 0.25 *
// 0.645 + 0.4, about 0.56 inches.
double directFiredSeriesISP(std::int16_t index, std::int32_t cfm, const PressureDropOptions& o) {
    double isp = PDDFBase(index, cfm);
    if (o.gasFuel) isp += PDDFBurner();
    if (!o.dfDischargeDamperNotRequired) isp += PDDFDischargeDamper(index, cfm);
    if (!o.dfFilterSectionNotRequired) isp += PDDFFilter(index, cfm);
    if (!o.dfInletDamperNotRequired) isp += PDDFInletDamper(index, cfm);
    return isp;
}

double tmaSeriesISP(std::int16_t index, std::int32_t cfm, const PressureDropOptions& o) {
    double isp = PDUnitBaseA(index, cfm) + PDUnitBaseB(index, cfm);
    if (!o.dischargeDamperNotRequired) isp += PDDischargeDamper(index, cfm);
    if (!o.dischargeLouverNotRequired) isp += PDDischargeLouver(index, cfm);
    // A section that is not ruled out but has no filter button set adds 0.
    if (!o.filterSectionNotRequired) isp += PDFilterSection(index, cfm, o.filter).value_or(0);
    if (!o.inletDamperNotRequired) isp += PDInletDamper(index, cfm);
    if (o.inletHoodBirdscreen) isp += PDInletHoodBirdscreen(index, cfm);
    if (o.mixingBox) isp += PDMixingBox(index, cfm);
    return isp;
}

// The filter media of the first filter button set, in the order the pressure drop tests them.
IDFilterMedia filterMediaOf(const frmIDAirflow& air) {
    if (air.optFiltPerm.Value() || air.optFiltPleat.Value() || air.optFiltPoly.Value())
        return IDFilterMedia::ThirtyPercent;
    if (air.optFilterBag60.Value()) return IDFilterMedia::Bag60;
    if (air.optFilterBag90.Value()) return IDFilterMedia::Bag90;
    if (air.optFilterCartridge.Value()) return IDFilterMedia::Cartridge;
    return IDFilterMedia::None;
}

// The media is read even when no filter section is required; tmaSeriesISP then ignores it.
PressureDropOptions indirectFiredOptions() {
    const auto& air = form<frmIDAirflow>();
    PressureDropOptions o;
    o.dischargeDamperNotRequired = air.optDisDampNo.Value();
    o.dischargeLouverNotRequired = air.optDisLouvNo.Value();
    o.filterSectionNotRequired = air.optFiltNo.Value();
    o.inletDamperNotRequired = air.optInletNo.Value();
    o.inletHoodBirdscreen = air.optHoodBird.Value();
    o.mixingBox = air.optMixBoxYes.Value() || air.optMixingBoxLowLeak.Value();
    o.filter = filterMediaOf(air);
    return o;
}

} // namespace

double PercentOfCFMRange(std::int16_t index, std::int32_t cfm) {
    const CFMRange range = GetModelCFMRange(index);
    // Whole-number differences; taken wide, so that no airflow can overflow them.
    const std::int64_t width = std::int64_t{range.MaxCFM} - range.MinCFM;
    if (width == 0) return 0;
    // For 9,000 CFM in a range of 6,000 to 12,000 this is 3,000 / 6,000 * 100 = 50; 5,000 CFM
    // gives about -16.7.
    return static_cast<double>(std::int64_t{cfm} - range.MinCFM) / static_cast<double>(width) * 100;
}

double PDUnitBaseA(std::int16_t index, std::int32_t cfm) { return UnitBaseA.at(index, cfm); }
double PDUnitBaseB(std::int16_t index, std::int32_t cfm) { return UnitBaseB.at(index, cfm); }
double PDDischargeDamper(std::int16_t index, std::int32_t cfm) { return Damper.at(index, cfm); }
double PDDischargeLouver(std::int16_t index, std::int32_t cfm) { return DischargeLouver.at(index, cfm); }
double PDInletDamper(std::int16_t index, std::int32_t cfm) { return Damper.at(index, cfm); }
double PDInletHoodBirdscreen(std::int16_t index, std::int32_t cfm) { return UnitBaseB.at(index, cfm); }
double PDMixingBox(std::int16_t index, std::int32_t cfm) { return Damper.at(index, cfm); }

// The media only shifts the curve up or down: at 50 percent of the range the other terms give
// about 8.8, so ThirtyPercent comes to 0.188 inches and Bag90 to 0.338. The constant is set on a
// copy of the shared term.
std::optional<double> PDFilterSection(std::int16_t index, std::int32_t cfm, IDFilterMedia filter) {
    const std::optional<double> c0 = filterC0(filter);
    if (!c0) return std::nullopt;
    RangeTerm term = FilterSection;
    term.C0 = *c0;
    return term.at(index, cfm);
}

double PDDFBase(std::int16_t index, std::int32_t cfm) { return 0.25 * ratioSquared(index, cfm); }
double PDDFInletDamper(std::int16_t index, std::int32_t cfm) { return 0.05 * ratioSquared(index, cfm); }
double PDDFFilter(std::int16_t index, std::int32_t cfm) { return 0.245 * ratioSquared(index, cfm); }
double PDDFDischargeDamper(std::int16_t index, std::int32_t cfm) { return 0.1 * ratioSquared(index, cfm); }
double PDDFBurner() { return 0.4; }

double CalcIDInternalSP(std::int16_t index, std::int32_t cfm, const PressureDropOptions& options) {
    if (IsDirectFiredIndex(index).value_or(false)) return directFiredSeriesISP(index, cfm, options);
    return tmaSeriesISP(index, cfm, options);
}

double CalcIDInternalSP(std::int16_t index, std::int32_t cfm) {
    // An index without a model row goes this way too; its percentage is 0, so each term that
    // applies adds just its constant.
    if (!IsDirectFiredIndex(index).value_or(false))
        return CalcIDInternalSP(index, cfm, indirectFiredOptions());
    const CabinetChoices cabinet = SharedCabinetChoices();
    // Only the fields directFiredSeriesISP reads are filled; the TMA ones keep their defaults.
    PressureDropOptions options;
    options.gasFuel = cabinet.gasFuel;
    options.dfDischargeDamperNotRequired = cabinet.dischargeDamperNotRequired;
    options.dfFilterSectionNotRequired = cabinet.filterSectionNotRequired;
    options.dfInletDamperNotRequired = cabinet.inletDamperNotRequired;
    return CalcIDInternalSP(index, cfm, options);
}

} // namespace korvane
