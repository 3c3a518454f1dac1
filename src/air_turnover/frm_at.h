/*
 * Builds the controls that hold an air-turnover job and declares the reactions that keep them
 * consistent. Pricing and documents read the same controls, so the starting values given here are
 * the starting job: 460/3/60, natural gas, an FM train, an on/off burner and no extras. Members
 * are initialised in the order they are declared, and a control's initialiser uses its container,
 * so a frame has to stay above the controls placed in it. Option buttons exclude each other within
 * their container, which is why the groups have frames of their own.
 */
#pragma once
#include "navigation/heating_rules.h"
#include "navigation/screen_form.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace korvane {

// The one screen form of an air-turnover job: engineering, control options and housing options on three
// pages at one place (screens 50, 51 and 52). The job lives in these controls and nowhere else.
class frmAT : public ScreenForm {
public:
    // A static constant, so the constructor can pass it to ScreenForm before any member of the
    // form exists.
    static constexpr const char* Name = "frmAT";
    frmAT();
    void Form_Load() override;

    // While "Other:" voltage has no price the bar refuses every move.
    bool mayLeaveByBar() override;
    // Every press on this bar disables the order screen's arrangement and airflow buttons.
    void afterBarPress() override;
    // Closing the hidden form does not end the program.
    bool closeEndsProgram() const override { return Visible(); }

    // clang-format off
    Frame& fraMainAT = frame("fraMainAT", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);
    // The three pages cover exactly the same rectangle, so whichever is in front hides the others.
    // SetFramesAT gives them the same height of 6001 again.
    Frame& fraATcontrols = frame("fraATcontrols", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);
    Frame& fraATHousing = frame("fraATHousing", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);

    // ===== Engineering page =====
    // The group frames of the page: 0 voltage, 1 disconnect, 2 gas train, 3 burner type, 4 inlet gas
    // pressure, 5 motor type, 6 the blower motor (never shown).
    ControlArray<Frame> fraAT = controlArray<Frame>("fraAT", [&](auto& add) {
        // The index names the group and not its place on the page, which is why 1 is added after
        // 5. Frames in a column follow at a gap of 60: in the right column frame 4 ends at 60 +
        // 1470 = 1530 and frame 5 starts at 1590. Making one frame taller means moving those below
        // it.
        add(0, {1560, 60, 3300, 990}).in(fraMainAT).borderless();
        add(2, {1560, 2640, 3300, 975}).in(fraMainAT).borderless();
        add(3, {1560, 3675, 3300, 2265}).in(fraMainAT).borderless();
        add(4, {4920, 60, 3300, 1470}).in(fraMainAT).borderless();
        add(5, {4920, 1590, 3300, 2070}).in(fraMainAT).borderless();
        add(1, {4920, 3720, 3300, 990}).in(fraMainAT).borderless();
        // Hidden as a whole, so the buttons inside need no hiding of their own and still hold
        // values that code can read.
        add(6, {4920, 4770, 3300, 750}).in(fraMainAT).borderless().hidden();
    });
    // This group is not part of fraAT, yet it fills the gap in the middle column: voltage ends at
    // 1050, this frame runs from 1110 to 2580, and the gas train starts at 2640.
    Frame& fraOptFuelType = frame("fraOptFuelType", {1560, 1110, 3300, 1470}).in(fraMainAT).borderless();

    // --- Left column: airflow and the heating output computed from it ---
    Label& lblHeadCFM = heading("lblHeadCFM", fraMainAT, {120, 120, 1380, 255}, "CFM:");
    // Six characters allow at most 999999, which fits the "###,###" pattern the worksheet prints
    // it with. A change here recomputes the heating output at once.
    TextBox& txtCFM = textBox("txtCFM", {120, 375, 1215, 405}).in(fraMainAT).maxLength(6).alignRight()
                          .font("Tahoma", 12, true);
    Label& lblHeadTempRise = heading("lblHeadTempRise", fraMainAT, {120, 900, 1380, 255}, "Temp. Rise:");
    // Unlike the air volume this box has no length limit. It is the second input of ComputeBtuh,
    // so a change in either box refreshes the output.
    TextBox& txtTempRise = textBox("txtTempRise", {120, 1155, 1215, 405}).in(fraMainAT).alignRight()
                               .font("Tahoma", 12, true);
    Label& lblHeadOutput = heading("lblHeadOutput", fraMainAT, {120, 1680, 1380, 255}, "Output");
    Label& lblHeadBTUH = heading("lblHeadBTUH", fraMainAT, {120, 1905, 1380, 255}, "BTUH:");
    // "00000" stands until the first computation replaces it. The label is the place where the
    // output is kept: the worksheet prints this caption as its BTUH. It sizes itself to the
    // figure, and SetColorAT leaves it out so that it stays white.
    Label& lblBTUH = label("lblBTUH", {120, 2160, 750, 330}).in(fraMainAT).caption("00000").autoSize().border(1)
                         .font("Tahoma", 12, true).fore(Palette::Black).back(Palette::White);

