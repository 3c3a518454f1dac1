#include "navigation/screen_form.h"

#include "platform/runtime.h"
#include "platform/values.h"
#include "state/job_state.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace korvane {

namespace {

// The tips of the thirteen buttons, the same on every screen form; button 11 shows the web address.
const std::array<const char*, 13> BarTips = {
    " Main Menu ",
    " Back One Screen ",
    " Forward One Screen ",
    " Unit Arrangement Options ",
    " Engineering Configuration Options ",
    " Airflow Options ",
    " Unit Control Options ",
    " Unit Housing Options ",
    " Supplemental-Item Entry ",
    " Display Available Units ",
    " Shipping ",
    nullptr,
    " Exit Program ",
};

// Only a web address is handed to the desktop: a setting naming anything else opens nothing.
bool isWebAddress(const std::string& address) {
    auto startsWith = [&](std::string_view scheme) {
        if (address.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

void printDocument(ScreenForm& f, DocumentKind kind) {
    f.fraMenu.setVisible(false);
    const bool ownMessages = kind == DocumentKind::QuoteLetter && f.barVariant().barMenuPrintQuoteOwnMessages;
    if (!Program().modelChosen() ||
        (kind != DocumentKind::QuoteLetter && f.barVariant().menuPrintsQuoteOnly)) {
        MsgBox(ownMessages ? "You must make a Model Selection before attempting to create a Quotation Letter!"
                           : "You must make a Model Selection before attempting to print!",
               vbCritical, "Korvane Message");
        return;
    }
    if (ownMessages && UnitType.empty())
        MsgBox("You must make a Unit Type selection before creating a Quotation Letter Document!", vbCritical,
               "Korvane Message");
    if (const ProductLine* line = lineOfUnitType(UnitType)) Program().createDocument(kind, *line);
}

ProgramServices* installedServices = nullptr;

} // namespace

ProgramServices& Program() {
    if (!installedServices) throw RuntimeFailure("The program's services are not installed");
    return *installedServices;
}

void setProgramServices(ProgramServices* services) { installedServices = services; }

const ProductLine* ScreenForm::line() const { return shownFor_ ? shownFor_ : onlyLineShowing(Name()); }

void ScreenForm::disableJumpsMissingFrom(const ProductLine* line) {
    if (!line) return;
    for (int b = 3; b <= 10; ++b)
        if (!line->screen(static_cast<ScreenKind>(b))) cmdM(b).setEnabled(false);
}

std::string MakerWebAddress() {
    if (const char* setting = std::getenv("KORVANE_WEB_ADDRESS"); setting && *setting) return setting;
    return "https://www.korvane.example/";
}

WindowDesign ScreenForm::screenWindow(const std::string& caption, Color back) {
    WindowDesign w{.caption = caption, .width = 8295, .height = 6000, .backColor = back};
    w.settings.borderStyle = vbFixedSingle;
    w.settings.minButton = false;
    w.settings.maxButton = false;
    w.settings.startUpPosition = vbStartUpManual;
    return w;
}

ScreenForm::ScreenForm(std::string name, WindowDesign window, BarVariant variant)
    : Form(std::move(name), std::move(window)), variant_(variant) {}

std::string ScreenForm::barPicture(int k) { return "pictures/nav" + std::to_string(k) + ".png"; }
std::string ScreenForm::barDisabledPicture(int k) { return "pictures/nav" + std::to_string(k) + "_off.png"; }
std::string ScreenForm::barTip(int k) { return k == 11 ? MakerWebAddress() : BarTips[k]; }

ControlDesign<Label> ScreenForm::menuItem(std::string name, const char* caption, Rect place,
                                          const char* font) {
    return label(std::move(name), place)
        .in(fraMenu)
        .caption(caption)
        .back(Palette::PanelGrey)
        .fore(Palette::DarkGrey)
        .font(font, 9.75, true);
}

ControlDesign<Label> ScreenForm::heading(std::string name, Frame& container, Rect place,
                                         const char* caption) {
    return label(std::move(name), place)
        .in(container)
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .fore(Palette::DarkRed)
        .transparent();
}

ControlDesign<Label> ScreenForm::note(std::string name, Frame& container, Rect place, const char* caption) {
    return label(std::move(name), place).in(container).caption(caption).wordWrap().transparent();
}

std::vector<Label*> ScreenForm::menuItems() const {
    return {&lblMenuNewSelection, &lblMenuSave,           &lblMenuOpen, &lblMenuData,
            &lblMenuPrwksht,      &lblMenuPrwkshtnoprice, &lblMenuExit, &lblMenuQuote};
}

void ScreenForm::designComplete() {
    // The form's own pages are declared after the bar and the menu, which must still lie in front of them.
    fraButtons.ZOrder(0);
    fraMenu.ZOrder(0);
    // The tab key reaches the bar after the page's own controls, left to right, so that Exit Program is the
    // last stop and never the one after the last field.
    int last = 0;
    for (const auto& c : controls())
        last = std::max(last, c->TabIndex());
    for (CommandButton* button : cmdM.members())
        button->setTabIndex(last + 1 + button->Index());
}

Rules ScreenForm::familyRules() {
    Rules rules = {
        on(cmdM).click(&ScreenForm::cmdM_Click),
        on(Image4).click(&CloseProgramMenu, *this),
        on(Image4).mouseMove(&HighlightMenuItem, *this, nullptr),
        on(lblMenuNewSelection).click(&NewSelectionCommand, *this),
        on(lblMenuOpen).click(&ShowJobDialog, JobDialogMode::Open, *this),
        on(lblMenuSave).click(&ShowJobDialog, JobDialogMode::Save, *this),
        on(lblMenuData).click(&ShowCustomerList, *this),
        on(lblMenuPrwksht).click(&PrintWorksheet, *this),
        on(lblMenuPrwkshtnoprice).click(&PrintSubmittal, *this),
        on(lblMenuQuote).click(&PrintQuoteLetter, *this),
        on(lblMenuExit).click(&ExitProgram),
    };
    if (variant_.barHoverResetsMenu) rules.push_back(on(cmdM).mouseMove(&ScreenForm::cmdM_MouseMove));
    for (Label* item : menuItems())
        rules.push_back(on(*item).mouseMove(&HighlightMenuItem, *this, item));
    return rules;
}

void ScreenForm::Form_Unload(int& cancel) {
    (void)cancel;
    CloseScreenWindow(*this);
}

void ScreenForm::cmdM_MouseMove(int b) {
    (void)b;
    HighlightMenuItem(*this, nullptr);
}

void ScreenForm::cmdM_Click(int b) {
    if (variant_.menuPlacement != BarVariant::MenuPlacement::None) {
        fraMenu.Move(0, 75);
        if (variant_.menuPlacement == BarVariant::MenuPlacement::FrameAndHeader) fraMisc.Move(15, 0);
    }
    if (b == 0) {
        fraMenu.ZOrder(0);
        fraMenu.setVisible(true);
        return;
    }
    if (!mayLeaveByBar()) return;
    if (b == 1 || b == 2) {
        setCurrentScreen(stepped(currentScreen(), b == 2 ? 1 : -1));
        leavingByBar(b, line());
        Program().showScreen();
    } else if (b == 12) {
        End();
    } else if (b >= 3 && b <= 10) {
        const ProductLine* jumpLine = line();
        const LineScreen* target = jumpLine ? jumpLine->screen(static_cast<ScreenKind>(b)) : nullptr;
        // No such screen on this line (the air-turnover arrangement and airflow), or a form shown for no
        // line.
        if (!target) return;
        fraMenu.setVisible(false);
        setCurrentScreen(target->number);
        leavingByBar(b, jumpLine);
        Program().showScreen();
    } else if (b == 11) {
        if (variant_.webClosesMenu) fraMenu.setVisible(false);
        // The desktop's answer is not looked at: no browser, no message.
        if (const std::string address = MakerWebAddress(); isWebAddress(address)) ShellOpen(address);
    }
    afterBarPress();
}

void NewSelectionCommand(ScreenForm& f) {
    const std::string name = f.Name();
    Program().startNewSelection();
    setCurrentScreen(StartPage);
    // The form whose entry was clicked was unloaded with the rest; its menu is closed already unless it
    // has been loaded again meanwhile.
    if (auto* again = dynamic_cast<ScreenForm*>(Runtime::instance().loadedForm(name)))
        again->fraMenu.setVisible(false);
    Program().showScreen();
}

void paintPanelGrey(std::initializer_list<Control*> controls) {
    for (Control* c : controls)
        c->setBackColor(Palette::PanelGrey);
}

void ShowCustomerList(ScreenForm& f) {
    f.fraMenu.setVisible(false);
    Program().showCustomerList();
}

void ExitProgram() { End(); }

void CloseProgramMenu(ScreenForm& f) { f.fraMenu.setVisible(false); }

void CloseScreenWindow(ScreenForm& f) {
    if (!f.closeEndsProgram()) return;
    if (!ResettingForms) End();
}

void PrintWorksheet(ScreenForm& f) { printDocument(f, DocumentKind::Worksheet); }

void PrintSubmittal(ScreenForm& f) { printDocument(f, DocumentKind::Submittal); }

void PrintQuoteLetter(ScreenForm& f) { printDocument(f, DocumentKind::QuoteLetter); }

void ShowJobDialog(JobDialogMode mode, ScreenForm& f) {
    Program().showJobDialog(mode);
    f.fraMenu.setVisible(false);
}

void HighlightMenuItem(ScreenForm& f, const Label* item) {
    // All eight are set on every move, in this order; at most one is ever lit.
    for (Label* entry : f.menuItems())
        entry->setBackColor(entry == item ? Palette::HighlightGrey : Palette::PanelGrey);
}

void ScreenForm::layOut(const BarLayout& layout) {
    Move(0, 0, 8295, 6000);
    fraButtons.Move(0, 0, 8296, 847);
    if (layout.colourBar) fraButtons.setBackColor(layout.colour);
    // The running left edge is a 16-bit integer, as the bar always was; it stays far inside its range.
    std::int16_t left = 0;
    for (CommandButton* button : cmdM.members()) {
        button->setBackColor(layout.colour);
        button->Move(left, 0, 639, 847);
        // Each button goes behind everything already there: separators and strips lie in front of the
        // buttons, and button k in front of button k + 1 where they overlap.
        button->ZOrder(1);
        left = static_cast<std::int16_t>(left + 630);
    }
    left = -75;
    for (Frame* separator : fraV.members()) {
        separator->Move(left, -1, layout.separatorWidth, 849);
        separator->setBackColor(layout.colour);
        left = static_cast<std::int16_t>(left + 630);
    }
    fraT(0).Move(-1, -1, 8300, layout.topStripHeight);
    fraT(0).setBackColor(layout.colour);
    fraT(1).Move(-1, 650, 8300, 190);
    fraT(1).setBackColor(layout.colour);
    shpWhere(0).Move(120, 105);
    shpWhere(1).Move(120, layout.bottomMarkerTop);
    if (layout.placeMenu) {
        fraMenu.Move(0, 75);
        fraMisc.Move(15, 0);
    }
    for (const auto& page : layout.pages)
        page.frame->Move(0, 840, 8296, page.height);
}

BarLayout ScreenForm::standardLayout() { return {Palette::PanelGrey, true, 150, 170, -45, true, {}}; }

BarLayout ScreenForm::otherLinesLayout(std::vector<BarLayout::Page> pages) {
    return {Palette::PanelGrey, false, 160, 180, -45, true, std::move(pages)};
}

} // namespace korvane
