/*
 * Builds the airflow screen out of reference members whose initializers create the controls in
 * declaration order, containers before their contents. Five inner frames on fraMainAir each put
 * one question as a set of option buttons, with the "not required" answer set at the start. Below
 * them, directly on fraMainAir, stand two pairs of check boxes with a horsepower list beside each
 * box. rules() sends clicks on those boxes to ApplyPairRule, while the two free functions give the
 * form its colours and layout during Form_Load.
 */
#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The airflow screen of a direct-fired job (screen 3): filter section and inlet hood in the left column,
// dampers and discharge accessory in the right, the exhaust-fan VFD at the bottom left and the auxiliary
// motor starters at the bottom right.
class frmAirflow : public ScreenForm {
public:
    // A compile-time constant, so the constructor can pass it to the ScreenForm base before the
    // members of this class are initialized.
    static constexpr const char* Name = "frmAirflow";
    frmAirflow();
    void Form_Load() override;

    // clang-format off
    Frame& fraMainAir = frame("fraMainAir", {0, 840, 8296, 7500}).borderless().back(Palette::PanelGrey);
    // The indexes do not follow the order on the screen: 4 is at the top left with 0 below it, and
    // 1, 2 and 3 run down the right. Places are left, top, width and height inside the container,
    // so frame 4 ends at 60 + 1200 = 1260 and frame 0 starts at 1320. The array must stay above
    // the controls that call fraOptA(n) in their own initializers.
    ControlArray<Frame> fraOptA = controlArray<Frame>("fraOptA", [&](auto& add) {
        add(4, {60, 60, 4020, 1200}).in(fraMainAir).borderless().back(Palette::PanelGrey);
        add(0, {60, 1320, 4020, 2700}).in(fraMainAir).borderless().back(Palette::PanelGrey);
        add(1, {4140, 60, 3960, 720}).in(fraMainAir).borderless().back(Palette::PanelGrey);
        add(2, {4140, 825, 3960, 1125}).in(fraMainAir).borderless().back(Palette::PanelGrey);
        add(3, {4140, 1980, 3960, 2070}).in(fraMainAir).borderless().back(Palette::PanelGrey);
    });

    // --- Left column ---
    Label& lblHeadFilters = heading("lblHeadFilters", fraOptA(4), {60, 0, 3900, 240}, "Outside Air Filter Sections:");
    // This button has no back colour here, and neither have optFiltNo, optHoodNo, optInlet and
    // optInletNo; SetColorAirflow paints those five at load. A new button needs either .back()
    // here or an entry there to match the panel.
    OptionButton& optFiltPerm = optionButton("optFiltPerm", {60, 240, 3900, 240}).in(fraOptA(4))
                                    .caption(" Filter Section with 1\" Permanent Filters ");
    OptionButton& optFiltDisposable = optionButton("optFiltDisposable", {60, 480, 3900, 240}).in(fraOptA(4))
                                          .caption(" Filter Section with 1\" Disposable Filters")
                                          .back(Palette::PanelGrey);
    // Set at the start, so a job that nobody has edited on this screen reads as having no filter
    // section.
    OptionButton& optFiltNo = optionButton("optFiltNo", {60, 720, 3900, 240}).in(fraOptA(4))
                                  .caption(" Filter Section Not Required ").set();
    Label& lblNoteFilters = note("lblNoteFilters", fraOptA(4), {60, 975, 3900, 210},
                                 "2\" Permanent Filter are used in T-350.");

