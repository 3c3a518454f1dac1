#pragma once
#include "navigation/palette.h"
#include "platform/form.h"

namespace korvane {

// The eliminated-models window: one paragraph per model the last selection eliminated, with its reason.
class frmElimination : public Form {
public:
    static constexpr const char* Name = "frmElimination";
    frmElimination();

    // clang-format off
    ControlArray<Label> lblLABEL = controlArray<Label>("lblLABEL", [](auto& add) {
        add(6, {330, 405, 7395, 720})
            .caption("Models were selected based on your CFM.  The following Models were eliminated from your "
                     "selection for the reason indicated.")
            .font("Tahoma", 9.75, true).fore(Palette::HeadingRed).transparent().wordWrap();
    });
    TextBox& txtElimination = textBox("txtElimination", {390, 1140, 7515, 5115}).multiLine().scrollBars(2).locked()
                                  .font("Tahoma", 9, true).text(" \r\n");
    CommandButton& cmdClose = commandButton("cmdClose", {3105, 6495, 1665, 525}).caption("Close")
                                  .font("Arial", 9.75, true);
    // clang-format on

    // The window stays loaded, so the same reasons show again on "View Eliminated Models".
    Reaction cmdClose_Click() { Hide(); }

protected:
    Rules rules() override { return {on(cmdClose).click(&frmElimination::cmdClose_Click)}; }
};

// Appends one reason paragraph to the eliminated-models text (the paragraph carries its own line breaks).
void AppendElimination(const std::string& paragraph);
// Empties the eliminated-models text, so that the window shows only the reasons of the selection that
// runs next.
void ClearEliminations();

} // namespace korvane
