/*
 * Builds the main window's start and choice pages and holds the rules behind them. A product-line
 * button sets the shared unit type and screen number, then calls the dispatcher to show that
 * screen. On the choice page an option button fixes the chosen column, a larger motor is written
 * into the choice table and the line is priced, totalled and drawn again, and quantity, multiplier
 * and freight rewrite just the two price rows. The handlers share the choice table, the chosen
 * column and the current screen number, so these must be set before a handler that reads them
 * runs.
 */
#include "shell/frm_main.h"

#include "air_turnover/at_pricing.h"
#include "air_turnover/at_selection.h"
#include "direct_fired/choice_table.h"
#include "direct_fired/df_pricing.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_pricing.h"
#include "indirect_fired/id_selection.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "shell/frm_elimination.h"
#include "shell/program_state.h"
#include "shell/screen_dispatcher.h"
#include "shell/set_colors.h"
#include "shell/set_frames.h"

#include <array>
#include <string_view>

namespace korvane {

namespace {
constexpr Color DarkRed = RGB(192, 0, 0);
constexpr Color HeadingRed = RGB(178, 31, 23);
constexpr Color Grey = RGB(128, 128, 128);
constexpr Color EntryGrey = RGB(224, 224, 224);

BarVariant mainVariant() {
    BarVariant v;
    v.lineSource = BarVariant::LineSource::CurrentScreen;
    v.menuPlacement = BarVariant::MenuPlacement::Frame;
    v.webClosesMenu = false;
    v.barHoverResetsMenu = true;
    v.remembersChoice = true;
    v.image4Left = 0;
    v.image4Top = 0;
    v.barMenuPrintQuoteOwnMessages = true;
    return v;
}

bool isDigit(int key) { return key >= '0' && key <= '9'; }

// Where each line's grid fill writes the rep's unit price and the final price.
struct PriceRows {
    // Both are row numbers of grdKVSelect. The rep's price is for one unit without freight; the
    // final price takes in quantity and freight.
    int repPrice;
    int finalPrice;
};

// Tells the product line by the start of the model designation. The three prefixes exclude each
// other, so the order of the tests does not matter, and an empty or other text gives no rows at
// all.
std::optional<PriceRows> priceRowsFor(std::string_view designation) {
    if (designation.substr(0, 3) == "TMA") {
        // The housing choice moves both price rows by one: 8 and 9 when "No" is set, otherwise 9
        // and 10. The rows must match those the line's own grid fill uses, or prices land on other
        // data.
        const bool noCoilHousing = form<frmIDHousing>().optCoilHousingNo().Value();
        return noCoilHousing ? PriceRows{8, 9} : PriceRows{9, 10};
    }
    if (designation.substr(0, 2) == "T-") return PriceRows{4, 5};
    if (designation.substr(0, 3) == "TAR") return PriceRows{6, 7};
    return std::nullopt;
}
} // namespace

frmMain::frmMain() : ScreenForm(Name, mainVariant()) {}

FormDesign frmMain::design() {
    FormDesign d = screenDesign(" Korvane Pricing Program");
    d.backColor = RGB(64, 64, 64);
    auto& c = d.controls;
    // The two pages; the bar and the menu are added after them and so lie in front.
    c.push_back(frame("fraMainBegin", {0, 840, 8296, 7000}).borderless().back(RGB(192, 192, 192)));
    c.push_back(frame("fraMainSelect", {0, 840, 8190, 7200}).borderless().back(RGB(255, 255, 128)));
    for (auto& spec : navigationDesign())
        c.push_back(spec);
    c.push_back(label("lblpage", {7200, 60, 975, 255}).caption("Menu").hidden());

    // clang-format off
    // Start page: one button and two headings per product line; only Direct-Fired is offered.
    struct LineRow {
        const char* button;
        Rect place;
        const char* picture;
        int heading;
        Rect headingPlace;
        const char* caption;
        int subheading;
        Rect subheadingPlace;
        // Governs only whether the button and its two headings show; the click handlers are bound
        // for all three lines regardless.
        bool offered;
    };
    // The heading and subheading numbers are indexes into the one control array lblHeader2. They
    // must differ from one another and from 1, which the line at the top of the page takes.
    const std::array<LineRow, 3> lines = {{
        {"cmdDF", {600, 1050, 990, 555}, "pictures/line_df.png", 2, {1650, 990, 3600, 495}, "Direct-Fired", 5,
         {1665, 1380, 3000, 300}, true},
        {"cmdIF", {585, 2250, 990, 570}, "pictures/line_id.png", 7, {1650, 2145, 3600, 495}, "Indirect-Fired", 6,
         {1665, 2550, 3000, 300}, false},
        {"cmdAT", {600, 3405, 990, 570}, "pictures/line_at.png", 3, {1665, 3300, 3600, 495}, "Air Turnover", 4,
         {1680, 3705, 3000, 300}, false},
    }};
    const char* tahoma = "Tahoma";
    auto onStartPage = [](ControlSpec spec) { return spec.in("fraMainBegin").transparent(); };
    for (const auto& l : lines) {
        c.push_back(commandButton(l.button, l.place).in("fraMainBegin").graphical().picture(l.picture)
                        .visible(l.offered));
        c.push_back(onStartPage(label("lblHeader2", l.headingPlace, l.heading)).caption(l.caption)
                        .font(tahoma, 20.25, true).fore(HeadingRed).visible(l.offered));
        c.push_back(onStartPage(label("lblHeader2", l.subheadingPlace, l.subheading)).caption("Selection Program")
                        .font(tahoma, 11.25, true).fore(Grey).visible(l.offered));
    }
    c.push_back(onStartPage(label("lblHeader2", {2835, 165, 5130, 315}, 1)).caption("Korvane Air-Handling Solutions")
                    .font(tahoma, 12, true, true).fore(DarkRed).alignRight());
    // This caption stands only until Form_Load puts the real version in.
    c.push_back(onStartPage(label("lblVersionNumber", {5160, 4395, 2925, 255})).caption("Version ?? - February 1, 1960")
                    .font(tahoma, 9).fore(DarkRed).alignRight());
    c.push_back(line("Line4", 120, 495, 8160, 495, 0).in("fraMainBegin").borderColor(DarkRed));
    c.push_back(line("Line4", 120, 4335, 8160, 4335, 1).in("fraMainBegin").borderColor(DarkRed));

    // Choice page.
    c.push_back(frame("Frame1", {165, 0, 7995, 1245}).in("fraMainSelect").borderless());
    constexpr std::array<Twips, 5> lefts = {465, 1860, 3255, 4665, 6075};
    // Ten buttons in two rows of five: button 7 takes lefts[6 % 5] = 1860 and the lower top, 630.
    // The index is also the model's column in the choice grid and in ChoiceTable, so it starts at
    // 1.
    for (int i = 1; i <= 10; ++i) {
        const Twips top = i <= 5 ? 15 : 630;
        c.push_back(optionButton("optSelect", {lefts[(i - 1) % 5], top, 1400, 600}, i).in("Frame1").graphical()
                        .caption("opt" + std::to_string(i)).font(tahoma, 9.75, true).fore(DarkRed).hidden());
    }
    // When only button 0 is set, optSelect_Click finds none of 1 to 10 set and leaves ChosenColumn
    // at 0, meaning no model is chosen.
    c.push_back(optionButton("optSelect", {0, 0, 375, 270}, 0).in("Frame1").hidden());
    c.push_back(grid("grdStaticInfo", {60, 1350, 2205, 3435}).in("fraMainSelect").gridSize(12, 2));
    c.push_back(grid("grdKVSelect", {2370, 1350, 5715, 4350}).in("fraMainSelect").gridSize(12, 20));
    c.push_back(line("Line3", 2310, 1350, 2310, 4785, 0).in("fraMainSelect").borderColor(Grey).borderWidth(2));
    auto pageLabel = [&](Rect place, int index, const char* caption, double size) {
        return label("lblShipMisc", place, index).in("fraMainSelect").caption(caption).font(tahoma, size, true)
            .fore(DarkRed).alignRight().transparent();
    };
    c.push_back(pageLabel({15, 4830, 1200, 435}, 5, "Select Larger HP Motor:", 8.25).wordWrap());
    c.push_back(comboBox("cboLargerHP", {1260, 4890, 960, 315}).in("fraMainSelect"));
    c.push_back(commandButton("cmdEliminatedModels", {285, 5265, 1770, 450}).in("fraMainSelect")
                    .caption("View Eliminated Models"));
    c.push_back(line("Line3", 60, 5775, 8100, 5775, 1).in("fraMainSelect").borderColor(Grey).borderWidth(2));
    // Quantity, multiplier and freight: 9.75 pt bold black on light grey, right-aligned.
    auto entryBox = [&](const char* name, Rect place) {
        return textBox(name, place).in("fraMainSelect").alignRight().font(tahoma, 9.75, true).back(EntryGrey);
    };
    c.push_back(pageLabel({135, 5910, 480, 285}, 0, "Qty:", 9.75));
    // Four characters are enough for 1000, the largest quantity txtQty_Change keeps.
    c.push_back(entryBox("txtQty", {660, 5865, 465, 360}).text("1").maxLength(4));
    c.push_back(pageLabel({1230, 5895, 1005, 285}, 1, "Multiplier:", 9.75));
    c.push_back(entryBox("txtMultiplier", {2280, 5850, 675, 360}).maxLength(6));
    c.push_back(pageLabel({3015, 5910, 750, 285}, 2, "Freight:", 9.75));
    c.push_back(entryBox("txtFreight", {3810, 5865, 855, 360}));
    // clang-format on
    return d;
}

void frmMain::bindEvents() {
    ScreenForm::bindEvents();
    cmdDF().onClick = [this] { cmdDF_Click(); };
    cmdIF().onClick = [this] { cmdIF_Click(); };
    cmdAT().onClick = [this] { cmdAT_Click(); };
    // All eleven buttons share a handler without an index, since it finds the choice by reading
    // the buttons' values.
    for (int i = 0; i <= 10; ++i)
        optSelect(i).onClick = [this] { optSelect_Click(); };
    cboLargerHP().onClick = [this] { cboLargerHP_Click(); };
    txtQty().onKeyPress = [this](int& key) { txtQty_KeyPress(key); };
    txtQty().onChange = [this] { txtQty_Change(); };
    txtMultiplier().onKeyPress = [this](int& key) { txtMultiplier_KeyPress(key); };
    txtMultiplier().onChange = [this] { txtMultiplier_Change(); };
    txtMultiplier().onLostFocus = [this] { txtMultiplier_LostFocus(); };
    txtFreight().onKeyPress = [this](int& key) { txtFreight_KeyPress(key); };
    txtFreight().onChange = [this] { txtFreight_Change(); };
    txtFreight().onLostFocus = [this] { txtFreight_LostFocus(); };
    cmdEliminatedModels().onClick = [this] { cmdEliminatedModels_Click(); };
}

void frmMain::Form_Load() {
    SetColorMain();
    SetFramesMain();
    form<frmIDEngineering>().Hide();
    form<frmIDAirflow>().Hide();
    form<frmIDHousing>().Hide();
    form<frmIDControls>().Hide();
    VersionName = "Version 13A";
    lblVersionNumber().setCaption(VersionName + " - June 10, 2015");
}

// ShowScreen takes no argument, so the unit type and the screen number have to be in place before
// the call; the same holds for the other two lines.
void frmMain::cmdDF_Click() {
    UnitType = "DF";
    CurrentScreen = 1;
    ShowScreen();
}

void frmMain::cmdIF_Click() {
    UnitType = "ID";
    CurrentScreen = 30;
    ShowScreen();
}

void frmMain::cmdAT_Click() {
    UnitType = "AT";
    CurrentScreen = 50;
    ShowScreen();
}

// Turns the set option button into ChosenColumn, which is 0 when none of 1 to 10 is set. It stays
// 0 until the highlight and the motor list are done, so a motor click raised meanwhile would
// return without pricing anything.
void frmMain::optSelect_Click() {
    ChosenColumn = 0;
    int k = 0;
    for (int i = 1; i <= 10 && k == 0; ++i)
        if (optSelect(i).Value()) k = i;
    if (k != 0) {
        // The chosen model's column is highlighted from the top row to the last.
        auto& choices = grdKVSelect();
        // The starting cell is set first, then the far corner. With k = 3 in a grid of 12 rows the
        // range runs from row 0 to row 11 of column 3.
        choices.setRow(0);
        choices.setCol(k);
        choices.setRowSel(choices.Rows() - 1);
        choices.setColSel(k);
        if (CurrentScreen == 54) ListATLargerMotors(k);
        if (CurrentScreen == 36) ListIDLargerMotors(k);
        ChosenColumn = static_cast<std::int16_t>(k);
    }
    // This must follow the assignment of ChosenColumn, because cboLargerHP_Click does nothing
    // while that is 0. Calling it directly reprices the model with the remembered motor.
    if ((CurrentScreen == 36 || CurrentScreen == 54) && RestoringSavedChoice) {
        cboLargerHP().setText(SavedLargerHP);
        cboLargerHP_Click();
    }
}

// Applies the larger motor to the chosen model. Without a chosen column there is no table entry to
// write, so it returns early.
void frmMain::cboLargerHP_Click() {
    if (ChosenColumn == 0) return;
    // The first index is the model's column, the second the field. The motor is stored before
    // pricing so that the new prices can take it into account.
    ChoiceTable(ChosenColumn, 7) = Variant(Val(cboLargerHP().Text()));
    // Each line runs in the same order: price the units, total them, then fill the grid from the
    // results. On another screen the motor is stored but nothing is priced.
    if (CurrentScreen == 7) {
        PriceDFUnits();
        TotalDFPrices();
        FillDFChoiceGrid();
    } else if (CurrentScreen == 36) {
        PriceIDUnits();
        TotalIDPrices();
        FillIDChoiceGrid();
    } else if (CurrentScreen == 54) {
        PriceATUnits();
        TotalATPrices();
        FillATChoiceGrid();
    }
}

void frmMain::txtQty_KeyPress(int& keyAscii) {
    if (!isDigit(keyAscii)) txtQty().setText("1");
}

// Keeps the quantity above 0 and at most 1000: 1000 stays, while 0 or 1001 becomes 1. Should
// setText raise this event again, the nested run finds 1 in range and goes no further.
void frmMain::txtQty_Change() {
    const double q = Val(RemoveCommas(txtQty().Text()));
    if (q > 1000 || q <= 0) txtQty().setText("1");
    UpdateChoicePrices();
}

// The point is let through because a multiplier is a fraction below 1.
void frmMain::txtMultiplier_KeyPress(int& keyAscii) {
    if (!isDigit(keyAscii) && keyAscii != '.') txtMultiplier().setText("");
}

// The range is not checked while typing, since an entry such as "0.45" passes through "0" and
// "0.", which the check would replace. That waits until the box loses the focus.
void frmMain::txtMultiplier_Change() { UpdateChoicePrices(); }

// Accepts only values strictly between 0 and 1, so both 0 and 1 become 0.5. The prices are then
// written again from the corrected text.
void frmMain::txtMultiplier_LostFocus() {
    const double m = Val(RemoveCommas(txtMultiplier().Text()));
    if (m <= 0 || m >= 1) txtMultiplier().setText("0.5");
    UpdateChoicePrices();
}

// Commas are allowed because leaving the box puts them in, as in "12,500", and the code that reads
// the freight takes them out.
void frmMain::txtFreight_KeyPress(int& keyAscii) {
    if (!isDigit(keyAscii) && keyAscii != ',') txtFreight().setText("");
}

// Freight of 0 or less, or above 100000, is blanked; a blank box adds nothing to the price.
void frmMain::txtFreight_Change() {
    const double f = Val(RemoveCommas(txtFreight().Text()));
    if (f > 100000 || f <= 0) txtFreight().setText("");
    UpdateChoicePrices();
}

void frmMain::txtFreight_LostFocus() { txtFreight().setText(FormatText(txtFreight().Text(), "###,###")); }

void frmMain::cmdEliminatedModels_Click() { form<frmElimination>().Show(); }

// Reads the boxes afresh on each call, so callers correct a box first and call this afterwards.
// With quantity 2, multiplier 0.5, freight 300 and a total of 10000, the rep's price is 5000 and
// the final price 2 * 5000 + 300 = 10300: freight is added once, not per unit.
void frmMain::UpdateChoicePrices() {
    // Val stops at a comma, so "1,200" would count as 1 if the commas stayed in.
    const double q = Val(RemoveCommas(txtQty().Text()));
    const double f = Val(RemoveCommas(txtFreight().Text()));
    // The first model's designation decides the price rows for every column, which relies on all
    // choices in the table being of one product line.
    const Variant& designation = ChoiceTable(1, 1);
    // With no model of any line in row 1 there is no price row to write.
    auto rows = priceRowsFor(designation.isText() ? designation.toText() : std::string());
    if (!rows) return;
    auto& choices = grdKVSelect();
    for (int i = 1; i <= ChoiceCount; ++i) {
        const double m = Val(txtMultiplier().Text());
        const double total = ChoiceTable(i, 200).toDouble();
        // The final price is worked out from the unrounded unit price, while the format shows
        // whole dollars. It can therefore differ slightly from the displayed rep's price times the
        // quantity plus freight.
        choices.setTextMatrix(rows->finalPrice, i, FormatNumber(q * (m * total) + f, "$###,###,###"));
    }
    for (int i = 1; i <= ChoiceCount; ++i) {
        const double m = Val(txtMultiplier().Text());
        const double total = ChoiceTable(i, 200).toDouble();
        choices.setTextMatrix(rows->repPrice, i, FormatNumber(m * total, "$###,###,###"));
    }
}

} // namespace korvane