    // --- Middle column ---
    Label& lblHeadVoltage = heading("lblHeadVoltage", fraAT(0), {60, 0, 3180, 240}, "Voltage:");
    // The last digit of these names is the phase: optVol2083 is 208/3/60 and optVol2081 is
    // 208/1/60. A click on one of the six passes its supply to ApplyVoltageToMotors.
    OptionButton& optVol2083 = optionButton("optVol2083", {60, 240, 1560, 240}).in(fraAT(0)).caption(" 208/3/60");
    OptionButton& optVol2303 = optionButton("optVol2303", {60, 480, 1560, 240}).in(fraAT(0)).caption(" 230/3/60");
    // The starting supply is three-phase, and the motor buttons below start in the state that fits
    // it. A different default here needs different starting motor buttons too.
    OptionButton& optVol4603 = optionButton("optVol4603", {60, 720, 1560, 240}).in(fraAT(0)).caption(" 460/3/60")
                                   .set();
    OptionButton& optVol2081 = optionButton("optVol2081", {1680, 240, 1560, 240}).in(fraAT(0)).caption(" 208/1/60");
    OptionButton& optVol2301 = optionButton("optVol2301", {1680, 480, 1560, 240}).in(fraAT(0)).caption(" 230/1/60");
    OptionButton& optVol5753 = optionButton("optVol5753", {1680, 720, 1560, 240}).in(fraAT(0)).caption(" 575/3/60");

    Label& lblHeadFuelType = heading("lblHeadFuelType", fraOptFuelType, {60, 0, 3180, 240}, "Fuel Type:");
    OptionButton& optGasLP = optionButton("optGasLP", {60, 240, 3180, 240}).in(fraOptFuelType).caption(" LP Gas ");
    // The default fuel. The burner buttons' starting states have to agree with it, since
    // ApplyFuelType is connected to clicks on the fuel buttons.
    OptionButton& optGasNat = optionButton("optGasNat", {60, 480, 3180, 240}).in(fraOptFuelType)
                                  .caption(" Natural Gas ").set();
    // Oil alone has a single train, which the worksheet labels as the oil manifold; the two
    // combination fuels below get a gas train and an oil train.
    OptionButton& optGasOil = optionButton("optGasOil", {60, 720, 3180, 240}).in(fraOptFuelType).caption(" Oil ");
    OptionButton& optGasLPOil = optionButton("optGasLPOil", {60, 960, 3180, 240}).in(fraOptFuelType)
                                    .caption(" Combo LP Gas/Oil ");
    OptionButton& optGasNatOil = optionButton("optGasNatOil", {60, 1200, 3180, 240}).in(fraOptFuelType)
                                     .caption(" Combo Natural Gas/Oil ");

    Label& lblHeadGasTrain = heading("lblHeadGasTrain", fraAT(2), {60, 0, 3180, 225}, "Gas Train");
    Label& lblHeadInsurance = heading("lblHeadInsurance", fraAT(2), {60, 225, 3180, 240}, "Insurance Requirements:");
    // Set from the start, so a new job already has a train option and the worksheet's train row
    // has a description and a price.
    OptionButton& optGasTrainFM = optionButton("optGasTrainFM", {60, 480, 3180, 240}).in(fraAT(2))
                                      .caption(" FM - Compliant").set();
    // The width leaves room for the note on the same line: the button ends at 60 + 1605 = 1665 and
    // the note starts at 1680.
    OptionButton& optGasTrainIRI = optionButton("optGasTrainIRI", {60, 720, 1605, 240}).in(fraAT(2))
                                       .caption(" XL - Compliant");
    Label& lblFormerlyIRI = note("lblFormerlyIRI", fraAT(2), {1680, 735, 1500, 225}, "(Formerly IRI)");

