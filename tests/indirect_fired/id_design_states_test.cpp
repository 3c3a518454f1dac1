// Every option group, check box and entry box of the five indirect-fired screens as a new job shows them:
// the names, captions, groups and states that the checks, the selection, the pricing and the documents read
// by name.
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// Pins the starting state of the indirect-fired screens by looking controls up by name. groups()
// lists the exclusive option groups as data, and one test compares each listed group with its live
// form: container, captions, default and membership. The other tests cover disabled controls,
// entry and check boxes, tab order and the pages of the controls screen. Each test begins with a
// freshly started program, and the expected names and captions are exact text, so a change on a
// form must be made here as well.
struct Button {
    const char* name;
    const char* caption;
};

// One exclusive group: its container, its buttons and the one set in a new job (nullptr: none).
struct Group {
    // Name under which the running program finds the form.
    const char* form;
    const char* container;
    // Position in a row of containers that share one name, such as the fraOptA frames; -1 stands
    // for a container whose name is used once.
    int containerIndex;
    // Their order does not matter to the test, which finds each button by name, but the list must
    // be complete because its size is compared with the number of members on the form.
    std::vector<Button> buttons;
    // Must match a name in buttons exactly; a misspelled one would make the test expect every
    // button of the group to be off.
    const char* set;
};

// The captions hold a run of blanks before the bracket, 11 here and 17 in the next two, and are
// compared character by character. Building the run from a count keeps its length readable. The
// strings live as long as the program, which the c_str() pointers stored in groups() rely on.
const std::string Turndown31 = " Full Modulating" + std::string(11, ' ') + "(3:1 Turndown)";
const std::string Turndown81 = " Full Modulating" + std::string(17, ' ') + "(8:1 Turndown)";
const std::string Turndown101 = " Full Modulating" + std::string(17, ' ') + "(10:1 Turndown)";

