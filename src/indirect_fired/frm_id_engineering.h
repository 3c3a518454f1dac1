#pragma once
#include "navigation/heating_rules.h"
#include "navigation/screen_form.h"

namespace korvane {

// The engineering screen of an indirect-fired job (screen 31): air volume, temperature rise, static
// pressure, altitude and the heating output computed from them in the left column; voltage, fuel, gas
// train and burner type in the middle; inlet gas, motor type, disconnect, drives and location on the right.
// Its bar is the reference for the markers of screens 30 to 34.
class frmIDEngineering : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDEngineering";
    frmIDEngineering();
    void Form_Load() override;
    // The screen stands for the screen shown only while its page label names one of its pages: the
    // dispatcher writes "Eng" into it when it shows the screen.
    bool countsAsScreenShown() const override;

    // clang-format off
    Frame& fraIFMainMotor = frame("fraIFMainMotor", {0, 840, 8296, 6001}).borderless().back(Palette::PanelGrey);

    // --- Left column: the entry boxes and the computed heating output ---
    Label& lblHeadCFM = entryHeading("lblHeadCFM", {60, 0, 1455, 300}, "CFM:", 14.25);
    TextBox& txtCFM = entry("txtCFM", {60, 300, 1215, 405}).maxLength(6);
    Label& lblHeadTempRise = entryHeading("lblHeadTempRise", {75, 960, 1455, 285}, "Temp. Rise:", 12);
    TextBox& txtTempRise = entry("txtTempRise", {75, 1245, 1215, 405});
    Label& lblHeadESP = entryHeading("lblHeadESP", {60, 1665, 1455, 795}, "External Static Pressure:", 12)
                            .wordWrap();
    TextBox& txtESP = entry("txtESP", {60, 2460, 1215, 405});
    Label& lblHeadAltitude = entryHeading("lblHeadAltitude", {75, 2865, 1455, 300}, "Altitude:", 14.25);
    TextBox& txtAltitude = entry("txtAltitude", {75, 3165, 1215, 405}).text("0");
    Label& lblHeadOutput = entryHeading("lblHeadOutput", {90, 3585, 1455, 255}, "Output", 11.25);
    Label& lblHeadBTUH = entryHeading("lblHeadBTUH", {90, 3825, 1455, 300}, "BTUH:", 14.25);
    Label& lblBTUH = label("lblBTUH", {90, 4125, 750, 330}).in(fraIFMainMotor).caption("00000").autoSize().border(1)
                         .font("Tahoma", 12, true).fore(Palette::Black).back(Palette::White);

    // --- Middle column ---
    Frame& fraOptVoltage = group("fraOptVoltage", {1635, 210, 2760, 810});
    // Two columns: the three-phase voltages 208, 230 and 460 on the left, single phase and 575 on the right.
    OptionButton& optVol2083 = option("optVol2083", fraOptVoltage, {60, 60, 1320, 240}, " 208/3/60");
    OptionButton& optVol2303 = option("optVol2303", fraOptVoltage, {60, 300, 1320, 240}, " 230/3/60");
    OptionButton& optVol4603 = option("optVol4603", fraOptVoltage, {60, 540, 1320, 240}, " 460/3/60").set();
    OptionButton& optVol2081 = option("optVol2081", fraOptVoltage, {1440, 60, 1260, 240}, " 208/1/60");
    OptionButton& optVol2301 = option("optVol2301", fraOptVoltage, {1440, 300, 1260, 240}, " 230/1/60");
    OptionButton& optVol5753 = option("optVol5753", fraOptVoltage, {1440, 540, 1260, 240}, " 575/3/60");

    Frame& fraOptFuelType = group("fraOptFuelType", {1635, 1230, 2760, 1290});
    OptionButton& optGasLP = option("optGasLP", fraOptFuelType, {60, 60, 2640, 240}, " LP Gas ");
    OptionButton& optGasNat = option("optGasNat", fraOptFuelType, {60, 300, 2640, 240}, " Natural Gas ").set();
    OptionButton& optGasOil = option("optGasOil", fraOptFuelType, {60, 540, 2640, 240}, " Oil ");
    OptionButton& optGasLPOil = option("optGasLPOil", fraOptFuelType, {60, 780, 2640, 240}, " Combo LP Gas/Oil ");
    OptionButton& optGasNatOil = option("optGasNatOil", fraOptFuelType, {60, 1020, 2640, 240},
                                        " Combo Nat.Gas/Oil ");

