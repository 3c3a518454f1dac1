#pragma once
#include "platform/color.h"

namespace korvane {

// The colours of the screens, by name.
namespace Palette {
inline constexpr Color PanelGrey = RGB(192, 192, 192);     // pages, bar buttons, option buttons
inline constexpr Color HighlightGrey = RGB(224, 224, 224); // lit menu items, entry boxes, selections
inline constexpr Color DarkGrey = RGB(64, 64, 64);         // the main window, menu item texts
inline constexpr Color MidGrey = RGB(128, 128, 128);       // subheadings, rules of the choice page
inline constexpr Color White = RGB(255, 255, 255);
inline constexpr Color Black = RGB(0, 0, 0);
inline constexpr Color DarkRed = RGB(192, 0, 0);      // headings, markers, frames of the menu
inline constexpr Color HeadingRed = RGB(178, 31, 23); // product-line headings
inline constexpr Color Maroon = RGB(64, 0, 0);        // fixed cells of the choice grid
inline constexpr Color BarYellow = RGB(255, 255, 192);
inline constexpr Color PageYellow = RGB(255, 255, 128); // the choice page
} // namespace Palette

} // namespace korvane
