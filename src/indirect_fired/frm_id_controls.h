/*
 * Builds a tabbed options screen as C++ members: a single control is a reference member whose
 * initialiser places it, captions it and puts it in its parent. Members are initialised in
 * declaration order, so a parent frame must be declared before whatever stands in it; the strip
 * and pages come first, and fraYesNo precedes its buttons. Exclusive choices rest on the
 * containers. The reactions bound in rules() handle what containers can't: switching pages, two
 * pairs that exclude each other, and a text box that opens for one choice.
 */
#pragma once
#include "navigation/screen_form.h"
#include "platform/grid.h"

#include <string>

namespace korvane {

// The controls screen of an indirect-fired job (screen 33), on the three pages of a tab strip: the remote
// panels; the night setback and twenty-one yes/no options; the sequence of operations with a free text for
// a special sequence.
class frmIDControls : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDControls";
    frmIDControls();
    // Colours and layout run first; the pages are then moved onto the strip's client area, so page
    // positions from the layout step don't last. It ends by selecting tab 1, the one page it left
    // visible and enabled.
    void Form_Load() override;

    // clang-format off
    // The tab strip and its three pages; the load lays the pages on the strip's client area.
    TabStrip& tsControls = tabStrip("tsControls", {15, 855, 7995, 6270})
                               .tabs({"Remotes", "Misc Control Options", "Seq. of Operations"})
                               .font("Tahoma", 8.25, true);
    // The three pages get the same rectangle from page() and lie on top of each other.
    // tsControls_Click ties tab 1 to fraRemotePanels, 2 to fraMainControl and 3 to fraSOO by
    // number, so reordering the tab captions needs the same change there.
    Frame& fraRemotePanels = page("fraRemotePanels");
    // The load resizes this page to the strip's client area but not the fraOptYesNoList inside it,
    // which keeps its own 7935 by 5850.
    Frame& fraMainControl = page("fraMainControl");
    Frame& fraSOO = page("fraSOO");
    // The second page's two columns.
    Frame& fraOptYesNoList = frame("fraOptYesNoList", {0, 0, 7935, 5850}).in(fraMainControl).borderless()
                                 .back(Palette::PanelGrey);

    // The headings in dark red, each with a dark-red rule beneath.
    ControlArray<Label> lblHead = controlArray<Label>("lblHead", [&](auto& add) {
        // Index i pairs a heading with the rule of the same index in linHead, which lies 15 below
        // the heading's bottom: heading 2 ends at 1980 + 240 = 2220 and its rule is at 2235. Move
        // the two together.
        auto head = [&](int i, Frame& onPage, Rect place, const char* caption) {
            add(i, place).in(onPage).caption(caption).font("Tahoma", 9.75, true).fore(Palette::DarkRed)
                .transparent();
        };
        head(0, fraRemotePanels, {120, 120, 7680, 240}, "Remote Panels");
        head(1, fraOptYesNoList, {120, 60, 3240, 240}, "Night Setback Control:");
        head(2, fraOptYesNoList, {120, 1980, 3240, 240}, "Miscellaneous Control Options:");
        head(3, fraOptYesNoList, {3600, 60, 4215, 240}, "Misc. Control Options: (cont.)");
        head(4, fraSOO, {120, 120, 7680, 240}, "Sequence of Operations:");
    });
    ControlArray<Line> linHead = controlArray<Line>("linHead", [&](auto& add) {
        add(0, 120, 375, 7800, 375).in(fraRemotePanels).borderColor(Palette::DarkRed);
        add(1, 120, 315, 3360, 315).in(fraOptYesNoList).borderColor(Palette::DarkRed);
        add(2, 120, 2235, 3360, 2235).in(fraOptYesNoList).borderColor(Palette::DarkRed);
        add(3, 3600, 315, 7815, 315).in(fraOptYesNoList).borderColor(Palette::DarkRed);
        add(4, 120, 375, 7800, 375).in(fraSOO).borderColor(Palette::DarkRed);
        // The line between the second page's two columns.
        add(5, 3480, 120, 3480, 5760).in(fraOptYesNoList).borderColor(Palette::MidGrey);
    });