    Frame& fraOptGasTrain = group("fraOptGasTrain", {1635, 2925, 2760, 570});
    OptionButton& optGasTrainFM = option("optGasTrainFM", fraOptGasTrain, {60, 60, 2640, 240}, " FM - Compliant")
                                      .set();
    OptionButton& optGasTrainIRI = option("optGasTrainIRI", fraOptGasTrain, {60, 300, 1530, 240},
                                          " XL - Compliant");
    Label& lblFormerlyIRI = groupNote("lblFormerlyIRI", fraOptGasTrain, {1620, 315, 1110, 225}, "(Formerly IRI)");

    // The plain full-modulating type is the oil and combination choice, the three turndowns the gas choices;
    // each turndown's caption breaks before its ratio.
    Frame& fraIFBurn = group("fraIFBurn", {1635, 3795, 2760, 2070});
    OptionButton& optBurnOnOff = option("optBurnOnOff", fraIFBurn, {60, 60, 2640, 240}, " On/Off ").set();
    OptionButton& optBurnHighLow = option("optBurnHighLow", fraIFBurn, {60, 300, 2640, 240}, " High/Low/Off ");
    OptionButton& optBurnFullMod = option("optBurnFullMod", fraIFBurn, {60, 540, 2640, 240}, " Full Modulating ")
                                       .disabled();
    OptionButton& optBurnFull31 = option("optBurnFull31", fraIFBurn, {60, 780, 2040, 405},
                                         " Full Modulating           (3:1 Turndown)");
    OptionButton& optBurnFull81 = option("optBurnFull81", fraIFBurn, {60, 1200, 2040, 405},
                                         " Full Modulating                 (8:1 Turndown)");
    OptionButton& optBurnFull101 = option("optBurnFull101", fraIFBurn, {60, 1620, 2040, 405},
                                          " Full Modulating                 (10:1 Turndown)");

    // --- Right column ---
    Frame& fraOptInletGas = group("fraOptInletGas", {4515, 195, 3690, 1095});
    TextBox& txtInletGas = textBox("txtInletGas", {60, 45, 855, 330}).in(fraOptInletGas).maxLength(3).alignRight()
                               .font("Tahoma", 9.75, true);
    // The unit of the pressure, a group of its own beside the box.
    Frame& fraInlet = frame("fraInlet", {975, 45, 2655, 330}).in(fraOptInletGas).borderless()
                          .back(Palette::PanelGrey);
    OptionButton& optInletWC = option("optInletWC", fraInlet, {0, 45, 1005, 240}, " W.C. ").set();
    OptionButton& optInletPSI = option("optInletPSI", fraInlet, {1080, 45, 1125, 240}, " P.S.I. ");
    OptionButton& optInletHighReg = option("optInletHighReg", fraOptInletGas, {60, 405, 3570, 225},
                                           " High Pressure Regulator ");
    OptionButton& optInletHighRegOther = option("optInletHighRegOther", fraOptInletGas, {60, 630, 3570, 225},
                                                " High Pressure Regulator by Others ");
    OptionButton& optInletHighRegNo = option("optInletHighRegNo", fraOptInletGas, {60, 855, 3570, 225},
                                             " High Pressure Reg. Not Required ").set();

    Frame& fraOptMotorType = group("fraOptMotorType", {4485, 1515, 3720, 1890});
    OptionButton& optMtrODPHigh = option("optMtrODPHigh", fraOptMotorType, {60, 60, 3600, 240},
                                         " ODP - Premium Efficiency ").set();
    OptionButton& optMtrTEFCHigh = option("optMtrTEFCHigh", fraOptMotorType, {60, 300, 3600, 240},
                                          " TEFC - Premium Efficiency ");
    OptionButton& optMtrODPStd = option("optMtrODPStd", fraOptMotorType, {60, 540, 3600, 240},
                                        " ODP - Standard Efficiency ").disabled();
    OptionButton& optMtrTEFCStd = option("optMtrTEFCStd", fraOptMotorType, {60, 780, 3600, 240},
                                         " TEFC - Standard Efficiency ").disabled();
    Label& lblNote3ph = groupNote("lblNote3ph", fraOptMotorType, {60, 1050, 3600, 405},
                                  "3ph motors are only available in Premium Efficiency.");
    Label& lblNote1ph = groupNote("lblNote1ph", fraOptMotorType, {60, 1455, 3600, 405},
                                  "1ph motors are only available in Standard Efficiency.");

