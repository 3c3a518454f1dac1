/*
 * Fills the airflow screen's horsepower lists and keeps its check boxes in exclusive pairs.
 * Form_Load paints and lays out the form, then fills the four lists and leaves them blank. After
 * that, a click on one of the boxes reaches ApplyPairRule, which switches that box's list on or
 * off and unchecks the partner when the box was checked.
 */
#include "direct_fired/frm_airflow.h"

#include "platform/runtime.h"

#include <string>
#include <utility>
#include <vector>

namespace korvane {

frmAirflow::frmAirflow()
    : ScreenForm(Name, screenWindow(" Direct-Fired Airflow", Palette::MidGrey), {.bottomMarkerHeight = 195}) {
}

Rules frmAirflow::rules() {
    return {
        on(chkVFDExhaust).click(&frmAirflow::ApplyPairRule, chkVFDExhaust),
        on(chkVFDExUnit).click(&frmAirflow::ApplyPairRule, chkVFDExUnit),
        on(chkSAuxMotorStart).click(&frmAirflow::ApplyPairRule, chkSAuxMotorStart),
        on(chkDAuxMotorStart).click(&frmAirflow::ApplyPairRule, chkDAuxMotorStart),
    };
}

void frmAirflow::Form_Load() {
    SetColorAirflow();
    SetFramesAirflow();
    // Order matters: checking a box selects index 0, so the first entry, "1" in both lists, is the
    // size it starts with.
    const std::vector<std::string> vfd = {"1", "2", "3", "5", "7.5", "10", "15", "20", "25", "30"};
    const std::vector<std::string> starter = {"1", "1.5", "2", "3", "5", "7.5"};
    const std::pair<ComboBox*, const std::vector<std::string>*> lists[] = {
        {&cboVFDhp, &vfd}, {&cboDAuxMotorHP, &starter}, {&cboSAuxMotorHP, &starter}, {&cboVFDExHP, &vfd}};
    for (auto [list, items] : lists) {
        // Clearing first keeps a repeated load from doubling the entries.
        list->Clear();
        for (const auto& item : *items)
            list->AddItem(item);
        list->setText("");
    }
}

void frmAirflow::ApplyPairRule(CheckBox& box) {
    // The two pairs: the exhaust VFD powered by others or by the unit, the single or dual starter.
    struct Member {
        CheckBox* box;
        ComboBox* list;
        CheckBox* partner;
    };
    const Member members[] = {
        {&chkVFDExhaust, &cboVFDhp, &chkVFDExUnit},
        {&chkVFDExUnit, &cboVFDExHP, &chkVFDExhaust},
        {&chkSAuxMotorStart, &cboSAuxMotorHP, &chkDAuxMotorStart},
        {&chkDAuxMotorStart, &cboDAuxMotorHP, &chkSAuxMotorStart},
    };
    // Checking chkVFDExUnit while chkVFDExhaust is checked sets cboVFDExHP to "1" and unchecks
    // chkVFDExhaust. That box's rule blanks cboVFDhp and ends there, since its value is now 0 and
    // it touches no partner.
    for (const Member& m : members) {
        if (m.box != &box) continue;
        if (box.Value() == 1) {
            m.list->setEnabled(true);
            m.list->setListIndex(0);
        } else {
            m.list->setText("");
            m.list->setEnabled(false);
        }
        // Unchecking the partner runs its own rule, which empties and disables its list.
        if (box.Value() == 1) m.partner->setValue(0);
    }
}

void SetColorAirflow() {
    auto& f = form<frmAirflow>();
    paintPanelGrey({&f.fraMainAir, &f.fraMisc, &f.fraMenu});
    f.setBackColor(Palette::PanelGrey);
    paintPanelGrey({&f.optFiltNo, &f.optFiltPerm, &f.optHoodNo, &f.optInlet, &f.optInletNo});
}

void SetFramesAirflow() {
    auto& f = form<frmAirflow>();
    BarLayout layout = ScreenForm::standardLayout();
    layout.bottomMarkerTop = -135;
    layout.pages = {{&f.fraMainAir, 7500}};
    f.layOut(layout);
}

} // namespace korvane