    // --- Page 1: the remote panels, one group ---
    OptionButton& optRP81bo = remotePanel("optRP81bo", 480, 420,
        "8.1 Remote Panel Discharge Temperature Control with Temperature Control by Others");
    OptionButton& optRP81SL = remotePanel("optRP81SL", 960, 420,
        "8.1 Remote Panel Discharge Temperature Control  with Duct Sensor (Shipped loose)");
    OptionButton& optRP85RS = remotePanel("optRP85RS", 1440, 420,
        "8.5 Remote Panel Room Temperature Control with Room Sensor (Mounted to remote panel)");
    OptionButton& optRP85mod = remotePanel("optRP85mod", 1920, 630,
        "8.5 Remote Panel Room Temperature Control with Room Sensor (Remote panel mounted outside the heated "
        "space; sensor shipped loose for field mounting.) - MODULATING BURNERS ONLY");
    // Set in a new job, so the group starts with a choice. Rows keep a gap of 60: the button above
    // starts at 1920 and is 630 high for its long caption, which gives 2610 here.
    OptionButton& optRPno = remotePanel("optRPno", 2610, 255, "Remote Panel Not Required").set();

    // --- Page 2: night setback on the left, then the yes/no options, left column then right ---
    OptionButton& optSetbackSwitch = setback("optSetbackSwitch", 375, "With Occupied/Unoccupied Switch");
    OptionButton& optSetbackSkip = setback("optSetbackSkip", 765, "With 7-Day Mechanical Timeclock (Shipped loose)");
    OptionButton& optSetback7day = setback("optSetback7day", 1155,
                                           "With 7-Day Electronic Timeclock (Mounted to remote panel)");
    OptionButton& optSetbackNo = setback("optSetbackNo", 1545, " Night Setback Not Required ").set();
    ControlArray<Label> lblNoYes = controlArray<Label>("lblNoYes", [&](auto& add) {
        // "No" stands at the holder's left edge and "Yes" 360 further right, the offset yesButton
        // uses: 120 and 480 on the left, 3600 and 3960 on the right. The left captions end at 2280
        // + 210 = 2490, where that column's pairs begin.
        auto column = [&](int i, Twips left, Twips top, const char* caption) {
            add(i, {left, top, 360, 210}).in(fraOptYesNoList).caption(caption).font("Tahoma", 8.25, true)
                .transparent();
        };
        column(0, 120, 2280, "No");
        column(1, 480, 2280, "Yes");
        column(2, 3600, 360, "No");
        column(3, 3960, 360, "Yes");
    });
    // Each pair stands in a small frame of its own, so each is a group of two; a caption that takes two
    // lines gets a taller row.
    ControlArray<Frame> fraYesNo = controlArray<Frame>("fraYesNo", [&](auto& add) {
        // One entry for each pair, by the number passed to noButton and yesButton. A further pair
        // needs an entry here, with the array size and the loop bound raised to match, or its
        // buttons have no holder.
        constexpr int lines[21] = {2, 2, 2, 2, 2, 1, 1, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1};
        // The next free top of each column, left then right. Pairs 0 to 4 take five rows of 390
        // and end at 2490 + 1950 = 4440; pairs 5 to 20 take six of 390 and ten of 240 and end at
        // 600 + 2340 + 2400 = 5340, within the frame's 5850.
        Twips top[2] = {2490, 600};
        for (int i = 0; i < 21; ++i) {
            const int column = i < 5 ? 0 : 1;
            const Twips height = lines[i] == 2 ? 390 : 240;
            add(i, {column == 0 ? 120 : 3600, top[column], column == 0 ? 3240 : 4215, height})
                .in(fraOptYesNoList).borderless().back(Palette::PanelGrey);
            // Only the pair's own column advances, with no gap between rows, so changing one entry
            // shifts the later pairs of that column. Pair 7 starts at 600 + 240 + 240 = 1080, and
            // its 390 puts pair 8 at 1470.
            top[column] += height;
        }
    });
    OptionButton& optNoExhaustFan1A = noButton("optNoExhaustFan1A", 0);
    OptionButton& optYesExhaustFan1A = yesButton("optYesExhaustFan1A", 0,
                                                 " Exhaust Fan Interlock (Exhaust starts unit) ");
    // Pairs 0 and 1 stand in separate frames, so their containers can't exclude one from the
    // other; the two click reactions do it. Both may stay at "No", and returning one to "No"
    // leaves the other as it is.
    OptionButton& optNoExhaustFan1B = noButton("optNoExhaustFan1B", 1);
    OptionButton& optYesExhaustFan1B = yesButton("optYesExhaustFan1B", 1,
                                                 " Exhaust Fan Interlock (Unit starts exhaust) ");
    // From this pair on, rules() binds no reaction, so a click changes just the pair it falls in.
    OptionButton& optNoBurnTherm = noButton("optNoBurnTherm", 2);
    OptionButton& optYesBurnTherm = yesButton("optYesBurnTherm", 2, " Burner On/Off Outdoor Thermostat");
    OptionButton& optNoPhotoSL = noButton("optNoPhotoSL", 3);
    OptionButton& optYesPhotoSL = yesButton("optYesPhotoSL", 3, "Photohelic Pressure Gauge Shipped Loose");
    OptionButton& optNoPhotoMtd = noButton("optNoPhotoMtd", 4);
    OptionButton& optYesPhotoMtd = yesButton("optYesPhotoMtd", 4,
                                             "Photohelic Pressure Gauge Mounted in NEMA Enclosure");
    OptionButton& optNoRoomOverrideTherm = noButton("optNoRoomOverrideTherm", 5);
    OptionButton& optYesRoomOverrideTherm = yesButton("optYesRoomOverrideTherm", 5, " Room Thermostat ");
    OptionButton& optNoUnitToggle = noButton("optNoUnitToggle", 6);
    OptionButton& optYesUnitToggle = yesButton("optYesUnitToggle", 6, " Unit Mounted On/Off Toggle Switch ");
    OptionButton& optNoLowLimit = noButton("optNoLowLimit", 7);
    OptionButton& optYesLowLimit = yesButton("optYesLowLimit", 7,
                                             " Low Limit Control w/ Thermostat, Timer && Relay ");
    OptionButton& optNoPostPurge = noButton("optNoPostPurge", 8);
    OptionButton& optYesPostPurge = yesButton("optYesPostPurge", 8, " Post-Purge Timer && Relay ");
    OptionButton& optNoPrePurge = noButton("optNoPrePurge", 9);
    OptionButton& optYesPrePurge = yesButton("optYesPrePurge", 9, " Pre-Purge Timer && Relay ");
    OptionButton& optNoClogSwitch = noButton("optNoClogSwitch", 10);
    OptionButton& optYesClogSwitch = yesButton("optYesClogSwitch", 10,
                                               " Clogged Filter Switch w/ Remote Panel Light ");
    OptionButton& optNoAlarm = noButton("optNoAlarm", 11);
    OptionButton& optYesAlarm = yesButton("optYesAlarm", 11, " Audible Alarm (Flame failure) ");
    OptionButton& optNoUL = noButton("optNoUL", 12);
    OptionButton& optYesUL = yesButton("optYesUL", 12, " UL Label - control panel");
    OptionButton& optNoMixBoxEcon = noButton("optNoMixBoxEcon", 13);
    OptionButton& optYesMixBoxEcon = yesButton("optYesMixBoxEcon", 13, " Mixing Box Economizer Control");
    OptionButton& OptNoMagnahelicSL = noButton("OptNoMagnahelicSL", 14);
    OptionButton& OptYesMagnahelicSL = yesButton("OptYesMagnahelicSL", 14,
                                                 " Magnahelic Filter Gauge Shipped Loose (Pitot tubes installed)");
    OptionButton& optNoMagnehelicInstalled = noButton("optNoMagnehelicInstalled", 15);
    OptionButton& optYesMagnahelicInstalled = yesButton("optYesMagnahelicInstalled", 15,
                                                        " Magnahelic Filter Gauge (Gauge and Pitot tubes installed)");
    OptionButton& OptNoReceptacleBO = noButton("OptNoReceptacleBO", 16);
    OptionButton& OptYesReceptacleBO = yesButton("OptYesReceptacleBO", 16,
                                                 "Service Receptacle Installed w/Power Supplied by Others");
    OptionButton& OptNoReceptacleWU = noButton("OptNoReceptacleWU", 17);
    OptionButton& OptYesReceptacleWU = yesButton("OptYesReceptacleWU", 17,
                                                 "Service Receptacle Installed w/7 Amp Power Source with Unit");
    OptionButton& OptNoSmokeDetector = noButton("OptNoSmokeDetector", 18);
    OptionButton& OptYesSmokeDetector = yesButton("OptYesSmokeDetector", 18,
                                                  "Smoke Detector (Ionization Type, Sensor Tube shipped loose)");
    OptionButton& OptNoCODetector = noButton("OptNoCODetector", 19);
    OptionButton& OptYesCODetector = yesButton("OptYesCODetector", 19, "CO Detector (Shipped loose)");
    OptionButton& optNoCO2 = noButton("optNoCO2", 20);
    OptionButton& optYesCO2 = yesButton("optYesCO2", 20, "CO2 Detector (Shipped loose)");

