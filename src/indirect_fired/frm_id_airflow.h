#pragma once
#include "navigation/screen_form.h"

#include <utility>

namespace korvane {

// The airflow screen of an indirect-fired job (screen 32): inlet and discharge dampers and the filter
// section in the left column; discharge louvers, mixing box, inlet hood and the secondary heat exchanger
// in the right.
class frmIDAirflow : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDAirflow";
    frmIDAirflow();
    void Form_Load() override;

    // clang-format off
    Frame& fraMainAir = frame("fraMainAir", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);
    // The groups, left column then right, each with its heading and a dark-red rule in its top line.
    ControlArray<Frame> fraOptA = controlArray<Frame>("fraOptA", [&](auto& add) {
        add(1, {165, 0, 4125, 975}).in(fraMainAir).borderless().back(Palette::PanelGrey);
        add(2, {165, 990, 4125, 1035}).in(fraMainAir).borderless().back(Palette::PanelGrey);
        add(7, {165, 2025, 4140, 3270}).in(fraMainAir).borderless().back(Palette::PanelGrey);
        add(3, {4395, 0, 4080, 2475}).in(fraMainAir).borderless().back(Palette::PanelGrey);
        add(6, {4395, 2475, 3915, 1530}).in(fraMainAir).borderless().back(Palette::PanelGrey);
        add(0, {4395, 4005, 4095, 720}).in(fraMainAir).borderless().back(Palette::PanelGrey);
        add(5, {4380, 4755, 4140, 1185}).in(fraMainAir).borderless().back(Palette::PanelGrey);
    });
    ControlArray<Label> lblHead = controlArray<Label>("lblHead", [&](auto& add) {
        const std::pair<int, const char*> headings[] = {
            {1, "Inlet Dampers:"}, {2, "Discharge  Dampers:"}, {7, "Outside Air Filter Sections:"},
            {3, "Discharge Louvers:"}, {6, "Mixing Box:"}, {0, "Inlet Hood:"}, {5, "Secondary Heat Exchanger:"}};
        for (const auto& [i, caption] : headings)
            add(i, {60, 0, room(fraOptA(i)), 240}).in(fraOptA(i)).caption(caption)
                .font("Tahoma", 9.75, true).fore(Palette::DarkRed).transparent();
    });
    ControlArray<Line> linHead = controlArray<Line>("linHead", [&](auto& add) {
        for (Frame* group : fraOptA.members())
            add(group->Index(), 60, 240, 60 + room(*group), 240).in(*group).borderColor(Palette::DarkRed);
    });

    // --- Left column ---
    OptionButton& optInlet = option("optInlet", 1, 270, "Motorized Inlet Damper");
    OptionButton& optInletLow = option("optInletLow", 1, 495, "Low-Leak Inlet Damper ");
    OptionButton& optInletNo = option("optInletNo", 1, 720, "Inlet Damper Not Required").set();

    OptionButton& optDisDampMtr = option("optDisDampMtr", 2, 270, "Motorized Discharge Damper");
    OptionButton& optDisDampLow = option("optDisDampLow", 2, 510, "Motorized Low-Leak Discharge Damper ");
    OptionButton& optDisDampNo = option("optDisDampNo", 2, 750, "Discharge Damper Not Required").set();

    // The three filter media that take an extra set each have its check box on the line below; each box
    // stands alone in a frame of its own, apart from the group.
    OptionButton& optFiltPerm = option("optFiltPerm", 7, 255, " Filter Section w/Permanent Filters ");
    Frame& fraExtraPerm = extraSetFrame("fraExtraPerm", 465);
    CheckBox& chkFilterExtraPerm = extraSet("chkFilterExtraPerm", fraExtraPerm, "Extra Set of Permanent Filters");
    OptionButton& optFiltPleat = option("optFiltPleat", 7, 675, " Filter Section w/30% Pleated Filters");
    Frame& fraExtraPleated = extraSetFrame("fraExtraPleated", 885);
    CheckBox& chkFilterExtraPleated = extraSet("chkFilterExtraPleated", fraExtraPleated,
                                               "Extra Set of 30% Pleated Filters");
    OptionButton& optFiltPoly = option("optFiltPoly", 7, 1095, " Filter Section w/30% Poly Filters ");
    Frame& fraExtraPoly = extraSetFrame("fraExtraPoly", 1305);
    CheckBox& chkFilterExtraPoly = extraSet("chkFilterExtraPoly", fraExtraPoly, "Extra Set of 30% Poly Filters");
    // The bag and the cartridge filter of 90-95% share a caption; the lines beneath tell them apart.
    OptionButton& optFilterBag60 = option("optFilterBag60", 7, 1515, " Filter Section w/Medium Efficiency 60-65%");
    Label& lblBag60 = filterNote("lblBag60", 1725, "Bag Filters (includes 30% Pleated Pre-Filter)");
    OptionButton& optFilterBag90 = option("optFilterBag90", 7, 1935, " Filter Section w/High Efficiency 90-95%");
    Label& lblBag90 = filterNote("lblBag90", 2145, "Bag Filters (includes 30% Pleated Pre-Filter)");
    OptionButton& optFilterCartridge = option("optFilterCartridge", 7, 2355,
                                              " Filter Section w/High Efficiency 90-95%");
    Label& lblCartridge = filterNote("lblCartridge", 2565, "Cartridge Filters ");
    Label& lblCartridgePreFilter = filterNote("lblCartridgePreFilter", 2775, "(includes 30% Pleated Pre-Filter)");
    OptionButton& optFiltNo = option("optFiltNo", 7, 2985, " Filter Section Not Required ").set();

