/*
 * Places the button bar, its separators and strips, the position markers and the page frames of
 * the screen forms. Each SetFrames function takes a BarLayout from directFired or otherLines and
 * passes it to LayoutScreenForm, which does all the placing. What differs between screens
 * therefore lives in the layout, and a change in LayoutScreenForm moves every screen laid out
 * here.
 */
#include "shell/set_frames.h"

#include "air_turnover/frm_at.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_housing.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "navigation/screen_form.h"
#include "platform/runtime.h"
#include "shell/frm_main.h"

#include <cstdint>

namespace korvane {

namespace {
constexpr Color Grey = RGB(192, 192, 192);

// The marker top is a parameter because the main window uses -45 and the option screens -135.
BarLayout directFired(Twips markerTop, std::vector<BarLayout::Page> pages) {
    return {Grey, true, 150, 170, markerTop, true, std::move(pages)};
}
BarLayout otherLines(std::vector<BarLayout::Page> pages) {
    return {Grey, false, 160, 180, -45, true, std::move(pages)};
}
} // namespace

void LayoutScreenForm(ScreenForm& f, const BarLayout& layout) {
    // A starting size only: the dispatcher later sets the height to 7700 for a line's screens.
    f.Move(0, 0, 8295, 6000);
    auto& bar = f.fraButtons();
    bar.Move(0, 0, 8296, 847);
    if (layout.colourBar) bar.setBackColor(layout.colour);
    // The running left edge is a 16-bit integer, as the bar always was; it stays far inside its range.
    std::int16_t left = 0;
    for (int k = 0; k <= 12; ++k) {
        auto& button = f.cmdM(k);
        button.setBackColor(layout.colour);
        // Buttons are 639 wide but 630 apart, so neighbours overlap by 9: button 0 ends at 639,
        // button 1 starts at 630.
        button.Move(left, 0, 639, 847);
        // Each button goes behind everything already there: separators and strips lie in front of the
        // buttons, and button k in front of button k + 1 where they overlap.
        button.ZOrder(1);
        left = static_cast<std::int16_t>(left + 630);
    }
    // Starting at -75 centres a 150-wide separator on each joint: number 1 runs from 555 to 705,
    // around 630. Thirteen buttons need fourteen separators, counting both ends.
    left = -75;
    for (int k = 0; k <= 13; ++k) {
        auto& separator = f.get<Frame>("fraV", k);
        separator.Move(left, -1, layout.separatorWidth, 849);
        separator.setBackColor(layout.colour);
        left = static_cast<std::int16_t>(left + 630);
    }
    auto& topStrip = f.get<Frame>("fraT", 0);
    topStrip.Move(-1, -1, 8300, layout.topStripHeight);
    topStrip.setBackColor(layout.colour);
    auto& bottomStrip = f.get<Frame>("fraT", 1);
    // Ends at 840, exactly where the page frames begin.
    bottomStrip.Move(-1, 650, 8300, 190);
    bottomStrip.setBackColor(layout.colour);
    // Only a first place, under button 0; the dispatcher shifts both markers sideways to the
    // current screen's button and leaves their tops alone.
    f.shpWhere(0).Move(120, 105);
    f.shpWhere(1).Move(120, layout.bottomMarkerTop);
    if (layout.placeMenu) {
        f.fraMenu().Move(0, 75);
        f.fraMisc().Move(15, 0);
    }
    // Pages share one place and cover each other; the one brought to the front is seen.
    for (const auto& page : layout.pages)
        f.get<Frame>(page.frame).Move(0, 840, 8296, page.height);
}

BarLayout StandardBarLayout() { return directFired(-45, {}); }

void SetFramesMain() {
    auto& main = form<frmMain>();
    // The start page comes to the front before it is placed.
    main.fraMainBegin().ZOrder(0);
    LayoutScreenForm(main, directFired(-45, {{"fraMainBegin", 7000}, {"fraMainSelect", 7500}}));
}

void SetFramesAirflow() { LayoutScreenForm(form<frmAirflow>(), directFired(-135, {{"fraMainAir", 7500}})); }

void SetFramesControls() {
    BarLayout layout = directFired(-135, {});
    // Changes this copy only, giving the bar a lighter grey than the other screens.
    layout.colour = RGB(224, 224, 224);
    LayoutScreenForm(form<frmControls>(), layout);
}

void SetFramesHousing() {
    LayoutScreenForm(form<frmHousing>(), directFired(-135, {{"fraMainHousing", 6401}}));
}

void SetFramesIDEngineering() {
    LayoutScreenForm(form<frmIDEngineering>(), otherLines({{"fraIFMainMotor", 6001}}));
}

void SetFramesIDAirflow() { LayoutScreenForm(form<frmIDAirflow>(), otherLines({{"fraMainAir", 6001}})); }

void SetFramesIDControls() {
    LayoutScreenForm(form<frmIDControls>(), otherLines({{"fraMainControl", 6001}}));
}

void SetFramesIDHousing() { LayoutScreenForm(form<frmIDHousing>(), otherLines({{"fraMainHousing", 6001}})); }

void SetFramesAT() {
    LayoutScreenForm(form<frmAT>(),
                     otherLines({{"fraMainAT", 6001}, {"fraATcontrols", 6001}, {"fraATHousing", 6001}}));
}

} // namespace korvane
