#pragma once
#include "state/pricing_row.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

namespace korvane {

// The remote-panel buttons of a controls screen, and how the job's burner fires: two of the panels come in
// variants by the firing.
enum class RemotePanelButton { ByOthers81, ShippedLoose81, RemoteStat85, Modulating85 };
enum class BurnerFiring { OnOff, HighLow, Modulating };

// The code of a remote panel in a line's controls table, by its button and, for a panel that comes in
// variants, the burner's firing (none: every firing). The first row that holds is the panel priced.
struct RemotePanelCode {
    RemotePanelButton button;
    std::optional<BurnerFiring> firing;
    const char* code;
};
// clang-format off
inline constexpr RemotePanelCode RemotePanelCodes[] = {
    {RemotePanelButton::ByOthers81,     std::nullopt,             "8.1BO"},
    {RemotePanelButton::ShippedLoose81, BurnerFiring::OnOff,      "8.1OF"},
    {RemotePanelButton::ShippedLoose81, BurnerFiring::HighLow,    "8.1TS"},
    {RemotePanelButton::ShippedLoose81, BurnerFiring::Modulating, "8.1MOD"},
    {RemotePanelButton::RemoteStat85,   BurnerFiring::OnOff,      "8.5OF"},
    {RemotePanelButton::RemoteStat85,   BurnerFiring::HighLow,    "8.5TS"},
    {RemotePanelButton::RemoteStat85,   BurnerFiring::Modulating, "8.5M1"},
    {RemotePanelButton::Modulating85,   std::nullopt,             "8.5M2"},
};
// clang-format on

// The remote-panel group of a line's control table, looked up by the code alone: one rule per row of
// RemotePanelCodes, in its order, chosen when the line's screen has the row's button set and, for a
// variant, the burner firing as the row says. The line says how its screens read (IsSet, Firing) and which
// fields take the panel's price and part number.
template <class Row, class Models, bool (*IsSet)(RemotePanelButton), BurnerFiring (*Firing)()>
struct RemotePanelRules {
    using Rule = OptionRule<Row, Models>;
    static constexpr std::size_t Count = std::size(RemotePanelCodes);

    template <std::size_t I> static bool chosen(const Row&) {
        constexpr RemotePanelCode panel = RemotePanelCodes[I];
        return IsSet(panel.button) && (!panel.firing || Firing() == *panel.firing);
    }
    static constexpr std::array<Rule, Count> rules(int priceField, int partField) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<Rule, Count>{{Rule{Models{}, &chosen<I>, RemotePanelCodes[I].code, priceField,
                                                 OptionCriteria::CodeOnly, nullptr, partField}...}};
        }
        (std::make_index_sequence<Count>{});
    }
};

} // namespace korvane