// Builds the full list in two steps: the groups with their own names and captions are written out,
// then the yes/no pairs of the controls screen are added by a loop. The buttons hold plain
// pointers to literals or to the turndown strings above, so copying the list is harmless and
// nothing needs freeing.
std::vector<Group> groups() {
    std::vector<Group> all = {
        // Arrangement: picture buttons without captions, none chosen.
        {"frmIDConfiguration",
         "fraMainUnit",
         -1,
         {{"optUnitHHL", ""},
          {"OptUnitHBL", ""},
          {"OptUnitHTL", ""},
          {"optUnitVT", ""},
          {"optUnitVTR", ""},
          {"optUnitVTL", ""},
          {"optUnitVB", ""},
          {"optUnitVBL", ""},
          {"optUnitVBR", ""}},
         nullptr},
        // Engineering.
        {"frmIDEngineering",
         "fraOptVoltage",
         -1,
         {{"optVol2083", " 208/3/60"},
          {"optVol2303", " 230/3/60"},
          {"optVol4603", " 460/3/60"},
          {"optVol2081", " 208/1/60"},
          {"optVol2301", " 230/1/60"},
          {"optVol5753", " 575/3/60"}},
         "optVol4603"},
        {"frmIDEngineering",
         "fraOptFuelType",
         -1,
         {{"optGasLP", " LP Gas "},
          {"optGasNat", " Natural Gas "},
          {"optGasOil", " Oil "},
          {"optGasLPOil", " Combo LP Gas/Oil "},
          {"optGasNatOil", " Combo Nat.Gas/Oil "}},
         "optGasNat"},
        {"frmIDEngineering",
         "fraOptGasTrain",
         -1,
         {{"optGasTrainFM", " FM - Compliant"}, {"optGasTrainIRI", " XL - Compliant"}},
         "optGasTrainFM"},
        {"frmIDEngineering",
         "fraIFBurn",
         -1,
         {{"optBurnOnOff", " On/Off "},
          {"optBurnHighLow", " High/Low/Off "},
          {"optBurnFullMod", " Full Modulating "},
          {"optBurnFull31", Turndown31.c_str()},
          {"optBurnFull81", Turndown81.c_str()},
          {"optBurnFull101", Turndown101.c_str()}},
         "optBurnOnOff"},
        {"frmIDEngineering",
         "fraInlet",
         -1,
         {{"optInletWC", " W.C. "}, {"optInletPSI", " P.S.I. "}},
         "optInletWC"},
        {"frmIDEngineering",
         "fraOptInletGas",
         -1,
         {{"optInletHighReg", " High Pressure Regulator "},
          {"optInletHighRegOther", " High Pressure Regulator by Others "},
          {"optInletHighRegNo", " High Pressure Reg. Not Required "}},
         "optInletHighRegNo"},
        {"frmIDEngineering",
         "fraOptMotorType",
         -1,
         {{"optMtrODPHigh", " ODP - Premium Efficiency "},
          {"optMtrTEFCHigh", " TEFC - Premium Efficiency "},
          {"optMtrODPStd", " ODP - Standard Efficiency "},
          {"optMtrTEFCStd", " TEFC - Standard Efficiency "}},
         "optMtrODPHigh"},
        {"frmIDEngineering",
         "fraOptDisconnect",
         -1,
         {{"optDisconnectMount", " Mounted "},
          {"optDisconnectSL", " Shipped loose "},
          {"optDisconnectNo", " Not Required "}},
         "optDisconnectNo"},
        {"frmIDEngineering",
         "fraIFAdjDr",
         -1,
         {{"optAdjDrYes", " Yes "}, {"optAdjDrNo", " Not Required  "}},
         "optAdjDrNo"},
        {"frmIDEngineering",
         "fraOptUnitLocation",
         -1,
         {{"optLocateIn", " Indoor "}, {"optLocateOut", " Outdoor "}},
         "optLocateIn"},
        // Airflow.
        {"frmIDAirflow",
         "fraOptA",
         1,
         {{"optInlet", "Motorized Inlet Damper"},
          {"optInletLow", "Low-Leak Inlet Damper "},
          {"optInletNo", "Inlet Damper Not Required"}},
         "optInletNo"},
        {"frmIDAirflow",
         "fraOptA",
         2,
         {{"optDisDampMtr", "Motorized Discharge Damper"},
          {"optDisDampLow", "Motorized Low-Leak Discharge Damper "},
          {"optDisDampNo", "Discharge Damper Not Required"}},
         "optDisDampNo"},
        {"frmIDAirflow",
         "fraOptA",
         7,
         {{"optFiltPerm", " Filter Section w/Permanent Filters "},
          {"optFiltPleat", " Filter Section w/30% Pleated Filters"},
          {"optFiltPoly", " Filter Section w/30% Poly Filters "},
          {"optFilterBag60", " Filter Section w/Medium Efficiency 60-65%"},
          {"optFilterBag90", " Filter Section w/High Efficiency 90-95%"},
          {"optFilterCartridge", " Filter Section w/High Efficiency 90-95%"},
          {"optFiltNo", " Filter Section Not Required "}},
         "optFiltNo"},
        {"frmIDAirflow",
         "fraOptA",
         3,
         {{"optDisLouvDouble", "Double-Deflection Discharge Louvers"},
          {"optDisLouv3way", "3-Way Discharge Plenum"},
          {"optDisLouv4way", "4-Way Discharge Plenum"},
          {"optDisLouvNo", "Discharge Louver Not Required "}},
         "optDisLouvNo"},
        {"frmIDAirflow",
         "fraOptA",
         6,
         {{"optMixBoxYes", " Mixing Box "},
          {"optMixingBoxLowLeak", " Mixing Box with Low Leak Dampers"},
          {"optMixBoxNo", " Mixing Box Not Required "}},
         "optMixBoxNo"},
        {"frmIDAirflow",
         "fraOptA",
         0,
         {{"optHoodBird", "Inlet Hood with Birdscreen "}, {"optHoodNo", "Inlet Hood Not Required"}},
         "optHoodNo"},
        {"frmIDAirflow",
         "fraOptA",
         5,
         {{"optHeatSS", "Stainless Steel (SS)"}, {"optHeatCRS", "Cold Rolled Steel (CRS)"}},
         "optHeatCRS"},
        // Controls.
        {"frmIDControls",
         "fraRemotePanels",
         -1,
         {{"optRP81bo", "8.1 Remote Panel Discharge Temperature Control with Temperature Control by Others"},
          {"optRP81SL", "8.1 Remote Panel Discharge Temperature Control  with Duct Sensor (Shipped loose)"},
          {"optRP85RS",
           "8.5 Remote Panel Room Temperature Control with Room Sensor (Mounted to remote panel)"},
          {"optRP85mod", "8.5 Remote Panel Room Temperature Control with Room Sensor (Remote panel mounted "
                         "outside the heated "
                         "space; sensor shipped loose for field mounting.) - MODULATING BURNERS ONLY"},
          {"optRPno", "Remote Panel Not Required"}},
         "optRPno"},
        {"frmIDControls",
         "fraOptYesNoList",
         -1,
         {{"optSetbackSwitch", "With Occupied/Unoccupied Switch"},
          {"optSetbackSkip", "With 7-Day Mechanical Timeclock (Shipped loose)"},
          {"optSetback7day", "With 7-Day Electronic Timeclock (Mounted to remote panel)"},
          {"optSetbackNo", " Night Setback Not Required "}},
         "optSetbackNo"},
        {"frmIDControls",
         "fraSOO",
         -1,
         {{"optSOOStandard", "Standard"}, {"optSOOOther", "Other (Please Specify)"}},
         "optSOOStandard"},
        // Housing: the curb's sub-option rows start with none set.
        {"frmIDHousing",
         "fraOptH",
         0,
         {{"optCurbByOthers", "Curb By Others  "},
          {"optUnitCurb", "Factory Supplied Curb"},
          {"optCurbNo", "Curb Not Required"}},
         "optCurbNo"},
        {"frmIDHousing",
         "fraCurbBOExtent",
         -1,
         {{"optCurbBOBB", " Burner/Blower Only "}, {"optCurbBOFull", " Full Perimeter "}},
         nullptr},
        {"frmIDHousing",
         "fraUnitCurbExtent",
         -1,
         {{"optUnitCurbBB", " Burner/Blower Only "}, {"optUnitCurbFull", " Full Perimeter "}},
         nullptr},
        {"frmIDHousing",
         "fraUnitCurbHeight",
         -1,
         {{"optUnitCurb16", " 16'' High "}, {"optUnitCurb24", " 24'' High "}},
         nullptr},
        {"frmIDHousing",
         "fraUnitCurbShip",
         -1,
         {{"optUnitCurbShpUnt", " Ship w/Unit"}, {"optUnitCurbShpHed", " Ship Ahead"}},
         nullptr},
        {"frmIDHousing",
         "fraOptH",
         5,
         {{"optRoofStd", " Standard Roofing "}, {"optRoofPitched", " Pitched Roof "}},
         "optRoofStd"},
        {"frmIDHousing",
         "fraOptH",
         2,
         {{"optInsulationBBOnly", " On Burner/Blower Only "},
          {"optInsulationAll", " Insulation Entire Unit"},
          {"optInsulationNo", " Insulation Not Required "}},
         "optInsulationNo"},
        {"frmIDHousing",
         "Frame6",
         -1,
         {{"optLubeLines", "Extended Lube Lines"}, {"optLubeLinesNo", "Extended Lube Lines Not Required"}},
         "optLubeLinesNo"},
        {"frmIDHousing",
         "fraOptH",
         4,
         {{"optHangNeo", " Hanger Mount Neoprene Type "},
          {"optHangSpring", " Hanger Mount Spring Type "},
          {"optPadNeo", " Pad Mount Neoprene Type "},
          {"optPadSpring", " Pad Mount Spring Type "},
          {"optPadWaffle", " Waffle Pad for Curb Isolation "},
          {"optExtVibeIsolationNo", " External Vibration Isolation Not Required "}},
         "optExtVibeIsolationNo"},
        {"frmIDHousing",
         "fraOptH",
         1,
         {{"optPlatformBBOnly", " On Burner/Blower Section Only "},
          {"optPlatformAll", " Service Platform on Entire Unit"},
          {"optPlatformVertical", " Vertical Unit Service Platform"},
          {"optPlatformNo", " Service Platform Not Required "}},
         "optPlatformNo"},
        {"frmIDHousing",
         "fraOptH",
         3,
         {{"optVerticalMount", " Vertical Mounting Stand "},
          {"optVerticalMountNo", " Vertical Stand Not Required "}},
         "optVerticalMountNo"},
        {"frmIDHousing", "fraOptH", 7, {{"optPaintWhite", " White"}}, "optPaintWhite"},
        {"frmIDHousing",
         "fraOptH",
         6,
         {{"optCoilHousing", " Coil Housing "}, {"optCoilHousingNo", " Coil Housing Not Required "}},
         "optCoilHousingNo"},
    };
    // The twenty-one yes/no pairs of the controls screen, each in a frame of its own: "No" without a
    // caption, set, then "Yes" with the option's caption.
    struct Pair {
        // Both names are written out because they cannot be derived from each other: the prefix is
        // "opt" in some and "Opt" in others, and one pair is spelled Magnehelic on the "No" side
        // and Magnahelic on the "Yes" side.
        const char* no;
        const char* yes;
        // Text as the control stores it. A doubled ampersand, as in "Timer && Relay", is the usual
        // way to get one printed ampersand instead of an access key, and it has to be doubled here
        // too.
        const char* caption;
    };
    // The order is part of the data: a pair's place in the list is also the index of its fraYesNo
    // frame. The first pair belongs to frame 0 and the CO2 pair to frame 20, so inserting one in
    // the middle shifts the frames expected for those after it.
    static const std::vector<Pair> pairs = {
        {"optNoExhaustFan1A", "optYesExhaustFan1A", " Exhaust Fan Interlock (Exhaust starts unit) "},
        {"optNoExhaustFan1B", "optYesExhaustFan1B", " Exhaust Fan Interlock (Unit starts exhaust) "},
        {"optNoBurnTherm", "optYesBurnTherm", " Burner On/Off Outdoor Thermostat"},
        {"optNoPhotoSL", "optYesPhotoSL", "Photohelic Pressure Gauge Shipped Loose"},
        {"optNoPhotoMtd", "optYesPhotoMtd", "Photohelic Pressure Gauge Mounted in NEMA Enclosure"},
        {"optNoRoomOverrideTherm", "optYesRoomOverrideTherm", " Room Thermostat "},
        {"optNoUnitToggle", "optYesUnitToggle", " Unit Mounted On/Off Toggle Switch "},
        {"optNoLowLimit", "optYesLowLimit", " Low Limit Control w/ Thermostat, Timer && Relay "},
        {"optNoPostPurge", "optYesPostPurge", " Post-Purge Timer && Relay "},
        {"optNoPrePurge", "optYesPrePurge", " Pre-Purge Timer && Relay "},
        {"optNoClogSwitch", "optYesClogSwitch", " Clogged Filter Switch w/ Remote Panel Light "},
        {"optNoAlarm", "optYesAlarm", " Audible Alarm (Flame failure) "},
        {"optNoUL", "optYesUL", " UL Label - control panel"},
        {"optNoMixBoxEcon", "optYesMixBoxEcon", " Mixing Box Economizer Control"},
        {"OptNoMagnahelicSL", "OptYesMagnahelicSL",
         " Magnahelic Filter Gauge Shipped Loose (Pitot tubes installed)"},
        {"optNoMagnehelicInstalled", "optYesMagnahelicInstalled",
         " Magnahelic Filter Gauge (Gauge and Pitot tubes installed)"},
        {"OptNoReceptacleBO", "OptYesReceptacleBO",
         "Service Receptacle Installed w/Power Supplied by Others"},
        {"OptNoReceptacleWU", "OptYesReceptacleWU",
         "Service Receptacle Installed w/7 Amp Power Source with Unit"},
        {"OptNoSmokeDetector", "OptYesSmokeDetector",
         "Smoke Detector (Ionization Type, Sensor Tube shipped loose)"},
        {"OptNoCODetector", "OptYesCODetector", "CO Detector (Shipped loose)"},
        {"optNoCO2", "optYesCO2", "CO2 Detector (Shipped loose)"},
    };
    // Turns each pair into a group of two with "No" as the button set, so the pairs go through the
    // same checks as the groups written out above.
    for (int i = 0; i < static_cast<int>(pairs.size()); ++i)
        all.push_back({"frmIDControls",
                       "fraYesNo",
                       i,
                       {{pairs[i].no, ""}, {pairs[i].yes, pairs[i].caption}},
                       pairs[i].no});
    return all;
}

