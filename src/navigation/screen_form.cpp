#include "navigation/screen_form.h"

#include "air_turnover/frm_at.h"
#include "documents/documents.h"
#include "jobfile/dialog_save.h"
#include "order/customer_names.h"
#include "order/frm_customers.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "shell/frm_main.h"
#include "shell/new_selection.h"
#include "shell/program_state.h"
#include "shell/screen_dispatcher.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace korvane {

namespace {

constexpr Color PanelGrey = RGB(192, 192, 192);
constexpr Color HighlightGrey = RGB(224, 224, 224);
constexpr Color DarkRed = RGB(192, 0, 0);

struct BarButton {
    const char* tooltip;
    bool hasDisabledPicture;
};

// The thirteen buttons, the same on every screen form; button 11 shows the web address as its tip.
const std::array<BarButton, 13> BarButtons = {{
    {" Main Menu ", false},
    {" Back One Screen ", true},
    {" Forward One Screen ", true},
    {" Unit Arrangement Options ", true},
    {" Engineering Configuration Options ", true},
    {" Airflow Options ", true},
    {" Unit Control Options ", true},
    {" Unit Housing Options ", true},
    {" Supplemental-Item Entry ", true},
    {" Display Available Units ", true},
    {" Shipping ", true},
    {nullptr, false},
    {" Exit Program ", false},
}};

struct MenuItem {
    const char* name;
    const char* caption;
    Twips left, top, height;
    const char* font;
};

// The menu entries, top to bottom.
const std::array<MenuItem, 8> MenuItems = {{
    {"lblMenuNewSelection", " NEW SELECTION", 45, 855, 255, "Arial"},
    {"lblMenuOpen", " OPEN", 45, 1155, 255, "Arial"},
    {"lblMenuSave", " SAVE", 45, 1455, 255, "Tahoma"},
    {"lblMenuData", " CUSTOMER LIST", 45, 1755, 255, "Arial"},
    {"lblMenuPrwksht", " PRINT WKSHEET", 45, 2145, 285, "Arial"},
    {"lblMenuPrwkshtnoprice", " PRINT SUBMITTAL", 45, 2490, 270, "Arial"},
    {"lblMenuQuote", " PRINT QUOTE", 60, 2820, 270, "Arial"},
    {"lblMenuExit", " EXIT PROGRAM", 45, 3225, 255, "Arial"},
}};

// Jump targets of buttons 3 to 10 by line; 0 where the line has no such screen.
struct JumpRow {
    int df, id, at;
};
const std::array<JumpRow, 8> JumpTargets = {{
    {1, 30, 0},  // 3 arrangement
    {2, 31, 50}, // 4 engineering
    {3, 32, 0},  // 5 airflow
    {4, 33, 51}, // 6 controls
    {5, 34, 52}, // 7 housing
    {6, 35, 53}, // 8 supplemental items
    {7, 36, 54}, // 9 choice of units
    {8, 37, 55}, // 10 order information
}};

int jumpTarget(ProductLine line, int b) {
    const JumpRow& row = JumpTargets[b - 3];
    switch (line) {
    case ProductLine::DirectFired:
        return row.df;
    case ProductLine::IndirectFired:
        return row.id;
    case ProductLine::AirTurnover:
        return row.at;
    case ProductLine::None:
        return 0;
    }
    return 0;
}

// The line of a form that shows several lines' screens, told by the caption the dispatcher gave it; each
// of the two forms knows only its own three captions.
ProductLine lineOfCaption(const ScreenForm& f) {
    struct Captions {
        const char* form;
        std::array<std::pair<const char*, ProductLine>, 3> lines;
    };
    static const std::array<Captions, 2> captions = {{
        {frmSpecials::Name,
         {{{" Direct-Fired Supplemental Items", ProductLine::DirectFired},
           {" Indirect-Fired Supplemental Items", ProductLine::IndirectFired},
           {" Air-Turnover Supplemental Items", ProductLine::AirTurnover}}}},
        {frmShipping::Name,
         {{{" Direct-Fired Complete Order Information", ProductLine::DirectFired},
           {" Indirect-Fired Complete Order Information", ProductLine::IndirectFired},
           {" Air-Turnover Complete Order Information", ProductLine::AirTurnover}}}},
    }};
    for (const auto& [form, lines] : captions) {
        if (f.Name() != form) continue;
        for (const auto& [text, line] : lines)
            if (f.Caption() == text) return line;
    }
    return ProductLine::None;
}

ProductLine lineOfForm(const ScreenForm& f) {
    switch (f.barVariant().lineSource) {
    case BarVariant::LineSource::Fixed:
        return f.barVariant().line;
    case BarVariant::LineSource::CurrentScreen:
        return lineOfScreen(CurrentScreen);
    case BarVariant::LineSource::OwnCaption:
        return lineOfCaption(f);
    }
    return ProductLine::None;
}

std::string pictureOf(int k) { return "pictures/nav" + std::to_string(k) + ".png"; }
std::string disabledPictureOf(int k) { return "pictures/nav" + std::to_string(k) + "_off.png"; }

// Leaving the choice page by Back, Forward or a jump to an option screen forgets the chosen model.
void forgetChoice() {
    SavedChoice = 0;
    SavedLargerHP.clear();
}

// The main window remembers the chosen model only when the rep leaves for the order information of the
// indirect-fired and air-turnover lines; asking for the available units again keeps what is remembered.
void rememberChoiceOnJump(int b, ProductLine line) {
    if (b == 9) return;
    if (b != 10) {
        forgetChoice();
        return;
    }
    if (line == ProductLine::DirectFired) return;
    auto& main = form<frmMain>();
    SavedLargerHP = main.cboLargerHP().Text();
    SavedChoice = 0;
    for (int i = 1; i <= 10; ++i)
        if (main.optSelect(i).Value()) SavedChoice = static_cast<std::int16_t>(i);
}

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

bool modelChosen() {
    auto& main = form<frmMain>();
    bool chosen = false;
    for (int i = 1; i <= 10; ++i)
        chosen = main.optSelect(i).Value() || chosen;
    return chosen;
}

bool atShown() {
    // A form that is not loaded is not shown; asking must not load it.
    Form* at = Runtime::instance().loadedForm(frmAT::Name);
    return at && at->Visible();
}

using DocumentProcedure = void (*)();
struct DocumentRow {
    DocumentProcedure df, id, at;
};

void printDocument(ScreenForm& f, const DocumentRow& procedures, bool quote) {
    f.fraMenu().setVisible(false);
    const bool ownMessages = quote && f.barVariant().barMenuPrintQuoteOwnMessages;
    if (!modelChosen()) {
        MsgBox(ownMessages ? "You must make a Model Selection before attempting to create a Quotation Letter!"
                           : "You must make a Model Selection before attempting to print!",
               vbCritical, "Korvane Message");
        return;
    }
    if (ownMessages && UnitType.empty())
        MsgBox("You must make a Unit Type selection before creating a Quotation Letter Document!", vbCritical,
               "Korvane Message");
    if (UnitType == "DF") procedures.df();
    if (UnitType == "ID") procedures.id();
    if (UnitType == "AT") procedures.at();
}

} // namespace

