#include "navigation/frm_main.h"

#include "navigation/choice_grid.h"
#include "navigation/frm_elimination.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/entry_bounds.h"
#include "state/job_state.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace korvane {

namespace {
BarVariant mainVariant() {
    return {.menuPlacement = BarVariant::MenuPlacement::Frame,
            .webClosesMenu = false,
            .barHoverResetsMenu = true,
            .barMenuPrintQuoteOwnMessages = true,
            .image4Left = 0,
            .image4Top = 0};
}

// What each box takes, as its messages tell the rep; a text the box replaces adds what became of it.
constexpr const char* QuantityRule = "Your Qty must be a whole number from 1 to 1000.";
constexpr const char* MultiplierRule =
    "Your Multiplier must be a number above 0 and below 1, written with a decimal point.";
constexpr const char* FreightRule =
    "Your Freight must be a number of dollars above 0 and at most 100,000, with commas only between "
    "thousands.";

void refuseEntry(const std::string& message) { MsgBox(message, vbCritical, "Korvane Message"); }

// A text the one rule reads as a whole number, whatever its size.
bool isWholeNumber(const std::string& text) {
    const std::optional<double> value = ReadEntryNumber(text);
    return value && std::trunc(*value) == *value;
}

// Where the grid fill of the line whose model stands first wrote the rep's unit price and the final price.
std::optional<ChoicePriceRows> priceRowsFor(std::string_view designation) {
    for (const ProductLine* line : productLines())
        if (designation.starts_with(line->modelPrefix)) return line->choicePriceRows();
    return std::nullopt;
}

// The line of the choice page shown, when that line lists larger motors.
const ProductLine* largerMotorPage() {
    const ProductLine* line = lineOfChoiceScreen(currentScreen());
    return line && line->listLargerMotors ? line : nullptr;
}

// Leaving the choice page by Back, Forward or a jump to an option screen forgets the chosen model.
void forgetChoice() {
    SavedChoice = 0;
    SavedLargerHP.clear();
}
} // namespace

frmMain::frmMain()
    : ScreenForm(Name, screenWindow(" Korvane Pricing Program", Palette::DarkGrey), mainVariant()) {}

ControlDesign<CommandButton> frmMain::lineButton(std::string name, Rect place, const char* picture) {
    return commandButton(std::move(name), place).in(fraMainBegin).graphical().picture(picture);
}

ControlDesign<TextBox> frmMain::entryBox(std::string name, Rect place) {
    return textBox(std::move(name), place)
        .in(fraMainSelect)
        .alignRight()
        .font("Tahoma", 9.75, true)
        .back(Palette::HighlightGrey);
}

std::vector<CommandButton*> frmMain::startPageButtons() {
    std::vector<CommandButton*> buttons;
    for (const ProductLine* line : productLines()) {
        const StartPageEntry& entry = line->startPage;
        buttons.push_back(
            &lineButton(entry.button, entry.place, entry.picture).visible(entry.offered).control());
    }
    return buttons;
}

CommandButton& frmMain::startButton(const ProductLine& line) const {
    auto* button = dynamic_cast<CommandButton*>(findControl(line.startPage.button));
    if (!button) throw RuntimeFailure(std::string("The start page has no button ") + line.startPage.button);
    return *button;
}

Rules frmMain::rules() {
    Rules rules;
    for (CommandButton* button : lineButtons)
        rules.push_back(on(*button).click(&frmMain::StartLine, *button));
    rules.insert(rules.end(), {
                                  on(optSelect).click(&frmMain::optSelect_Click),
                                  on(cboLargerHP).click(&frmMain::cboLargerHP_Click),
                                  on(txtQty).keyPress(&frmMain::txtQty_KeyPress),
                                  on(txtQty).change(&frmMain::txtQty_Change),
                                  on(txtMultiplier).keyPress(&frmMain::txtMultiplier_KeyPress),
                                  on(txtMultiplier).change(&frmMain::txtMultiplier_Change),
                                  on(txtMultiplier).lostFocus(&frmMain::txtMultiplier_LostFocus),
                                  on(txtFreight).keyPress(&frmMain::txtFreight_KeyPress),
                                  on(txtFreight).change(&frmMain::txtFreight_Change),
                                  on(txtFreight).lostFocus(&frmMain::txtFreight_LostFocus),
                                  on(cmdEliminatedModels).click(&frmMain::cmdEliminatedModels_Click),
                              });
    return rules;
}

