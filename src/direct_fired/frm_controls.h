/*
 * Builds the controls screen as a tab strip with three pages and the options on them, and declares
 * the reactions that keep those options consistent. Initializers create the controls in
 * declaration order, using small helpers that give each kind a common look. A click on a remote
 * goes to SelectRemote, which clears the digital extras where they do not apply and switches the
 * BMS sub-options. The extras and the paired options have reactions of their own. The strip starts
 * hidden, and Form_Load shows it after placing the pages.
 */
#pragma once
#include "navigation/screen_form.h"

#include <string>

namespace korvane {

// The controls screen of a direct-fired job (screen 4): the remote control package (eleven remotes in
// one group across the first two pages), the sub-options of the two BMS-ready packages, the extras of
// the digital remotes and the miscellaneous control options, on the three pages of a tab strip.
class frmControls : public ScreenForm {
public:
    static constexpr const char* Name = "frmControls";
    frmControls();
    void Form_Load() override;

    // clang-format off
    // The tab strip and its three pages; the load puts the pages on the strip's client area.
    TabStrip& tsControls = tabStrip("tsControls", {30, 870, 7995, 6270})
                               .tabs({"Remotes", "DUROKIN™ Controls", "Misc Control Options"})
                               .font("Tahoma", 8.25, true).hidden();
    // Tab 1, 2 or 3 shows the page with the same number. The pages have to be declared before the
    // controls placed on them, whose initializers pass these references on; the places of those
    // controls are measured from the page, so they stay right when the load moves it.
    Frame& fratb1 = page("fratb1");
    Frame& fratb2 = page("fratb2");
    Frame& fratb3 = page("fratb3");

    // The screen title and the page titles, each underlined.
    ControlArray<Label> lblTitle = controlArray<Label>("lblTitle", [&](auto& add) {
        // Returns the design object so that a call can go on chaining: title 0 adds right
        // alignment and the others add their page. Title 0 names no page, so it stays in view
        // whichever tab is selected.
        auto title = [&](int i, Rect place, const char* caption, const char* font) {
            return add(i, place).caption(caption).font(font, 9.75, true).fore(Palette::DarkRed).transparent();
        };
        title(0, {5760, 915, 2160, 270}, "Controls", "MS Sans Serif").alignRight();
        title(1, {120, 90, 4200, 270}, "Miscellaneous Control Options:", "MS Sans Serif").in(fratb3);
        title(2, {120, 4635, 4200, 270}, "Miscellaneous Control Options:", "Tahoma").in(fratb2);
        title(3, {120, 90, 4200, 270}, "DUROKIN™ Controls:", "Tahoma").in(fratb2);
        title(4, {120, 90, 4200, 270}, "Remote Controls:", "Tahoma").in(fratb1);
    });
    // Takes two end points instead of a place and a size. Line i underlines title i, 15 below its
    // lower edge: title 2 ends at 4635 + 270 = 4905 and its line runs at 4920. Move a title and
    // its line together.
    ControlArray<Line> linTitle = controlArray<Line>("linTitle", [&](auto& add) {
        add(0, 5760, 1200, 7920, 1200).borderColor(Palette::MidGrey);
        add(1, 120, 375, 7800, 375).in(fratb3).borderColor(Palette::DarkRed);
        add(2, 120, 4920, 7800, 4920).in(fratb2).borderColor(Palette::DarkRed);
        add(3, 120, 375, 7800, 375).in(fratb2).borderColor(Palette::DarkRed);
        add(4, 120, 375, 7800, 375).in(fratb1).borderColor(Palette::DarkRed);
    });

