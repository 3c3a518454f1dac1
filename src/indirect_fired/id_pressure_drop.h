#pragma once
#include <cstdint>
#include <optional>

namespace korvane {

// The internal static pressure of an indirect-fired model at the job's airflow, in inches W.C.: the unit's
// own pressure drop and those of the airflow options the rep chose. The TMA-Series (indices 34 to 51) uses
// cubic terms in the airflow's place within the model's range; the older series (1 to 33) use quadratic
// terms in the ratio of the airflow to the model's maximum.

// The filter media of the indirect-fired filter section, as far as its pressure drop goes.
enum class IDFilterMedia {
    None,          // no filter button set: the filter term adds nothing
    ThirtyPercent, // permanent, 30% pleated or 30% poly filters
    Bag60,         // bag filters, 60-65%
    Bag90,         // bag filters, 90-95%
    Cartridge,     // cartridge filters, 90-95%
};

// The option states the model reads. Each "not required" flag is the state of that one button: any other
// state of its group (another button, or none) adds the term.
struct PressureDropOptions {
    // The indirect-fired airflow screen, for the TMA-Series.
    bool dischargeDamperNotRequired = false;
    bool dischargeLouverNotRequired = false;
    bool filterSectionNotRequired = false;
    bool inletDamperNotRequired = false;
    bool inletHoodBirdscreen = false;
    bool mixingBox = false; // either mixing box
    IDFilterMedia filter = IDFilterMedia::None;
    // The direct-fired engineering and airflow screens, for the older series.
    bool gasFuel = false; // natural or LP gas
    bool dfDischargeDamperNotRequired = false;
    bool dfFilterSectionNotRequired = false;
    bool dfInletDamperNotRequired = false;
};

// The airflow's place within the model's range in percent: below 0 or above 100 outside it; 0 for a range
// of no width (an index outside 1 to 51).
double PercentOfCFMRange(std::int16_t index, std::int32_t cfm);

// The terms of the TMA-Series.
double PDUnitBaseA(std::int16_t index, std::int32_t cfm);
double PDUnitBaseB(std::int16_t index, std::int32_t cfm);
double PDDischargeDamper(std::int16_t index, std::int32_t cfm);
double PDDischargeLouver(std::int16_t index, std::int32_t cfm);
// No value without filter media.
std::optional<double> PDFilterSection(std::int16_t index, std::int32_t cfm, IDFilterMedia filter);
double PDInletDamper(std::int16_t index, std::int32_t cfm);
double PDInletHoodBirdscreen(std::int16_t index, std::int32_t cfm);
double PDMixingBox(std::int16_t index, std::int32_t cfm);

// The terms of the older series.
double PDDFBase(std::int16_t index, std::int32_t cfm);
double PDDFInletDamper(std::int16_t index, std::int32_t cfm);
double PDDFFilter(std::int16_t index, std::int32_t cfm);
double PDDFDischargeDamper(std::int16_t index, std::int32_t cfm);
double PDDFBurner();

// The sum of the unit's terms and those of the chosen options; an index outside 1 to 51 is summed as a
// TMA-Series one.
double CalcIDInternalSP(std::int16_t index, std::int32_t cfm, const PressureDropOptions& options);

// The same with the option states the screens hold now: the indirect-fired airflow screen's for the
// TMA-Series; for the older series, built on the direct-fired cabinet, the direct-fired engineering and
// airflow screens', which the direct-fired line hands over as its cabinet choices (SharedCabinetChoices).
double CalcIDInternalSP(std::int16_t index, std::int32_t cfm);

} // namespace korvane