    // The three turndown choices are narrow on purpose: each wraps its turndown onto a second line.
    Label& lblHeadBurner = heading("lblHeadBurner", fraAT(3), {60, 0, 3180, 240}, "Burner Type:");
    // The starting burner type. The worksheet describes the burner by whichever button of this
    // frame is set, so one of them should stay set whenever others are disabled.
    OptionButton& optBurnOnOff = optionButton("optBurnOnOff", {60, 240, 3180, 240}).in(fraAT(3))
                                     .caption(" On/Off ").set();
    OptionButton& optBurnHighLow = optionButton("optBurnHighLow", {60, 480, 3180, 240}).in(fraAT(3))
                                       .caption(" High/Low/Off ");
    // Starts disabled, unlike the three turndown choices below. Which burner types may be chosen
    // depends on the fuel, through ApplyFuelType.
    OptionButton& optBurnFullMod = optionButton("optBurnFullMod", {60, 720, 3180, 240}).in(fraAT(3))
                                       .caption(" Full Modulating ").disabled();
    // The run of blanks in the caption helps push the turndown onto the second line at a width of
    // 1800. The height of 405 holds both lines and sets the step to the next button: 960, 1365,
    // 1770.
    OptionButton& optBurnFull31 = optionButton("optBurnFull31", {60, 960, 1800, 405}).in(fraAT(3))
                                      .caption(" Full Modulating           (3:1 Turndown)");
    OptionButton& optBurnFull81 = optionButton("optBurnFull81", {60, 1365, 1800, 405}).in(fraAT(3))
                                      .caption(" Full Modulating                 (8:1 Turndown)");
    OptionButton& optBurnFull101 = optionButton("optBurnFull101", {60, 1770, 1800, 405}).in(fraAT(3))
                                       .caption(" Full Modulating                 (10:1 Turndown)");

    // --- Right column ---
    Label& lblHeadInletGas = heading("lblHeadInletGas", fraAT(4), {60, 0, 3180, 240}, "Inlet Gas Pressure:");
    // Three characters allow at most 999; the unit is given by the pair of buttons beside the box.
    TextBox& txtInletGas = textBox("txtInletGas", {60, 255, 855, 405}).in(fraAT(4)).maxLength(3).alignRight()
                               .font("Tahoma", 14.25, true);
    // The unit buttons need a frame of their own. Placed directly in fraAT(4) they would join the
    // regulator group, and choosing P.S.I. would clear the regulator choice.
    Frame& fraInlet = frame("fraInlet", {975, 270, 2265, 375}).in(fraAT(4)).borderless();
    OptionButton& optInletWC = optionButton("optInletWC", {0, 60, 1005, 255}).in(fraInlet).caption(" W.C. ").set();
    OptionButton& optInletPSI = optionButton("optInletPSI", {1080, 60, 1125, 255}).in(fraInlet).caption(" P.S.I. ");
    // This choice prints with a price and a part number. The "by Others" choice prints its
    // description alone, and "Not Required" prints no row.
    OptionButton& optInletHighReg = optionButton("optInletHighReg", {60, 720, 3180, 240}).in(fraAT(4))
                                        .caption(" High Pressure Regulator ");
    OptionButton& optInletHighRegOther = optionButton("optInletHighRegOther", {60, 960, 3180, 240}).in(fraAT(4))
                                             .caption(" High Pressure Regulator by Others ");
    OptionButton& optInletHighRegNo = optionButton("optInletHighRegNo", {60, 1200, 3180, 240}).in(fraAT(4))
                                          .caption(" High Pressure Reg. Not Required ").set();

