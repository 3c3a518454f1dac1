#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The grey the colour procedures of the indirect-fired screens give a form's program menu, its page and
// every frame, option button and check box on the page.
void PaintIDPageGrey(ScreenForm& form, Frame& page);

} // namespace korvane