// Gives the tests below a started program and one way to reach a control by form and name. Tests
// that need more than the common Control interface cast the result themselves; a cast to the wrong
// class throws and so fails the test instead of passing unnoticed.
class IndirectFiredDesign : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }
    static Control& control(const char* form, const char* name) {
        return Runtime::instance().form(form).control(name);
    }
};

// Walks through groups() and checks every group from both sides: each listed button must be on the
// form with the right container, caption and value, and the form must hold no further button in
// the same group.
TEST_F(IndirectFiredDesign, EveryOptionGroupHasItsButtonsAndItsDefault) {
    for (const Group& g : groups()) {
        // Names the container and its index in a failure message, since several groups share a
        // container name: "fraOptA(3)" tells the louvers from the other airflow groups.
        SCOPED_TRACE(std::string(g.container) + "(" + std::to_string(g.containerIndex) + ")");
        Form& f = Runtime::instance().form(g.form);
        const Control& container = f.control(g.container, g.containerIndex);
        std::string groupKey;
        for (const Button& b : g.buttons) {
            SCOPED_TRACE(b.name);
            auto& button = dynamic_cast<OptionButton&>(f.control(b.name));
            // Compares addresses, so the button must sit in this very frame; a frame of the same
            // name with another index does not pass.
            EXPECT_EQ(button.container(), &container);
            EXPECT_EQ(button.Caption(), b.caption);
            // The null check comes first because a group without a default has no name to compare;
            // such a group expects false for every button.
            EXPECT_EQ(button.Value(), g.set && std::string(b.name) == g.set);
            // The first button supplies the key and the others must share it. That is what makes
            // them exclusive: a button with another key could be on at the same time as the rest.
            if (groupKey.empty()) groupKey = button.groupKey();
            EXPECT_EQ(button.groupKey(), groupKey);
        }
        // No other button of the form joins the group.
        int members = 0;
        // Goes over every control of the form, skipping those that are not option buttons. The
        // voltage group lists six buttons, so a seventh with the same key anywhere on the form
        // would give 7 against 6.
        for (const auto& c : f.controls())
            if (auto* o = dynamic_cast<OptionButton*>(c.get()); o && o->groupKey() == groupKey) ++members;
        EXPECT_EQ(members, static_cast<int>(g.buttons.size()));
    }
}

