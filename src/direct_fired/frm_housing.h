/*
 * Declares the housing choices as framed groups of option buttons, each group starting on its "not
 * required" answer. Two private helpers give the buttons a common look, and standTop() spaces the
 * stands and their notes down the right column. The initialisers run in declaration order, so the
 * main frame and the frame array come before the controls placed in them. After that the only
 * interplay is between insulation and double wall, through the two click reactions.
 */
#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The housing screen of a direct-fired job (screen 5): curb, insulation, double wall, grease lines,
// suspension frame and service platform down the left, legs and mounting stands on the right.
class frmHousing : public ScreenForm {
public:
    static constexpr const char* Name = "frmHousing";
    frmHousing();
    void Form_Load() override;

    // clang-format off
    Frame& fraMainHousing =
        frame("fraMainHousing", {0, 840, 8296, 6401}).borderless().back(Palette::PanelGrey);
    // The indices are identifiers, not positions: from top to bottom the left column runs 0, 7,
    // 13, then Frame6, then 3 and 1, while 8 is the right column. Code elsewhere in the class
    // picks a frame by index, and stand() relies on 8, so renumbering an entry means changing its
    // users.
    ControlArray<Frame> fraOptH = controlArray<Frame>("fraOptH", [&](auto& add) {
        add(0, {60, 60, 4140, 900}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
        add(7, {60, 990, 4140, 900}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
        add(13, {60, 1920, 4140, 1110}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
        add(3, {60, 3810, 4140, 1320}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
        add(1, {60, 5160, 4140, 1125}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
        add(8, {4260, 60, 3840, 5295}).in(fraMainHousing).borderless().back(Palette::PanelGrey);
    });
    // Fills the gap in the array's left column: frame 13 ends at 1920 + 1110 = 3030 and frame 3
    // begins at 3810, while this one covers 3060 to 3780. A change of its height shifts the frames
    // below it.
    Frame& Frame6 = frame("Frame6", {60, 3060, 4140, 720}).in(fraMainHousing).borderless().back(Palette::PanelGrey);

    // --- Left column ---
    Label& lblHeadCurb = heading("lblHeadCurb", fraOptH(0), {60, 0, 4020, 240}, "Curb:");
    OptionButton& optCurb = option("optCurb", fraOptH(0), {60, 240, 2700, 405},
                                   "19\" Roof Curb                (Burner/Blower Sections Only)");
    OptionButton& optCurbNo = option("optCurbNo", fraOptH(0), {60, 645, 4020, 240}, "Curb Not Required").set();

    Label& lblHeadInsulation = heading("lblHeadInsulation", fraOptH(7), {60, 0, 4020, 240}, "Insulation:");
    OptionButton& optInsulation = option("optInsulation", fraOptH(7), {60, 240, 2700, 405},
                                         "Housing Insulation (Burner/Blower Sections Only)");
    // The fallback of both click reactions as well as the preset. It has no click rule itself, so
    // selecting it from a reaction starts neither of them again.
    OptionButton& OptInsulationNo = option("OptInsulationNo", fraOptH(7), {60, 645, 4020, 240},
                                           "Insulation Not Required ").set();

    Label& lblHeadDoubleWall = heading("lblHeadDoubleWall", fraOptH(13), {60, 0, 4020, 240}, "Double Wall Cabinet:");
    // Already includes insulation, so selecting it moves a chosen optInsulation to
    // OptInsulationNo. Going back to optDoubleWallNo has no rule and does not bring the earlier
    // insulation choice back.
    OptionButton& optDoubleWall = option("optDoubleWall", fraOptH(13), {60, 240, 2700, 405},
                                         "Double Wall - includes Insulation    (Burner/Blower Sections Only)");
    OptionButton& optDoubleWallNo = option("optDoubleWallNo", fraOptH(13), {60, 645, 4020, 240},
                                           "Double Wall Not Required ").set();
    Label& Label4 = note("Label4", fraOptH(13), {60, 885, 4020, 210}, "Not available on T-4000 or T-5000.")
                        .fore(Palette::Black);

    Label& lblHeadGreaseLines = heading("lblHeadGreaseLines", Frame6, {60, 0, 4020, 240}, "Extended Grease Lines:");
    OptionButton& optLubeLines = option("optLubeLines", Frame6, {60, 240, 4020, 240}, "Extended Grease Lines");
    OptionButton& optLubeLinesNo = option("optLubeLinesNo", Frame6, {60, 480, 4020, 240},
                                          "Extended Grease Lines Not Required").set();

    Label& lblHeadSFrame = heading("lblHeadSFrame", fraOptH(3), {60, 0, 4020, 240}, "Suspension Frame:");
    OptionButton& optSFrame = option("optSFrame", fraOptH(3), {60, 240, 4020, 240}, " Suspension Frame");
    OptionButton& optSFrameNo = option("optSFrameNo", fraOptH(3), {60, 480, 4020, 240},
                                       " Suspension Frame Not Required").set();
    Label& lblNoteSFrame = note("lblNoteSFrame", fraOptH(3), {60, 720, 4020, 600},
                                "Suspension Frame is available with horizontal configuration on T-350, T-650, and "
                                "T-1000 models only.");

    Label& lblHeadServPlat = heading("lblHeadServPlat", fraOptH(1), {60, 0, 4020, 240}, "Service Platform:");
    OptionButton& optServPlat = option("optServPlat", fraOptH(1), {60, 240, 4020, 240}, "Service Platform");
    OptionButton& optServPlatNo = option("optServPlatNo", fraOptH(1), {60, 480, 4020, 240},
                                         "Service Platform Not Required").set();
    Label& lblNoteServPlat = note("lblNoteServPlat", fraOptH(1), {60, 720, 4020, 405},
                                  "Service Platform is available with upright configuration on T-4000 and T-5000 "
                                  "models only.");

    // --- Right column: legs and mounting stands, each but the last with the models it fits under it ---
    Label& lblHeadLegs = heading("lblHeadLegs", fraOptH(8), {60, 0, 3720, 240}, "Legs and Stands:");
    // The second argument is the row, which standTop() turns into a position. Rows must stay
    // distinct, or two buttons land on the same place, and an inserted row moves the later ones
    // and their notes.
    OptionButton& opt30Stand = stand("opt30Stand", 0, "30\" Mounting Stand for Upright Configuration");
    OptionButton& opt53Stand = stand("opt53Stand", 1, "53\" Mounting Stand for Upright Configuration");
    OptionButton& opt72Stand = stand("opt72Stand", 2, "72\" Mounting Stand for Upright Configuration");
    OptionButton& optLegs46 = stand("optLegs46", 3, "46\" Legs for Horizontal Configuration");
    OptionButton& optLegs24 = stand("optLegs24", 4, "24\" Legs - Set of 4, H Configuration    ");
    OptionButton& optLegs36 = stand("optLegs36", 5, "36\" Legs - Set of 4, H Configuration");
    OptionButton& optLegs48 = stand("optLegs48", 6, "48\" Legs - Set of 4, H or U Configuration");
    OptionButton& optLegs60 = stand("optLegs60", 7, "60\" Legs - Set of 4, H or U Configuration");
    OptionButton& optLegs72 = stand("optLegs72", 8, "72\" Legs - Set of 4, H or U Configuration");
    OptionButton& optLegs84 = stand("optLegs84", 9, "84\" Legs - Set of 4, H or U Configuration");
    OptionButton& optLegs96 = stand("optLegs96", 10, "96\" Legs - Set of 4, U Configuration");
    // Row 11 begins at 240 + 435 x 11 = 5025 and ends at 5265, just inside the 5295 of its frame.
    // A further row would need a taller frame.
    OptionButton& optStandNo = stand("optStandNo", 11, "Stand/Legs Not Required").set();
    // One note for each of rows 0 to 10, matched by index; row 11 has none. A note starts 240
    // below its button's top and is 195 high, so it ends exactly where the next row begins. Row 3,
    // for example, has its button at 1545 and its note from 1785 to 1980.
    ControlArray<Label> lblStandNote = controlArray<Label>("lblStandNote", [&](auto& add) {
        const char* notes[] = {"(T-350 only.)", "(T-650 or T-1000 only.)", "(T-650 through T-3000 only.)",
                               "46\" Legs not available on T-4000 or T-5000."};
        // The first four rows have their own text and rows 4 to 10 share one. The test i < 4 also
        // keeps the index within the four entries of notes, so it must change with the array.
        for (int i = 0; i <= 10; ++i)
            add(i, {300, standTop(i) + 240, 3480, 195}).in(fraOptH(8)).caption(i < 4 ? notes[i]
                                                                                : "(T-4000 or T-5000 only.)")
                .transparent();
    });
    // clang-format on

    // The double wall includes the insulation, so the two are never chosen together.
    Reaction optInsulation_Click();
    Reaction optDoubleWall_Click();

protected:
    Rules rules() override;

private:
    // The place of the i-th button of the legs and stands, top to bottom.
    static Twips standTop(int i) { return 240 + 435 * i; }
    // Returns the unfinished design rather than the button, so a caller can still add to it, as
    // the "not required" buttons do with .set().
    ControlDesign<OptionButton> option(std::string name, Frame& container, Rect place, const char* caption);
    // Goes through option() with the frame, left edge and size fixed, leaving just the row to
    // vary.
    ControlDesign<OptionButton> stand(std::string name, int row, const char* caption);
};

// The look and the layout the housing screen gets at its load.
void SetColorHousing();
// Takes the standard layout and changes just the bottom marker and the page before applying it.
void SetFramesHousing();

} // namespace korvane
