#include "shell/new_selection.h"

#include "order/frm_shipping.h"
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
    // A new job starts as it did after the agreement: the rep's name stands on the order form again.
    form<frmShipping>().txtRepName().setText(RepName.isText() ? RepName.toText() : std::string());
    ResettingForms = false;
    main.Move(720, 720);
    main.Show();
}

} // namespace korvane