// The bar of the main window jumps into the line of the screen shown.
const ProductLine* frmMain::line() const { return lineOfScreen(currentScreen()); }

// The main window remembers the chosen model only when the rep leaves for the order information of a line
// whose row says so; asking for the available units again keeps what is remembered.
void frmMain::leavingByBar(int b, const ProductLine* jumpLine) {
    if (b == 9) return;
    if (b != 10) {
        forgetChoice();
        return;
    }
    if (!jumpLine || !jumpLine->keepsChoiceForOrder) return;
    SavedLargerHP = cboLargerHP.Text();
    SavedChoice = GetSelectedRow();
}

// While a line's form that keeps the program open is shown (the air-turnover screen), closing the main
// window only unloads it.
bool frmMain::closeEndsProgram() const {
    for (const ProductLine* line : productLines())
        if (line->keepsProgramOpen && line->keepsProgramOpen()) return false;
    return true;
}

// The main window stands for the screen shown while its page label names the start page or a page of its own.
bool frmMain::countsAsScreenShown() const {
    const std::string& page = lblpage.Caption();
    return page == "Menu" || page == "Add" || page == "Select" || page == "Ship";
}

void frmMain::Form_Load() {
    SetColorMain();
    SetFramesMain();
    for (const ProductLine* line : productLines())
        if (line->loadWithMainWindow) line->loadWithMainWindow();
    VersionName = "Version 13A";
    lblVersionNumber.setCaption(VersionName + " - June 10, 2015");
}

void frmMain::StartLine(CommandButton& button) {
    const ProductLine* line = lineOfStartButton(button);
    if (!line) return;
    UnitType = line->unitType;
    setCurrentScreen(line->first().number);
    Program().showScreen();
}

void frmMain::optSelect_Click(int) {
    ChosenColumn = 0;
    const int k = GetSelectedRow();
    if (k != 0) {
        // The chosen model's column is highlighted from the top row to the last, when the grid has that
        // column: a button set while the grid still shows fewer models (a job file being read) is chosen
        // all the same.
        auto& choices = grdKVSelect;
        if (k < choices.Cols() && choices.Rows() > 0) {
            choices.setRow(0);
            choices.setCol(k);
            choices.setRowSel(choices.Rows() - 1);
            choices.setColSel(k);
        }
        if (const ProductLine* page = largerMotorPage()) {
            // The list may move on to another column; the chosen one stays k.
            int column = k;
            try {
                page->listLargerMotors(column);
            } catch (const ProductDatabaseUnreadable& failure) {
                // Without its list the chosen model keeps the motor it is priced with.
                ListLargerMotors(CellText(k, ChoiceField::MotorHP), {});
                ReportProductDatabaseUnreadable(failure);
            }
        }
        ChosenColumn = static_cast<std::int16_t>(k);
    }
    if (largerMotorPage() && RestoringSavedChoice) {
        cboLargerHP.setText(SavedLargerHP);
        cboLargerHP_Click();
    }
}

void frmMain::cboLargerHP_Click() {
    if (ChosenColumn == 0) return;
    // A size typed into the box, or remembered as typed and set again by the choice page, is taken only when
    // the model's list offers it: the pricing has no motor of any other size.
    if (largerMotorPage() && !largerMotorListed(cboLargerHP.Text())) {
        const std::string typed = cboLargerHP.Text();
        cboLargerHP.setText(CellText(ChosenColumn, ChoiceField::MotorHP));
        MsgBox("The motor size " + typed +
                   " is not available for this model.  Please select a motor size from the list.",
               vbCritical, "Korvane Message");
        return;
    }
    ChoiceTable(ChosenColumn, ChoiceField::MotorHP) = Variant(Val(cboLargerHP.Text()));
    if (const ProductLine* page = lineOfChoiceScreen(currentScreen())) {
        try {
            page->price();
        } catch (const ProductDatabaseUnreadable& failure) {
            DropUnreadableChoices(*page, currentScreen(), failure);
            return;
        }
        page->total();
        page->fillChoiceGrid();
    }
}