ProductLine lineOfScreen(int screen) {
    if (screen < 28) return ProductLine::DirectFired;
    if (screen >= 29 && screen <= 49) return ProductLine::IndirectFired;
    if (screen > 49) return ProductLine::AirTurnover;
    return ProductLine::None;
}

std::string MakerWebAddress() {
    if (const char* setting = std::getenv("KORVANE_WEB_ADDRESS"); setting && *setting) return setting;
    return "https://www.korvane.example/";
}

ScreenForm::ScreenForm(std::string name, BarVariant variant) : Form(std::move(name)), variant_(variant) {}

const std::vector<std::string>& ScreenForm::menuItemNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& item : MenuItems)
            n.push_back(item.name);
        return n;
    }();
    return names;
}

FormDesign ScreenForm::screenDesign(const std::string& caption) {
    FormDesign d{.caption = caption, .width = 8295, .height = 6000};
    d.settings.borderStyle = vbFixedSingle;
    d.settings.minButton = false;
    d.settings.maxButton = false;
    d.settings.startUpPosition = vbStartUpManual;
    return d;
}

std::vector<ControlSpec> ScreenForm::navigationDesign() const {
    std::vector<ControlSpec> specs;
    specs.push_back(frame("fraButtons", {0, 0, 8296, 847}).borderless().back(RGB(255, 255, 192)));
    for (int k = 0; k <= 12; ++k) {
        auto button = commandButton("cmdM", {630 * k, 0, 639, 847}, k)
                          .in("fraButtons")
                          .graphical()
                          .picture(pictureOf(k))
                          .back(PanelGrey)
                          .tip(k == 11 ? MakerWebAddress() : BarButtons[k].tooltip);
        if (BarButtons[k].hasDisabledPicture) button.disabledPicture(disabledPictureOf(k));
        specs.push_back(button);
    }
    for (int k = 0; k <= 13; ++k)
        specs.push_back(
            frame("fraV", {630 * k - 75, -1, 150, 849}, k).in("fraButtons").borderless().back(PanelGrey));
    specs.push_back(frame("fraT", {-1, -1, 8300, 170}, 0).in("fraButtons").borderless().back(PanelGrey));
    specs.push_back(frame("fraT", {-1, 650, 8300, 190}, 1).in("fraButtons").borderless().back(PanelGrey));
    specs.push_back(
        shape("shpWhere", {120, 105, 375, 195}, 0).in("fraT", 0).borderColor(DarkRed).borderWidth(2));
    specs.push_back(shape("shpWhere", {120, -45, 375, variant_.bottomMarkerHeight}, 1)
                        .in("fraT", 1)
                        .borderColor(DarkRed)
                        .borderWidth(2));

    specs.push_back(frame("fraMenu", {0, 75, 1995, 3615}).borderless().back(HighlightGrey).hidden());
    specs.push_back(frame("fraMisc", {45, 0, 1950, 780}).in("fraMenu").borderless().back(PanelGrey));
    specs.push_back(shape("Shape2", {0, 60, 1950, 570}).in("fraMisc").shape(4).borderColor(DarkRed));
    specs.push_back(label("lblOPTIONS", {630, 90, 1125, 570})
                        .in("fraMisc")
                        .caption("Program Options")
                        .fore(DarkRed)
                        .transparent()
                        .font("Tahoma", 9.75, true));
    specs.push_back(image("Image4", {variant_.image4Left, variant_.image4Top, 585, 675})
                        .in("fraMisc")
                        .picture(pictureOf(0)));
    specs.push_back(line("Line2", 285, 705, 1635, 705, 0).in("fraMisc").borderColor(DarkRed));
    specs.push_back(shape("Shape1", {15, 795, 1965, 2730}).in("fraMenu").borderColor(DarkRed));
    specs.push_back(line("Line2", 420, 2070, 1515, 2070, 1).in("fraMenu").borderColor(DarkRed));
    specs.push_back(line("Line2", 420, 3150, 1515, 3150, 2).in("fraMenu").borderColor(DarkRed));
    for (const auto& item : MenuItems)
        specs.push_back(label(item.name, {item.left, item.top, 1905, item.height})
                            .in("fraMenu")
                            .caption(item.caption)
                            .back(PanelGrey)
                            .fore(RGB(64, 64, 64))
                            .font(item.font, 9.75, true));
    return specs;
}

