#include "direct_fired/df_price_tables.h"

#include "direct_fired/df_price_keys.h"

#include <string>

namespace korvane {

DFLookup DFBaseUnitLookup(std::string_view model, std::string_view modelKey, const Variant& hp,
                          double cfmStep, std::string_view baseVoltKey) {
    if (LargerDFModels.has(model))
        return {"DFBaseUnit", {DFKey::Text("Model", std::string(modelKey)), DFKey::Number("CFM", cfmStep)}};
    return {"DFBaseUnit",
            {DFKey::Text("Model", std::string(modelKey)), DFKey::Number("HP", hp),
             DFKey::Number("CFM", cfmStep), DFKey::Text("VOLT", std::string(baseVoltKey))}};
}

DFLookup DFMotors700Lookup(const Variant& hp, std::string_view voltText) {
    return {"DFMotors700", {DFKey::Number("HP", hp), DFKey::Text("VOLT", std::string(voltText))}};
}

DFLookup DFMotors40to410Lookup(const Variant& hp, double cfmStep, std::string_view model) {
    return {
        "DFMotors40to410",
        {DFKey::Number("HP", hp), DFKey::Number("CFM", cfmStep), DFKey::Text("MODEL", std::string(model))}};
}

DFLookup DFVFDUnitLookup(const Variant& hp, std::string_view voltText) {
    return {"DFVFDUnit", {DFKey::Number("HP", hp), DFKey::Text("VOLT", std::string(voltText))}};
}

DFLookup DFVFDKitPBOLookup(const Variant& exhaustHP, std::string_view voltText) {
    return {"DFVFDKitPBO", {DFKey::Number("HP", exhaustHP), DFKey::Text("VOLT", std::string(voltText))}};
}

DFLookup DFVFDKitPBULookup(const Variant& hp, const Variant& exhaustHP, std::string_view exhaustVoltKey) {
    return {"DFVFDKitPBU",
            {DFKey::Number("HP", hp), DFKey::Number("VFDHP", exhaustHP),
             DFKey::Text("VOLT", std::string(exhaustVoltKey))}};
}

DFLookup DFAuxMotorStartersLookup(const Variant& hp, std::string_view voltText, std::string_view type) {
    return {"DFAuxMotorStarters",
            {DFKey::Number("HP", hp), DFKey::Text("VOLT", std::string(voltText)),
             DFKey::Text("TYPE", std::string(type))}};
}

DFLookup DFWeightsLookup(std::string_view model) {
    return {"DFWeights", {DFKey::Text("Model", std::string(model))}};
}

} // namespace korvane
