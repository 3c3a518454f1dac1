/*
 * Builds the housing page through member initialisers: the controls are reference members bound to
 * what the builder helpers return, so creating the form creates its frames, headings, options and
 * notes in declaration order. Later members sit in frames bound earlier and draw tab numbers from
 * one shared counter, so moving a member can change the tabbing or use a frame that is not bound
 * yet. Form_Load then applies colours and layout and disables the curb sub-options. From there the
 * click rules send the main curb options to ApplyCurb and the two coil options to their own
 * handlers, which enable, clear or preset the controls that depend on them.
 */
#pragma once
#include "navigation/screen_form.h"

#include <utility>

namespace korvane {

// The housing screen of an indirect-fired job (screen 34): curb, roofing, insulation and lube lines in the
// left column; vibration isolation, service platform, vertical mounting, paint and the coil housing with
// its static pressure in the right.
class frmIDHousing : public ScreenForm {
public:
    // Static, so the constructor can hand it to the ScreenForm base before any member of this
    // class exists.
    static constexpr const char* Name = "frmIDHousing";
    frmIDHousing();
    void Form_Load() override;

private:
    // The tab key takes the options in the order they are declared here, left column then right: the lube
    // lines' own frame stands apart from the other groups' array.
    int nextTabIndex_ = 1;

public:
    // clang-format off
    Frame& fraMainHousing = frame("fraMainHousing", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);
    // The groups, left column then right, each with its heading and a dark-red rule in its top line.
    ControlArray<Frame> fraOptH = controlArray<Frame>("fraOptH", [&](auto& add) {
        // The index is a key, not a position: headings, rules and options all find their group by
        // it, so renumbering a frame means changing each fraOptH(n) that uses it. Rectangles are
        // left, top, width, height within fraMainHousing; this frame ends at 15 + 3000 = 3015,
        // where frame 5 begins.
        add(0, {15, 15, 3945, 3000}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
        add(5, {30, 3015, 3930, 900}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
        add(2, {30, 3930, 3930, 945}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
        add(4, {4035, 0, 3930, 1665}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
        add(1, {4035, 1725, 3840, 1245}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
        add(3, {4035, 3030, 3930, 675}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
        add(7, {4035, 3735, 3930, 840}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
        add(6, {4035, 4605, 3930, 690}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
    });
    // Continues the left column below frame 2, which ends at 3930 + 945 = 4875. Being outside
    // fraOptH, it is missed by loops over that array and gets its heading and rule by separate
    // calls.
    Frame& Frame6 = frame("Frame6", {30, 4890, 3765, 735}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
    ControlArray<Label> lblHead = controlArray<Label>("lblHead", [&](auto& add) {
        const std::pair<int, const char*> headings[] = {
            {0, "Curb:"}, {5, "Unit Roofing:"}, {2, "Insulation:"}, {4, "External Vibration Isolation:"},
            {1, "Service Platform:"}, {3, "Vertical Mounting:"}, {7, "Paint:"}, {6, "Coil Housing:"}};
        // The width follows the group's own: frame 0 is 3945 wide, so its heading is 3825 and
        // leaves 60 on either side. Both fraOptH and Frame6 must already be bound here.
        for (const auto& [i, caption] : headings)
            styleHeading(add(i, {60, 0, fraOptH(i).Width() - 120, 225}).in(fraOptH(i)), caption);
        // Index 8 is the first one free after the groups' 0 to 7; linHead uses the same number for
        // this frame.
        styleHeading(add(8, {60, 0, Frame6.Width() - 120, 225}).in(Frame6), "Extended Lube Lines:");
    });
    ControlArray<Line> linHead = controlArray<Line>("linHead", [&](auto& add) {
        // Taking the index from the frame keeps each rule paired with the heading of the same
        // number. The rule lies at 225, the bottom edge of the heading; in frame 1, 3840 wide, it
        // runs from 60 to 3780.
        for (Frame* group : fraOptH.members())
            add(group->Index(), 60, 225, group->Width() - 60, 225).in(*group).borderColor(Palette::DarkRed);
        add(8, 60, 225, Frame6.Width() - 60, 225).in(Frame6).borderColor(Palette::DarkRed);
    });

    // --- Left column ---
    // Curb: the three main options, each sub-option row a group of its own beneath the option it belongs to.
    OptionButton& optCurbByOthers = option("optCurbByOthers", fraOptH(0), {60, 285, 3825, 225}, "Curb By Others  ");
    // Indented to 300 and placed at 510, right where the main option above ends (285 + 225).
    Frame& fraCurbBOExtent = subRow("fraCurbBOExtent", {300, 510, 3585, 450});
    OptionButton& optCurbBOBB = option("optCurbBOBB", fraCurbBOExtent, {0, 0, 3585, 225}, " Burner/Blower Only ");
    OptionButton& optCurbBOFull = option("optCurbBOFull", fraCurbBOExtent, {0, 225, 3585, 225}, " Full Perimeter ");
    OptionButton& optUnitCurb = option("optUnitCurb", fraOptH(0), {60, 975, 3825, 225}, "Factory Supplied Curb");
    // Extent, height and shipping each have their own frame, so one choice of each can be set at
    // once. ApplyCurb relies on this: it presets one button per row and leaves it to the row to
    // release the other, such as 24'' when 16'' is set.
    Frame& fraUnitCurbExtent = subRow("fraUnitCurbExtent", {300, 1200, 3585, 450});
    OptionButton& optUnitCurbBB = option("optUnitCurbBB", fraUnitCurbExtent, {0, 0, 3585, 225},
                                         " Burner/Blower Only ");
    OptionButton& optUnitCurbFull = option("optUnitCurbFull", fraUnitCurbExtent, {0, 225, 3585, 225},
                                           " Full Perimeter ");
    Frame& fraUnitCurbHeight = subRow("fraUnitCurbHeight", {300, 1665, 3585, 225});
    OptionButton& optUnitCurb16 = option("optUnitCurb16", fraUnitCurbHeight, {0, 0, 1620, 225}, " 16'' High ");
    OptionButton& optUnitCurb24 = option("optUnitCurb24", fraUnitCurbHeight, {1740, 0, 1620, 225}, " 24'' High ");
    Frame& fraUnitCurbShip = subRow("fraUnitCurbShip", {300, 1905, 3585, 225});
    OptionButton& optUnitCurbShpUnt = option("optUnitCurbShpUnt", fraUnitCurbShip, {0, 0, 1620, 225}, " Ship w/Unit");
    OptionButton& optUnitCurbShpHed = option("optUnitCurbShpHed", fraUnitCurbShip, {1740, 0, 1620, 225},
                                             " Ship Ahead");
    // Starts set, which agrees with Form_Load disabling all eight curb sub-options.
    OptionButton& optCurbNo = option("optCurbNo", fraOptH(0), {60, 2145, 3825, 225}, "Curb Not Required").set();
    Label& lblNoteCurb = groupNote("lblNoteCurb", fraOptH(0), {60, 2370, 3825, 630},
                                   "There is an extra charge if curb ships ahead of unit.  Specify ship ahead "
                                   "location on the \"Complete Order\" Screen.");

    OptionButton& optRoofStd = option("optRoofStd", fraOptH(5), {60, 285, 1860, 225}, " Standard Roofing ").set();
    OptionButton& optRoofPitched = option("optRoofPitched", fraOptH(5), {1980, 285, 1860, 225}, " Pitched Roof ");
    Label& lblNoteRoof = groupNote("lblNoteRoof", fraOptH(5), {60, 555, 3810, 330},
                                   "Pitched Roof standard on ZRM-150 and above.");

    OptionButton& optInsulationBBOnly = option("optInsulationBBOnly", fraOptH(2), {60, 270, 3810, 225},
                                               " On Burner/Blower Only ");
    OptionButton& optInsulationAll = option("optInsulationAll", fraOptH(2), {60, 480, 3810, 225},
                                            " Insulation Entire Unit");
    OptionButton& optInsulationNo = option("optInsulationNo", fraOptH(2), {60, 690, 3810, 225},
                                           " Insulation Not Required ").set();

    OptionButton& optLubeLines = option("optLubeLines", Frame6, {60, 270, 3645, 225}, "Extended Lube Lines");
    OptionButton& optLubeLinesNo = option("optLubeLinesNo", Frame6, {60, 480, 3645, 225},
                                          "Extended Lube Lines Not Required").set();

    // --- Right column ---
    OptionButton& optHangNeo = option("optHangNeo", fraOptH(4), {60, 270, 3810, 225}, " Hanger Mount Neoprene Type ");
    OptionButton& optHangSpring = option("optHangSpring", fraOptH(4), {60, 495, 3810, 225},
                                         " Hanger Mount Spring Type ");
    OptionButton& optPadNeo = option("optPadNeo", fraOptH(4), {60, 720, 3810, 225}, " Pad Mount Neoprene Type ");
    OptionButton& optPadSpring = option("optPadSpring", fraOptH(4), {60, 945, 3810, 225}, " Pad Mount Spring Type ");
    OptionButton& optPadWaffle = option("optPadWaffle", fraOptH(4), {60, 1170, 3810, 225},
                                        " Waffle Pad for Curb Isolation ");
    OptionButton& optExtVibeIsolationNo = option("optExtVibeIsolationNo", fraOptH(4), {60, 1395, 3810, 225},
                                                 " External Vibration Isolation Not Required ").set();

    OptionButton& optPlatformBBOnly = option("optPlatformBBOnly", fraOptH(1), {60, 270, 3720, 225},
                                             " On Burner/Blower Section Only ");
    OptionButton& optPlatformAll = option("optPlatformAll", fraOptH(1), {60, 495, 3720, 225},
                                          " Service Platform on Entire Unit");
    OptionButton& optPlatformVertical = option("optPlatformVertical", fraOptH(1), {60, 720, 3720, 225},
                                               " Vertical Unit Service Platform");
    OptionButton& optPlatformNo = option("optPlatformNo", fraOptH(1), {60, 945, 3720, 225},
                                         " Service Platform Not Required ").set();

    // These rows are 210 high instead of 225, so the second ends at 450 + 210 = 660, inside the
    // frame's 675.
    OptionButton& optVerticalMount = option("optVerticalMount", fraOptH(3), {60, 240, 3810, 210},
                                            " Vertical Mounting Stand ");
    OptionButton& optVerticalMountNo = option("optVerticalMountNo", fraOptH(3), {60, 450, 3810, 210},
                                              " Vertical Stand Not Required ").set();

    OptionButton& optPaintWhite = option("optPaintWhite", fraOptH(7), {60, 270, 3810, 225}, " White").set();

    // The coil's static pressure is entered beside " Coil Housing ", on a grey shadow.
    OptionButton& optCoilHousing = option("optCoilHousing", fraOptH(6), {60, 270, 1395, 225}, " Coil Housing ");
    // Starts set, matching the label and pressure box, which start disabled.
    OptionButton& optCoilHousingNo = option("optCoilHousingNo", fraOptH(6), {60, 465, 2655, 225},
                                            " Coil Housing Not Required ").set();
    Label& lblESP = label("lblESP", {1470, 285, 1800, 210}).in(fraOptH(6)).caption("-Coil Static Pressure:")
                        .font("Tahoma", 8.25).transparent().disabled();
    // Same size as the text box but 45 further right and down, so a strip shows along two of its
    // edges.
    Shape& shpCoilESP = shape("shpCoilESP", {3330, 285, 570, 345}).in(fraOptH(6)).fill(Palette::MidGrey)
                            .borderColor(Palette::MidGrey);
    // Takes its tab number from the options' counter, so it follows optCoilHousingNo: 34 after 33.
    TextBox& txtCoilESP = textBox("txtCoilESP", {3285, 240, 570, 345}).in(fraOptH(6)).tabIndex(nextTabIndex_++)
                              .alignRight().font("Tahoma", 12, true).fore(Palette::DarkGrey).back(Palette::HighlightGrey)
                              .disabled();
    // clang-format on

    // The main curb option decides which curb sub-options are offered, and presets them.
    Reaction ApplyCurb(OptionButton& curb);
    // The coil's static pressure is entered only with a coil housing.
    Reaction optCoilHousing_Click();
    // Overwrites any pressure already typed, so choosing the coil housing again enables a blank
    // box, not the earlier figure.
    Reaction optCoilHousingNo_Click();

protected:
    // The three main curb options share one handler and pass themselves as its argument; ApplyCurb
    // picks its row by comparing that button's address.
    Rules rules() override;

private:
    static void styleHeading(ControlDesign<Label> spec, const char* caption);
    // Always places the row in fraOptH(0), so it serves the curb group only and needs that array
    // bound first.
    ControlDesign<Frame> subRow(std::string name, Rect place);
    // Each call uses up one tab number, so the order of calls is the tab order. The returned
    // design can be refined further, as with set() on the starting choices.
    ControlDesign<OptionButton> option(std::string name, Frame& group, Rect place, const char* caption);
    ControlDesign<Label> groupNote(std::string name, Frame& group, Rect place, const char* caption);
};

// The look and the layout the screen gets at its load.
void SetColorIDHousing();
// Works on the form that form<frmIDHousing>() returns and passes the page frame with its declared
// height, 6001. Form_Load calls it before raising that height to 7700; keep that order so the
// layout does not come after the taller size.
void SetFramesIDHousing();

} // namespace korvane
