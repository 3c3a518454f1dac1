#pragma once
#include "navigation/palette.h"
#include "navigation/program_services.h"
#include "platform/form.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace korvane {

// How one screen form's navigation bar and menu differ from the others' in their design and in the
// bar's rule; what a form decides by its own state comes through the virtuals of ScreenForm.
struct BarVariant {
    // Whether a press on the bar first puts the menu frame (and its heading) back in place.
    enum class MenuPlacement { None, Frame, FrameAndHeader };
    MenuPlacement menuPlacement = MenuPlacement::None;
    bool webClosesMenu = true;
    bool barHoverResetsMenu = false;
    // frmMain and frmShipping word the quotation letter's refusals their own way.
    bool barMenuPrintQuoteOwnMessages = false;
    // The air-turnover screen's menu prints the quotation letter only: its worksheet and submittal entries
    // always ask for a model.
    bool menuPrintsQuoteOnly = false;
    // Design details that differ by form.
    Twips image4Left = 15;
    Twips image4Top = -15;
    Twips bottomMarkerHeight = 105;
};

// The numbers in which the layouts of the screen forms differ.
struct BarLayout {
    Color colour;          // buttons, separators, strips (and the bar itself when colourBar)
    bool colourBar;        // the direct-fired forms colour the bar frame too
    Twips separatorWidth;  // 150 direct-fired, 160 indirect-fired and air turnover
    Twips topStripHeight;  // 170 or 180
    Twips bottomMarkerTop; // -45 or -135
    bool placeMenu = true; // whether the menu frame and its heading are put in place
    struct Page {
        Frame* frame;
        Twips height;
    };
    std::vector<Page> pages; // page frames laid under the bar
};

// A screen form: a form that carries the navigation bar cmdM(0..12) and the drop-down program menu.
// A form of the family declares only its own controls; the bar and the menu come with this class.
class ScreenForm : public Form {
private:
    BarVariant variant_; // first: the bar's design reads it
    const ProductLine* shownFor_ = nullptr;

public:
    // The window every screen form starts from: its caption, 8295 x 6000 twips, a fixed single border
    // without minimise and maximise buttons, placed by the dispatcher.
    static WindowDesign screenWindow(const std::string& caption, Color back = ButtonFace);

    ScreenForm(std::string name, WindowDesign window, BarVariant variant);

    const BarVariant& barVariant() const { return variant_; }

    // The product line the bar's jumps lead into: the line whose screen the dispatcher last showed the form
    // as, and before that the only line whose screens it shows (none for a form several lines share). The
    // main window overrides it.
    virtual const ProductLine* line() const;
    // The dispatcher shows the form as a screen of the line (nullptr: of none), before the form appears.
    void showAsScreenOf(const ProductLine* line) { shownFor_ = line; }
    // Whether the bar may take the rep elsewhere now; a form that refuses tells the rep why itself.
    virtual bool mayLeaveByBar() { return true; }
    // Runs before the bar shows another screen: Back or Forward (b 1, 2) or a jump (b 3 to 10).
    virtual void leavingByBar(int b, const ProductLine* line) {
        (void)b;
        (void)line;
    }
    // Runs after every press on buttons 1 to 12 that the form let pass.
    virtual void afterBarPress() {}
    // Whether closing this window with its close button ends the program (while NEW SELECTION resets the
    // forms it never does).
    virtual bool closeEndsProgram() const { return true; }
    // Whether the form, while visible, stands for the screen the rep sees, so the next screen takes its
    // place; a form whose hidden page label names a page that is no screen does not.
    virtual bool countsAsScreenShown() const { return true; }

    // Disables the jump buttons (3 to 10) that lead nowhere on the line: the screen kinds it lacks.
    void disableJumpsMissingFrom(const ProductLine* line);

    void Form_Unload(int& cancel) override;

    // The one layout rule every screen form follows, so that button k stands at 630 * k on every bar and
    // the dispatcher's markers fall under the right button whichever form is shown.
    void layOut(const BarLayout& layout);
    // The layout the loads of several direct-fired and order forms repeat themselves (no page frames).
    static BarLayout standardLayout();
    // The layout of the indirect-fired and air-turnover forms: wider separators and a taller top strip,
    // the bar frame itself left as designed.
    static BarLayout otherLinesLayout(std::vector<BarLayout::Page> pages);

    // clang-format off
    // --- The navigation bar ---
    Frame& fraButtons = frame("fraButtons", {0, 0, 8296, 847}).borderless().back(Palette::BarYellow);
    ControlArray<CommandButton> cmdM = controlArray<CommandButton>("cmdM", [&](auto& add) {
        for (int k = 0; k <= 12; ++k) {
            auto button = add(k, {630 * k, 0, 639, 847}).in(fraButtons).graphical().picture(barPicture(k))
                              .back(Palette::PanelGrey).tip(barTip(k));
            if (k >= 1 && k <= 10) button.disabledPicture(barDisabledPicture(k));
        }
    });
    ControlArray<Frame> fraV = controlArray<Frame>("fraV", [&](auto& add) {
        for (int k = 0; k <= 13; ++k)
            add(k, {630 * k - 75, -1, 150, 849}).in(fraButtons).borderless().back(Palette::PanelGrey);
    });
    ControlArray<Frame> fraT = controlArray<Frame>("fraT", [&](auto& add) {
        add(0, {-1, -1, 8300, 170}).in(fraButtons).borderless().back(Palette::PanelGrey);
        add(1, {-1, 650, 8300, 190}).in(fraButtons).borderless().back(Palette::PanelGrey);
    });
    // The markers under the button of the screen shown.
    ControlArray<Shape> shpWhere = controlArray<Shape>("shpWhere", [&](auto& add) {
        add(0, {120, 105, 375, 195}).in(fraT(0)).borderColor(Palette::DarkRed).borderWidth(2);
        add(1, {120, -45, 375, variant_.bottomMarkerHeight}).in(fraT(1)).borderColor(Palette::DarkRed)
            .borderWidth(2);
    });

