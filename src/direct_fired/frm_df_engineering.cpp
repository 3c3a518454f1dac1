#include "direct_fired/frm_df_engineering.h"

#include "platform/runtime.h"

#include "state/heating_figures.h"

#include <initializer_list>
#include <string_view>

namespace korvane {

namespace {

// The heating output's label shows at most 1470 twips of caption, 98 pixels of the screen the screen was
// laid out for.
constexpr Twips WidestBtuh = 1470;
constexpr const char* ResetCaption = "- - reset - -";

// The width of a caption in the label's Tahoma 12 pt bold, from the face's advance widths in pixels at
// 16 pixels to the em (12 pt on a 96-dpi screen): the same measure whatever fonts are installed, so the
// guard decides alike on screen and off it. The label shows digits, commas, a minus sign and blanks; any
// other character counts as wide as a digit.
Twips captionWidth(std::string_view caption) {
    int pixels = 0;
    for (char c : caption) {
        if (c == ',' || c == ' ')
            pixels += 5;
        else if (c == '-')
            pixels += 7;
        else
            pixels += 10;
    }
    return pixels * TwipsPerPixel;
}

} // namespace

frmDFEngineering::frmDFEngineering() : ScreenForm(Name, screenWindow(" Direct-Fired Engineering"), {}) {}

Rules frmDFEngineering::rules() {
    return {
        on(txtCFM).change(&frmDFEngineering::ComputeBtuh),
        on(txtTempRise).change(&frmDFEngineering::ComputeBtuh),
        on(lblBTUH).change(&frmDFEngineering::GuardBtuhWidth),
        // Each voltage button with the supply it stands for; on this line 575/3/60 is three-phase like the
        // others.
        on(optVol2081).click(&frmDFEngineering::ApplyVoltageToMotors, Supply::SinglePhase),
        on(optVol2301).click(&frmDFEngineering::ApplyVoltageToMotors, Supply::SinglePhase),
        on(optVol2083).click(&frmDFEngineering::ApplyVoltageToMotors, Supply::ThreePhase),
        on(optVol2303).click(&frmDFEngineering::ApplyVoltageToMotors, Supply::ThreePhase),
        on(optVol4603).click(&frmDFEngineering::ApplyVoltageToMotors, Supply::ThreePhase),
        on(optVol5753).click(&frmDFEngineering::ApplyVoltageToMotors, Supply::ThreePhase),
        on(optFuelNat).click(&frmDFEngineering::ApplyFuelType),
        on(optFuelPropane).click(&frmDFEngineering::ApplyFuelType),
        on(txtCFM).gotFocus(&frmDFEngineering::SelectWholeText, txtCFM),
        on(txtTempRise).gotFocus(&frmDFEngineering::SelectWholeText, txtTempRise),
        on(txtESP).gotFocus(&frmDFEngineering::SelectWholeText, txtESP),
    };
}

void frmDFEngineering::Form_Load() {
    // The load lays out the bar itself; the menu keeps its design place until the bar places it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
}

void frmDFEngineering::ComputeBtuh() {
    lblBTUH.setCaption(HeatingOutputCaption(txtCFM.Text(), txtTempRise.Text()).value_or(" "));
}

void frmDFEngineering::GuardBtuhWidth() {
    // The label sizes itself to its caption.
    lblBTUH.setWidth(captionWidth(lblBTUH.Caption()));
    if (lblBTUH.Caption() != ResetCaption && lblBTUH.Width() > WidestBtuh) lblBTUH.setCaption(ResetCaption);
}

void frmDFEngineering::ApplyVoltageToMotors(Supply supply) {
    korvane::ApplyVoltageToMotors(supply, MotorTypesOf(*this));
}

void frmDFEngineering::ApplyFuelType() {
    optGasTrainStd.setValue(true);
    for (Control* c : std::initializer_list<Control*>{
             &optInletWC, &optInletPSI, &optInletHighReg, &optInletHighRegOther, &optInletHighRegNo,
             &optGasTrainStd, &optGasTrainIRI, &optGasTrainFM, &lblHPR, &lblHPR1, &txtInletDFGas})
        c->setEnabled(true);
}

void frmDFEngineering::SelectWholeText(TextBox& box) {
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.Text().size()));
}

void SetColorDFEngineering() {
    auto& e = form<frmDFEngineering>();
    paintPanelGrey({&e.fraMainMotor,       &e.optFuelNat,           &e.optFuelPropane,  &e.optGasTrainFM,
                    &e.optGasTrainStd,     &e.optGasTrainIRI,       &e.fraOptVoltage,   &e.fraOptFuelType,
                    &e.fraOptGasTrain,     &e.fraOptInletGas,       &e.fraOptMotorType, &e.fraInlet,
                    &e.fraOptUnitLocation, &e.optLocateIn,          &e.optLocateOut,    &e.optMtrODPHigh,
                    &e.optMtrODPStd,       &e.optMtrTEFCStd,        &e.optVol2081,      &e.optVol2083,
                    &e.optVol2301,         &e.optVol2303,           &e.optVol4603,      &e.optInletHighReg,
                    &e.optInletHighRegNo,  &e.optInletHighRegOther, &e.optInletPSI,     &e.optInletWC});
}

} // namespace korvane