    // --- Page 3: the sequence of operations; the special sequence is typed in the right half ---
    OptionButton& optSOOStandard = optionButton("optSOOStandard", {240, 480, 3480, 255}).in(fraSOO)
                                       .caption("Standard").font("Tahoma", 8.25, true).set();
    // Going back to "Standard" discards what was typed, and choosing this button again only
    // enables the box, so the earlier text does not return.
    OptionButton& optSOOOther = optionButton("optSOOOther", {240, 780, 3480, 255}).in(fraSOO)
                                    .caption("Other (Please Specify)").font("Tahoma", 8.25, true);
    ControlArray<Label> lblSOONote = controlArray<Label>("lblSOONote", [&](auto& add) {
        add(0, {240, 1200, 3480, 420}).in(fraSOO).font("Tahoma", 8.25, true).fore(Palette::DarkGrey).wordWrap()
            .transparent().caption("Selecting an Alternate Sequence of Operations MAY incur additional costs.");
        add(1, {240, 1680, 3480, 420}).in(fraSOO).font("Tahoma", 8.25, true).fore(Palette::DarkGrey).wordWrap()
            .transparent().caption("Please Contact the Factory for these additional costs.");
    });
    // Starts disabled to agree with "Standard" being set: Form_Load doesn't call the reactions, so
    // the two designs must match.
    TextBox& txtSOOText = textBox("txtSOOText", {3960, 480, 3840, 5160}).in(fraSOO).multiLine().scrollBars(2)
                              .font("Tahoma", 8.25).disabled();
    // clang-format on

