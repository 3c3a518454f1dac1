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
#include "indirect_fired/id_pressure_drop.h"
#include "jobfile/dialog_save.h"
#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "order/customer_names.h"
#include "order/frm_customers.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "shell/frm_splash.h"
#include "shell/new_selection.h"
#include "shell/product_lines.h"
#include "shell/screen_dispatcher.h"
#include "state/job_state.h"

namespace korvane {

namespace {

// What the screen forms' bar and menu reach of the program through their services.
class KorvaneServices : public ProgramServices {
public:
    void showScreen() override { ShowScreen(); }
    void startNewSelection() override { StartNewSelection(); }
    bool modelChosen() override {
        auto& main = form<frmMain>();
        bool chosen = false;
        for (int i = 1; i <= 10; ++i)
            chosen = main.optSelect(i).Value() || chosen;
        return chosen;
    }
    void showCustomerList() override {
        form<frmCustomers>().Show();
        LoadCustomerNames();
    }
    void showJobDialog(JobDialogMode mode) override { ShowJobFileDialog(mode); }
    void createDocument(DocumentKind kind, ProductLine line) override {
        // No document prints a multiplier its box would refuse.
        form<frmMain>().ApplyMultiplierBounds();
        const ProductLineProcedures* procedures = ProceduresOf(line);
        if (!procedures) return;
        switch (kind) {
        case DocumentKind::Worksheet:
            return procedures->worksheet();
        case DocumentKind::Submittal:
            return procedures->submittal();
        case DocumentKind::QuoteLetter:
            return procedures->quoteLetter();
        }
    }
    void colourEngineeringScreen() override { SetColorDFEngineering(); }
    void hideIndirectFiredScreens() override {
        form<frmIDEngineering>().Hide();
        form<frmIDAirflow>().Hide();
        form<frmIDHousing>().Hide();
        form<frmIDControls>().Hide();
    }
    void repriceChoices() override {
        if (const ProductLineProcedures* procedures = ProceduresOfChoiceScreen(CurrentScreen)) {
            procedures->price();
            procedures->total();
            procedures->fillChoiceGrid();
        }
    }
    void listLargerMotors(int column) override {
        const ProductLineProcedures* procedures = ProceduresOfChoiceScreen(CurrentScreen);
        if (procedures && procedures->listLargerMotors) procedures->listLargerMotors(column);
    }
    bool indirectFiredCoilHousing() override { return form<frmIDHousing>().optCoilHousing.Value(); }
    bool airTurnoverShown() override {
        // A form that is not loaded is not shown; asking must not load it.
        const Form* at = Runtime::instance().loadedForm(frmAT::Name);
        return at && at->Visible();
    }
};

// The fuel and the "not required" buttons of the direct-fired screens, for the indirect-fired pressure-drop
// terms of the older series.
void readDirectFiredPressureOptions(PressureDropOptions& options) {
    const auto& eng = form<frmDFEngineering>();
    const auto& air = form<frmAirflow>();
    options.gasFuel = eng.optFuelNat.Value() || eng.optFuelPropane.Value();
    options.dfDischargeDamperNotRequired = air.optDisDampNo.Value();
    options.dfFilterSectionNotRequired = air.optFiltNo.Value();
    options.dfInletDamperNotRequired = air.optInletNo.Value();
}

} // namespace

void RegisterKorvaneForms() {
    static KorvaneServices services;
    setProgramServices(&services);
    InstallDirectFiredOptionsReader(readDirectFiredPressureOptions);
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
