#include "indirect_fired/frm_id_configuration.h"

namespace korvane {

frmIDConfiguration::frmIDConfiguration()
    : ScreenForm(Name, screenWindow(" Indirect-Fired Arrangement"),
                 {.line = ProductLine::IndirectFired, .webClosesMenu = false}) {}

void frmIDConfiguration::Form_Load() {
    // The form lays out its own copy of the bar, in the direct-fired numbers; the menu stays where the
    // design put it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
}

} // namespace korvane
