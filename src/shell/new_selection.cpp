#include "shell/new_selection.h"

#include "platform/runtime.h"
#include "shell/frm_main.h"
#include "shell/program_state.h"

#include <array>

namespace korvane {

void StartNewSelection() {
    ResettingForms = true;
    // The forms' close-window rule lets these unloads pass while the flag is set.
    static constexpr std::array<const char*, 15> forms = {
        "frmIDConfiguration", "frmConfiguration", "frmDFEngineering",
        "frmIDEngineering",   "frmIDHousing",     "frmIDControls",
        "frmIDAirflow",       "frmAirflow",       "frmAT",
        "frmControls",        "frmHousing",       "frmShipping",
        "frmSpecials",        "frmMain",          "frmElimination"};
    for (const char* name : forms)
        Runtime::instance().unload(name);
    auto& main = form<frmMain>();
    main.txtMultiplier().setText(RepMultiplier);
    ResettingForms = false;
    main.Move(720, 720);
    main.Show();
}

} // namespace korvane
