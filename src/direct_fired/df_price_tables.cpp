/*
 * Describes, for each direct-fired price and weight table, which columns identify a row and
 * whether each is matched as text or as a number. The functions only build a PriceLookup from
 * their arguments: they run no query, read no screen and keep no state. Callers therefore pass
 * finished keys, such as a CFM already rounded to a step.
 */
#include "direct_fired/df_price_tables.h"

#include "direct_fired/df_price_keys.h"

#include <string>

namespace korvane {

PriceLookup DFOptionLookup(std::string_view model, std::string_view code) {
    return {"DFOptions",
            {PriceKey::Text("Model", std::string(model)), PriceKey::Text("OPTION", std::string(code))}};
}

PriceLookup DFOptionCodeLookup(std::string_view code) {
    return {"DFOptions", {PriceKey::Text("OPTION", std::string(code))}};
}

PriceLookup DFBaseUnitLookup(std::string_view model, std::string_view modelKey, const Variant& hp,
                             double cfmStep, std::string_view baseVoltKey) {
    // The test needs the bare designation in model, while modelKey carries the airflow suffix;
    // T-4000-VAV passed as model would miss this branch. For these two models hp and baseVoltKey
    // are ignored.
    if (LargerDFModels.has(model))
        return {"DFBaseUnit",
                {PriceKey::Text("Model", std::string(modelKey)), PriceKey::Number("CFM", cfmStep)}};
    return {"DFBaseUnit",
            {PriceKey::Text("Model", std::string(modelKey)), PriceKey::Number("HP", hp),
             PriceKey::Number("CFM", cfmStep), PriceKey::Text("VOLT", std::string(baseVoltKey))}};
}

PriceLookup DFMotors700Lookup(const Variant& hp, std::string_view voltText) {
    return {"DFMotors700", {PriceKey::Number("HP", hp), PriceKey::Text("VOLT", std::string(voltText))}};
}

// Takes the bare model, not the suffixed key that the base unit is searched by.
PriceLookup DFMotors40to410Lookup(const Variant& hp, double cfmStep, std::string_view model) {
    return {"DFMotors40to410",
            {PriceKey::Number("HP", hp), PriceKey::Number("CFM", cfmStep),
             PriceKey::Text("MODEL", std::string(model))}};
}

PriceLookup DFVFDUnitLookup(const Variant& hp, std::string_view voltText) {
    return {"DFVFDUnit", {PriceKey::Number("HP", hp), PriceKey::Text("VOLT", std::string(voltText))}};
}

// Takes the full voltage text, such as 460/3/60, where DFVFDKitPBULookup takes the shortened key,
// such as 460/3.
PriceLookup DFVFDKitPBOLookup(const Variant& exhaustHP, std::string_view voltText) {
    return {"DFVFDKitPBO",
            {PriceKey::Number("HP", exhaustHP), PriceKey::Text("VOLT", std::string(voltText))}};
}

// Both horsepowers have the same type, so swapped arguments still compile: the unit's motor goes
// to HP and the exhaust fan's to VFDHP.
PriceLookup DFVFDKitPBULookup(const Variant& hp, const Variant& exhaustHP, std::string_view exhaustVoltKey) {
    return {"DFVFDKitPBU",
            {PriceKey::Number("HP", hp), PriceKey::Number("VFDHP", exhaustHP),
             PriceKey::Text("VOLT", std::string(exhaustVoltKey))}};
}

PriceLookup DFAuxMotorStartersLookup(const Variant& hp, std::string_view voltText, std::string_view type) {
    return {"DFAuxMotorStarters",
            {PriceKey::Number("HP", hp), PriceKey::Text("VOLT", std::string(voltText)),
             PriceKey::Text("TYPE", std::string(type))}};
}

PriceLookup DFWeightsLookup(std::string_view model) {
    return {"DFWeights", {PriceKey::Text("Model", std::string(model))}};
}

} // namespace korvane