void frmMain::ListLargerMotors(const std::string& shown, const std::vector<std::string>& sizes) {
    cboLargerHP.Clear();
    cboLargerHP.setText(shown);
    for (const std::string& size : sizes)
        cboLargerHP.AddItem(size);
    listedLargerHP_ = shown;
}

bool frmMain::largerMotorListed(const std::string& text) const {
    const auto& sizes = cboLargerHP.items();
    return text == listedLargerHP_ || std::find(sizes.begin(), sizes.end(), text) != sizes.end();
}

void frmMain::txtQty_KeyPress(int& keyAscii) {
    RefuseUntakenKey(txtQty, QuantityBounds, QuantityRule, keyAscii);
}

void frmMain::txtQty_Change() {
    if (ChoiceQuantity()) return UpdateChoicePrices();
    // A whole number out of range, or nothing, is replaced without a word; a text the rule cannot read as a
    // whole number (a paste, a job file) is refused with a message.
    const std::string refused = txtQty.Text();
    txtQty.setText("1");
    // The 1 stands selected, so that the digit the rep types next replaces it: a 0 and then a 5 make 5.
    txtQty.setSelStart(0);
    txtQty.setSelLength(1);
    if (!refused.empty() && !isWholeNumber(refused))
        refuseEntry(std::string(QuantityRule) + "  It has been set to 1.");
    UpdateChoicePrices();
}

// Any plain decimal may stand while the rep types: the bounds are the box's when the focus leaves it.
void frmMain::txtMultiplier_KeyPress(int& keyAscii) {
    RefuseUntakenKey(txtMultiplier, PlainDecimal, MultiplierRule, keyAscii);
}

void frmMain::txtMultiplier_Change() { UpdateChoicePrices(); }

void frmMain::txtMultiplier_LostFocus() {
    if (!ChoiceMultiplier()) {
        // A plain decimal out of bounds, or nothing, is replaced without a word; any other text ("1e-300",
        // a comma) is refused with a message.
        const std::string refused = txtMultiplier.Text();
        txtMultiplier.setText("0.5");
        if (!refused.empty() && !BoundedEntry(refused, PlainDecimal))
            refuseEntry(std::string(MultiplierRule) + "  It has been set to 0.5.");
    }
    UpdateChoicePrices();
}

void frmMain::txtFreight_KeyPress(int& keyAscii) {
    RefuseUntakenKey(txtFreight, FreightBounds, FreightRule, keyAscii);
}

// While the rep types, a comma may stand before its three digits have come ("1,") and a 0 before its point
// ("0.5"): the bounds read the number as far as it goes, and the text is read in full when the focus leaves
// the box.
void frmMain::txtFreight_Change() {
    const std::string& text = txtFreight.Text();
    const double f = EntryValue(text);
    if (f > FreightBounds.highest || (f <= FreightBounds.lowest && !TypedEntryFits(text, FreightBounds)))
        txtFreight.setText("");
    UpdateChoicePrices();
}

void frmMain::txtFreight_LostFocus() {
    settleFreight();
    txtFreight.setText(FormatText(txtFreight.Text(), "###,###"));
}

void frmMain::settleFreight() {
    if (ZeroStillBeingTyped(txtFreight.Text(), FreightBounds)) txtFreight.setText("");
    if (ChoiceFreight()) return;
    txtFreight.setText("");
    refuseEntry(std::string(FreightRule) + "  It has been emptied.");
}

void frmMain::ApplyChoiceEntryBounds() {
    txtQty_Change();
    // The documents and the job file state the quantity as its whole number: "1D3" becomes 1000, with the
    // caret after it.
    const std::string whole = CountText(txtQty.Text(), QuantityBounds);
    if (whole != txtQty.Text()) {
        txtQty.setText(whole);
        txtQty.setSelStart(static_cast<int>(whole.size()));
    }
    txtMultiplier_LostFocus();
    settleFreight();
}