    Label& lblHeadMotorType = heading("lblHeadMotorType", fraAT(5), {60, 0, 3180, 240}, "Motor Type:");
    // Premium efficiency is the default because the default supply is three-phase, and the two
    // standard-efficiency buttons below start disabled for the same reason.
    OptionButton& optMtrODPHigh = optionButton("optMtrODPHigh", {60, 240, 3180, 240}).in(fraAT(5))
                                      .caption(" ODP - Premium Efficiency ").set();
    OptionButton& optMtrTEFCHigh = optionButton("optMtrTEFCHigh", {60, 480, 3180, 240}).in(fraAT(5))
                                       .caption(" TEFC - Premium Efficiency ");
    OptionButton& optMtrODPStd = optionButton("optMtrODPStd", {60, 720, 3180, 240}).in(fraAT(5))
                                     .caption(" ODP - Standard Efficiency ").disabled();
    OptionButton& optMtrTEFCStd = optionButton("optMtrTEFCStd", {60, 960, 3180, 240}).in(fraAT(5))
                                      .caption(" TEFC - Standard Efficiency ").disabled();
    // The two notes tell the user why part of the group is disabled. They state the rule in words,
    // so they have to change together with what ApplyVoltageToMotors allows.
    Label& lblNote3ph = note("lblNote3ph", fraAT(5), {60, 1230, 3180, 405},
                             "3ph motors are only available in Premium Efficiency.");
    Label& lblNote1ph = note("lblNote1ph", fraAT(5), {60, 1650, 3180, 405},
                             "1ph motors are only available in Standard Efficiency.");

    Label& lblHeadDisconnect = heading("lblHeadDisconnect", fraAT(1), {60, 0, 3180, 240}, "Disconnect:");
    // A mounted and a loose disconnect share one price field and one part field on the worksheet;
    // the choice decides the wording.
    OptionButton& optDisconnectMount = optionButton("optDisconnectMount", {60, 240, 3180, 240}).in(fraAT(1))
                                           .caption(" Mounted ");
    OptionButton& optDisconnectSL = optionButton("optDisconnectSL", {60, 480, 3180, 240}).in(fraAT(1))
                                        .caption(" Shipped Loose");
    // Besides being the default, this is the button optVolOther_Click falls back to before it
    // disables the other two.
    OptionButton& optDisconnectNo = optionButton("optDisconnectNo", {60, 720, 3180, 240}).in(fraAT(1))
                                        .caption(" Not Required ").set();

    // --- Never shown: the blower motor and the two "Other" lines, which the prices and documents read ---
    Label& lblHeadBlower = heading("lblHeadBlower", fraAT(6), {60, 0, 3180, 240}, "Blower Motor:");
    // The frame is hidden, so the user cannot change the speed and a new job starts at single
    // speed.
    OptionButton& optBlowerSingle = optionButton("optBlowerSingle", {60, 240, 3180, 240}).in(fraAT(6))
                                        .caption(" Single Speed ").set();
    // The worksheet tests this button alone for the blower speed: set prints "2 Speed", clear
    // prints "Single Speed".
    OptionButton& optBlower2sp = optionButton("optBlower2sp", {60, 480, 3180, 240}).in(fraAT(6))
                                     .caption(" Two Speed  ");
    // Standing on the page itself, the two "Other:" buttons make a pair of their own, outside the voltage
    // and motor-type groups.
    OptionButton& optMotorOther = optionButton("optMotorOther", {120, 5280, 855, 255}).in(fraMainAT).caption("Other:")
                                      .hidden();
    TextBox& txtMotorOther = textBox("txtMotorOther", {1020, 5250, 1800, 315}).in(fraMainAT).hidden();
    Label& lblMotorPrice = label("lblMotorPrice", {2880, 5280, 1140, 255}).in(fraMainAT).caption("Other Price:")
                               .transparent().hidden();
    // Hidden, but still connected to LimitPrice, so a price written by code passes the same limit
    // as a typed one.
    TextBox& txtMotorPrice = textBox("txtMotorPrice", {4080, 5250, 1095, 315}).in(fraMainAT).alignRight().hidden();
    // Choosing this button clears optMotorOther but not the voltage in fraAT(0), because that
    // group has another container. 460/3/60 can therefore be set at the same time, and code that
    // reads the voltage has to consider this button separately.
    OptionButton& optVolOther = optionButton("optVolOther", {120, 5640, 855, 255}).in(fraMainAT).caption("Other:")
                                    .hidden();
    TextBox& txtVolOther = textBox("txtVolOther", {1020, 5610, 1800, 315}).in(fraMainAT).hidden();
    Label& lblVolOtherPrice = label("lblVolOtherPrice", {2880, 5640, 1140, 255}).in(fraMainAT)
                                  .caption("Other Price:").transparent().hidden();
    // While optVolOther is set, a price of 0 or none in this box makes mayLeaveByBar refuse the
    // move. LimitPrice empties values above 10000, which then count as missing.
    TextBox& txtVolOtherPrice = textBox("txtVolOtherPrice", {4080, 5610, 1095, 315}).in(fraMainAT).alignRight()
                                    .hidden();

