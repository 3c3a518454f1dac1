#include "shell/new_selection.h"

#include "air_turnover/frm_at.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "state/job_state.h"

namespace korvane {

void StartNewSelection() {
    ResettingForms = true;
    // The forms' close-window rule lets these unloads pass while the flag is set.
    unloadForm<frmIDConfiguration>();
    unloadForm<frmConfiguration>();
    unloadForm<frmDFEngineering>();
    unloadForm<frmIDEngineering>();
    unloadForm<frmIDHousing>();
    unloadForm<frmIDControls>();
    unloadForm<frmIDAirflow>();
    unloadForm<frmAirflow>();
    unloadForm<frmAT>();
    unloadForm<frmControls>();
    unloadForm<frmHousing>();
    unloadForm<frmShipping>();
    unloadForm<frmSpecials>();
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