    Label& lblHeadHood = heading("lblHeadHood", fraOptA(0), {60, 0, 3900, 240}, "Inlet Hood:");
    // The name says washable, but the caption offers permanent filters; go by the caption when
    // matching this button to the printed option.
    OptionButton& optHoodWashable = optionButton("optHoodWashable", {60, 240, 3900, 240}).in(fraOptA(0))
                                        .caption("Inlet Hood with 1\" Permanent Filters").back(Palette::PanelGrey);
    // Notes under a button are indented to 300 and start where the button ends: 240 + 240 = 480.
    // They state the model limits as text; the rules of this screen cover the four check boxes and
    // do not act on these buttons.
    Label& lblNoteHoodFilters = note("lblNoteHoodFilters", fraOptA(0), {300, 480, 3660, 210},
                                     "2\" Filters are used on T-4000 and T-5000.");
    OptionButton& optHoodNoFilters = optionButton("optHoodNoFilters", {60, 690, 3900, 240}).in(fraOptA(0))
                                         .caption("Inlet Hood with Birdscreen").back(Palette::PanelGrey);
    Label& lblNoteBirdscreen = note("lblNoteBirdscreen", fraOptA(0), {300, 930, 3660, 210},
                                    "Not available on T-4000 or T-5000. ");
    OptionButton& optHoodMoistureLimiter = optionButton("optHoodMoistureLimiter", {60, 1140, 3900, 240})
                                               .in(fraOptA(0)).caption("Inlet Hood with Moisture Limiter")
                                               .back(Palette::PanelGrey);
    Label& lblNoteMoistureLimiter = note("lblNoteMoistureLimiter", fraOptA(0), {300, 1380, 3660, 210},
                                         "Not available on T-350. ");
    OptionButton& optHoodWOF = optionButton("optHoodWOF", {60, 1590, 3900, 240}).in(fraOptA(0))
                                   .caption("Inlet Hood without Filters or Birdscreen").back(Palette::PanelGrey);
    Label& lblNoteHoodWOF = note("lblNoteHoodWOF", fraOptA(0), {300, 1830, 3660, 210},
                                 "Not available on T-350 through T-3000. ");
    OptionButton& optHoodNo = optionButton("optHoodNo", {60, 2040, 3900, 240}).in(fraOptA(0))
                                  .caption("Inlet Hood Not Required ").set();
    // The last row of the frame: 2280 + 405 = 2685, just inside the frame's height of 2700.
    // Another row needs a taller frame, and the exhaust VFD heading at 4110 would then have to
    // move down too.
    Label& lblNoteHoodRequired = note("lblNoteHoodRequired", fraOptA(0), {300, 2280, 3660, 405},
                                      "An Inlet Hood is required on outdoor units with a horizontal arrangement.");

    // --- Right column ---
    Label& lblHeadInlet = heading("lblHeadInlet", fraOptA(1), {60, 0, 3840, 240}, "Inlet Dampers:");
    OptionButton& optInlet = optionButton("optInlet", {60, 240, 3840, 240}).in(fraOptA(1))
                                 .caption(" Motorized Inlet Damper ");
    // The leading space in this caption and in some others is part of the text, so code that
    // compares captions has to include it.
    OptionButton& optInletNo = optionButton("optInletNo", {60, 480, 3840, 240}).in(fraOptA(1))
                                   .caption(" Inlet Damper Not Required ").set();

    Label& lblHeadDischargeDampers = heading("lblHeadDischargeDampers", fraOptA(2), {60, 0, 3840, 240},
                                             "Discharge  Dampers:");
    OptionButton& optDisDampMtr = optionButton("optDisDampMtr", {60, 240, 3840, 240}).in(fraOptA(2))
                                      .caption(" Motorized Discharge Damper ").back(Palette::PanelGrey);
    // The starting answer for this frame; it is independent of the inlet damper choice, which has
    // its own frame and its own set button.
    OptionButton& optDisDampNo = optionButton("optDisDampNo", {60, 480, 3840, 240}).in(fraOptA(2))
                                     .caption(" Discharge Damper Not Required ").set().back(Palette::PanelGrey);
    Label& lblNoteDischargeDampers = note("lblNoteDischargeDampers", fraOptA(2), {60, 720, 3840, 405},
                                          "Discharge Dampers are not available on T-4000 or T-5000.");

    Label& lblHeadAccessories = heading("lblHeadAccessories", fraOptA(3), {60, 0, 3840, 240},
                                        "Discharge Accessories:");
    OptionButton& optHead3Way = optionButton("optHead3Way", {60, 240, 3840, 240}).in(fraOptA(3))
                                    .caption("Discharge Head, Three Way").back(Palette::PanelGrey);
    Label& lblNote3Way = note("lblNote3Way", fraOptA(3), {300, 480, 3600, 210},
                              "Three Way not available on T-4000 or T-5000.");
    OptionButton& optHead1Way = optionButton("optHead1Way", {60, 690, 3840, 240}).in(fraOptA(3))
                                    .caption("Discharge Head, One Way").back(Palette::PanelGrey);
    Label& lblNote1Way = note("lblNote1Way", fraOptA(3), {300, 930, 3600, 210},
                              "One Way not available on T-350 through T-3000.");
    OptionButton& optHeadSplashPlate = optionButton("optHeadSplashPlate", {60, 1140, 3840, 240}).in(fraOptA(3))
                                           .caption("Discharge Head, Splash Plate").back(Palette::PanelGrey);
    Label& lblNoteSplashPlate = note("lblNoteSplashPlate", fraOptA(3), {300, 1380, 3600, 405},
                                     "Splash Plate not available on T-3000 or Upright Configurations.");
    // Despite its name, this button declines the whole group, the three-way and one-way heads as
    // well as the splash plate.
    OptionButton& OptNoHeadSplashPlate = optionButton("OptNoHeadSplashPlate", {60, 1800, 3840, 240}).in(fraOptA(3))
                                             .caption("Discharge Accessory Not Required").set()
                                             .back(Palette::PanelGrey);