    // ===== Control options page =====
    Frame& fraAT3 = frame("fraAT3", {60, 60, 8176, 5880}).in(fraATcontrols).borderless();

    // Buttons follow at a gap of 30 with heights that fit their wrapped captions: 240 + 420 + 30 =
    // 690, then 1140, 1785 and 2715. The last ends at 2955, inside the height of 3000.
    Frame& fraRemotePanels = frame("fraRemotePanels", {0, 0, 3660, 3000}).in(fraAT3).borderless();
    Label& lblHeadRemotePanels = heading("lblHeadRemotePanels", fraRemotePanels, {60, 0, 3540, 240},
                                         "Remote Panels");
    OptionButton& optRP81bo = optionButton("optRP81bo", {60, 240, 3540, 420}).in(fraRemotePanels)
        .caption("8.1 Remote Panel Discharge Temperature Control with Temperature Control by Others");
    OptionButton& optRP81SL = optionButton("optRP81SL", {60, 690, 3540, 420}).in(fraRemotePanels)
        .caption("8.1 Remote Panel Discharge Temperature Control  with Duct Sensor (Shipped loose)");
    OptionButton& optRP85RS = optionButton("optRP85RS", {60, 1140, 3540, 615}).in(fraRemotePanels)
        .caption("8.5 Remote Panel Room Temperature Control with Room Sensor (Mounted to remote panel)");
    // The longest caption, so it gets a height of 900. The worksheet prints a shortened text of
    // four lines for it, where the other panels take two.
    OptionButton& optRP85mod = optionButton("optRP85mod", {60, 1785, 3540, 900}).in(fraRemotePanels)
        .caption("8.5 Remote Panel Room Temperature Control with Room Sensor (Remote panel mounted outside the "
                 "heated space; sensor shipped loose for field mounting.) - MODULATING BURNERS ONLY");
    // The default. With this button set, none of the remote panel rows is drawn on the worksheet.
    OptionButton& optRPno = optionButton("optRPno", {60, 2715, 3540, 240}).in(fraRemotePanels)
        .caption("Remote Panel Not Required").set();

    // Starts 120 below the remote panels, which end at 3000. It needs its own frame so that a
    // setback choice leaves the panel choice alone.
    Frame& fraAT2 = frame("fraAT2", {0, 3120, 3660, 1680}).in(fraAT3).borderless();
    Label& lblHeadSetback = heading("lblHeadSetback", fraAT2, {60, 0, 3540, 240}, "Night Setback Control:");
    OptionButton& optSetbackSwitch = optionButton("optSetbackSwitch", {60, 240, 3540, 240}).in(fraAT2)
        .caption("With Occupied/Unoccupied Switch");
    // Despite its name this is a real setback choice, the mechanical timeclock, and it is priced.
    // The button for no setback is optSetbackNo.
    OptionButton& optSetbackSkip = optionButton("optSetbackSkip", {60, 480, 3540, 420}).in(fraAT2)
        .caption("With 7-Day Mechanical Timeclock (Shipped loose)");
    // The electronic timeclock. The worksheet prints it without the word "Mechanical", which is
    // what sets the two clocks apart there.
    OptionButton& optSetback7day = optionButton("optSetback7day", {60, 930, 3540, 420}).in(fraAT2)
        .caption("With 7-Day Electronic Timeclock (Mounted to remote panel)");
    OptionButton& optSetbackNo = optionButton("optSetbackNo", {60, 1380, 3540, 240}).in(fraAT2)
        .caption("Night Setback Not Required ").set();