void ScreenForm::bindEvents() {
    for (int k = 0; k <= 12; ++k) {
        auto& button = cmdM(k);
        button.onClick = [this, k] { NavigateFromBar(*this, k); };
        if (variant_.barHoverResetsMenu) button.onMouseMove = [this] { HighlightMenuItem(*this, nullptr); };
    }
    Image4().onClick = [this] { CloseProgramMenu(*this); };
    Image4().onMouseMove = [this] { HighlightMenuItem(*this, nullptr); };
    for (const auto& item : MenuItems) {
        auto& entry = get<Label>(item.name);
        entry.onMouseMove = [this, &entry] { HighlightMenuItem(*this, &entry); };
    }
    get<Label>("lblMenuNewSelection").onClick = [this] { NewSelectionCommand(*this); };
    get<Label>("lblMenuOpen").onClick = [this] { ShowJobDialog(JobDialogMode::Open, *this); };
    get<Label>("lblMenuSave").onClick = [this] { ShowJobDialog(JobDialogMode::Save, *this); };
    get<Label>("lblMenuData").onClick = [this] { ShowCustomerList(*this); };
    get<Label>("lblMenuPrwksht").onClick = [this] { PrintWorksheet(*this); };
    get<Label>("lblMenuPrwkshtnoprice").onClick = [this] { PrintSubmittal(*this); };
    get<Label>("lblMenuQuote").onClick = [this] { PrintQuoteLetter(*this); };
    get<Label>("lblMenuExit").onClick = [] { ExitProgram(); };
}

void ScreenForm::Form_Unload(int& cancel) {
    (void)cancel;
    CloseScreenWindow(*this);
}