    // --- Page 1: remotes and the BMS-ready packages ---
    OptionButton& optBasicRemote = remote("optBasicRemote", fratb1, 480, "Basic Remote").set();
    // A description starts where its remote's button ends, here 480 + 255 = 735, and is indented
    // to 540. Keep that sum when moving a remote.
    Label& lblBasicRemote = description("lblBasicRemote", fratb1, {540, 735, 7230, 420},
        "(Constant discharge temperature; includes fan on/off switch, burner on/off switch, fan on light, burner "
        "on light and discharge temperature selector.)");
    OptionButton& optStdRemote = remote("optStdRemote", fratb1, 1290, "Standard Discharge Control Remote");
    Label& lblStdRemote = description("lblStdRemote", fratb1, {540, 1545, 7230, 420},
        "(Constant discharge temperature; includes room thermostat, on/off/auto switch, summer/winter switch, fan "
        "on light, burner on light, clogged filter light and burner lockout light.)");
    OptionButton& optDeluxeRemote = remote("optDeluxeRemote", fratb1, 2100, "Deluxe Room Control Remote");
    Label& lblDeluxeRemote = description("lblDeluxeRemote", fratb1, {540, 2355, 7230, 615},
        "(Modulating discharge temperature controlled by Didurarareza; includes programmable thermostat, "
        "on/off/auto switch, fan on light, burner on light, clogged filter light and burner lockout light.)");

    // While this remote is set, the two frames below it can be used. They start disabled because
    // Basic Remote is the one set at the start.
    OptionButton& optBMSReady = remote("optBMSReady", fratb1, 3105, "BMS-Ready Control Package");
    Frame& fraBMS = subFrame("fraBMS", {540, 3390, 3135, 480});
    // The starting voltage has to be the button that bmsPackages() names as voltage120, so that a
    // package looks the same before its first use and after a reset. Voltage and signal stand in
    // separate frames, each with one button set.
    OptionButton& optBMS120V = subOption("optBMS120V", fraBMS, {120, 150, 855, 255}, "120 V").set();
    OptionButton& optBMS24VAC = subOption("optBMS24VAC", fraBMS, {1035, 150, 975, 255}, "24V AC");
    OptionButton& optBMS24VDC = subOption("optBMS24VDC", fraBMS, {2070, 150, 975, 255}, "24V DC");
    Frame& fraSigCond1 = subFrame("fraSigCond1", {3780, 3390, 4035, 480});
    // labelOn() does not disable a label, so it is done here to match the buttons beside it; the
    // label is among the package's parts and is enabled with them.
    Label& lblsigcond1 = labelOn("lblsigcond1", fraSigCond1, {120, 165, 2055, 255}, "Signal Conditioner Signal").disabled();
    OptionButton& optBMSSigCond10V = subOption("optBMSSigCond10V", fraSigCond1, {2220, 150, 795, 255}, "0-10V").set();
    OptionButton& optBMSSigCond420ma = subOption("optBMSSigCond420ma", fraSigCond1, {3060, 150, 930, 255}, "4-20mA");

    // Repeats the block above 945 lower: the remote moves from 3105 to 4050 and its frames from
    // 3390 to 4335. Its sub-options are separate controls, so the two packages never share a
    // choice.
    OptionButton& optBMSAMVAV = remote("optBMSAMVAV", fratb1, 4050, "BMS-Ready Control Package with BMS-Controlled Dampers");
    // Stands beside the remote instead of below it, where the frames are; the button ends at 240 +
    // 5220 = 5460 and this label starts at 5520.
    Label& lblBMSAMVAV = description("lblBMSAMVAV", fratb1, {5520, 4065, 2280, 255}, "(AM and VAV only)");
    Frame& fraBMSD = subFrame("fraBMSD", {540, 4335, 3135, 480});
    OptionButton& optBMSD120V = subOption("optBMSD120V", fraBMSD, {120, 150, 855, 255}, "120 V").set();
    OptionButton& optBMSD24VAC = subOption("optBMSD24VAC", fraBMSD, {1035, 150, 975, 255}, "24V AC");
    OptionButton& optBMSD24VDC = subOption("optBMSD24VDC", fraBMSD, {2070, 150, 975, 255}, "24V DC");
    Frame& fraSigCond2 = subFrame("fraSigCond2", {3780, 4335, 4035, 480});
    Label& lblSigCond2 = labelOn("lblSigCond2", fraSigCond2, {120, 165, 2055, 255}, "Signal Conditioner Signal").disabled();
    OptionButton& optBMSDSigCond10V = subOption("optBMSDSigCond10V", fraSigCond2, {2220, 150, 795, 255}, "0-10V").set();
    // A sub-option added to either package also has to go into its parts in bmsPackages().
    // subOption() creates it disabled, and that list is what enables it.
    OptionButton& optBMSDSigCond420ma = subOption("optBMSDSigCond420ma", fraSigCond2, {3060, 150, 930, 255}, "4-20mA");