    // The miscellaneous controls: one yes/no pair to a frame, the No button without a caption.
    Label& lblHeadMisc = heading("lblHeadMisc", fraAT3, {3840, 0, 4260, 240}, "Miscellaneous Controls:");
    Label& lblHeadNo = heading("lblHeadNo", fraAT3, {3840, 270, 420, 240}, "No");
    // The heading lines up with the Yes buttons: their frames start at 3840 and the buttons stand
    // 420 inside, which gives 4260.
    Label& lblHeadYes = heading("lblHeadYes", fraAT3, {4260, 270, 840, 240}, "Yes");
    // The index ties a frame to its pair of buttons, and the no and yes calls below must use the
    // same number. Indexes 5 and 6 are not used, so code must not run through the array as if it
    // had no gaps.
    ControlArray<Frame> fraOptA = controlArray<Frame>("fraOptA", [&](auto& add) {
        // The first pair starts 30 below the column headings, which end at 270 + 240 = 510.
        Twips top = 540;
        // The order of this list is the order on the page, not the order of the indexes: 7 to 10
        // come last. The height of 420 is for captions that need two lines.
        const std::initializer_list<std::pair<int, Twips>> pairs = {
            {3, 240}, {4, 240}, {11, 240}, {12, 240}, {13, 420}, {14, 420}, {15, 420},
            {16, 240}, {17, 240}, {7, 240}, {8, 240}, {9, 240}, {10, 240}};
        // Each pair moves the next one down by its height and a gap of 60: frame 3 stands at 540,
        // frame 4 at 840, and after the taller frame 13 at 1740 comes frame 14 at 2220. The last
        // frame ends at 4920, inside the 5880 of fraAT3.
        for (auto [k, height] : pairs) {
            add(k, {3840, top, 4276, height}).in(fraAT3).borderless();
            top += height + 60;
        }
        // The housing page's three groups.
        add(0, {60, 2160, 8176, 1035}).in(fraATHousing).borderless();
        // These positions are written out and not computed. Frame 0 ends at 2160 + 1035 = 3195, so
        // this one starts at 3255 and the next at 4305.
        add(1, {60, 3255, 8176, 990}).in(fraATHousing).borderless();
        add(2, {60, 4305, 8176, 735}).in(fraATHousing).borderless();
    });
    // The two interlock pairs are separate groups, so the click reactions are what keeps both from
    // being Yes. Both may be No.
    OptionButton& optNoExhaustFan1A = no("optNoExhaustFan1A", 3);
    OptionButton& optYesExhaustFan1A = yes("optYesExhaustFan1A", 3, " Exhaust Fan Interlock (Exhaust fan starts unit) ");
    OptionButton& optNoExhaustFan1B = no("optNoExhaustFan1B", 4);
    OptionButton& optYesExhaustFan1B = yes("optYesExhaustFan1B", 4, " Exhaust Fan Interlock (Unit starts exhaust) ");
    // From here the pairs are independent of each other, and any mix of Yes and No can be chosen.
    OptionButton& optNoAlarm = no("optNoAlarm", 11);
    OptionButton& optYesAlarm = yes("optYesAlarm", 11, " Audible Alarm       (Flame failure) ");
    OptionButton& optNoUL = no("optNoUL", 12);
    OptionButton& optYesUL = yes("optYesUL", 12, " UL Listed Control Panel");
    // The receptacle, smoke and CO buttons are spelled with a capital O, unlike their neighbours.
    // C++ tells the two spellings apart, so other code must write them exactly so.
    OptionButton& OptNoReceptacleBO = no("OptNoReceptacleBO", 13);
    OptionButton& OptYesReceptacleBO = yes("OptYesReceptacleBO", 13,
                                           "Service Receptacle Installed w/Power Supplied by Others");
    OptionButton& OptNoReceptacleWU = no("OptNoReceptacleWU", 14);
    // This does not exclude the receptacle powered by others. The two have separate frames, prices
    // and part numbers, and the worksheet prints a row for each that is Yes.
    OptionButton& OptYesReceptacleWU = yes("OptYesReceptacleWU", 14,
                                           "Service Receptacle Installed w/7 Amp Power Source with Unit");
    OptionButton& OptNoSmokeDetector = no("OptNoSmokeDetector", 15);
    OptionButton& OptYesSmokeDetector = yes("OptYesSmokeDetector", 15,
                                            "Smoke Detector (Ionization type, sensor tube shipped loose)");
    OptionButton& OptNoCODetector = no("OptNoCODetector", 16);
    OptionButton& OptYesCODetector = yes("OptYesCODetector", 16, "CO Detector (Shipped loose)");
    OptionButton& optNoCO2 = no("optNoCO2", 17);
    OptionButton& optYesCO2 = yes("optYesCO2", 17, "CO2 Detector (Shipped loose)");
    OptionButton& optNoRoomTherm = no("optNoRoomTherm", 7);
    OptionButton& optYesRoomTherm = yes("optYesRoomTherm", 7, " Room Thermostat ");
    OptionButton& optNoUnitToggle = no("optNoUnitToggle", 8);
    OptionButton& optYesUnitToggle = yes("optYesUnitToggle", 8, " Unit Mounted On/Off Toggle Switch ");
    OptionButton& optNoPostPurge = no("optNoPostPurge", 9);
    // The doubled ampersand shows as one character; a single one in a caption would mark an access
    // key. The worksheet text has no such rule and writes it once.
    OptionButton& optYesPostPurge = yes("optYesPostPurge", 9, " Post-Purge Timer && Relay ");
    OptionButton& optNoPrePurge = no("optNoPrePurge", 10);
    OptionButton& optYesPrePurge = yes("optYesPrePurge", 10, " Pre-Purge Timer && Relay ");

