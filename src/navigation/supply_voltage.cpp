/*
 * Picks the motor price column from the supply and the ODP flags; for example, three-phase without
 * odpPremium gives "3TEFC-Hi".
 */
#include "navigation/supply_voltage.h"

namespace korvane {

const char* MotorPriceColumn(Supply supply, bool odpStandard, bool odpPremium) {
    switch (supply) {
    case Supply::SinglePhase:
        return odpStandard ? "1ODP-Std" : "1TEFC-Std";
    case Supply::ThreePhase:
        return odpPremium ? "3ODP-Hi" : "3TEFC-Hi";
    case Supply::ThreePhase575:
        return "5753TEFC-Hi";
    }
    return "3ODP-Hi";
}

} // namespace korvane
