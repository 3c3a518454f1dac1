#include "shell/startup.h"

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
#include "jobfile/dialog_save.h"
#include "order/frm_customers.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "shell/frm_elimination.h"
#include "shell/frm_main.h"
#include "shell/frm_splash.h"

namespace korvane {

void RegisterKorvaneForms() {
    registerForm<frmSplash>();
    registerForm<frmMain>();
    registerForm<frmElimination>();
    registerForm<frmConfiguration>();
    registerForm<frmDFEngineering>();
    registerForm<frmAirflow>();
    registerForm<frmControls>();
    registerForm<frmHousing>();
    registerForm<frmSpecials>();
    registerForm<frmShipping>();
    registerForm<frmCustomers>();
    registerForm<DialogSave>();
    registerForm<frmIDConfiguration>();
    registerForm<frmIDEngineering>();
    registerForm<frmIDAirflow>();
    registerForm<frmIDControls>();
    registerForm<frmIDHousing>();
    registerForm<frmAT>();
}

void StartKorvane() { form<frmSplash>().Show(); }

} // namespace korvane