    // --- Page 2: the DUROKIN remotes and the extras of the digital remotes ---
    OptionButton& optSprayRemote = remote("optSprayRemote", fratb2, 480, "Basic II (Spray) Remote");
    Label& lblSprayRemote = description("lblSprayRemote", fratb2, {540, 735, 7230, 225},
        "(Includes 55-90 dial and heat/fan/lights switch and indicator.)");
    OptionButton& optCureRemote = remote("optCureRemote", fratb2, 1020, "Basic II (Cure) Remote");
    Label& lblCureRemote = description("lblCureRemote", fratb2, {540, 1275, 7230, 225},
        "(Includes 120-170 dial and heat/fan/lights switch and indicator.)");
    OptionButton& optDual2Remote = remote("optDual2Remote", fratb2, 1560, "Dual #2 Remote");
    Label& lblDual2Remote = description("lblDual2Remote", fratb2, {540, 1815, 7230, 420},
        "(Includes 55-90 and 120-170 dials, lights switch and indicator, heat/fan/durokin switch and indicator.)");
    // Although its caption says digital, this remote does not take the extras below: choosing it
    // unchecks all three.
    OptionButton& optDual1Remote = remote("optDual1Remote", fratb2, 2295, "Digital Dual #1 Remote");
    Label& lblDual1Remote = description("lblDual1Remote", fratb2, {540, 2550, 7230, 420},
        "(Includes 60-90/80-180 combination dial, 2 remote potentiometers, and heat/fan/durokin switch and "
        "indicator.)");
    // This remote and optNEBLORemote are the two that take the extras. Switching between them
    // keeps the extras that are checked.
    OptionButton& optDig60Remote = remote("optDig60Remote", fratb2, 3030, "Digital 60-160 Remote");
    Label& lblDig60Remote = description("lblDig60Remote", fratb2, {540, 3285, 7230, 420},
        "(Includes 60-160 dial, 1 remote potentiometer, heat/fan/lights switch and indicator and 1/0/1\" w.c. "
        "magnahelic.)");
    OptionButton& optNEBLORemote = remote("optNEBLORemote", fratb2, 3765, "NEBLO Deluxe Digital Remote");
    Label& lblNEBLORemote = description("lblNEBLORemote", fratb2, {540, 4020, 7230, 615},
        "(Includes 60-90/80-180 combination dial, 2 remote potentiometers, adjustable timers, "
        "heat/fan/lights/durokin switch, heat/fan/lights/durokin/cool indicator and 1/0/1\" w.c. magnahelic.)");

    // Checking an extra while another remote is set shows a refusal message and then unchecks the
    // box. The click rule that this sets off returns at once, because the value is no longer 1.
    CheckBox& chkBurnerLLT = checkOption("chkBurnerLLT", fratb2, {240, 5010, 2640, 240}, "Burner Lockout Light");
    CheckBox& chkCloggedFL = checkOption("chkCloggedFL", fratb2, {240, 5250, 2640, 240}, "Clogged Filter Light");
    CheckBox& chkRemoteRK = checkOption("chkRemoteRK", fratb2, {240, 5490, 2640, 240}, "Remote Reset Kit");
    Label& lblMiscControls = description("lblMiscControls", fratb2, {3000, 5040, 4800, 630},
        "(These Miscellaneous Controls are available only on Deluxe Digital 60-160 Remote and NEBLO Deluxe "
        "Digital Remote.)");

