#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The figures by which the input checks and the documents turn what the rep enters into the values the
// rules read, the same on every line.

// The heat one CFM of air takes up for each degree F it is raised, in BTUH: the heating output of a job is
// its CFM times its temperature rise times this.
inline constexpr double BtuhPerCfmDegree = 1.08;
// A burner's heating output for each BTU it takes in: its input is its output divided by this.
inline constexpr double BurnerEfficiency = 0.8;
// The heat of one gallon of oil in BTU: an oil burner's firing rate in GPH is its input divided by this.
inline constexpr double BtuPerGallonOfOil = 140000;
// Inches of water column in one PSI: a gas pressure entered in PSI is multiplied by this.
inline constexpr double InchesWcPerPsi = 27.584;
// The inlet gas pressures in inches W.C. up to which the manifolds and the high gas pressure regulators
// are rated: 5 and 10 PSI.
inline constexpr double FivePsiWc = 5 * InchesWcPerPsi;
inline constexpr double TenPsiWc = 10 * InchesWcPerPsi;

// The heating figures of a job, from the air volume (CFM) and the temperature rise its engineering screen
// holds, each read by the one rule of the number boxes ("10,000" is ten thousand). Every rule that sizes,
// checks, prices or prints the heating output takes it from here; the screen's caption only shows it.
struct HeatingFigures {
    // The heating output in BTUH: CFM x rise x BtuhPerCfmDegree, the whole number the engineering screen
    // shows (halves away from zero; beyond 15 digits the figure written), within the 64-bit range; 0 when
    // the CFM or the rise is 0.
    std::int64_t output = 0;
    // The burner input in BTUH: the output / BurnerEfficiency, halves to the even neighbour.
    std::int64_t input = 0;
    // An oil burner's firing rate in whole GPH: the input / BtuPerGallonOfOil, halves to the even
    // neighbour, within the 16-bit range.
    std::int16_t oilGph = 0;
};
HeatingFigures HeatingFiguresOf(std::string_view cfm, std::string_view rise);

// The engineering screen's caption of the heating output: the output with thousands commas ("54,000"), the
// empty text for an output that rounds to 0; nothing while the CFM or the rise is 0, where each screen
// shows what its own rule says.
std::optional<std::string> HeatingOutputCaption(std::string_view cfm, std::string_view rise);

} // namespace korvane