    // ===== Housing options page =====
    Frame& Frame2 = frame("Frame2", {60, 60, 8176, 2040}).in(fraATHousing).borderless();
    Label& lblHeadFilter = heading("lblHeadFilter", Frame2, {60, 0, 8056, 240}, "Filter Section:");
    // The six filter choices combine a material with a number of sides. They share one price field
    // and one part field, so the worksheet tells them apart by its text alone.
    OptionButton& optFilterPoly4 = optionButton("optFilterPoly4", {60, 240, 8056, 240}).in(Frame2)
        .caption("Filter Section with 30% Polyester Filters (4 sides of unit w/Filters)");
    OptionButton& optFilterPoly3 = optionButton("optFilterPoly3", {60, 480, 8056, 240}).in(Frame2)
        .caption("Filter Section with 30% Polyester Filters (3 sides of unit w/Filters)");
    OptionButton& optFilterPoly2 = optionButton("optFilterPoly2", {60, 720, 8056, 240}).in(Frame2)
        .caption("Filter Section with 30% Polyester Filters (2 sides of unit w/Filters)");
    OptionButton& optFilterPleat4 = optionButton("optFilterPleat4", {60, 960, 8056, 240}).in(Frame2)
        .caption("Filter Section with 30% Pleated Filters (4 sides of unit w/Filters)");
    OptionButton& optFilterPleat3 = optionButton("optFilterPleat3", {60, 1200, 8056, 240}).in(Frame2)
        .caption("Filter Section with 30% Pleated Filters (3 sides of unit w/Filters)");
    OptionButton& optFilterPleat2 = optionButton("optFilterPleat2", {60, 1440, 8056, 240}).in(Frame2)
        .caption("Filter Section with 30% Pleated Filters (2 sides of unit w/Filters)");
    // The default, and the button the worksheet tests: unless it is set, the filter row is drawn
    // with its price.
    OptionButton& optFilterNo = optionButton("optFilterNo", {60, 1680, 8056, 240}).in(Frame2)
        .caption("Filter Section Not Required").set();

    Label& lblHeadHeatExchanger = heading("lblHeadHeatExchanger", fraOptA(0), {60, 0, 4880, 240},
                                          "Secondary Heat Exchanger:");
    // The priced choice of the pair. Cold rolled steel is the default and gets no row on the
    // worksheet.
    OptionButton& optHeatSS = optionButton("optHeatSS", {60, 240, 4880, 240}).in(fraOptA(0))
        .caption("Stainless Steel (SS)");
    OptionButton& optHeatCRS = optionButton("optHeatCRS", {60, 480, 4880, 240}).in(fraOptA(0))
        .caption("Cold Rolled Steel (CRS)").set();
    // Advice for the user only: no reaction of the form changes the heat exchanger choice.
    Label& lblNoteHeatExchanger = note("lblNoteHeatExchanger", fraOptA(0), {60, 765, 8056, 210},
                                       "Use stainless steel heat exchanger if exposed to air below 40° F/4° C.");

