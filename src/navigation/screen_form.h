#pragma once
#include "platform/form.h"

#include <string>
#include <vector>

namespace korvane {

enum class ProductLine { None, DirectFired, IndirectFired, AirTurnover };

// The product line a screen number belongs to.
ProductLine lineOfScreen(int screen);

// How one screen form's navigation bar and menu differ from the others'.
struct BarVariant {
    // Where buttons 3 to 10 take the product line from.
    enum class LineSource { Fixed, CurrentScreen, OwnCaption };
    LineSource lineSource = LineSource::Fixed;
    ProductLine line = ProductLine::DirectFired;
    // Whether a press on the bar first puts the menu frame (and its heading) back in place.
    enum class MenuPlacement { None, Frame, FrameAndHeader };
    MenuPlacement menuPlacement = MenuPlacement::None;
    bool webClosesMenu = true;
    bool barHoverResetsMenu = false;
    // The main window remembers or forgets the chosen model when the rep leaves the choice page.
    bool remembersChoice = false;
    // The air-turnover form refuses every move while "Other:" voltage has no price.
    bool otherVoltageCheck = false;
    // Design details that differ by form.
    Twips image4Left = 15;
    Twips image4Top = -15;
    Twips bottomMarkerHeight = 105;
    bool barMenuPrintQuoteOwnMessages = false; // frmMain and frmShipping
};

// A screen form: a form that carries the navigation bar cmdM(0..12) and the drop-down program menu.
class ScreenForm : public Form {
public:
    ScreenForm(std::string name, BarVariant variant);

    const BarVariant& barVariant() const { return variant_; }

    void bindEvents() override;
    // Closing the window ends the program, except while NEW SELECTION resets the forms and in the
    // air-turnover cases.
    void Form_Unload(int& cancel) override;

    CommandButton& cmdM(int k) const { return get<CommandButton>("cmdM", k); }
    Shape& shpWhere(int i) const { return get<Shape>("shpWhere", i); }
    Frame& fraButtons() const { return get<Frame>("fraButtons"); }
    Frame& fraMenu() const { return get<Frame>("fraMenu"); }
    Frame& fraMisc() const { return get<Frame>("fraMisc"); }
    Image& Image4() const { return get<Image>("Image4"); }

    // The eight menu items, top to bottom.
    static const std::vector<std::string>& menuItemNames();

protected:
    // The design every screen form starts from: its caption, 8295 x 6000 twips, a fixed single border
    // without minimise and maximise buttons, placed by the dispatcher.
    static FormDesign screenDesign(const std::string& caption);
    // The bar and the menu with their design values, to be put into the form's design.
    std::vector<ControlSpec> navigationDesign() const;

private:
    BarVariant variant_;
};

// The maker's web address opened by button 11 (a setting; KORVANE_WEB_ADDRESS overrides the default).
std::string MakerWebAddress();

// The bar's Click rule: the pressed button is b (0 to 12).
void NavigateFromBar(ScreenForm& form, int b);

// Menu commands.
void NewSelectionCommand(ScreenForm& form);
void ShowCustomerList(ScreenForm& form);
void ExitProgram();
void CloseProgramMenu(ScreenForm& form);
void CloseScreenWindow(ScreenForm& form);
void PrintWorksheet(ScreenForm& form);
void PrintSubmittal(ScreenForm& form);
void PrintQuoteLetter(ScreenForm& form);
enum class JobDialogMode { Open, Save };
void ShowJobDialog(JobDialogMode mode, ScreenForm& form);
// Lights one menu item (nullptr: none) and puts the other seven back to rest.
void HighlightMenuItem(ScreenForm& form, const Control* item);

} // namespace korvane
