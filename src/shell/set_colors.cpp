/*
 * Gives the screen forms their panel-grey look and the main window's choice grid its own colours.
 * Each public function fetches its form and hands control names to one of the two paint helpers,
 * which look them up at run time and colour those they find. The functions keep no state and do
 * not depend on one another, so they can run in any order and be repeated. A control that is not
 * listed keeps the colour it had.
 */
#include "shell/set_colors.h"

#include "air_turnover/frm_at.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "platform/runtime.h"
#include "shell/frm_main.h"

#include <initializer_list>
#include <string>

namespace korvane {

namespace {
// The same grey that set_frames.cpp uses for the button bar. The two constants are separate, so a
// new shade has to be entered in both files or the bar and the panels differ.
constexpr Color PanelGrey = RGB(192, 192, 192);

// Gives every listed control the panel grey, in the order of the list. The option screens are completed
// screen by screen; a control a form does not carry yet has nothing to colour.
void paint(Form& f, std::initializer_list<const char*> names) {
    // The names are plain strings that the compiler cannot check. A misspelt one is passed over
    // without a message, and the only sign is a control in its old colour.
    for (const char* name : names)
        if (auto* c = f.findControl(name)) c->setBackColor(PanelGrey);
}

// The same for members first to last of a control array.
void paint(Form& f, const char* name, int first, int last) {
    // Both ends count: 0 and 7 reach eight elements. An index the array lacks is skipped and the
    // loop goes on, so gaps do no harm; a first above last paints nothing.
    for (int i = first; i <= last; ++i)
        if (auto* c = f.findControl(name, i)) c->setBackColor(PanelGrey);
}
} // namespace

// Colours two forms: the main window and the option controls of frmDFEngineering, which has no
// function of its own here. Whoever changes that engineering screen finds its colour list in this
// function.
void SetColorMain() {
    auto& main = form<frmMain>();
    paint(main, {"fraMenu", "fraMisc", "fraMainBegin", "fraMainSelect", "Frame1"});
    // The grids are reached through members of the form, not through findControl, so a renamed
    // grid stops the build instead of being skipped.
    main.grdStaticInfo().setBackColor(PanelGrey);
    // clang-format off
    paint(form<frmDFEngineering>(), {"fraMainMotor", "optFuelNat", "optFuelPropane", "optGasTrainFM",
          "optGasTrainStd", "optGasTrainIRI", "fraOptVoltage", "fraOptFuelType", "fraOptGasTrain",
          "fraOptInletGas", "fraOptMotorType", "fraInlet", "fraOptUnitLocation", "optLocateIn",
          "optLocateOut", "optMtrODPHigh", "optMtrODPStd", "optMtrTEFCStd", "optVol2081", "optVol2083",
          "optVol2301", "optVol2303", "optVol4603", "optInletHighReg", "optInletHighRegNo",
          "optInletHighRegOther", "optInletPSI", "optInletWC"});
    // clang-format on
    auto& choices = main.grdKVSelect();
    // Only the ordinary cells are white. The area around them and the fixed cells take the panel
    // grey, so the grid blends into its frame and the choices stand out.
    choices.setBackColor(RGB(255, 255, 255));
    choices.setBackColorBkg(PanelGrey);
    choices.setBackColorFixed(PanelGrey);
    choices.setForeColorFixed(RGB(64, 0, 0));
    choices.setBackColorSel(RGB(224, 224, 224));
    // The selected cells use the dark text colour of the fixed cells on a grey lighter than the
    // panel, 224 against 192, so a selection shows against both the white cells and the grey
    // headings.
    choices.setForeColorSel(RGB(64, 0, 0));
    choices.setGridColorFixed(RGB(224, 224, 224));
    choices.setGridLinesFixed(1);
}

void SetColorAirflow() {
    auto& f = form<frmAirflow>();
    paint(f, {"fraMainAir", "fraMisc", "fraMenu"});
    // The helpers reach only named controls, so the form's own background needs this call. Here
    // only this form and frmIDAirflow get one.
    f.setBackColor(PanelGrey);
    paint(f, {"optFiltNo", "optFiltPerm", "optHoodNo", "optInlet", "optInletNo"});
}

// Lists frames alone: the option buttons of this form are not coloured here.
void SetColorControls() { paint(form<frmControls>(), {"fraMenu", "fraMisc", "fratb1"}); }

void SetColorHousing() { paint(form<frmHousing>(), {"fraMisc", "fraMenu", "fraMainHousing"}); }

// Frames and the option buttons on them are listed side by side because an entry colours just the
// control it names. A new option button needs its own entry even when its frame is already here.
// The order within the list makes no difference to the result.
void SetColorIDEngineering() {
    // clang-format off
    paint(form<frmIDEngineering>(), {"fraMisc", "fraMenu", "fraIFMainMotor", "fraInlet", "fraOptDisconnect",
          "fraOptVoltage", "fraOptFuelType", "fraOptGasTrain", "fraOptInletGas", "fraOptMotorType",
          "fraIFBurn", "fraOptUnitLocation", "fraIFAdjDr", "optInletHighReg", "optInletHighRegNo",
          "optInletHighRegOther", "optInletPSI", "optInletWC", "optAdjDrNo", "optAdjDrYes", "optDisconnectSL",
          "optDisconnectMount", "optDisconnectNo", "optGasLP", "optGasLPOil", "optGasNat", "optGasNatOil",
          "optGasOil", "optGasTrainFM", "optGasTrainIRI", "optBurnFull31", "optBurnFull81", "optBurnHighLow",
          "optBurnOnOff", "optBurnFullMod", "optLocateIn", "optLocateOut", "optMtrODPHigh", "optMtrODPStd",
          "optMtrTEFCHigh", "optMtrTEFCStd", "optVol2081", "optVol2083", "optVol2301", "optVol5753",
          "optVol2303", "optVol4603"});
    // clang-format on
}

void SetColorIDAirflow() {
    auto& f = form<frmIDAirflow>();
    f.setBackColor(PanelGrey);
    paint(f, {"fraMisc", "fraMainAir", "fraMenu"});
    // The option frames form a control array and share one name, so they go through the index
    // helper: elements 0 to 7, eight frames. A frame added at index 8 needs the upper bound
    // raised.
    paint(f, "fraOptA", 0, 7);
    // clang-format off
    paint(f, {"optMixBoxNo", "optMixBoxYes", "optDisDampLow", "optDisDampMtr", "optDisDampNo",
          "optDisLouv4way", "optDisLouvDouble", "optDisLouvNo", "optFiltNo", "optFiltPerm", "optFiltPleat",
          "optFiltPoly", "optHeatCRS", "optHeatSS", "optHoodBird", "optHoodNo", "optInlet", "optInletLow",
          "optInletNo"});
    // clang-format on
}

// The names are lookup keys and must match the form's own spelling. They mix the prefixes opt and
// Opt, and Magnahelic with Magnehelic, so evening them out here without looking at the form can
// cost a control its colour.
void SetColorIDControls() {
    // clang-format off
    paint(form<frmIDControls>(), {"fraMenu", "fraMisc", "fraMainControl", "fraOptBoxSetback",
          "fraOptYesNoList", "optNoAlarm", "optNoBurnTherm", "optNoClogSwitch", "optNoExhaustFan1A",
          "optNoExhaustFan1B", "optNoLowLimit", "optNoPostPurge", "optNoPrePurge", "optNoRoomOverrideTherm",
          "optNoUnitToggle", "optSetbackNo", "optSetbackSkip", "optSetback7day", "optSetbackSwitch",
          "optNoUL", "optYesUL", "optYesAlarm", "optYesBurnTherm", "optYesClogSwitch", "optYesExhaustFan1A",
          "optYesExhaustFan1B", "optYesLowLimit", "optYesPostPurge", "optYesPrePurge",
          "optYesRoomOverrideTherm", "optYesUnitToggle", "optYesPhotoMtd", "optNoPhotoMtd", "optYesPhotoSL",
          "optNoPhotoSL", "optNoMixBoxEcon", "optYesMixBoxEcon", "optYesMagnahelicInstalled",
          "optNoMagnehelicInstalled", "OptYesMagnahelicSL", "OptNoMagnahelicSL", "optYesCO2", "optNoCO2",
          "OptYesCODetector", "OptNoCODetector", "OptYesReceptacleBO", "OptNoReceptacleBO",
          "OptYesReceptacleWU", "OptNoReceptacleWU", "OptYesSmokeDetector", "OptNoSmokeDetector"});
    // clang-format on
}

void SetColorIDHousing() {
    auto& f = form<frmIDHousing>();
    paint(f, {"fraMainHousing", "fraMisc", "fraMenu"});
    // Elements 0 to 8, nine frames, one more than the array on the airflow screen.
    paint(f, "fraOptH", 0, 8);
    // clang-format off
    paint(f, {"optCurbBOBB", "optCurbBOFull", "optCurbByOthers", "optCurbNo", "optUnitCurb", "optUnitCurb16",
          "optUnitCurb24", "optUnitCurbBB", "optUnitCurbFull", "optUnitCurbShpHed", "optUnitCurbShpUnt",
          "optHangNeo", "optHangSpring", "optPadWaffle", "optExtVibeIsolationNo", "optInsulationBBOnly",
          "optInsulationAll", "optInsulationNo", "optPadNeo", "optPadSpring", "optPlatformBBOnly",
          "optPlatformNo", "optRoofPitched", "optRoofStd", "optVerticalMount", "optVerticalMountNo",
          "optCoilHousing", "optCoilHousingNo", "optPaintWhite"});
    // clang-format on
}

// This one form carries the three pages fraMainAT, fraATcontrols and fraATHousing, so a single
// call colours the options of them all, whichever page is in front.
void SetColorAT() {
    auto& f = form<frmAT>();
    // The array fraAT, elements 0 to 6, is separate from the single frames fraAT1, fraAT2 and
    // fraAT3 in the list below; both are needed.
    paint(f, "fraAT", 0, 6);
    // clang-format off
    paint(f, {"fraMenu", "fraMisc", "fraAT1", "fraAT2", "fraAT3", "fraATcontrols", "fraATHousing", "fraInlet",
          "fraMainAT", "fraOptFuelType", "optNoPostPurge", "optNoUL", "optBlower2sp", "optBlowerSingle",
          "optBurnFull31", "optBurnFull81", "optBurnFullMod", "optBurnHighLow", "optBurnOnOff",
          "optDisconnectMount", "optDisconnectSL", "optDisconnectNo", "optExtVibeIsolationNo", "optGasLP",
          "optGasOil", "optGasNat", "optGasLPOil", "optGasNatOil", "optGasTrainFM", "optGasTrainIRI",
          "optHeatCRS", "optHeatSS", "optInletHighReg", "optInletHighRegNo", "optInletHighRegOther",
          "optInletPSI", "optInletWC", "optMtrODPHigh", "optMtrODPStd", "optMtrTEFCStd", "optMotorOther",
          "optNoAlarm", "optNoExhaustFan1A", "optNoExhaustFan1B", "optNoPrePurge", "optNoRoomTherm",
          "optNoUnitToggle", "optPadNeo", "optPadSpring", "optSetbackNo", "optSetbackSkip", "optSetback7day",
          "optSetbackSwitch", "optVol2081", "optVol2083", "optVol2301", "optVol5753", "optVolOther",
          "optVol2303", "optVol4603", "optYesAlarm", "optYesExhaustFan1A", "optYesExhaustFan1B",
          "optYesPostPurge", "optYesPrePurge", "optYesRoomTherm", "optYesUL", "optYesUnitToggle",
          "OptYesReceptacleBO", "OptNoReceptacleBO", "OptYesReceptacleWU", "OptNoReceptacleWU",
          "OptYesSmokeDetector", "OptNoSmokeDetector", "OptYesCODetector", "optYesCO2", "optNoCO2",
          "OptNoCODetector"});
    // clang-format on
}

} // namespace korvane
