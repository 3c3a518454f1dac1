#pragma once
#include "navigation/screen_form.h"
#include "platform/grid.h"

namespace korvane {

// The main window: the start page, where the rep picks the product line, and the choice page, where the
// models that fit are compared side by side and one is chosen with quantity, multiplier and freight.
class frmMain : public ScreenForm {
public:
    static constexpr const char* Name = "frmMain";
    frmMain();
    FormDesign design() override;
    void bindEvents() override;
    void Form_Load() override;

    Frame& fraMainBegin() const { return get<Frame>("fraMainBegin"); }
    Frame& fraMainSelect() const { return get<Frame>("fraMainSelect"); }
    Label& lblpage() const { return get<Label>("lblpage"); }
    Label& lblVersionNumber() const { return get<Label>("lblVersionNumber"); }
    CommandButton& cmdDF() const { return get<CommandButton>("cmdDF"); }
    CommandButton& cmdIF() const { return get<CommandButton>("cmdIF"); }
    CommandButton& cmdAT() const { return get<CommandButton>("cmdAT"); }
    OptionButton& optSelect(int i) const { return get<OptionButton>("optSelect", i); }
    Grid& grdStaticInfo() const { return get<Grid>("grdStaticInfo"); }
    Grid& grdKVSelect() const { return get<Grid>("grdKVSelect"); }
    ComboBox& cboLargerHP() const { return get<ComboBox>("cboLargerHP"); }
    Label& lblShipMisc(int i) const { return get<Label>("lblShipMisc", i); }
    TextBox& txtQty() const { return get<TextBox>("txtQty"); }
    TextBox& txtMultiplier() const { return get<TextBox>("txtMultiplier"); }
    TextBox& txtFreight() const { return get<TextBox>("txtFreight"); }
    CommandButton& cmdEliminatedModels() const { return get<CommandButton>("cmdEliminatedModels"); }

    // Rewrites the two price rows of the choice grid from quantity, multiplier and freight.
    void UpdateChoicePrices();

    // Rules of the start page and the choice page.
    void cmdDF_Click();
    void cmdIF_Click();
    void cmdAT_Click();
    void optSelect_Click();
    void cboLargerHP_Click();
    void txtQty_KeyPress(int& keyAscii);
    void txtQty_Change();
    void txtMultiplier_KeyPress(int& keyAscii);
    void txtMultiplier_Change();
    void txtMultiplier_LostFocus();
    void txtFreight_KeyPress(int& keyAscii);
    void txtFreight_Change();
    void txtFreight_LostFocus();
    void cmdEliminatedModels_Click();
};

// True while the choice-screen run sets the remembered choice button again, so that its click rule
// gives the remembered model its remembered larger motor back.
inline bool RestoringSavedChoice = false;

} // namespace korvane
