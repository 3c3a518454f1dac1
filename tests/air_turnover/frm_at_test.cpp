// The air-turnover screen: its groups and design states as the selection, pricing and documents read
// them, the heating output, the Other voltage, the exhaust-fan interlocks and the price limit.
#include "air_turnover/frm_at.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {
namespace {

// Each test starts from a started program with its opening accepted, and reads or sets the
// controls of the one air-turnover form. Changes are wrapped in event() so that they run as the
// program's own events do.
class ATScreen : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }
    frmAT& at() { return form<frmAT>(); }
    // Looks a button up by name. The cast is to a reference, so a name that belongs to another
    // kind of control throws std::bad_cast instead of giving a null pointer.
    OptionButton& option(const std::string& name) { return dynamic_cast<OptionButton&>(at().control(name)); }
};

// One exclusive group: its container, its buttons in screen order and the one a new job has set.
struct Group {
    // Name of the frame or page that directly holds the buttons; fraAT and fraOptA occur several
    // times and need the index to tell them apart.
    const char* container;
    // Position among containers of the same name, or -1 where the name stands for a single
    // container.
    int index;
    // Borrowed pointers, either to literals or to strings in the test's `names`, which must
    // outlive the group.
    std::vector<const char*> buttons;
    // An empty string means that no button is set, since it equals none of the names.
    const char* set;
};

