#include "indirect_fired/frm_id_housing.h"

#include "shell/set_colors.h"
#include "shell/set_frames.h"

namespace korvane {

frmIDHousing::frmIDHousing() : ScreenForm(Name, {.line = ProductLine::IndirectFired}) {}

FormDesign frmIDHousing::design() {
    constexpr Color Grey = RGB(192, 192, 192);
    FormDesign d = screenDesign(" Indirect-Fired Housing");
    d.controls.push_back(frame("fraMainHousing", {0, 840, 8296, 6001}).borderless().back(Grey));
    for (auto& spec : navigationDesign())
        d.controls.push_back(spec);
    // The coil-housing group: its two buttons are one exclusive pair.
    d.controls.push_back(frame("fraOptH", {4035, 4605, 3930, 690}, 6).in("fraMainHousing").back(Grey));
    d.controls.push_back(optionButton("optCoilHousing", {120, 240, 1395, 225})
                             .in("fraOptH", 6)
                             .caption(" Coil Housing ")
                             .font("Tahoma", 8.25, true));
    d.controls.push_back(optionButton("optCoilHousingNo", {120, 450, 2655, 225})
                             .in("fraOptH", 6)
                             .caption(" Coil Housing Not Required ")
                             .font("Tahoma", 8.25, true)
                             .set());
    return d;
}

void frmIDHousing::Form_Load() {
    SetColorIDHousing();
    SetFramesIDHousing();
    // The page reaches below the layout's height, over the whole window as the dispatcher sizes it.
    get<Frame>("fraMainHousing").setHeight(7700);
}

} // namespace korvane
