/*
 * Builds the engineering screen from member initialisers and ties its controls together through a
 * small set of reactions. An edit of the air volume or the temperature rise recomputes the heating
 * output, and the new caption in turn starts a width check that may replace it. A click on a
 * voltage button settles which motor types apply, and a click on a fuel resets the gas train and
 * enables the inlet gas controls. The class keeps no state beside its controls. Containers are
 * declared ahead of what they contain, because C++ initialises members in declaration order.
 */
#pragma once
#include "navigation/heating_rules.h"
#include "navigation/screen_form.h"

namespace korvane {

// The engineering screen of a direct-fired job (screen 2): air volume, temperature rise, static pressure,
// altitude and the heating output computed from them in the left column; voltage, fuel, inlet gas,
// location, destination and finish in the middle; motor type, gas train and return air on the right.
class frmDFEngineering : public ScreenForm {
public:
    static constexpr const char* Name = "frmDFEngineering";
    // The base class is constructed before the members, so the builder calls in the initialisers
    // below already have a working ScreenForm to add their controls to.
    frmDFEngineering();
    // Does the layout only. The grey of many controls comes from SetColorDFEngineering(), a
    // separate call, whereas frmHousing does both in its own load.
    void Form_Load() override;

    // clang-format off
    Frame& fraMainMotor = frame("fraMainMotor", {0, 840, 8296, 7000}).borderless().back(Palette::PanelGrey);

    // --- Left column: the entry boxes and the computed heating output ---
    Label& lblHeadCFM = heading("lblHeadCFM", fraMainMotor, {120, 120, 1455, 255}, "CFM:");
    // Each change runs ComputeBtuh(), so the output follows the typing and not just the finished
    // entry. The limit of six characters holds the volume to 999999 at most.
    TextBox& txtCFM = textBox("txtCFM", {120, 375, 1215, 405}).in(fraMainMotor).maxLength(6).alignRight()
                          .font("Tahoma", 12, true);
    Label& lblHeadTempRise = heading("lblHeadTempRise", fraMainMotor, {120, 900, 1455, 255}, "Temp. Rise:");
    // The second input of ComputeBtuh(). It has no length limit of its own, so a long entry here
    // can make the output too wide, which GuardBtuhWidth() then catches.
    TextBox& txtTempRise = textBox("txtTempRise", {120, 1155, 1215, 405}).in(fraMainMotor).alignRight()
                               .font("Tahoma", 12, true);
    Label& lblHeadESP = heading("lblHeadESP", fraMainMotor, {120, 1680, 1455, 450}, "External Static Pressure:")
                            .wordWrap();
    // Its one rule is the selection of the text on focus; a change here does not touch the heating
    // output.
    TextBox& txtESP = textBox("txtESP", {120, 2130, 1215, 405}).in(fraMainMotor).alignRight()
                          .font("Tahoma", 12, true);
    Label& lblHeadAltitude = heading("lblHeadAltitude", fraMainMotor, {120, 2655, 1455, 255}, "Altitude:");
    // Begins at "0" rather than empty. ComputeBtuh() passes just the volume and the temperature
    // rise on, so the altitude has no part in the figure shown.
    TextBox& txtAltitude = textBox("txtAltitude", {120, 2910, 1215, 405}).in(fraMainMotor).text("0").alignRight()
                               .font("Tahoma", 12, true);
    Label& lblHeadCalculated = heading("lblHeadCalculated", fraMainMotor, {120, 3435, 1455, 255}, "Calculated");
    Label& lblHeadBTUH = heading("lblHeadBTUH", fraMainMotor, {120, 3660, 1455, 255}, "BTUH:");
    // Written by ComputeBtuh(), which shows a single blank when the two entries give no figure.
    // Each new caption then runs GuardBtuhWidth(). For example, "12,345,678" measures 8 x 10 + 2 x
    // 5 = 90 pixels, or 1350 twips, and stays; "123,456,789" measures 100 pixels, or 1500 twips,
    // and passes the 1470 limit, so the reset mark takes its place. That mark is itself a caption
    // change, and the guard's test for it keeps the second pass from setting it again.
    Label& lblBTUH = label("lblBTUH", {120, 3915, 750, 330}).in(fraMainMotor).caption("00000").autoSize().border(1)
                         .font("Tahoma", 12, true).fore(Palette::Black).back(Palette::White);