    Frame& fraOptDisconnect = group("fraOptDisconnect", {4515, 3720, 3690, 810});
    OptionButton& optDisconnectMount = option("optDisconnectMount", fraOptDisconnect, {60, 60, 3570, 240},
                                              " Mounted ");
    OptionButton& optDisconnectSL = option("optDisconnectSL", fraOptDisconnect, {60, 300, 3570, 240},
                                           " Shipped loose ");
    OptionButton& optDisconnectNo = option("optDisconnectNo", fraOptDisconnect, {60, 540, 3570, 240},
                                           " Not Required ").set();

    Frame& fraIFAdjDr = group("fraIFAdjDr", {4485, 4710, 3720, 810});
    OptionButton& optAdjDrYes = option("optAdjDrYes", fraIFAdjDr, {60, 60, 3600, 240}, " Yes ");
    OptionButton& optAdjDrNo = option("optAdjDrNo", fraIFAdjDr, {60, 300, 3600, 240}, " Not Required  ").set();
    Label& lblNoteAdjDr = groupNote("lblNoteAdjDr", fraIFAdjDr, {60, 555, 3600, 225}, "(Standard to 10 HP)");

    Frame& fraOptUnitLocation = group("fraOptUnitLocation", {4470, 5715, 3735, 285});
    OptionButton& optLocateIn = option("optLocateIn", fraOptUnitLocation, {60, 45, 1500, 240}, " Indoor ").set();
    OptionButton& optLocateOut = option("optLocateOut", fraOptUnitLocation, {1680, 45, 1500, 240}, " Outdoor ");

    // Each group's heading stands above it, with a dark-red rule along the group's top edge.
    ControlArray<Label> lblHead = controlArray<Label>("lblHead", [&](auto& add) {
        auto head = [&](int i, Rect place, const char* caption) {
            add(i, place).in(fraIFMainMotor).caption(caption).font("Tahoma", 9.75, true).fore(Palette::DarkRed)
                .transparent();
        };
        head(0, {1635, 0, 2760, 225}, "Voltage:");
        head(1, {1635, 1005, 2760, 240}, "Fuel Type:");
        head(2, {1635, 2475, 2760, 240}, "Gas Train");
        head(3, {1635, 2700, 2760, 240}, "Insurance Requirements:");
        head(4, {1635, 3570, 2760, 240}, "Burner Type:");
        head(5, {4515, 0, 3690, 210}, "Inlet Gas Pressure:");
        head(6, {4485, 1290, 3720, 240}, "Motor Type:");
        head(7, {4515, 3495, 3690, 240}, "Disconnect:");
        head(8, {4485, 4485, 3720, 240}, "Adjustable Drives:");
        head(9, {4470, 5490, 3735, 240}, "Unit Location:");
    });
    ControlArray<Line> linHead = controlArray<Line>("linHead", [&](auto& add) {
        auto rule = [&](int i, const Frame& group) {
            add(i, group.Left(), group.Top() + 15, group.Left() + group.Width() - 60, group.Top() + 15)
                .in(fraIFMainMotor).borderColor(Palette::DarkRed);
        };
        rule(0, fraOptVoltage);
        rule(1, fraOptFuelType);
        rule(2, fraOptGasTrain);
        rule(3, fraIFBurn);
        rule(4, fraOptInletGas);
        rule(5, fraOptMotorType);
        rule(6, fraOptDisconnect);
        rule(7, fraIFAdjDr);
        rule(8, fraOptUnitLocation);
    });

    // The dispatcher's placement step reads this caption to know whether the form counts as shown.
    Label& lblpage = label("lblpage", {6960, 5520, 1095, 255}).in(fraIFMainMotor).caption("do not delete").hidden();
    // clang-format on

    // The heating output of the job from its air volume and temperature rise, into lblBTUH; with either
    // of them 0 the label keeps the figure it shows.
    Reaction ComputeBtuh();
    // The motor types the supply allows.
    Reaction ApplyVoltageToMotors(Supply supply);
    // The burner types and the inlet gas entry the fuel allows.
    Reaction ApplyFuelType(Fuel fuel);
    // Entering the box selects its whole text, so what is typed replaces it.
    Reaction SelectWholeText(TextBox& box);

protected:
    Rules rules() override;

private:
    ControlDesign<Label> entryHeading(std::string name, Rect place, const char* caption, double points);
    ControlDesign<TextBox> entry(std::string name, Rect place);
    ControlDesign<Frame> group(std::string name, Rect place);
    ControlDesign<OptionButton> option(std::string name, Frame& group, Rect place, const char* caption);
    ControlDesign<Label> groupNote(std::string name, Frame& group, Rect place, const char* caption);
};

// The look and the layout the screen gets at its load.
void SetColorIDEngineering();
void SetFramesIDEngineering();

} // namespace korvane