// Checks each group from both sides: the listed buttons share one container and one group key, and
// no further button on the form has that key. A button moved into the wrong frame would otherwise
// join or leave an exclusive group unnoticed.
TEST_F(ATScreen, EveryGroupHoldsItsButtonsWithOneSet) {
    std::vector<Group> groups = {
        {"fraAT",
         0,
         {"optVol2083", "optVol2303", "optVol4603", "optVol2081", "optVol2301", "optVol5753"},
         "optVol4603"},
        {"fraOptFuelType",
         -1,
         {"optGasLP", "optGasNat", "optGasOil", "optGasLPOil", "optGasNatOil"},
         "optGasNat"},
        {"fraAT", 2, {"optGasTrainFM", "optGasTrainIRI"}, "optGasTrainFM"},
        {"fraAT",
         3,
         {"optBurnOnOff", "optBurnHighLow", "optBurnFullMod", "optBurnFull31", "optBurnFull81",
          "optBurnFull101"},
         "optBurnOnOff"},
        {"fraInlet", -1, {"optInletWC", "optInletPSI"}, "optInletWC"},
        {"fraAT", 4, {"optInletHighReg", "optInletHighRegOther", "optInletHighRegNo"}, "optInletHighRegNo"},
        {"fraAT", 5, {"optMtrODPHigh", "optMtrTEFCHigh", "optMtrODPStd", "optMtrTEFCStd"}, "optMtrODPHigh"},
        {"fraAT", 1, {"optDisconnectMount", "optDisconnectSL", "optDisconnectNo"}, "optDisconnectNo"},
        {"fraAT", 6, {"optBlowerSingle", "optBlower2sp"}, "optBlowerSingle"},
        // The two hidden "Other:" buttons stand on the page and make a pair of their own, neither set.
        {"fraMainAT", -1, {"optMotorOther", "optVolOther"}, ""},
        {"fraRemotePanels", -1, {"optRP81bo", "optRP81SL", "optRP85RS", "optRP85mod", "optRPno"}, "optRPno"},
        {"fraAT2",
         -1,
         {"optSetbackSwitch", "optSetbackSkip", "optSetback7day", "optSetbackNo"},
         "optSetbackNo"},
        {"Frame2",
         -1,
         {"optFilterPoly4", "optFilterPoly3", "optFilterPoly2", "optFilterPleat4", "optFilterPleat3",
          "optFilterPleat2", "optFilterNo"},
         "optFilterNo"},
        {"fraOptA", 0, {"optHeatSS", "optHeatCRS"}, "optHeatCRS"},
        {"fraOptA", 1, {"optPadNeo", "optPadSpring", "optExtVibeIsolationNo"}, "optExtVibeIsolationNo"},
    };
    // The miscellaneous controls, top to bottom: each pair alone in its frame, No set.
    const std::vector<std::pair<int, const char*>> pairs = {
        {3, "ExhaustFan1A"},  {4, "ExhaustFan1B"},   {11, "Alarm"},      {12, "UL"},  {13, "ReceptacleBO"},
        {14, "ReceptacleWU"}, {15, "SmokeDetector"}, {16, "CODetector"}, {17, "CO2"}, {7, "RoomTherm"},
        {8, "UnitToggle"},    {9, "PostPurge"},      {10, "PrePurge"}};
    // All names are stored before any c_str() is taken. A vector that still grows may move its
    // strings, and the pointers kept in the groups would then dangle.
    std::vector<std::string> names;
    for (const auto& [frame, what] : pairs) {
        // Three pairs spell their buttons with a capital O.
        const std::string o =
            std::string(what).starts_with("Receptacle") || std::string(what).ends_with("Detector") ? "Opt"
                                                                                                   : "opt";
        // Gives OptNoReceptacleBO and OptNoCODetector, but optNoCO2 and optNoExhaustFan1A. The No
        // name goes in first, which the index arithmetic of the next loop relies on.
        names.push_back(o + "No" + what);
        names.push_back(o + "Yes" + what);
    }
    // Pair i owns names 2i (No) and 2i + 1 (Yes). For i = 1 these are optNoExhaustFan1B and
    // optYesExhaustFan1B, in fraOptA(4), with No as the button set.
    for (std::size_t i = 0; i < pairs.size(); ++i)
        groups.push_back({"fraOptA",
                          pairs[i].first,
                          {names[2 * i].c_str(), names[2 * i + 1].c_str()},
                          names[2 * i].c_str()});

    // Starts below any real position, so the first pair passes even at the very top of its
    // container.
    Twips previousPairTop = -1;
    for (const Group& g : groups) {
        SCOPED_TRACE(std::string(g.container) + "(" + std::to_string(g.index) + ")");
        const Control& container = at().control(g.container, g.index);
        // Indexes 0 and 1 of fraOptA are the heat and pad groups and take no part in the vertical
        // order. The pairs are compared in table order, which is not index order: frame 7 must lie
        // below frame 17.
        if (std::string(g.container) == "fraOptA" && g.index >= 3) {
            EXPECT_GT(container.Top(), previousPairTop);
            previousPairTop = container.Top();
        }
        // The first button's key stands for the group; the others have to match it.
        const std::string key = option(g.buttons.front()).groupKey();
        for (const char* name : g.buttons) {
            SCOPED_TRACE(name);
            EXPECT_EQ(option(name).container(), &container);
            EXPECT_EQ(option(name).groupKey(), key);
            EXPECT_EQ(option(name).Value(), std::string(name) == g.set);
        }
        // Counts over the whole form. More members than listed means a stranger shares the key and
        // would be switched off by a click in this group.
        int members = 0;
        for (const auto& c : at().controls())
            if (auto* o = dynamic_cast<OptionButton*>(c.get()); o && o->groupKey() == key) ++members;
        EXPECT_EQ(members, static_cast<int>(g.buttons.size()));
    }
}

