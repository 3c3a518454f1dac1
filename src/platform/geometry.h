#pragma once
#include <cstdint>

namespace korvane {

// Places and sizes are in twips (1/1440 inch), relative to the control that holds the control.
using Twips = std::int32_t;
inline constexpr int TwipsPerPixel = 15;

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
    bool operator==(const Rect&) const = default;
};

// True when the place `inner` lies wholly inside `outer` (both in the same coordinates).
inline bool holds(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// The ring a front end draws just inside the edges of the control that has the keyboard focus: a part of a
// control no wider than two rings shows the rep nothing but the ring.
inline constexpr Twips FocusRingWidth = 2 * TwipsPerPixel;

} // namespace korvane