    // --- Page 3: miscellaneous control options, left column then right ---
    TextBox& txtAuxiliaryRelay = textBox("txtAuxiliaryRelay", {90, 465, 435, 285}).in(fratb3).maxLength(2)
                                     .font("Tahoma", 8.25, true);
    // The quantity box beside this label takes at most two characters, but they are free text;
    // AuxiliaryRelayText() is where they are read as a count.
    Label& lblAuxiliaryRelay = labelOn("lblAuxiliaryRelay", fratb3, {585, 495, 2700, 255}, "Qty - Auxiliary Relays");
    // The detectors and interlocks have no rule between them, so they can be checked in any
    // combination.
    CheckBox& chkCDDetector = checkOption("chkCDDetector", fratb3, {90, 885, 3930, 255}, "Carbon Dioxide Detector");
    CheckBox& chkCDInterlock = checkOption("chkCDInterlock", fratb3, {90, 1200, 3930, 255}, "Carbon Dioxide Interlock");
    CheckBox& chkCMDetector = checkOption("chkCMDetector", fratb3, {90, 1515, 3930, 255}, "Carbon Monoxide Detector");
    CheckBox& chkCMInterlock = checkOption("chkCMInterlock", fratb3, {90, 1830, 3930, 255}, "Carbon Monoxide Interlock");
    CheckBox& chkLightingBox = checkOption("chkLightingBox", fratb3, {90, 2145, 3930, 255},
                                           "Contractor Lighting Box Assembly");
    CheckBox& chkCEHeater = checkOption("chkCEHeater", fratb3, {90, 2460, 2520, 255}, "Control Enclosure Heater");
    Label& lblCEHeater = description("lblCEHeater", fratb3, {2640, 2475, 1050, 255}, "(Installed)");
    Label& lblCEHeaterNote = description("lblCEHeaterNote", fratb3, {375, 2715, 3585, 420},
                                         "(Recommended for applications below 32 degrees F.)");
    CheckBox& chkFailSafe = checkOption("chkFailSafe", fratb3, {90, 3195, 3930, 255}, "Fail-Safe Unit/Exhaust Interlock");
    // Excludes chkGFIWired: checking one unchecks the other, and both may stay unchecked.
    CheckBox& chkGFI = checkOption("chkGFI", fratb3, {90, 3510, 3930, 255}, "GFI Receptacle - Unwired, mounted externally");
    Label& lblGFI = description("lblGFI", fratb3, {375, 3765, 3585, 255}, "(Powered by others)");
    CheckBox& chkGFIWired = checkOption("chkGFIWired", fratb3, {90, 4080, 3930, 255},
                                        "GFI Receptacle - Wired, mounted internally");
    Label& lblGFIWired = description("lblGFIWired", fratb3, {375, 4335, 3585, 255}, "(Powered by others)");

    CheckBox& chkFreezestat = checkOption("chkFreezestat", fratb3, {4035, 465, 3885, 255},
                                          "Low-Limit Stat (Freezestat) with Bypass Timer");
    // Has the same caption as chkPotentCE, which it excludes; the description below each says
    // where the potentiometer is mounted.
    CheckBox& chkPotentJB = checkOption("chkPotentJB", fratb3, {4035, 780, 3885, 255}, "Manual Potentiometer ");
    Label& lblPotentJB = description("lblPotentJB", fratb3, {4320, 1035, 3600, 420},
                                     "(Mounted in Separate 4x4 Junction Box, Not Wired)");
    CheckBox& chkPotentCE = checkOption("chkPotentCE", fratb3, {4035, 1515, 3885, 255}, "Manual Potentiometer ");
    Label& lblPotentCE = description("lblPotentCE", fratb3, {4320, 1770, 3600, 255},
                                     "(Mounted in Control Enclosure, Wired)");
    CheckBox& chkOutsideAirStat = checkOption("chkOutsideAirStat", fratb3, {4035, 2145, 3885, 255}, "Outside Air Stat");
    CheckBox& chkLowFireStart = checkOption("chkLowFireStart", fratb3, {4035, 2460, 3885, 255}, "Positive Low-Fire Start ");
    CheckBox& chkPropaneSwitchKit = checkOption("chkPropaneSwitchKit", fratb3, {4035, 2775, 3885, 255},
                                                "Propane Switch Kit");
    CheckBox& chkROS = checkOption("chkROS", fratb3, {4035, 3090, 3885, 255}, "Room Override Stat ");
    Label& lblROS = description("lblROS", fratb3, {4320, 3345, 3600, 255}, "(For use with 1014 Amplifier)");
    // Excludes chkSigCond420ma. This pair is separate from the signal buttons of the BMS packages,
    // and choosing a remote does not change it.
    CheckBox& chkSigCond10V = checkOption("chkSigCond10V", fratb3, {4035, 3660, 3885, 255}, "Signal Conditioner 0-10V");
    CheckBox& chkSigCond420ma = checkOption("chkSigCond420ma", fratb3, {4035, 3975, 3885, 255},
                                            "Signal Conditioner 4-20mA");
    CheckBox& chkSmokeDet = checkOption("chkSmokeDet", fratb3, {4035, 4290, 3885, 255}, "Smoke Detector");
    // clang-format on

