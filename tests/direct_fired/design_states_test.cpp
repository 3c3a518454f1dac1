// Every option group, check box, list and entry box of the four direct-fired option screens as a new job
// shows them: the names, captions, groups and states that the selection, pricing, job files and documents
// read by name.
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// One radio button as a new job shows it. The name is the key used to find the control, and the
// caption is compared character for character, so the leading and trailing spaces in the table are
// part of what is checked.
struct Button {
    const char* name;
    const char* caption;
};

// One exclusive group: the container, its buttons top to bottom and the one set in a new job.
struct Group {
    const char* form;
    // Container and index together name the frame. The same frame name recurs with different
    // indexes, as fraOptA does with 0 to 4, so the name alone would not tell the groups apart; -1
    // stands for a frame without an index.
    const char* container;
    int containerIndex;
    // Order matters here: buttons with the same left edge as the first one must be listed from top
    // to bottom, and the first entry also supplies the group key that the others are compared
    // with.
    std::vector<Button> buttons;
    // Has to repeat one of the button names exactly, including case, as in OptNoHeadSplashPlate.
    // The test compares the two as text, so a misspelt name would make it expect every button of
    // the group to be off.
    const char* set;
};

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. A button added to or removed from a screen needs the same change here, because the
// group sizes are compared too.
const std::vector<Group>& groups() {
    static const std::vector<Group> all = {
        // Engineering.
        {"frmDFEngineering",
         "fraOptVoltage",
         -1,
         {{"optVol2083", " 208/3/60"},
          {"optVol2301", " 230/1/60"},
          {"optVol2303", " 230/3/60"},
          {"optVol5753", " 575/3/60"},
          {"optVol4603", " 460/3/60"},
          {"optVol2081", " 208/1/60"}},
         "optVol4603"},
        {"frmDFEngineering",
         "fraOptFuelType",
         -1,
         {{"optFuelNat", " Natural Gas "}, {"optFuelPropane", " LP Gas"}},
         "optFuelNat"},
        {"frmDFEngineering",
         "fraOptInletGas",
         -1,
         {{"optInletHighReg", " High Pressure Regulator "},
          {"optInletHighRegOther", " High Pressure Regulator"},
          {"optInletHighRegNo", " High Pressure Regulator"}},
         "optInletHighRegNo"},
        {"frmDFEngineering",
         "fraInlet",
         -1,
         {{"optInletWC", " W.C. "}, {"optInletPSI", " P.S.I. "}},
         "optInletWC"},
        {"frmDFEngineering",
         "fraOptUnitLocation",
         -1,
         {{"optLocateIn", " Indoor "}, {"optLocateOut", " Outdoor "}},
         "optLocateIn"},
        {"frmDFEngineering", "Frame2", -1, {{"optUS", " United States"}, {"optCanada", " Canada"}}, "optUS"},
        {"frmDFEngineering",
         "Frame3",
         -1,
         {{"optUnpainted", " Unpainted Galvanized"}, {"optWhitePaint", " White Paint"}},
         "optUnpainted"},
        {"frmDFEngineering",
         "fraOptMotorType",
         -1,
         {{"optMtrODPHigh", " ODP - Premium Efficiency "},
          {"optMtrTEFCHigh", " TEFC - Premium Efficiency "},
          {"optMtrODPStd", " ODP - Standard Efficiency "},
          {"optMtrTEFCStd", " TEFC - Standard Efficiency "}},
         "optMtrODPHigh"},
        {"frmDFEngineering",
         "fraOptGasTrain",
         -1,
         {{"optGasTrainStd", " ANSI - Compliant"},
          {"optGasTrainFM", " FM - Compliant"},
          {"optGasTrainIRI", " XL - Compliant"}},
         "optGasTrainStd"},
        {"frmDFEngineering",
         "Frame1",
         -1,
         {{"optMUA", "Make-Up Air (MUA)"},
          {"optFR", "Fixed Recirculation (FR)"},
          {"optAM", "Air Management (AM)"},
          {"optVAV", "Variable Air Volume (VAV)"},
          {"optSprayBooth", "DUROKIN\u2122  with Profile Damper (SC)"},
          {"optSprayBooth2Pos", "DUROKIN\u2122 with 2 Position Bypass Damper (SC2)"}},
         "optMUA"},
        // Arrangement: picture buttons without captions.
        {"frmConfiguration",
         "fraMainUnit",
         -1,
         {{"optUnitHHL", ""},
          {"OptUnitHBL", ""},
          {"OptUnitHTL", ""},
          {"optUnitVTL", ""},
          {"optUnitVT", ""},
          {"optUnitVTR", ""}},
         "optUnitHHL"},
        // Airflow.
        {"frmAirflow",
         "fraOptA",
         4,
         {{"optFiltPerm", " Filter Section with 1\" Permanent Filters "},
          {"optFiltDisposable", " Filter Section with 1\" Disposable Filters"},
          {"optFiltNo", " Filter Section Not Required "}},
         "optFiltNo"},
        {"frmAirflow",
         "fraOptA",
         0,
         {{"optHoodWashable", "Inlet Hood with 1\" Permanent Filters"},
          {"optHoodNoFilters", "Inlet Hood with Birdscreen"},
          {"optHoodMoistureLimiter", "Inlet Hood with Moisture Limiter"},
          {"optHoodWOF", "Inlet Hood without Filters or Birdscreen"},
          {"optHoodNo", "Inlet Hood Not Required "}},
         "optHoodNo"},
        {"frmAirflow",
         "fraOptA",
         1,
         {{"optInlet", " Motorized Inlet Damper "}, {"optInletNo", " Inlet Damper Not Required "}},
         "optInletNo"},
        {"frmAirflow",
         "fraOptA",
         2,
         {{"optDisDampMtr", " Motorized Discharge Damper "},
          {"optDisDampNo", " Discharge Damper Not Required "}},
         "optDisDampNo"},
        {"frmAirflow",
         "fraOptA",
         3,
         {{"optHead3Way", "Discharge Head, Three Way"},
          {"optHead1Way", "Discharge Head, One Way"},
          {"optHeadSplashPlate", "Discharge Head, Splash Plate"},
          {"OptNoHeadSplashPlate", "Discharge Accessory Not Required"}},
         "OptNoHeadSplashPlate"},
        // Housing.
        {"frmHousing",
         "fraOptH",
         0,
         {{"optCurb", "19\" Roof Curb                (Burner/Blower Sections Only)"},
          {"optCurbNo", "Curb Not Required"}},
         "optCurbNo"},
        {"frmHousing",
         "fraOptH",
         7,
         {{"optInsulation", "Housing Insulation (Burner/Blower Sections Only)"},
          {"OptInsulationNo", "Insulation Not Required "}},
         "OptInsulationNo"},
        {"frmHousing",
         "fraOptH",
         13,
         {{"optDoubleWall", "Double Wall - includes Insulation    (Burner/Blower Sections Only)"},
          {"optDoubleWallNo", "Double Wall Not Required "}},
         "optDoubleWallNo"},
        {"frmHousing",
         "Frame6",
         -1,
         {{"optLubeLines", "Extended Grease Lines"},
          {"optLubeLinesNo", "Extended Grease Lines Not Required"}},
         "optLubeLinesNo"},
        {"frmHousing",
         "fraOptH",
         3,
         {{"optSFrame", " Suspension Frame"}, {"optSFrameNo", " Suspension Frame Not Required"}},
         "optSFrameNo"},
        {"frmHousing",
         "fraOptH",
         1,
         {{"optServPlat", "Service Platform"}, {"optServPlatNo", "Service Platform Not Required"}},
         "optServPlatNo"},
        {"frmHousing",
         "fraOptH",
         8,
         {{"opt30Stand", "30\" Mounting Stand for Upright Configuration"},
          {"opt53Stand", "53\" Mounting Stand for Upright Configuration"},
          {"opt72Stand", "72\" Mounting Stand for Upright Configuration"},
          {"optLegs46", "46\" Legs for Horizontal Configuration"},
          {"optLegs24", "24\" Legs - Set of 4, H Configuration    "},
          {"optLegs36", "36\" Legs - Set of 4, H Configuration"},
          {"optLegs48", "48\" Legs - Set of 4, H or U Configuration"},
          {"optLegs60", "60\" Legs - Set of 4, H or U Configuration"},
          {"optLegs72", "72\" Legs - Set of 4, H or U Configuration"},
          {"optLegs84", "84\" Legs - Set of 4, H or U Configuration"},
          {"optLegs96", "96\" Legs - Set of 4, U Configuration"},
          {"optStandNo", "Stand/Legs Not Required"}},
         "optStandNo"},
    };
    return all;
}

