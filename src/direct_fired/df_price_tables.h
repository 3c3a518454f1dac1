#pragma once
#include "platform/variant.h"
#include "state/price_lookup.h"

#include <string_view>

namespace korvane {

// The lookups of the direct-fired price and weight tables, each with the keys its table is searched by.

// A lookup of an option price in DFOptions: by model and option code, or by the code alone (the first row
// with that code, whatever its model).
PriceLookup DFOptionLookup(std::string_view model, std::string_view code);
PriceLookup DFOptionCodeLookup(std::string_view code);

// The base unit. T-350 to T-3000 by price model key, motor HP, CFM step and voltage class; T-4000 and T-5000
// by price model key and CFM step alone.
PriceLookup DFBaseUnitLookup(std::string_view model, std::string_view modelKey, const Variant& hp,
                             double cfmStep, std::string_view baseVoltKey);
// The motor of a T-4000 or T-5000, by HP and voltage text.
PriceLookup DFMotors700Lookup(const Variant& hp, std::string_view voltText);
// The motor of T-350 to T-3000, by HP, CFM step and model.
PriceLookup DFMotors40to410Lookup(const Variant& hp, double cfmStep, std::string_view model);
// The unit's own VFD, by motor HP and voltage text.
PriceLookup DFVFDUnitLookup(const Variant& hp, std::string_view voltText);
// The exhaust fan's VFD, by the exhaust fan's HP and the voltage text.
PriceLookup DFVFDKitPBOLookup(const Variant& exhaustHP, std::string_view voltText);
// The kit of an exhaust-fan VFD powered by the unit, by the unit's motor HP, the exhaust fan's HP and the
// exhaust VFD's voltage key.
PriceLookup DFVFDKitPBULookup(const Variant& hp, const Variant& exhaustHP, std::string_view exhaustVoltKey);
// An auxiliary motor starter, by HP, voltage text and kind ("SINGLE" or "DUAL").
PriceLookup DFAuxMotorStartersLookup(const Variant& hp, std::string_view voltText, std::string_view type);
// The weights of a model.
PriceLookup DFWeightsLookup(std::string_view model);

} // namespace korvane
