#pragma once
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvane {

// The direct-fired models in size order.
inline constexpr std::array<std::string_view, 7> DFModels = {"T-350",  "T-650",  "T-1000", "T-2000",
                                                             "T-3000", "T-4000", "T-5000"};

// Some of the direct-fired models, for the prices that only some models have.
class DFModelSet {
public:
    // Every name must be one of DFModels; a misspelt one does not compile in a constant table.
    constexpr DFModelSet(std::initializer_list<std::string_view> models) {
        for (std::string_view model : models)
            bits_ |= bitOf(model);
    }
    constexpr bool has(std::string_view model) const {
        for (std::size_t i = 0; i < DFModels.size(); ++i)
            if (DFModels[i] == model) return (bits_ & (1u << i)) != 0;
        return false;
    }

private:
    static constexpr unsigned bitOf(std::string_view model) {
        for (std::size_t i = 0; i < DFModels.size(); ++i)
            if (DFModels[i] == model) return 1u << i;
        throw "not a direct-fired model";
    }
    unsigned bits_ = 0;
};

inline constexpr DFModelSet AllDFModels = {"T-350",  "T-650",  "T-1000", "T-2000",
                                           "T-3000", "T-4000", "T-5000"};
// The five models whose base price includes the motor HP and the VAV drive.
inline constexpr DFModelSet SmallerDFModels = {"T-350", "T-650", "T-1000", "T-2000", "T-3000"};
// The two largest models: their motor and VAV drive are priced apart from the base unit.
inline constexpr DFModelSet LargerDFModels = {"T-4000", "T-5000"};

// The airflow styles of the engineering screen with their suffix of the price model key, in the screen's
// order.
inline constexpr std::array<std::string_view, 6> AirflowStyleSuffixes = {"-MUA", "-FR", "-AM",
                                                                         "-VAV", "-SC", "-SC2"};
// The voltage texts of the engineering screen.
inline constexpr std::array<std::string_view, 6> DFVoltageTexts = {"208/3/60", "230/3/60", "460/3/60",
                                                                   "208/1/60", "230/1/60", "575/3/60"};
// The voltage classes of a VAV base unit: "NA" is every voltage without a class of its own.
inline constexpr std::array<std::string_view, 3> BaseVoltKeys = {"NA", "208/230", "460"};

// The CFM steps a model is priced at, ascending; empty for a designation that is no direct-fired model.
std::span<const double> DFPriceCfmSteps(std::string_view model);
// The CFM rounded up to the model's next price step: the first step at or above it, or the last step for a
// CFM beyond it (T-2000 at 22,001 CFM: 25000). 0 for a designation that is no direct-fired model.
double CfmStep(std::string_view model, double cfm);

// The job CFM as the pricing reads it: the CFM box with every comma removed, its leading number.
double PricingCfm();
// "H" when a horizontal arrangement is set, else "V".
std::string UnitOrientation();
// The suffix of the airflow style set on the engineering screen ("-MUA" ...), "" when none is.
std::string AirflowStyleSuffix();
// The model followed by the airflow style's suffix: a T-650 with VAV is "T-650-VAV".
std::string PriceModelKey(std::string_view model);
// The voltage class of the base unit: "NA" unless the unit is VAV; a VAV unit's "208/230" or "460".
std::string BaseVoltKey();
// The voltage text of the set voltage option ("460/3/60" ...), "" when none is set.
std::string PriceVoltText();
// The voltage key of the kit for an exhaust-fan VFD powered by the unit; none for 208/1/60 and 575/3/60.
std::optional<std::string> ExhaustVfdVoltKey(std::string_view voltText);

// The pipe size of a T-4000 or T-5000 gas manifold by inlet gas pressure (whole inches W.C.) and capacity
// (MBH). A pressure below the table's first row takes that row.
double LargeManifoldPipeSize(int gasPressureWc, double inputMbh);
// The pipe size of the smaller models' gas manifold; 0 for a model that has none of its own.
double SmallerManifoldPipeSize(std::string_view model);

} // namespace korvane