// Gives the trace label of a container: fraOptA with index 4 becomes "fraOptA(4)", while Frame2
// with index -1 stays "Frame2".
std::string containerPath(const char* name, int index) {
    return index < 0 ? name : std::string(name) + "(" + std::to_string(index) + ")";
}

// Starts the application before each test and then reads the controls untouched, so the values
// seen are those of a new job. Controls are reached by form and control name rather than through
// members, which checks the names themselves along the way.
class DirectFiredDesign : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }
    // Returns the base type, which is enough for visibility and the enabled state. A test that
    // needs a caption, text or list casts the control itself.
    static Control& control(const char* form, const char* name) {
        return Runtime::instance().form(form).control(name);
    }
};

// Checks each group from both sides: every listed button sits in the right frame, shares one group
// key and has the expected value, and then the whole form is searched for buttons with that key
// which the table does not list.
TEST_F(DirectFiredDesign, EveryOptionGroupHasItsButtonsAndOneSet) {
    for (const Group& g : groups()) {
        SCOPED_TRACE(containerPath(g.container, g.containerIndex));
        Form& f = Runtime::instance().form(g.form);
        const Control& container = f.control(g.container, g.containerIndex);
        // Starts below any normal position, so a first button at the very top of its frame, at 0,
        // still passes the comparison.
        int top = -1;
        std::string groupKey;
        for (const Button& b : g.buttons) {
            SCOPED_TRACE(b.name);
            // A cast to a reference throws when the control is of another kind, so a name that now
            // belongs to a check box, say, fails the test here instead of being read wrongly.
            auto& button = dynamic_cast<OptionButton&>(f.control(b.name));
            // Compares addresses, so the button must lie directly in this very frame; a frame
            // nested between the two would fail.
            EXPECT_EQ(button.container(), &container);
            EXPECT_EQ(button.Caption(), b.caption);
            // Checks both directions at once: the button named in the group must be on and each of
            // the others off. For the voltages only optVol4603 may be on.
            EXPECT_EQ(button.Value(), std::string(b.name) == g.set);
            // The first button's key becomes the reference for the group. Its actual text is not
            // checked, only that the other buttons have the same one.
            if (groupKey.empty()) groupKey = button.groupKey();
            EXPECT_EQ(button.groupKey(), groupKey);
            // Screen order, top to bottom (the arrangement's upright row and the voltage's second column
            // stand beside the others).
            if (button.Left() == f.control(g.buttons.front().name).Left()) {
                EXPECT_GT(button.Top(), top);
                // Moves on only for buttons in the first one's column. A button standing beside
                // them is skipped and leaves the last height as it was, so it cannot upset the
                // comparison for the next one below.
                top = button.Top();
            }
        }
        // No other button of the form joins the group.
        int members = 0;
        // Searches all controls of the form, not just those in the frame, since a button placed
        // elsewhere with the same key would also belong to the exclusive group.
        for (const auto& c : f.controls())
            if (auto* o = dynamic_cast<OptionButton*>(c.get()); o && o->groupKey() == groupKey) ++members;
        // The listed buttons were found to share the key above, so an equal count leaves no room
        // for an unlisted one. The Canada and United States group, for example, must count exactly
        // 2.
        EXPECT_EQ(members, static_cast<int>(g.buttons.size()));
    }
}

