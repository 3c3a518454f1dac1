#pragma once

namespace korvane {

// The figures by which the input checks and the documents turn what the rep enters into the values the
// rules read, the same on every line.

// A burner's heating output for each BTU it takes in: its input is its output divided by this.
inline constexpr double BurnerEfficiency = 0.8;
// The heat of one gallon of oil in BTU: an oil burner's firing rate in GPH is its input divided by this.
inline constexpr double BtuPerGallonOfOil = 140000;
// Inches of water column in one PSI: a gas pressure entered in PSI is multiplied by this.
inline constexpr double InchesWcPerPsi = 27.584;

} // namespace korvane