    // --- Middle column ---
    Frame& fraOptVoltage = frame("fraOptVoltage", {1680, 60, 3360, 990}).in(fraMainMotor).borderless();
    Label& lblHeadVoltage = heading("lblHeadVoltage", fraOptVoltage, {60, 0, 3240, 240}, "Voltage:");
    // Two columns: 208/3, 230/3 and 460/3 on the left; 230/1, 575/3 and the hidden 208/1 on the right.
    OptionButton& optVol2083 = optionButton("optVol2083", {60, 240, 1560, 240}).in(fraOptVoltage).caption(" 208/3/60");
    OptionButton& optVol2301 = optionButton("optVol2301", {1680, 240, 1560, 240}).in(fraOptVoltage).caption(" 230/1/60");
    OptionButton& optVol2303 = optionButton("optVol2303", {60, 480, 1560, 240}).in(fraOptVoltage).caption(" 230/3/60");
    // Carries its own grey because SetColorDFEngineering() does not list it. A new button needs
    // one or the other, or it is left without the panel colour. Its click passes ThreePhase, like
    // the other "/3/" buttons.
    OptionButton& optVol5753 = optionButton("optVol5753", {1680, 480, 1560, 240}).in(fraOptVoltage).caption(" 575/3/60")
                                   .back(Palette::PanelGrey);
    // The preset supply is three-phase, which agrees with the initial motor choices: a premium
    // type is set and the standard types are disabled. Changing this preset to a single-phase one
    // means changing those as well, since they are laid down separately in the design.
    OptionButton& optVol4603 = optionButton("optVol4603", {60, 720, 1560, 240}).in(fraOptVoltage).caption(" 460/3/60")
                                   .set();
    // Hidden but still a full member: its click rule passes SinglePhase and
    // SetColorDFEngineering() paints it, so removing the field means editing both.
    OptionButton& optVol2081 = optionButton("optVol2081", {1680, 720, 1560, 240}).in(fraOptVoltage).caption(" 208/1/60")
                                   .hidden();

    Frame& fraOptFuelType = frame("fraOptFuelType", {1680, 1110, 3360, 750}).in(fraMainMotor).borderless();
    Label& lblHeadFuelType = heading("lblHeadFuelType", fraOptFuelType, {60, 0, 3240, 240}, "Fuel Type/Heat Source:");
    // Clicking either fuel runs the same ApplyFuelType(), which does not look at which one was
    // chosen. An FM or XL gas train picked beforehand is therefore lost and has to be picked again
    // after the fuel.
    OptionButton& optFuelNat = optionButton("optFuelNat", {60, 240, 3240, 240}).in(fraOptFuelType)
                                   .caption(" Natural Gas ").set();
    OptionButton& optFuelPropane = optionButton("optFuelPropane", {60, 480, 3240, 240}).in(fraOptFuelType)
                                       .caption(" LP Gas");

    Frame& fraOptInletGas = frame("fraOptInletGas", {1680, 1920, 3360, 1470}).in(fraMainMotor).borderless();
    Label& lblHeadInletGas = heading("lblHeadInletGas", fraOptInletGas, {60, 0, 3240, 240}, "Inlet Gas Pressure:");
    // Takes three characters at most. ApplyFuelType() enables this box together with the unit and
    // regulator buttons, so the whole inlet gas group becomes available at once.
    TextBox& txtInletDFGas = textBox("txtInletDFGas", {60, 255, 855, 405}).in(fraOptInletGas).maxLength(3)
                                 .alignRight().font("Tahoma", 14.25, true);
    // A frame within the inlet gas frame, so that the pressure unit is a choice separate from the
    // regulator. Both have a preset button, optInletWC here and optInletHighRegNo outside; moving
    // the unit buttons into the outer frame would mix the two choices.
    Frame& fraInlet = frame("fraInlet", {975, 270, 2325, 375}).in(fraOptInletGas).borderless();
    OptionButton& optInletWC = optionButton("optInletWC", {0, 60, 1005, 255}).in(fraInlet).caption(" W.C. ").set();
    OptionButton& optInletPSI = optionButton("optInletPSI", {1080, 60, 1125, 255}).in(fraInlet).caption(" P.S.I. ");
    OptionButton& optInletHighReg = optionButton("optInletHighReg", {60, 720, 3240, 240}).in(fraOptInletGas)
                                        .caption(" High Pressure Regulator ");
    OptionButton& optInletHighRegOther = optionButton("optInletHighRegOther", {60, 960, 2235, 240}).in(fraOptInletGas)
                                             .caption(" High Pressure Regulator");
    // Finishes the caption of optInletHighRegOther, whose own text matches that of
    // optInletHighRegNo. The button ends at 60 + 2235 = 2295 and this label starts at 2310, so the
    // two read as one line. As a separate control it must be enabled by itself, which is why
    // ApplyFuelType() names it and lblHPR1.
    Label& lblHPR = label("lblHPR", {2310, 975, 990, 225}).in(fraOptInletGas).caption("by Others").transparent();
    OptionButton& optInletHighRegNo = optionButton("optInletHighRegNo", {60, 1200, 2235, 240}).in(fraOptInletGas)
                                          .caption(" High Pressure Regulator").set();
    Label& lblHPR1 = label("lblHPR1", {2310, 1215, 990, 225}).in(fraOptInletGas).caption("Not Required")
                         .transparent();

