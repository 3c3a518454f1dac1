#pragma once
#include "direct_fired/df_price_lookup.h"
#include "platform/variant.h"

#include <string_view>

namespace korvane {

// The lookups of the direct-fired price and weight tables other than DFOptions, each with the keys its table
// is searched by.

// The base unit. T-350 to T-3000 by price model key, motor HP, CFM step and voltage class; T-4000 and T-5000
// by price model key and CFM step alone.
DFLookup DFBaseUnitLookup(std::string_view model, std::string_view modelKey, const Variant& hp,
                          double cfmStep, std::string_view baseVoltKey);
// The motor of a T-4000 or T-5000, by HP and voltage text.
DFLookup DFMotors700Lookup(const Variant& hp, std::string_view voltText);
// The motor of T-350 to T-3000, by HP, CFM step and model.
DFLookup DFMotors40to410Lookup(const Variant& hp, double cfmStep, std::string_view model);
// The unit's own VFD, by motor HP and voltage text.
DFLookup DFVFDUnitLookup(const Variant& hp, std::string_view voltText);
// The exhaust fan's VFD, by the exhaust fan's HP and the voltage text.
DFLookup DFVFDKitPBOLookup(const Variant& exhaustHP, std::string_view voltText);
// The kit of an exhaust-fan VFD powered by the unit, by the unit's motor HP, the exhaust fan's HP and the
// exhaust VFD's voltage key.
DFLookup DFVFDKitPBULookup(const Variant& hp, const Variant& exhaustHP, std::string_view exhaustVoltKey);
// An auxiliary motor starter, by HP, voltage text and kind ("SINGLE" or "DUAL").
DFLookup DFAuxMotorStartersLookup(const Variant& hp, std::string_view voltText, std::string_view type);
// The weights of a model.
DFLookup DFWeightsLookup(std::string_view model);

} // namespace korvane