    // The rep picked a tab: its page is shown, the other two hidden.
    Reaction tsControls_Click();
    // The two exhaust-fan interlocks exclude each other: "Yes" on one puts the other back to "No".
    Reaction optYesExhaustFan1A_Click();
    Reaction optYesExhaustFan1B_Click();
    // A special sequence can be typed only under "Other"; "Standard" empties the box.
    Reaction optSOOStandard_Click();
    Reaction optSOOOther_Click();

protected:
    Rules rules() override;

private:
    ControlDesign<Frame> page(std::string name);
    ControlDesign<OptionButton> remotePanel(std::string name, Twips top, Twips height, const char* caption);
    ControlDesign<OptionButton> setback(std::string name, Twips top, const char* caption);
    // Takes the button's height from fraYesNo(pair), so that array must be filled before the first
    // call.
    ControlDesign<OptionButton> noButton(std::string name, int pair);
    // Takes the holder's width less the 360 kept for "No": 3240 - 360 = 2880 on the left, 4215 -
    // 360 = 3855 on the right. A longer caption may need its row's entry in lines raised to 2.
    ControlDesign<OptionButton> yesButton(std::string name, int pair, const char* caption);
};

// The look and the layout the screen gets at its load.
void SetColorIDControls();
// Both functions fetch the screen through form<frmIDControls>() instead of taking it as an
// argument.
void SetFramesIDControls();

} // namespace korvane
