#include "indirect_fired/frm_id_configuration.h"

#include "shell/set_frames.h"

namespace korvane {

frmIDConfiguration::frmIDConfiguration()
    : ScreenForm(Name, {.line = ProductLine::IndirectFired, .webClosesMenu = false}) {}

FormDesign frmIDConfiguration::design() {
    FormDesign d = screenDesign(" Indirect-Fired Arrangement");
    // No layout procedure moves this page: it keeps its design place.
    d.controls.push_back(frame("fraMainUnit", {-15, 765, 8295, 7305}).borderless().back(RGB(192, 192, 192)));
    for (auto& spec : navigationDesign())
        d.controls.push_back(spec);
    return d;
}

void frmIDConfiguration::Form_Load() {
    // The form lays out its own copy of the bar, in the direct-fired numbers; the menu stays where the
    // design put it.
    BarLayout layout = StandardBarLayout();
    layout.placeMenu = false;
    LayoutScreenForm(*this, layout);
}

} // namespace korvane
