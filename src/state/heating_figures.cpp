#include "state/heating_figures.h"

#include "platform/values.h"

namespace korvane {

namespace {

// The product the caption writes and the figures are taken from, the same double for both; none while
// either entry is 0.
std::optional<double> heatingProduct(std::string_view cfm, std::string_view rise) {
    const double c = EntryValue(cfm);
    const double r = EntryValue(rise);
    if (c == 0 || r == 0) return std::nullopt;
    return c * r * BtuhPerCfmDegree;
}

} // namespace

HeatingFigures HeatingFiguresOf(std::string_view cfm, std::string_view rise) {
    const std::optional<double> product = heatingProduct(cfm, rise);
    if (!product) return {};
    HeatingFigures figures;
    figures.output = CLngLngSaturated(RoundAsWritten(*product));
    figures.input = CLngLngSaturated(static_cast<double>(figures.output) / BurnerEfficiency);
    figures.oilGph = CIntSaturated(static_cast<double>(figures.input) / BtuPerGallonOfOil);
    return figures;
}

std::optional<std::string> HeatingOutputCaption(std::string_view cfm, std::string_view rise) {
    const std::optional<double> product = heatingProduct(cfm, rise);
    if (!product) return std::nullopt;
    return FormatNumber(*product, "###,###,###");
}

} // namespace korvane