    // A remote became set: the extras of the digital remotes and the BMS sub-options follow it.
    Reaction SelectRemote(OptionButton& remote);
    // A check box of the digital remotes' extras became checked while neither digital remote is set.
    Reaction CheckMiscControlForRemote(CheckBox& box, const char* refusal);
    // A check box of a pair became checked: its partner is unchecked.
    Reaction ClearPartnerOption(CheckBox& box, CheckBox& partner);
    // The rep picked a tab: its page is shown, the other two hidden.
    Reaction tsControls_Click();

protected:
    // Builds the bindings from the same tables that the reactions read, so a new row for a remote,
    // an extra or a pair gets its click rule without a change here.
    Rules rules() override;

private:
    // The sub-options of one BMS-ready package: its remote, the buttons it goes back to, and everything
    // that is enabled only while it is the set remote.
    struct BmsPackage {
        // References to controls that the form owns, so a package is valid only as long as the
        // form. They also make the struct impossible to assign, and it is built afresh instead of
        // being updated.
        OptionButton& remote;
        OptionButton& voltage120;
        OptionButton& signal10V;
        // Holds the two frames and the label as well as the five buttons. The frames must be in
        // it, since they start disabled too.
        std::vector<Control*> parts;
    };
    // Makes a new pair of descriptions on each call; the state stays in the controls, so nothing
    // has to be kept in step between calls.
    std::vector<BmsPackage> bmsPackages();
    // With 24V DC and 4-20mA chosen under optBMSReady, picking optStdRemote sets 120 V and 0-10V
    // again and disables the eight parts. SelectRemote calls this for each package that is not the
    // chosen remote, so an unused package reads as its defaults.
    static void resetAndDisable(const BmsPackage& package);
    // Leaves the values alone, so clicking the remote that is already set keeps the voltage and
    // signal chosen under it.
    static void enable(const BmsPackage& package);

    // The helpers can be declared below the members that call them, because default member
    // initializers see the complete class. They run during construction, though, so a helper may
    // use only controls declared above its caller.
    ControlDesign<Frame> page(std::string name);
    // Places the frame on fratb1 itself, so fratb1 has to be initialized before the first call.
    ControlDesign<Frame> subFrame(std::string name, Rect place);
    // Gives the button the shared group key. Without it the remotes on the first page and those on
    // the second would not be one group, and SelectRemote relies on a single set remote.
    ControlDesign<OptionButton> remote(std::string name, Frame& page, Twips top, const char* caption);
    // Gives no group key, unlike remote(), and creates the button disabled.
    ControlDesign<OptionButton> subOption(std::string name, Frame& frame, Rect place, const char* caption);
    ControlDesign<CheckBox> checkOption(std::string name, Frame& page, Rect place, const char* caption);
    ControlDesign<Label> labelOn(std::string name, Frame& container, Rect place, const char* caption);
    // Builds on labelOn() and changes just the text colour, so a change of font there reaches the
    // descriptions too.
    ControlDesign<Label> description(std::string name, Frame& container, Rect place, const char* caption);
};

// The number of auxiliary relays as the documents print it and the job file keeps it: the whole number
// txtAuxiliaryRelay states ("1." is "1"), or its text as it stands when the input checks refuse it.
std::string AuxiliaryRelayText();

// The look and the layout the controls screen gets at its load.
void SetColorControls();
// Has to run before the form's own layOut call in Form_Load, which does not place the menu and so
// relies on the place set here. In the reverse order, the HighlightGrey colour and the bottom
// marker at -135 would be the last layout applied.
void SetFramesControls();

} // namespace korvane
