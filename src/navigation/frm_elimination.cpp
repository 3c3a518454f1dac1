#include "navigation/frm_elimination.h"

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

} // namespace korvane
