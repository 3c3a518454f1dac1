#include "shell/new_selection.h"

#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "navigation/product_line.h"
#include "order/frm_shipping.h"
#include "platform/runtime.h"
#include "state/job_state.h"

#include <string_view>

namespace korvane {

void StartNewSelection() {
    // A new job has no model chosen until the rep chooses one: the model the last job remembered for its
    // choice page, perhaps of another line, is forgotten with the job.
    ChosenColumn = 0;
    SavedChoice = 0;
    SavedLargerHP.clear();
    ResettingForms = true;
    // The forms' close-window rule lets these unloads pass while the flag is set: the forms of the lines'
    // screens, then the main window and the eliminated models.
    for (const ScreenFormRef& screenForm : formsOfLines())
        if (std::string_view(screenForm.name) != frmMain::Name) Runtime::instance().unload(screenForm.name);
    unloadForm<frmMain>();
    unloadForm<frmElimination>();
    auto& main = form<frmMain>();
    main.txtMultiplier.setText(RepMultiplier);
    // A new job starts as it did after the agreement: the rep's name stands on the order form again.
    form<frmShipping>().txtRepName.setText(RepName.isText() ? RepName.toText() : std::string());
    ResettingForms = false;
    main.Move(720, 720);
    main.Show();
}

} // namespace korvane