// Visibility and the enabled state are checked apart because they differ independently: optVol2081
// is hidden yet enabled, while the standard-efficiency motors are shown but cannot be picked.
TEST_F(DirectFiredDesign, ShownHiddenAndDisabledAsDesigned) {
    struct Case {
        const char* form;
        const char* name;
        bool visible;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"frmDFEngineering", "optVol2081", false, true},   {"frmDFEngineering", "optVol2301", true, true},
        {"frmDFEngineering", "optMtrODPHigh", true, true}, {"frmDFEngineering", "optMtrTEFCHigh", true, true},
        {"frmDFEngineering", "optMtrODPStd", true, false}, {"frmDFEngineering", "optMtrTEFCStd", true, false},
        {"frmAirflow", "chkVFDUnit", false, true},         {"frmAirflow", "cboVFDhp", true, false},
        {"frmAirflow", "cboVFDExHP", true, false},         {"frmAirflow", "cboSAuxMotorHP", true, false},
        {"frmAirflow", "cboDAuxMotorHP", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(control(c.form, c.name).Visible(), c.visible);
        EXPECT_EQ(control(c.form, c.name).Enabled(), c.enabled);
    }
}

// Covers the boxes the rep types into and the labels beside them. The airflow, temperature rise
// and pressure boxes start empty, but the altitude starts at 0.
TEST_F(DirectFiredDesign, EngineeringEntryBoxesStartAsDesigned) {
    struct Box {
        const char* name;
        const char* text;
        int maxLength;
        // Fractional because the inlet gas box uses 14.25 points where the others use 12.
        double fontSize;
    };
    const std::vector<Box> boxes = {{"txtCFM", "", 6, 12},
                                    {"txtTempRise", "", 0, 12},
                                    {"txtESP", "", 0, 12},
                                    {"txtAltitude", "0", 0, 12},
                                    {"txtInletDFGas", "", 3, 14.25}};
    auto& engineering = form<frmDFEngineering>();
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        auto& box = dynamic_cast<TextBox&>(engineering.control(b.name));
        EXPECT_EQ(box.Text(), b.text);
        EXPECT_EQ(box.MaxLength(), b.maxLength);
        EXPECT_EQ(box.Alignment(), vbRightJustify);
        // Compares the whole font at once. Members not named in the expected value keep their
        // defaults, so an unexpected italic or underline, where the type holds one, would not need
        // a check of its own.
        EXPECT_EQ(box.font(), (Font{.name = "Tahoma", .size = b.fontSize, .bold = true}));
    }
    const auto& btuh = engineering.lblBTUH;
    EXPECT_EQ(btuh.Caption(), "00000");
    EXPECT_TRUE(btuh.AutoSize());
    EXPECT_EQ(btuh.BorderStyle(), 1);
    EXPECT_EQ(btuh.font(), (Font{.name = "Tahoma", .size = 12, .bold = true}));
    EXPECT_EQ(btuh.ForeColor(), RGB(0, 0, 0));
    EXPECT_EQ(engineering.lblHPR.Caption(), "by Others");
    EXPECT_EQ(engineering.lblHPR1.Caption(), "Not Required");
}