// Pins states a new job starts from and that other tests build on, such as optMtrODPStd being
// disabled until the supply changes.
TEST_F(ATScreen, DesignStatesOfBoxesAndHiddenOrDisabledControls) {
    EXPECT_EQ(at().lblBTUH.Caption(), "00000");
    EXPECT_EQ(at().txtFieldQty.Text(), "0");
    EXPECT_EQ(at().txtCFM.MaxLength(), 6);
    EXPECT_EQ(at().txtInletGas.MaxLength(), 3);
    for (const char* name : {"optBurnFullMod", "optMtrODPStd", "optMtrTEFCStd"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(at().control(name).Enabled());
    }
    // The hidden controls remain on the form and can still be set from code, as the test of the
    // Other voltage does.
    for (Control* c :
         std::vector<Control*>{&at().fraAT(6), &at().optMotorOther, &at().txtMotorOther, &at().txtMotorPrice,
                               &at().optVolOther, &at().txtVolOther, &at().txtVolOtherPrice}) {
        SCOPED_TRACE(c->path());
        EXPECT_FALSE(c->Visible());
    }
    // The three pages lie at one place.
    EXPECT_EQ(at().fraATcontrols.rect(), at().fraMainAT.rect());
    // Equal rectangles let one page replace another without anything moving.
    EXPECT_EQ(at().fraATHousing.rect(), at().fraMainAT.rect());
}

TEST_F(ATScreen, HeatingOutputFromAirVolumeAndRise) {
    struct Case {
        const char* cfm;
        const char* rise;
        const char* caption;
    };
    // The output is air volume x rise x 1.08, rounded and grouped: 1000 x 60 x 1.08 = 64,800.
    // "12,00" is read as 12, and 12 x 60 x 1.08 = 777.6 shows as 778. An empty, zero or unreadable
    // box gives a single space, not an empty caption or "0".
    const std::vector<Case> cases = {
        {"1000", "60", "64,800"}, {"12,000", "60", "777,600"}, // a thousands comma is read as one
        {"12,00", "60", "778"}, // a stray comma ends the number; the input checks refuse the box
        {"1000", "", " "},        {"", "60", " "},
        {"0", "60", " "},         {"abc", "60", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cfm) + " x " + c.rise);
        event([&] {
            // Both boxes first get a valid figure, so each case has to replace a caption of its
            // own and cannot pass on the one left by the case before.
            at().txtCFM.setText("1");
            at().txtTempRise.setText("1");
            at().txtCFM.setText(c.cfm);
            at().txtTempRise.setText(c.rise);
        });
        EXPECT_EQ(at().lblBTUH.Caption(), c.caption);
    }
    // Emptying either box after a figure blanks the output.
    event([&] {
        // Here the figure is on display when the box is emptied, which the cases above do not
        // isolate.
        at().txtCFM.setText("1000");
        at().txtTempRise.setText("60");
        at().txtTempRise.setText("");
    });
    EXPECT_EQ(at().lblBTUH.Caption(), " ");
}

TEST_F(ATScreen, SupplyMovesTheMotorType) {
    struct Case {
        const char* motor;                 // set before the voltages are clicked
        std::vector<const char*> voltages; // clicked in order
        const char* motorAfter;
        std::vector<const char*> enabled; // the motor types that may be chosen afterwards
    };
    // optVol2081 and optVol2301 allow just the two Std types, optVol5753 just optMtrTEFCHigh, and
    // the other three the two High types. A change keeps the ODP or TEFC half of the choice where
    // it can: optMtrTEFCHigh becomes optMtrTEFCStd and not optMtrODPStd. The cases with two
    // voltages check the way back, where a Std type must not stay chosen.
    const std::vector<Case> cases = {
        {"optMtrODPHigh", {"optVol2081"}, "optMtrODPStd", {"optMtrODPStd", "optMtrTEFCStd"}},
        {"optMtrTEFCHigh", {"optVol2301"}, "optMtrTEFCStd", {"optMtrODPStd", "optMtrTEFCStd"}},
        {"optMtrODPHigh", {"optVol2081", "optVol4603"}, "optMtrODPHigh", {"optMtrODPHigh", "optMtrTEFCHigh"}},
        {"optMtrODPHigh", {"optVol2301", "optVol2083"}, "optMtrODPHigh", {"optMtrODPHigh", "optMtrTEFCHigh"}},
        {"optMtrODPHigh", {"optVol2303"}, "optMtrODPHigh", {"optMtrODPHigh", "optMtrTEFCHigh"}},
        {"optMtrODPHigh", {"optVol5753"}, "optMtrTEFCHigh", {"optMtrTEFCHigh"}},
        {"optMtrODPHigh", {"optVol2081", "optVol5753"}, "optMtrTEFCHigh", {"optMtrTEFCHigh"}},
        {"optMtrTEFCHigh", {"optVol2301", "optVol5753"}, "optMtrTEFCHigh", {"optMtrTEFCHigh"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.motor) + " then " + c.voltages.back());
        event([&] {
            // Back to the design state: 460/3/60 with ODP Premium.
            option("optVol2083").setValue(true);
            // Passing through optVol2083 makes this a real change even after a case that ended on
            // optVol4603. The motor is set afterwards, since a voltage click can move it or
            // disable it.
            option("optVol4603").setValue(true);
            option(c.motor).setValue(true);
            for (const char* v : c.voltages)
                option(v).setValue(true);
        });
        EXPECT_TRUE(option(c.motorAfter).Value());
        // All four types are checked, so a type left enabled by mistake fails as well as one
        // missing. The string_view makes the count compare text rather than pointer values.
        for (const char* m : {"optMtrODPHigh", "optMtrTEFCHigh", "optMtrODPStd", "optMtrTEFCStd"})
            EXPECT_EQ(option(m).Enabled(), std::ranges::count(c.enabled, std::string_view(m)) == 1) << m;
    }
}

