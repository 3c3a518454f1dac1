#include "shell/startup.h"

#include "jobfile/dialog_save.h"
#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "order/customer_names.h"
#include "order/frm_customers.h"
#include "platform/runtime.h"
#include "shell/frm_splash.h"
#include "shell/new_selection.h"
#include "shell/product_lines.h"
#include "shell/screen_dispatcher.h"

namespace korvane {

namespace {

// What the screen forms' bar and menu reach of the program through their services.
class KorvaneServices : public ProgramServices {
public:
    void showScreen() override { ShowScreen(); }
    void startNewSelection() override { StartNewSelection(); }
    bool modelChosen() override { return GetSelectedRow() != 0; }
    void showCustomerList() override {
        form<frmCustomers>().Show();
        LoadCustomerNames();
    }
    void showJobDialog(JobDialogMode mode) override { ShowJobFileDialog(mode); }
    void createDocument(DocumentKind kind, const ProductLine& line) override {
        // No document prints a quantity, multiplier or freight its box would refuse.
        form<frmMain>().ApplyChoiceEntryBounds();
        switch (kind) {
        case DocumentKind::Worksheet:
            return line.worksheet();
        case DocumentKind::Submittal:
            return line.submittal();
        case DocumentKind::QuoteLetter:
            return line.quoteLetter();
        }
    }
};

} // namespace

void RegisterKorvaneForms() {
    static KorvaneServices services;
    setProgramServices(&services);
    registerForm<frmSplash>();
    registerForm<frmMain>();
    registerForm<frmElimination>();
    registerForm<frmCustomers>();
    registerForm<DialogSave>();
    // The forms of the lines' screens (the supplemental items and the order information among them).
    InstallKorvaneProductLines();
}

void StartKorvane() { form<frmSplash>().Show(); }

} // namespace korvane