    Frame& fraOptUnitLocation = frame("fraOptUnitLocation", {1680, 3450, 3360, 750}).in(fraMainMotor).borderless();
    Label& lblHeadLocation = heading("lblHeadLocation", fraOptUnitLocation, {60, 0, 3240, 240}, "Unit Location:");
    OptionButton& optLocateIn = optionButton("optLocateIn", {60, 240, 3240, 240}).in(fraOptUnitLocation)
                                    .caption(" Indoor ").set();
    OptionButton& optLocateOut = optionButton("optLocateOut", {60, 480, 3240, 240}).in(fraOptUnitLocation)
                                     .caption(" Outdoor ");

    // Frame2, Frame3 and Frame1 set the grey for themselves and for their buttons in the design,
    // as SetColorDFEngineering() leaves them out.
    Frame& Frame2 = frame("Frame2", {1680, 4260, 3360, 750}).in(fraMainMotor).borderless().back(Palette::PanelGrey);
    Label& lblHeadDestination = heading("lblHeadDestination", Frame2, {60, 0, 3240, 240}, "Unit Destination:");
    OptionButton& optUS = optionButton("optUS", {60, 240, 3240, 240}).in(Frame2).caption(" United States").set()
                              .back(Palette::PanelGrey);
    OptionButton& optCanada = optionButton("optCanada", {60, 480, 3240, 240}).in(Frame2).caption(" Canada")
                                  .back(Palette::PanelGrey);

    Frame& Frame3 = frame("Frame3", {1680, 5070, 3360, 750}).in(fraMainMotor).borderless().back(Palette::PanelGrey);
    Label& lblHeadFinish = heading("lblHeadFinish", Frame3, {60, 0, 3240, 240}, "Cabinet Finish:");
    OptionButton& optUnpainted = optionButton("optUnpainted", {60, 240, 3240, 240}).in(Frame3)
                                     .caption(" Unpainted Galvanized").set().back(Palette::PanelGrey);
    OptionButton& optWhitePaint = optionButton("optWhitePaint", {60, 480, 3240, 240}).in(Frame3)
                                      .caption(" White Paint").back(Palette::PanelGrey);

    // --- Right column ---
    Frame& fraOptMotorType = frame("fraOptMotorType", {5100, 60, 3000, 1230}).in(fraMainMotor).borderless();
    Label& lblHeadMotorType = heading("lblHeadMotorType", fraOptMotorType, {60, 0, 2880, 240}, "Motor Type:");
    OptionButton& optMtrODPHigh = optionButton("optMtrODPHigh", {60, 240, 2880, 240}).in(fraOptMotorType)
                                      .caption(" ODP - Premium Efficiency ").set();
    OptionButton& optMtrTEFCHigh = optionButton("optMtrTEFCHigh", {60, 480, 2880, 240}).in(fraOptMotorType)
                                       .caption(" TEFC - Premium Efficiency ").back(Palette::PanelGrey);
    // Disabled at the start along with optMtrTEFCStd, to match the preset 460/3/60 supply. From
    // then on a voltage click settles the motor types through MotorTypesOf(), which is handed the
    // whole screen.
    OptionButton& optMtrODPStd = optionButton("optMtrODPStd", {60, 720, 2880, 240}).in(fraOptMotorType)
                                     .caption(" ODP - Standard Efficiency ").disabled();
    OptionButton& optMtrTEFCStd = optionButton("optMtrTEFCStd", {60, 960, 2880, 240}).in(fraOptMotorType)
                                      .caption(" TEFC - Standard Efficiency ").disabled();
    // This note and the next tell the user the rule that ApplyVoltageToMotors() applies. They are
    // fixed text, so a change to that rule has to be made here too.
    Label& lblNote3ph = note("lblNote3ph", fraMainMotor, {5160, 1320, 2880, 405},
                             "3ph motors are only available in Premium Efficiency.");
    Label& lblNote1ph = note("lblNote1ph", fraMainMotor, {5160, 1740, 2880, 405},
                             "1ph motors are only available in Standard Efficiency.");