// Each box is checked with the horsepower list it governs. The lists are already filled at the
// start; only their text is empty and they are disabled until something enables them.
TEST_F(DirectFiredDesign, CheckBoxesStartUncheckedWithEmptyDisabledLists) {
    struct Pair {
        const char* box;
        const char* caption;
        const char* list; // nullptr: no list
        std::vector<std::string> items;
    };
    // Both exhaust drive boxes offer this same list, in this order. The starters have their own
    // shorter one, which adds 1.5 and stops at 7.5. The entries are compared as text, so "7.5" and
    // "7.50" would differ.
    const std::vector<std::string> vfd = {"1", "2", "3", "5", "7.5", "10", "15", "20", "25", "30"};
    const std::vector<std::string> starter = {"1", "1.5", "2", "3", "5", "7.5"};
    const std::vector<Pair> pairs = {
        {"chkVFDExhaust", "VFD for Exhaust - Select HP:", "cboVFDhp", vfd},
        {"chkVFDExUnit", "VFD for Exhaust - Select HP:", "cboVFDExHP", vfd},
        {"chkSAuxMotorStart", "Single Starter - Select HP:", "cboSAuxMotorHP", starter},
        {"chkDAuxMotorStart", "Dual Starters - Select HP:", "cboDAuxMotorHP", starter},
        {"chkVFDUnit", "VFD for Unit", nullptr, {}},
    };
    auto& airflow = form<frmAirflow>();
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.box);
        const auto& box = dynamic_cast<CheckBox&>(airflow.control(p.box));
        EXPECT_EQ(box.Caption(), p.caption);
        EXPECT_EQ(box.Value(), 0);
        // The unit's own drive has a box but no horsepower list, so only its caption and value can
        // be checked.
        if (!p.list) continue;
        const auto& list = dynamic_cast<ComboBox&>(airflow.control(p.list));
        EXPECT_EQ(list.Style(), 0); // the rep may type a horsepower too
        EXPECT_EQ(list.items(), p.items);
        EXPECT_EQ(list.Text(), "");
        EXPECT_FALSE(list.Enabled());
    }
    // The arrangement screen's own title until the dispatcher gives it the line's.
    EXPECT_EQ(form<frmConfiguration>().Caption(), "Direct Fired Arrangement");
    const auto& hand = form<frmConfiguration>().chkOppHand;
    EXPECT_EQ(hand.Caption(), "Opposite Hand Controls");
    EXPECT_EQ(hand.Value(), 0);
}

