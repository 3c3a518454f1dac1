/*
 * Builds the eliminated-models window without a control box, and lets other code fill or empty its
 * text box through two free functions.
 */
#include "navigation/frm_elimination.h"

#include "platform/runtime.h"

namespace korvane {

frmElimination::frmElimination()
    : Form(Name, {.caption = "Korvane List of Eliminations",
                  .width = 8460,
                  .height = 7215,
                  .settings = {.borderStyle = vbFixedSingle,
                               .controlBox = false,
                               .minButton = false,
                               .maxButton = false,
                               .showInTaskbar = false,
                               .startUpPosition = vbStartUpWindowsDefault}}) {}

void AppendElimination(const std::string& paragraph) {
    auto& text = form<frmElimination>().txtElimination;
    // The box is rewritten whole, so paragraphs stand in call order.
    text.setText(text.Text() + paragraph);
}

// The blank first line goes too.
void ClearEliminations() { form<frmElimination>().txtElimination.setText(""); }

} // namespace korvane