TEST_F(IndirectFiredDesign, DisabledAsANewJobShowsThem) {
    struct Case {
        const char* form;
        const char* name;
    };
    // These states fit the defaults in groups(). No curb is chosen, so the eight extent, height
    // and shipping buttons are off; there is no filter section, so the extra filter sets are off;
    // without a coil housing, its pressure box and label are off; and with the standard sequence,
    // so is the text box for another one. A changed default may therefore need a change here.
    const std::vector<Case> disabled = {
        {"frmIDEngineering", "optBurnFullMod"},
        {"frmIDEngineering", "optMtrODPStd"},
        {"frmIDEngineering", "optMtrTEFCStd"},
        {"frmIDAirflow", "chkFilterExtraPerm"},
        {"frmIDAirflow", "chkFilterExtraPleated"},
        {"frmIDAirflow", "chkFilterExtraPoly"},
        {"frmIDControls", "txtSOOText"},
        {"frmIDHousing", "optCurbBOBB"},
        {"frmIDHousing", "optCurbBOFull"},
        {"frmIDHousing", "optUnitCurbBB"},
        {"frmIDHousing", "optUnitCurbFull"},
        {"frmIDHousing", "optUnitCurb16"},
        {"frmIDHousing", "optUnitCurb24"},
        {"frmIDHousing", "optUnitCurbShpUnt"},
        {"frmIDHousing", "optUnitCurbShpHed"},
        {"frmIDHousing", "lblESP"},
        {"frmIDHousing", "txtCoilESP"},
    };
    // A failed expectation does not end the loop, so one run names every control in the wrong
    // state.
    for (const auto& c : disabled)
        EXPECT_FALSE(control(c.form, c.name).Enabled()) << c.name;
    // Everything else the rules switch starts enabled.
    for (const char* name : {"optBurnFull31", "optBurnFull81", "optBurnFull101", "optMtrODPHigh",
                             "optMtrTEFCHigh", "txtInletGas", "optInletWC", "optInletPSI"})
        EXPECT_TRUE(control("frmIDEngineering", name).Enabled()) << name;
}