    Label& lblHeadIsolation = heading("lblHeadIsolation", fraOptA(1), {60, 0, 4880, 240},
                                      "External Vibration Isolation:");
    // Neoprene and spring pads use the same price and part fields; choosing neither leaves the row
    // out.
    OptionButton& optPadNeo = optionButton("optPadNeo", {60, 240, 4880, 240}).in(fraOptA(1))
        .caption(" Pad Mount Neoprene Type ");
    OptionButton& optPadSpring = optionButton("optPadSpring", {60, 480, 4880, 240}).in(fraOptA(1))
        .caption(" Pad Mount Spring Type ");
    OptionButton& optExtVibeIsolationNo = optionButton("optExtVibeIsolationNo", {60, 720, 4880, 240}).in(fraOptA(1))
        .caption(" External Vibration Isolation Not Required ").set();

    Label& lblHeadExtension = heading("lblHeadExtension", fraOptA(2), {60, 0, 4880, 240},
                                      "Field Assembled Extension:");
    Label& lblFieldQty = label("lblFieldQty", {60, 345, 3300, 255}).in(fraOptA(2))
                             .caption("48\" Field Assembled Extensions.   Qty:").transparent();
    // The box counts pieces, not inches: 3 means three 48-inch extensions, 144 inches together. It
    // starts at "0", which FieldExtensionCount reads as none ordered, so no row is printed.
    TextBox& txtFieldQty = textBox("txtFieldQty", {3420, 285, 615, 330}).in(fraOptA(2)).text("0").alignRight();
    // clang-format on

    // The heating output of the job from its air volume and temperature rise, into lblBTUH.
    Reaction ComputeBtuh();
    // The supply decides the motor types that may be chosen, the fuel the burner types and the inlet gas
    // entry.
    Reaction ApplyVoltageToMotors(Supply supply);
    // The reaction works on the buttons in place, so a change of fuel can change which burner
    // types are available without any further step.
    Reaction ApplyFuelType(Fuel fuel);
    // Another voltage than the six: no disconnect can be fitted and the blower runs at one speed.
    Reaction optVolOther_Click();
    // At most one exhaust-fan interlock is Yes: choosing one returns the other to No.
    Reaction optYesExhaustFan1A_Click();
    // Sets the other pair's No button and not its own, which the click has already cleared. The No
    // buttons have no reaction, so the two handlers cannot call each other in turn.
    Reaction optYesExhaustFan1B_Click();
    // A price of 0 or above 10,000 dollars is refused by emptying the box.
    Reaction LimitPrice(TextBox& box);

protected:
    // Connects the controls to the reactions above. A reaction that is declared but not listed in
    // the result would not run on its event.
    Rules rules() override;

private:
    // The two buttons of one miscellaneous-control pair in its frame of fraOptA.
    ControlDesign<OptionButton> no(std::string name, int frame);
    // Leaves the button clear and relies on its partner from no() being set, so a pair must be
    // made with both calls on the same frame index.
    ControlDesign<OptionButton> yes(std::string name, int frame, const char* caption);
};

// The number of field-assembled extensions in txtFieldQty, read by the one rule of the number boxes: 0
// for an empty box, and 0 for a text outside FieldExtensionBounds, which the input checks refuse with a
// message before anything is priced. Pricing, the choice grid and the documents all count them so.
double FieldExtensionCount();
// The count as the documents print it: the whole number txtFieldQty states ("1e1" is "10"), or its text as
// it stands when the input checks refuse it.
std::string FieldExtensionText();

// The look and the layout the form gets at its load.
void SetColorAT();
// Passes the three pages with their height of 6001 to the layout shared by ScreenForm. Form_Load
// calls it before SetColorAT.
void SetFramesAT();

} // namespace korvane
