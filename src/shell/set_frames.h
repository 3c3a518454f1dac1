#pragma once
#include "platform/color.h"
#include "platform/geometry.h"

#include <string>
#include <vector>

namespace korvane {

class ScreenForm;

// The numbers in which the layouts of the screen forms differ.
struct BarLayout {
    Color colour;          // buttons, separators, strips (and the bar itself when colourBar)
    bool colourBar;        // the direct-fired forms colour the bar frame too
    Twips separatorWidth;  // 150 direct-fired, 160 indirect-fired and air turnover
    Twips topStripHeight;  // 170 or 180
    Twips bottomMarkerTop; // -45 or -135
    bool placeMenu = true; // whether the menu frame and its heading are put in place
    struct Page {
        std::string frame;
        Twips height;
    };
    std::vector<Page> pages; // page frames laid under the bar
};

// The one layout rule every screen form follows, so that button k stands at 630 * k on every bar and the
// dispatcher's markers fall under the right button whichever form is shown.
void LayoutScreenForm(ScreenForm& form, const BarLayout& layout);

// The layout the loads of the direct-fired engineering, arrangement, supplemental-items and
// order-information forms repeat themselves (no page frames).
BarLayout StandardBarLayout();

void SetFramesMain();
void SetFramesAirflow();
void SetFramesControls();
void SetFramesHousing();
void SetFramesIDEngineering();
void SetFramesIDAirflow();
void SetFramesIDControls();
void SetFramesIDHousing();
void SetFramesAT();

} // namespace korvane