// Checks the texts, limits and alignment of the entry boxes, the look of the computed label, and
// the check boxes. The captions and initial values matter because other code reads these controls
// by name.
TEST_F(IndirectFiredDesign, EntryBoxesAndCheckBoxesStartAsDesigned) {
    struct Box {
        const char* form;
        const char* name;
        // Empty means that the user has yet to enter a value; the altitude is the one box here
        // that starts with a number, "0".
        const char* text;
        // By the Visual Basic convention 0 sets no limit, so just txtCFM, with six characters, and
        // txtInletGas, with three, cut off longer input.
        int maxLength;
    };
    const std::vector<Box> boxes = {
        {"frmIDEngineering", "txtCFM", "", 6},      {"frmIDEngineering", "txtTempRise", "", 0},
        {"frmIDEngineering", "txtESP", "", 0},      {"frmIDEngineering", "txtAltitude", "0", 0},
        {"frmIDEngineering", "txtInletGas", "", 3}, {"frmIDHousing", "txtCoilESP", "", 0},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        // The cast gives access to the text box properties and at the same time proves that the
        // name belongs to a text box.
        auto& box = dynamic_cast<TextBox&>(control(b.form, b.name));
        EXPECT_EQ(box.Text(), b.text);
        EXPECT_EQ(box.MaxLength(), b.maxLength);
        EXPECT_EQ(box.Alignment(), vbRightJustify);
    }
    const auto& btuh = form<frmIDEngineering>().lblBTUH;
    // Five zeros stand in the label until there is a result to show; they are text, not a number.
    EXPECT_EQ(btuh.Caption(), "00000");
    EXPECT_TRUE(btuh.AutoSize());
    // In Visual Basic's numbering 1 is a single fixed line, which sets the label off like a box
    // although nothing can be typed into it.
    EXPECT_EQ(btuh.BorderStyle(), 1);
    EXPECT_EQ(form<frmIDHousing>().lblESP.Caption(), "-Coil Static Pressure:");

    struct Check {
        const char* form;
        const char* name;
        const char* caption;
    };
    // The three filter boxes are listed here for caption and value; that they also start disabled
    // is checked in the test before this one.
    const std::vector<Check> checks = {
        {"frmIDConfiguration", "chkOppHand", "Opposite Hand Controls"},
        {"frmIDAirflow", "chkFilterExtraPerm", "Extra Set of Permanent Filters"},
        {"frmIDAirflow", "chkFilterExtraPleated", "Extra Set of 30% Pleated Filters"},
        {"frmIDAirflow", "chkFilterExtraPoly", "Extra Set of 30% Poly Filters"},
    };
    for (const auto& c : checks) {
        const auto& box = dynamic_cast<CheckBox&>(control(c.form, c.name));
        EXPECT_EQ(box.Caption(), c.caption);
        // The value is a number and not a flag: 0 is unchecked and 1 is checked.
        EXPECT_EQ(box.Value(), 0) << c.name;
    }
    // Each extra set stands alone in a frame of its own, apart from the filter group.
    const auto& airflow = form<frmIDAirflow>();
    // The frame around each box must hold that box and nothing else.
    for (const CheckBox* box :
         {&airflow.chkFilterExtraPerm, &airflow.chkFilterExtraPleated, &airflow.chkFilterExtraPoly})
        EXPECT_EQ(airflow.childrenOf(box->container()).size(), 1u) << box->Name();
}