    // --- Right column ---
    OptionButton& optDisLouvDouble = option("optDisLouvDouble", 3, 270, "Double-Deflection Discharge Louvers");
    OptionButton& optDisLouv3way = option("optDisLouv3way", 3, 495, "3-Way Discharge Plenum");
    OptionButton& optDisLouv4way = option("optDisLouv4way", 3, 720, "4-Way Discharge Plenum");
    OptionButton& optDisLouvNo = option("optDisLouvNo", 3, 945, "Discharge Louver Not Required ").set();
    Label& lblNoteLouvers = groupNote("lblNoteLouvers", 3, {60, 1200, room(fraOptA(3)), 630},
                                      "Double Deflection Louvers are only available on units with end or side "
                                      "discharge.");
    Label& lblNotePlenums = groupNote("lblNotePlenums", 3, {60, 1830, room(fraOptA(3)), 630},
                                      "3-Way and 4-Way Discharge Plenums are not available on horizontal units with "
                                      "end discharge.");

    OptionButton& optMixBoxYes = option("optMixBoxYes", 6, 270, " Mixing Box ");
    OptionButton& optMixingBoxLowLeak = option("optMixingBoxLowLeak", 6, 495, " Mixing Box with Low Leak Dampers");
    OptionButton& optMixBoxNo = option("optMixBoxNo", 6, 720, " Mixing Box Not Required ").set();
    Label& lblNoteMixBox = groupNote("lblNoteMixBox", 6, {60, 975, room(fraOptA(6)), 420},
                                     "Mixing Box includes potentiometer to be installed on remote panel.");

    OptionButton& optHoodBird = option("optHoodBird", 0, 255, "Inlet Hood with Birdscreen ");
    OptionButton& optHoodNo = option("optHoodNo", 0, 465, "Inlet Hood Not Required").set();

    OptionButton& optHeatSS = option("optHeatSS", 5, 255, "Stainless Steel (SS)");
    OptionButton& optHeatCRS = option("optHeatCRS", 5, 480, "Cold Rolled Steel (CRS)").set();
    Label& lblNoteHeatExchanger = groupNote("lblNoteHeatExchanger", 5, {60, 735, room(fraOptA(5)), 420},
                                            "Use stainless steel heat exchanger if exposed to air below 40\u00b0 "
                                            "F/4\u00b0 C.");
    // clang-format on

    // The chosen filter section decides which extra set may be checked: only the one of its own medium,
    // and that one unchecked.
    Reaction ApplyFilterSection(OptionButton& section);

protected:
    Rules rules() override;

private:
    // The width a group's lines take: the groups of the right column reach past the window's right edge,
    // so their lines stop short of it.
    static Twips room(const Frame& group);
    ControlDesign<OptionButton> option(std::string name, int group, Twips top, const char* caption);
    ControlDesign<Frame> extraSetFrame(std::string name, Twips top);
    ControlDesign<CheckBox> extraSet(std::string name, Frame& holder, const char* caption);
    ControlDesign<Label> groupNote(std::string name, int group, Rect place, const char* caption);
    ControlDesign<Label> filterNote(std::string name, Twips top, const char* caption);
};

// The look and the layout the screen gets at its load.
void SetColorIDAirflow();
void SetFramesIDAirflow();

} // namespace korvane
