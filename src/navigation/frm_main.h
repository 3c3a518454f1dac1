#pragma once
#include "navigation/screen_form.h"
#include "platform/grid.h"
#include "state/product_database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// The main window: the start page, where the rep picks the product line, and the choice page, where the
// models that fit are compared side by side and one is chosen with quantity, multiplier and freight.
class frmMain : public ScreenForm {
public:
    static constexpr const char* Name = "frmMain";
    frmMain();
    void Form_Load() override;

    const ProductLine* line() const override;
    void leavingByBar(int b, const ProductLine* line) override;
    bool closeEndsProgram() const override;
    bool countsAsScreenShown() const override;

    // clang-format off
    // The two pages.
    Frame& fraMainBegin = frame("fraMainBegin", {0, 840, 8296, 7000}).borderless().back(Palette::PanelGrey);
    Frame& fraMainSelect = frame("fraMainSelect", {0, 840, 8190, 7200}).borderless().back(Palette::PageYellow);
    Label& lblpage = label("lblpage", {7200, 60, 975, 255}).caption("Menu").hidden();

    // Start page: one button and two headings per product line, named, placed, pictured and shown as the
    // line's descriptor says (ProductLine::startPage), in the order of the table.
    std::vector<CommandButton*> lineButtons = startPageButtons();
    ControlArray<Label> lblHeader2 = controlArray<Label>("lblHeader2", [&](auto& add) {
        for (const ProductLine* line : productLines()) {
            const StartPageEntry& entry = line->startPage;
            add(entry.headingIndex, entry.headingPlace).in(fraMainBegin).transparent().caption(entry.heading)
                .font("Tahoma", 20.25, true).fore(Palette::HeadingRed).visible(entry.offered);
            add(entry.subheadingIndex, entry.subheadingPlace).in(fraMainBegin).transparent()
                .caption("Selection Program").font("Tahoma", 11.25, true).fore(Palette::MidGrey)
                .visible(entry.offered);
        }
        add(1, {2835, 165, 5130, 315}).in(fraMainBegin).transparent().caption("Korvane Air-Handling Solutions")
            .font("Tahoma", 12, true, true).fore(Palette::DarkRed).alignRight();
    });
    Label& lblVersionNumber = label("lblVersionNumber", {5160, 4395, 2925, 255}).in(fraMainBegin).transparent()
                                  .caption("Version ?? - February 1, 1960").font("Tahoma", 9).fore(Palette::DarkRed)
                                  .alignRight();
    ControlArray<Line> Line4 = controlArray<Line>("Line4", [&](auto& add) {
        add(0, 120, 495, 8160, 495).in(fraMainBegin).borderColor(Palette::DarkRed);
        add(1, 120, 4335, 8160, 4335).in(fraMainBegin).borderColor(Palette::DarkRed);
    });

    // Choice page.
    Frame& Frame1 = frame("Frame1", {165, 0, 7995, 1245}).in(fraMainSelect).borderless();
    ControlArray<OptionButton> optSelect = controlArray<OptionButton>("optSelect", [&](auto& add) {
        constexpr Twips lefts[] = {465, 1860, 3255, 4665, 6075};
        for (int i = 1; i <= 10; ++i)
            add(i, {lefts[(i - 1) % 5], i <= 5 ? 15 : 630, 1400, 600}).in(Frame1).graphical()
                .caption("opt" + std::to_string(i)).font("Tahoma", 9.75, true).fore(Palette::DarkRed).hidden();
        add(0, {0, 0, 375, 270}).in(Frame1).hidden();
    });
    // The job summary and the choice grid, both in Tahoma 8.25 pt bold.
    Grid& grdStaticInfo = grid("grdStaticInfo", {60, 1350, 2205, 3435}).in(fraMainSelect).gridSize(13, 2, 0, 0)
                              .font("Tahoma", 8.25, true);
    Grid& grdKVSelect = grid("grdKVSelect", {2370, 1350, 5715, 4350}).in(fraMainSelect).gridSize(12, 20)
                            .font("Tahoma", 8.25, true);
    ControlArray<Line> Line3 = controlArray<Line>("Line3", [&](auto& add) {
        add(0, 2310, 1350, 2310, 4785).in(fraMainSelect).borderColor(Palette::MidGrey).borderWidth(2);
        add(1, 60, 5775, 8100, 5775).in(fraMainSelect).borderColor(Palette::MidGrey).borderWidth(2);
    });
    ControlArray<Label> lblShipMisc = controlArray<Label>("lblShipMisc", [&](auto& add) {
        auto pageLabel = [&](int i, Rect place, const char* caption, double size) {
            return add(i, place).in(fraMainSelect).caption(caption).font("Tahoma", size, true)
                .fore(Palette::DarkRed).alignRight().transparent();
        };
        pageLabel(5, {15, 4830, 1200, 435}, "Select Larger HP Motor:", 8.25).wordWrap();
        pageLabel(0, {135, 5910, 480, 285}, "Qty:", 9.75);
        pageLabel(1, {1230, 5895, 1005, 285}, "Multiplier:", 9.75);
        pageLabel(2, {3015, 5910, 750, 285}, "Freight:", 9.75);
    });
    ComboBox& cboLargerHP = comboBox("cboLargerHP", {1260, 4890, 960, 315}).in(fraMainSelect);
    CommandButton& cmdEliminatedModels = commandButton("cmdEliminatedModels", {285, 5265, 1770, 450})
                                             .in(fraMainSelect).caption("View Eliminated Models");
    // Quantity, multiplier and freight: 9.75 pt bold black on light grey, right-aligned.
    TextBox& txtQty = entryBox("txtQty", {660, 5865, 465, 360}).text("1").maxLength(4);
    TextBox& txtMultiplier = entryBox("txtMultiplier", {2280, 5850, 675, 360}).maxLength(6);
    TextBox& txtFreight = entryBox("txtFreight", {3810, 5865, 855, 360});
    // clang-format on