// The tab key goes down the left column, the lube lines included, then down the right.
TEST_F(IndirectFiredDesign, HousingTabsLeftColumnThenRight) {
    const auto& h = form<frmIDHousing>();
    // A sample of the screen, not the full list: it takes controls from both columns, from
    // optCurbByOthers at the start to txtCoilESP at the end. A new control between two of them
    // does not break the test as long as their relative order stays.
    const std::vector<const Control*> order = {&h.optCurbByOthers,  &h.optCurbBOBB,     &h.optCurbNo,
                                               &h.optRoofPitched,   &h.optInsulationNo, &h.optLubeLines,
                                               &h.optLubeLinesNo,   &h.optHangNeo,      &h.optPaintWhite,
                                               &h.optCoilHousingNo, &h.txtCoilESP};
    // Comparing each control with the one before it is enough to prove the whole order. The
    // comparison is strict, so two controls with the same tab index fail as well.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1]->TabIndex(), order[i]->TabIndex()) << order[i]->Name();
}

// Checks the tab strip together with the three frames that serve as its pages. The strip and the
// frames are separate controls, so the selected tab and the visible frame could disagree; the test
// holds both to the remote panels.
TEST_F(IndirectFiredDesign, ControlsScreenOpensOnTheRemotePanels) {
    auto& c = form<frmIDControls>();
    EXPECT_EQ(c.tsControls.SelectedIndex(), 1);
    // Tabs count from 1. The test stops on a wrong count, since the captions below are read by
    // number and the third tab might not exist.
    ASSERT_EQ(c.tsControls.tabCount(), 3);
    EXPECT_EQ(c.tsControls.tabCaption(1), "Remotes");
    EXPECT_EQ(c.tsControls.tabCaption(2), "Misc Control Options");
    EXPECT_EQ(c.tsControls.tabCaption(3), "Seq. of Operations");
    // The inner area of the tab strip, below its tabs, which every page has to fill exactly.
    const Rect client{c.tsControls.ClientLeft(), c.tsControls.ClientTop(), c.tsControls.ClientWidth(),
                      c.tsControls.ClientHeight()};
    // The pages lie on top of one another in the same rectangle, so just one may be visible. The
    // other two must be disabled as well as hidden.
    for (const Frame* page : {&c.fraRemotePanels, &c.fraMainControl, &c.fraSOO}) {
        EXPECT_EQ(page->rect(), client) << page->Name();
        // Comparing the pointer with the remote panels page gives the expected state: true for
        // that page and false for the other two.
        EXPECT_EQ(page->Visible(), page == &c.fraRemotePanels) << page->Name();
        EXPECT_EQ(page->Enabled(), page == &c.fraRemotePanels) << page->Name();
    }
    EXPECT_EQ(c.txtSOOText.Text(), "");
    EXPECT_TRUE(c.txtSOOText.MultiLine());
    // In Visual Basic's numbering 2 is a vertical bar alone, which suits a multi-line box that
    // wraps its text.
    EXPECT_EQ(c.txtSOOText.ScrollBars(), 2);
}

} // namespace
} // namespace korvane