// One form is carried through three fuels in turn, and each step depends on the state the one
// before left behind.
TEST_F(ATScreen, FuelDecidesBurnerTypesAndInletGas) {
    // Oil with the 8:1 turndown set: plain Full Modulating, the inlet entry emptied and closed.
    event([&] {
        // Sets the values that oil must override; without them the checks below could pass on an
        // untouched screen.
        at().optBurnFull81.setValue(true);
        at().txtInletGas.setText("7");
        at().optGasOil.setValue(true);
    });
    EXPECT_TRUE(at().optBurnFullMod.Value());
    EXPECT_TRUE(at().optBurnFullMod.Enabled());
    for (OptionButton* b : {&at().optBurnFull31, &at().optBurnFull81, &at().optBurnFull101})
        EXPECT_FALSE(b->Enabled()) << b->Name();
    EXPECT_EQ(at().txtInletGas.Text(), "");
    EXPECT_FALSE(at().txtInletGas.Enabled());
    // Oil clears both inlet groups completely, so for once neither group has a button set.
    for (OptionButton* b : {&at().optInletWC, &at().optInletPSI, &at().optInletHighReg,
                            &at().optInletHighRegOther, &at().optInletHighRegNo}) {
        EXPECT_FALSE(b->Value()) << b->Name();
        EXPECT_FALSE(b->Enabled()) << b->Name();
    }
    // Natural gas afterwards: On/Off, P.S.I. and no regulator, the entry open and still empty.
    event([&] { at().optGasNat.setValue(true); });
    // Returning to gas does not bring the earlier choices back. The burner goes to On/Off and not
    // to the 8:1 turndown, and the unit is P.S.I. although a new job starts with optInletWC.
    EXPECT_TRUE(at().optBurnOnOff.Value());
    EXPECT_FALSE(at().optBurnFullMod.Enabled());
    EXPECT_TRUE(at().optBurnFull81.Enabled());
    EXPECT_TRUE(at().optInletPSI.Value());
    EXPECT_TRUE(at().optInletHighRegNo.Value());
    EXPECT_TRUE(at().txtInletGas.Enabled());
    EXPECT_EQ(at().txtInletGas.Text(), "");
    // A combination burner modulates fully and keeps the inlet entry open.
    event([&] {
        // The turndown button is replaced by plain Full Modulating, as with oil, but the inlet
        // pressure typed beforehand must survive.
        at().optBurnFull31.setValue(true);
        at().txtInletGas.setText("14");
        at().optGasLPOil.setValue(true);
    });
    EXPECT_TRUE(at().optBurnFullMod.Value());
    EXPECT_TRUE(at().txtInletGas.Enabled());
    EXPECT_EQ(at().txtInletGas.Text(), "14");
}