    // Rewrites the two price rows of the choice grid from quantity, multiplier and freight.
    void UpdateChoicePrices();
    // The bounds of the three boxes, as the boxes apply them when the focus leaves them, for entries that
    // reach a document or a job file without the focus ever leaving a box: the program menu takes no
    // focus, and a job file is read into the boxes. Afterwards all three read within their bounds, and the
    // quantity is written as its whole number.
    void ApplyChoiceEntryBounds();

    // A line's larger-motor list for the chosen model: the box emptied, then the size it shows and the
    // sizes it offers. The larger-motor rule takes only a size the list offers, or the size it shows.
    void ListLargerMotors(const std::string& shown, const std::vector<std::string>& sizes);

    // A line's start-page button.
    CommandButton& startButton(const ProductLine& line) const;

    // Rules of the start page and the choice page.
    // A line's start-page button opens the line on its first screen.
    Reaction StartLine(CommandButton& button);
    Reaction optSelect_Click(int index);
    Reaction cboLargerHP_Click();
    Reaction txtQty_KeyPress(int& keyAscii);
    Reaction txtQty_Change();
    Reaction txtMultiplier_KeyPress(int& keyAscii);
    Reaction txtMultiplier_Change();
    Reaction txtMultiplier_LostFocus();
    Reaction txtFreight_KeyPress(int& keyAscii);
    Reaction txtFreight_Change();
    Reaction txtFreight_LostFocus();
    Reaction cmdEliminatedModels_Click();

protected:
    Rules rules() override;

private:
    bool largerMotorListed(const std::string& text) const;
    // Empties a 0 left from typing without a word, and a freight the one rule cannot read with a message.
    void settleFreight();

    std::string listedLargerHP_;

    std::vector<CommandButton*> startPageButtons();
    ControlDesign<CommandButton> lineButton(std::string name, Rect place, const char* picture);
    ControlDesign<TextBox> entryBox(std::string name, Rect place);
};

// The choice page's entries as the one rule of the number boxes reads them (ReadEntryNumber), within their
// bounds: nothing for an entry its box refuses. An empty freight, or a 0 being typed, is no freight. The
// bounds rules, the choice grid, every document and the job file read them so, and never price with an
// entry they cannot read.
std::optional<double> ChoiceQuantity();
std::optional<double> ChoiceMultiplier();
std::optional<double> ChoiceFreight();

// Hides the ten choice buttons until a grid fill captions and shows those of the new candidates, so that
// no button of an earlier page leads to an empty row.
void HideChoiceButtons();

// The chosen model: the index (1 to 10) of the set choice button of the main window, which is also the
// candidate table row of the model; 0 when none is set (row 0 holds no model). The buttons are one
// exclusive group, so at most one is set; were two, the higher index would win.
std::int16_t GetSelectedRow();

// A run of the choice page (the selection and pricing, or a pricing again for a larger motor) that could
// not read the product database though it read it afresh: the run's models are dropped, so that nothing
// half priced can be chosen or printed, and the rep is told. The job stays on the screens, to be saved:
// `shown`, the screen in front when the run began, comes back when it is a screen of the line other than
// its choice page; otherwise the line's engineering screen comes up.
void DropUnreadableChoices(const ProductLine& line, Screen shown, const ProductDatabaseUnreadable& failure);

// The look and the layout the main window gets at its load.
void SetColorMain();
void SetFramesMain();

// True while the choice-screen run sets the remembered choice button again, so that its click rule
// gives the remembered model its remembered larger motor back.
inline bool RestoringSavedChoice = false;

} // namespace korvane
