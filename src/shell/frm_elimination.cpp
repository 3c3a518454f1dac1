/*
 * Lays out a dialog with a heading, a locked scrolling text box for the reasons and a Close
 * button, and wires that button. Nothing here writes the reasons; whoever has them puts them in
 * the text box, where they stay while the window is hidden, because closing only hides it.
 */
#include "shell/frm_elimination.h"

namespace korvane {

frmElimination::frmElimination() : Form(Name) {}

FormDesign frmElimination::design() {
    FormDesign d{.caption = "Korvane List of Eliminations", .width = 8460, .height = 7215};
    d.settings.borderStyle = 1;
    d.settings.controlBox = false;
    d.settings.minButton = false;
    d.settings.maxButton = false;
    d.settings.showInTaskbar = false;
    d.settings.startUpPosition = 3;
    // Label, text box and button stack downwards: the label ends at 405 + 720 = 1125, the text box
    // runs from 1140 to 6255, the button from 6495 to 7020 within the height of 7215. Making one
    // taller means moving those below it.
    d.controls = {
        label("lblLABEL", {330, 405, 7395, 720}, 6)
            .caption(
                "Models were selected based on your CFM.  The following Models were eliminated from your "
                "selection for the reason indicated.")
            .font("Tahoma", 9.75, true)
            .fore(RGB(178, 31, 23))
            .transparent()
            .wordWrap(),
        textBox("txtElimination", {390, 1140, 7515, 5115})
            .multiLine()
            .scrollBars(2)
            .locked()
            .font("Tahoma", 9, true)
            .text(" \r\n"),
        commandButton("cmdClose", {3105, 6495, 1665, 525}).caption("Close").font("Arial", 9.75, true),
    };
    return d;
}

void frmElimination::bindEvents() {
    // The window stays loaded, so the same reasons show again on "View Eliminated Models".
    cmdClose().onClick = [this] { Hide(); };
}

} // namespace korvane