TEST_F(ATScreen, OtherVoltageLeavesNoDisconnectAndOneBlowerSpeed) {
    // The disconnect and the two-speed blower are chosen first, so that the voltage has something
    // to undo.
    event([&] {
        at().optDisconnectMount.setValue(true);
        at().optBlower2sp.setValue(true);
        at().optVolOther.setValue(true);
    });
    EXPECT_TRUE(at().optDisconnectNo.Value());
    EXPECT_FALSE(at().optDisconnectMount.Enabled());
    EXPECT_FALSE(at().optDisconnectSL.Enabled());
    EXPECT_TRUE(at().optDisconnectNo.Enabled());
    // The blower group ends with neither button set: the two-speed choice is cleared, but single
    // speed is not put in its place. The disconnect group, by contrast, falls back to its No
    // button.
    EXPECT_FALSE(at().optBlower2sp.Enabled());
    EXPECT_FALSE(at().optBlower2sp.Value());
    EXPECT_FALSE(at().optBlowerSingle.Value());
    // Another voltage later gives none of it back.
    event([&] { at().optVol2083.setValue(true); });
    // The restriction outlasts the voltage that caused it, so the order of clicks matters for what
    // can be chosen later.
    EXPECT_FALSE(at().optDisconnectMount.Enabled());
    EXPECT_FALSE(at().optBlower2sp.Enabled());
}

// The two pairs lie in separate frames and are separate groups, so the buttons' own exclusiveness
// does not link them. Setting one Yes must set the other pair's No, in both directions, and the
// third step shows that it still works after a switch.
TEST_F(ATScreen, AtMostOneExhaustFanInterlock) {
    event([&] { at().optYesExhaustFan1A.setValue(true); });
    EXPECT_TRUE(at().optNoExhaustFan1B.Value());
    event([&] { at().optYesExhaustFan1B.setValue(true); });
    EXPECT_TRUE(at().optYesExhaustFan1B.Value());
    EXPECT_TRUE(at().optNoExhaustFan1A.Value());
    event([&] { at().optYesExhaustFan1A.setValue(true); });
    EXPECT_TRUE(at().optYesExhaustFan1A.Value());
    EXPECT_TRUE(at().optNoExhaustFan1B.Value());
}

TEST_F(ATScreen, PriceBoxesRefuseZeroAndAboveTenThousand) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // The upper limit is inclusive: 10000 stays, 10001 goes. "." and "-" hold no digits and are
    // refused like 0, "1e999" is beyond the range of a double, and a negative price such as -5 is
    // kept as typed.
    const std::vector<Case> cases = {
        {"10001", ""}, {"0", ""},      {".", ""},          {"-", ""},
        {"1e999", ""}, {"abc", ""},    {"10000", "10000"}, {"9999.5", "9999.5"},
        {"-5", "-5"},  {"250", "250"},
    };
    // Both price boxes follow the same rule, so they share the table.
    for (TextBox* box : {&at().txtMotorPrice, &at().txtVolOtherPrice})
        for (const auto& c : cases) {
            SCOPED_TRACE(box->Name() + " " + c.typed);
            event([&] {
                // The box holds a valid price first. A refused entry must leave it empty, not put
                // the earlier "1" back.
                box->setText("1");
                box->setText(c.typed);
            });
            EXPECT_EQ(box->Text(), c.kept);
        }
    // Typed key by key, a price beginning with 0 is gone at its first key.
    event([&] {
        at().txtMotorPrice.setText("");
        // The check runs on each key: "0" alone is refused and empties the box, then "5" lands in
        // an empty box, leaving "5" and not "05".
        for (char key : std::string("05"))
            at().txtMotorPrice.typeKey(key);
    });
    EXPECT_EQ(at().txtMotorPrice.Text(), "5");
}

} // namespace
} // namespace korvane
