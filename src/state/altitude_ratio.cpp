/*
 * Turns an altitude text into a straight-line density ratio; 5,000 feet gives 1 - 0.313 * 0.5 =
 * 0.8435.
 */
#include "state/altitude_ratio.h"

#include "platform/values.h"
#include "state/job_state.h"

namespace korvane {

double AltitudeRatioAt(std::string_view altitudeText) {
    return 1 + EntryValue(altitudeText) * (0.687 - 1) / 10000;
}

void CalcAltitudeRatio(std::string_view altitudeText) { AltitudeRatio = AltitudeRatioAt(altitudeText); }

} // namespace korvane