// Walks every control of four forms and checks the colour of the frames, option buttons and check
// boxes on each form's main page. Other kinds, such as labels and text boxes, are passed over
// because they may have colours of their own.
TEST_F(DirectFiredDesign, PagesGroupsAndButtonsShowPanelGrey) {
    // Some of them are designed otherwise and take the grey from the colour procedures at load.
    struct Page {
        const char* form;
        const char* page;
    };
    const std::vector<Page> pages = {{"frmDFEngineering", "fraMainMotor"},
                                     {"frmConfiguration", "fraMainUnit"},
                                     {"frmAirflow", "fraMainAir"},
                                     {"frmHousing", "fraMainHousing"}};
    for (const auto& p : pages) {
        const Form& f = Runtime::instance().form(p.form);
        const Control& page = f.control(p.page);
        // Counts the controls actually compared, so that a page whose search finds nothing cannot
        // pass unnoticed.
        int checked = 0;
        for (const auto& c : f.controls()) {
            bool onPage = false;
            // Climbs from the control through its containers until it meets the page or runs out
            // of parents. The climb starts at the control itself, so the page frame counts as
            // being on its own page, and a button inside a nested group is found as well.
            for (const Control* up = c.get(); up && !onPage; up = up->container())
                onPage = up == &page;
            const bool painted = c->kind() == ControlKind::Frame || c->kind() == ControlKind::OptionButton ||
                                 c->kind() == ControlKind::CheckBox;
            if (!onPage || !painted) continue;
            EXPECT_EQ(c->BackColor(), RGB(192, 192, 192)) << p.form << "." << c->path();
            ++checked;
        }
        // At least four controls per page must have been compared.
        EXPECT_GT(checked, 3) << p.form;
    }
    EXPECT_EQ(form<frmAirflow>().BackColor(), RGB(192, 192, 192));
    // The caution label keeps its pale yellow, an exception the loop above does not see because it
    // skips labels.
    EXPECT_EQ(form<frmAirflow>().lblCaution.BackColor(), RGB(255, 255, 192));
}

} // namespace
} // namespace korvane