    // --- The program menu ---
    // A drop-down: the rep works it by keys as well as by the pointer.
    Frame& fraMenu = frame("fraMenu", {0, 75, 1995, 3615}).borderless().back(Palette::HighlightGrey).hidden()
                         .dropDown();
    Frame& fraMisc = frame("fraMisc", {45, 0, 1950, 780}).in(fraMenu).borderless().back(Palette::PanelGrey);
    Shape& Shape2 = shape("Shape2", {0, 60, 1950, 570}).in(fraMisc).shape(4).borderColor(Palette::DarkRed);
    Label& lblOPTIONS = label("lblOPTIONS", {630, 90, 1125, 570}).in(fraMisc).caption("Program Options")
                            .fore(Palette::DarkRed).transparent().font("Tahoma", 9.75, true);
    Image& Image4 = image("Image4", {variant_.image4Left, variant_.image4Top, 585, 675}).in(fraMisc)
                        .picture(barPicture(0));
    Shape& Shape1 = shape("Shape1", {15, 795, 1965, 2730}).in(fraMenu).borderColor(Palette::DarkRed);
    ControlArray<Line> Line2 = controlArray<Line>("Line2", [&](auto& add) {
        add(0, 285, 705, 1635, 705).in(fraMisc).borderColor(Palette::DarkRed);
        add(1, 420, 2070, 1515, 2070).in(fraMenu).borderColor(Palette::DarkRed);
        add(2, 420, 3150, 1515, 3150).in(fraMenu).borderColor(Palette::DarkRed);
    });
    Label& lblMenuNewSelection = menuItem("lblMenuNewSelection", " NEW SELECTION", {45, 855, 1905, 255}, "Arial");
    Label& lblMenuOpen = menuItem("lblMenuOpen", " OPEN", {45, 1155, 1905, 255}, "Arial");
    Label& lblMenuSave = menuItem("lblMenuSave", " SAVE", {45, 1455, 1905, 255}, "Tahoma");
    Label& lblMenuData = menuItem("lblMenuData", " CUSTOMER LIST", {45, 1755, 1905, 255}, "Arial");
    Label& lblMenuPrwksht = menuItem("lblMenuPrwksht", " PRINT WKSHEET", {45, 2145, 1905, 285}, "Arial");
    Label& lblMenuPrwkshtnoprice = menuItem("lblMenuPrwkshtnoprice", " PRINT SUBMITTAL", {45, 2490, 1905, 270},
                                            "Arial");
    Label& lblMenuQuote = menuItem("lblMenuQuote", " PRINT QUOTE", {60, 2820, 1905, 270}, "Arial");
    Label& lblMenuExit = menuItem("lblMenuExit", " EXIT PROGRAM", {45, 3225, 1905, 255}, "Arial");
    // clang-format on

    // The eight menu items in the order the hover rule sets them.
    std::vector<Label*> menuItems() const;

    // The bar's Click rule: the pressed button is b (0 to 12).
    Reaction cmdM_Click(int b);
    // Hovering over the bar takes the highlight off the menu items (where the variant says so).
    Reaction cmdM_MouseMove(int b);

protected:
    Rules familyRules() final;
    // The screens' group heading (Tahoma 8.25 pt bold, dark red) and note (word-wrapped), both transparent.
    ControlDesign<Label> heading(std::string name, Frame& container, Rect place, const char* caption);
    ControlDesign<Label> note(std::string name, Frame& container, Rect place, const char* caption);
    void designComplete() final;

private:
    static std::string barPicture(int k);
    static std::string barDisabledPicture(int k);
    static std::string barTip(int k);
    ControlDesign<Label> menuItem(std::string name, const char* caption, Rect place, const char* font);
};

// Gives every listed control the panel grey, in the order of the list: the look the colour procedures give
// the screens at their load.
void paintPanelGrey(std::initializer_list<Control*> controls);

// The maker's web address opened by button 11 (a setting; KORVANE_WEB_ADDRESS overrides the default).
std::string MakerWebAddress();

// Menu commands.
void NewSelectionCommand(ScreenForm& form);
void ShowCustomerList(ScreenForm& form);
void ExitProgram();
void CloseProgramMenu(ScreenForm& form);
void CloseScreenWindow(ScreenForm& form);
void PrintWorksheet(ScreenForm& form);
void PrintSubmittal(ScreenForm& form);
void PrintQuoteLetter(ScreenForm& form);
void ShowJobDialog(JobDialogMode mode, ScreenForm& form);
// Lights one menu item (nullptr: none) and puts the other seven back to rest.
void HighlightMenuItem(ScreenForm& form, const Label* item);

} // namespace korvane