    Frame& fraOptGasTrain = frame("fraOptGasTrain", {5100, 2220, 3000, 1215}).in(fraMainMotor).borderless();
    Label& lblHeadGasTrain = heading("lblHeadGasTrain", fraOptGasTrain, {60, 0, 2880, 225}, "Gas Train");
    Label& lblHeadInsurance = heading("lblHeadInsurance", fraOptGasTrain, {60, 225, 2880, 240},
                                      "Insurance Requirements:");
    // Both the preset and the value ApplyFuelType() goes back to on each fuel click.
    OptionButton& optGasTrainStd = optionButton("optGasTrainStd", {60, 480, 2880, 240}).in(fraOptGasTrain)
                                       .caption(" ANSI - Compliant").set();
    OptionButton& optGasTrainFM = optionButton("optGasTrainFM", {60, 720, 2880, 240}).in(fraOptGasTrain)
                                      .caption(" FM - Compliant");
    OptionButton& optGasTrainIRI = optionButton("optGasTrainIRI", {60, 960, 1605, 240}).in(fraOptGasTrain)
                                       .caption(" XL - Compliant");
    // Sits beside a shortened button: optGasTrainIRI ends at 60 + 1605 = 1665 and this note begins
    // at 1680. Widening the button would run it under the note.
    Label& lblFormerlyIRI = note("lblFormerlyIRI", fraOptGasTrain, {1680, 975, 1260, 225}, "(Formerly IRI)");

    Frame& Frame1 = frame("Frame1", {5100, 3495, 3000, 1980}).in(fraMainMotor).borderless().back(Palette::PanelGrey);
    Label& lblHeadReturnAir = heading("lblHeadReturnAir", Frame1, {60, 0, 2880, 240},
                                      "Return Air Configuration Options:");
    OptionButton& optMUA = optionButton("optMUA", {60, 240, 2880, 240}).in(Frame1).caption("Make-Up Air (MUA)").set()
                               .back(Palette::PanelGrey);
    OptionButton& optFR = optionButton("optFR", {60, 480, 2880, 240}).in(Frame1).caption("Fixed Recirculation (FR)")
                              .back(Palette::PanelGrey);
    OptionButton& optAM = optionButton("optAM", {60, 720, 2880, 240}).in(Frame1).caption("Air Management (AM)")
                              .back(Palette::PanelGrey);
    OptionButton& optVAV = optionButton("optVAV", {60, 960, 2880, 240}).in(Frame1).caption("Variable Air Volume (VAV)")
                               .back(Palette::PanelGrey);
    OptionButton& optSprayBooth = optionButton("optSprayBooth", {60, 1200, 2880, 375}).in(Frame1)
                                      .caption("DUROKIN™  with Profile Damper (SC)").back(Palette::PanelGrey);
    OptionButton& optSprayBooth2Pos = optionButton("optSprayBooth2Pos", {60, 1575, 2880, 375}).in(Frame1)
                                          .caption("DUROKIN™ with 2 Position Bypass Damper (SC2)")
                                          .back(Palette::PanelGrey);
    Label& lblNoteT350 = note("lblNoteT350", fraMainMotor, {5160, 5520, 2880, 405},
                              "T-350 available in MUA configuration only.");
    // clang-format on

    // The heating output of the job from its air volume and temperature rise, into lblBTUH.
    Reaction ComputeBtuh();
    // A heating output too wide for its label is replaced by a reset mark.
    Reaction GuardBtuhWidth();
    // Single-phase supply takes the standard-efficiency motors only, three-phase (575 V included) the
    // premium ones.
    Reaction ApplyVoltageToMotors(Supply supply);
    // Choosing a fuel returns the gas train to ANSI and makes the inlet gas choices available.
    Reaction ApplyFuelType();
    // Entering the box selects its whole text, so what is typed replaces it.
    Reaction SelectWholeText(TextBox& box);

protected:
    // The table that joins events to reactions; a reaction without an entry is not started by its
    // control. One method can serve several controls because the entry supplies the argument: the
    // voltage buttons pass their supply, and the text boxes pass themselves to SelectWholeText().
    Rules rules() override;
};

// The panel grey the main window's load gives the engineering screen's frames and option buttons.
void SetColorDFEngineering();

} // namespace korvane