void frmMain::cmdEliminatedModels_Click() { form<frmElimination>().Show(); }

void frmMain::UpdateChoicePrices() {
    const Variant& designation = ChoiceTable(1, ChoiceField::Model);
    // With no model of any line in row 1 there is no price row to write.
    auto rows = priceRowsFor(designation.isText() ? designation.toText() : std::string());
    if (!rows) return;
    auto& choices = grdKVSelect;
    for (int i = 1; i <= ChoiceCount; ++i) {
        const double total = ChoiceTable(i, ChoiceField::ListTotal).toDouble();
        choices.setTextMatrix(rows->finalPrice, i, PriceCell(FinalRepPrice(total), "$###,###,###"));
    }
    for (int i = 1; i <= ChoiceCount; ++i) {
        const double total = ChoiceTable(i, ChoiceField::ListTotal).toDouble();
        choices.setTextMatrix(rows->repPrice, i, PriceCell(UnitRepPrice(total), "$###,###,###"));
    }
}

std::optional<double> ChoiceQuantity() { return BoundedEntry(form<frmMain>().txtQty.Text(), QuantityBounds); }

std::optional<double> ChoiceMultiplier() {
    return BoundedEntry(form<frmMain>().txtMultiplier.Text(), MultiplierBounds);
}

std::optional<double> ChoiceFreight() {
    const std::string& text = form<frmMain>().txtFreight.Text();
    // An empty freight, or a 0 the rep may be typing on to ("0", "0."), is no freight.
    if (ZeroStillBeingTyped(text, FreightBounds)) return 0.0;
    return BoundedEntry(text, FreightBounds);
}

void HideChoiceButtons() {
    auto& main = form<frmMain>();
    for (int i = 1; i <= 10; ++i)
        main.optSelect(i).setVisible(false);
}

std::int16_t GetSelectedRow() {
    const auto& main = form<frmMain>();
    std::int16_t row = 0;
    for (std::int16_t i = 1; i <= 10; ++i)
        if (main.optSelect(i).Value()) row = i;
    return row;
}

void DropUnreadableChoices(const ProductLine& line, Screen shown, const ProductDatabaseUnreadable& failure) {
    ChoiceTable.erase();
    ChoiceCount = 0;
    auto& main = form<frmMain>();
    for (int i = 1; i <= 10; ++i)
        main.optSelect(i).setValue(false);
    HideChoiceButtons();
    ReportProductDatabaseUnreadable(failure);
    const LineScreen* back = line.screen(shown);
    if (!back || back->kind == ScreenKind::ChoiceOfUnits) back = line.screen(ScreenKind::Engineering);
    if (!back) return;
    setCurrentScreen(back->number);
    Program().showScreen();
}

void SetColorMain() {
    auto& main = form<frmMain>();
    paintPanelGrey({&main.fraMenu, &main.fraMisc, &main.fraMainBegin, &main.fraMainSelect, &main.Frame1});
    main.grdStaticInfo.setBackColor(Palette::PanelGrey);
    for (const ProductLine* line : productLines())
        if (line->colourWithMainWindow) line->colourWithMainWindow();
    auto& choices = main.grdKVSelect;
    choices.setBackColor(Palette::White);
    choices.setBackColorBkg(Palette::PanelGrey);
    choices.setBackColorFixed(Palette::PanelGrey);
    choices.setForeColorFixed(Palette::Maroon);
    choices.setBackColorSel(Palette::HighlightGrey);
    choices.setForeColorSel(Palette::Maroon);
    choices.setGridColorFixed(Palette::HighlightGrey);
    choices.setGridLinesFixed(1);
}

void SetFramesMain() {
    auto& main = form<frmMain>();
    // The start page comes to the front before it is placed.
    main.fraMainBegin.ZOrder(0);
    BarLayout layout = ScreenForm::standardLayout();
    layout.pages = {{&main.fraMainBegin, 7000}, {&main.fraMainSelect, 7500}};
    main.layOut(layout);
}

} // namespace korvane