    // --- Bottom left: the exhaust fan's VFD, powered by others or by the unit ---
    Label& lblHeadExhaustVFD = heading("lblHeadExhaustVFD", fraMainAir, {120, 4110, 3900, 240}, "Exhaust Fan VFD:");
    Label& lblCaution = label("lblCaution", {120, 4350, 3900, 630}).in(fraMainAir)
                            .caption("If unit is single phase, ensure exhaust VFD is DOUBLED IN SIZE in order to "
                                     "act as a phase converter.")
                            .wordWrap().back(Palette::BarYellow);
    // Both VFD boxes carry the same caption, and the note below each tells them apart. Box and
    // list share a centre line: 5070 + 255 / 2 and 5040 + 315 / 2 both give 5197.5.
    CheckBox& chkVFDExhaust = checkBox("chkVFDExhaust", {120, 5070, 2550, 255}).in(fraMainAir)
                                  .caption("VFD for Exhaust - Select HP:").back(Palette::PanelGrey);
    // Starts disabled to match its unchecked box, because ApplyPairRule runs on a click and not at
    // load. This list belongs to the VFD powered by others; the similarly named cboVFDExHP belongs
    // to the one powered by the unit.
    ComboBox& cboVFDhp = comboBox("cboVFDhp", {2760, 5040, 1005, 315}).in(fraMainAir).disabled();
    Label& lblNoteByOthers = note("lblNoteByOthers", fraMainAir, {360, 5325, 2310, 210}, "(Powered by Others)");
    CheckBox& chkVFDExUnit = checkBox("chkVFDExUnit", {120, 5580, 2550, 255}).in(fraMainAir)
                                 .caption("VFD for Exhaust - Select HP:").back(Palette::PanelGrey);
    ComboBox& cboVFDExHP = comboBox("cboVFDExHP", {2760, 5550, 1005, 315}).in(fraMainAir).disabled();
    Label& lblNoteByUnit = note("lblNoteByUnit", fraMainAir, {360, 5835, 2310, 210}, "(Powered by Unit)");

    // --- Bottom right: the auxiliary motor starters ---
    Label& lblHeadAuxStarter = heading("lblHeadAuxStarter", fraMainAir, {4200, 4110, 3840, 240},
                                       "Auxiliary Motor Starter:");
    // The starter pair follows the same rule as the VFD pair but has a shorter list, which ends at
    // 7.5 where the VFD list goes on to 30. The two pairs do not affect each other, so a VFD and a
    // starter can be checked together.
    CheckBox& chkSAuxMotorStart = checkBox("chkSAuxMotorStart", {4200, 4380, 2550, 255}).in(fraMainAir)
                                      .caption("Single Starter - Select HP:").back(Palette::PanelGrey);
    ComboBox& cboSAuxMotorHP = comboBox("cboSAuxMotorHP", {6840, 4350, 1005, 315}).in(fraMainAir).disabled();
    CheckBox& chkDAuxMotorStart = checkBox("chkDAuxMotorStart", {4200, 4770, 2550, 255}).in(fraMainAir)
                                      .caption("Dual Starters - Select HP:").back(Palette::PanelGrey);
    ComboBox& cboDAuxMotorHP = comboBox("cboDAuxMotorHP", {6840, 4740, 1005, 315}).in(fraMainAir).disabled();

    // Never shown and never set, yet read as the unit's own VFD.
    CheckBox& chkVFDUnit = checkBox("chkVFDUnit", {4200, 5400, 2000, 255}).in(fraMainAir).caption("VFD for Unit")
                               .back(Palette::PanelGrey).hidden();
    // clang-format on

    // Each pair of check boxes allows one box checked; a box's horsepower list is live only while it is.
    Reaction ApplyPairRule(CheckBox& box);

protected:
    // Binds a click on each of the four check boxes to ApplyPairRule and passes the clicked box
    // along, so one method can find its row and serve both pairs.
    Rules rules() override;
};

// The panel-grey look and the layout the airflow screen gets at its load.
void SetColorAirflow();
// Starts from the standard layout and changes just the bottom marker and the page list. The page
// height of 7500 given there repeats the design height of fraMainAir, so change the two together.
void SetFramesAirflow();

} // namespace korvane