void NavigateFromBar(ScreenForm& f, int b) {
    const BarVariant& v = f.barVariant();
    if (v.menuPlacement != BarVariant::MenuPlacement::None) {
        f.fraMenu().Move(0, 75);
        if (v.menuPlacement == BarVariant::MenuPlacement::FrameAndHeader) f.fraMisc().Move(15, 0);
    }
    if (b == 0) {
        f.fraMenu().ZOrder(0);
        f.fraMenu().setVisible(true);
        return;
    }
    if (v.otherVoltageCheck) {
        auto& at = dynamic_cast<frmAT&>(f);
        if (at.optVolOther().Value() && Val(at.txtVolOtherPrice().Text()) == 0) {
            MsgBox("You have selected Other voltage.  Please enter a price before continuing.", vbCritical,
                   "Korvane Message");
            return;
        }
    }
    if (b == 1 || b == 2) {
        CurrentScreen = static_cast<std::int16_t>(CurrentScreen + (b == 2 ? 1 : -1));
        if (v.remembersChoice) forgetChoice();
        ShowScreen();
    } else if (b == 12) {
        End();
    } else if (b >= 3 && b <= 10) {
        const ProductLine line = lineOfForm(f);
        const int target = jumpTarget(line, b);
        // No such screen on this line (the air-turnover arrangement and airflow), or a caption of no line.
        if (target == 0) return;
        f.fraMenu().setVisible(false);
        CurrentScreen = static_cast<std::int16_t>(target);
        if (v.remembersChoice) rememberChoiceOnJump(b, line);
        ShowScreen();
    } else if (b == 11) {
        if (v.webClosesMenu) f.fraMenu().setVisible(false);
        // The desktop's answer is not looked at: no browser, no message.
        if (const std::string address = MakerWebAddress(); isWebAddress(address)) ShellOpen(address);
    }
    if (v.otherVoltageCheck) {
        auto& shipping = form<frmShipping>();
        shipping.cmdM(3).setEnabled(false);
        shipping.cmdM(5).setEnabled(false);
    }
}

void NewSelectionCommand(ScreenForm& f) {
    const std::string name = f.Name();
    StartNewSelection();
    CurrentScreen = 0;
    // The form whose entry was clicked was unloaded with the rest; its menu is closed already unless it
    // has been loaded again meanwhile.
    if (auto* again = dynamic_cast<ScreenForm*>(Runtime::instance().loadedForm(name)))
        again->fraMenu().setVisible(false);
    ShowScreen();
}

void ShowCustomerList(ScreenForm& f) {
    f.fraMenu().setVisible(false);
    form<frmCustomers>().Show();
    LoadCustomerNames();
}

void ExitProgram() { End(); }

void CloseProgramMenu(ScreenForm& f) { f.fraMenu().setVisible(false); }

void CloseScreenWindow(ScreenForm& f) {
    if (f.Name() == frmMain::Name && atShown()) return;
    if (f.Name() == frmAT::Name && !f.Visible()) return;
    if (!ResettingForms) End();
}

void PrintWorksheet(ScreenForm& f) {
    printDocument(f, {CreateDFWorksheet, CreateIDWorksheet, CreateATWorksheet}, false);
}

void PrintSubmittal(ScreenForm& f) {
    printDocument(f, {CreateDFSubmittal, CreateIDSubmittal, CreateATSubmittal}, false);
}

void PrintQuoteLetter(ScreenForm& f) {
    printDocument(f, {CreateDFQuoteLetter, CreateIDQuoteLetter, CreateATQuoteLetter}, true);
}

void ShowJobDialog(JobDialogMode mode, ScreenForm& f) {
    // Every step goes on whatever failed before it: the job folder is only a convenience, and the dialog
    // must come up in any case.
    std::string folder;
    try {
        // Only the first line counts; a line feed alone does not end it.
        std::ifstream in(ProgramFolder() / "KORVANE.txt", std::ios::binary);
        if (in && !std::getline(in, folder, '\r')) folder.clear();
    } catch (const std::exception&) {
        folder.clear();
    }
    try {
        form<DialogSave>().Dir1().setPath(folder);
    } catch (const std::exception&) {
    }
    try {
        form<DialogSave>().Show();
    } catch (const std::exception&) {
    }
    try {
        const bool open = mode == JobDialogMode::Open;
        auto& dialog = form<DialogSave>();
        dialog.setCaption(open ? "Open Selection" : "Save Selection");
        dialog.OKButton().setCaption(open ? "Open" : "Save");
    } catch (const std::exception&) {
    }
    f.fraMenu().setVisible(false);
}

void HighlightMenuItem(ScreenForm& f, const Control* item) {
    // All eight are set on every move, in this order; at most one is ever lit.
    static const std::array<const char*, 8> order = {
        "lblMenuNewSelection", "lblMenuSave",           "lblMenuOpen", "lblMenuData",
        "lblMenuPrwksht",      "lblMenuPrwkshtnoprice", "lblMenuExit", "lblMenuQuote"};
    for (const char* name : order) {
        auto& entry = f.get<Label>(name);
        entry.setBackColor(&entry == item ? HighlightGrey : PanelGrey);
    }
}

} // namespace korvane
