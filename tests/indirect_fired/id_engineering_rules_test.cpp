// The rules of the indirect-fired engineering screen: the heating output, select-all on entering a box, the
// motor types each supply allows and the burner types and inlet gas entry each fuel allows.
#include "indirect_fired/frm_id_engineering.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// Starts the program and gets past its opening before each test, then drives the one engineering
// screen. Tests change controls inside event() and read the results after it returns, so the
// expectations see the screen once its rules have run.
class IDEngineeringRules : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }
    static frmIDEngineering& screen() { return form<frmIDEngineering>(); }
    // Finds a button by name, so the cases can list buttons as plain strings. The cast is to a
    // reference, so a name that belongs to another kind of control throws std::bad_cast instead of
    // yielding null.
    static OptionButton& option(const std::string& name) {
        return dynamic_cast<OptionButton&>(screen().control(name));
    }
    // The names of the buttons of a list that are set, and of those that are enabled.
    static std::string set(const std::vector<const char*>& names) {
        // Joins the names with "+" in the order of the list passed in, not the order of the
        // clicks, and gives an empty string when none is set. Expected strings must follow the
        // list order.
        std::string s;
        for (const char* n : names)
            if (option(n).Value()) s += std::string(s.empty() ? "" : "+") + n;
        return s;
    }
    // Reads Enabled apart from Value, because a button could be set and yet be disabled; the tests
    // compare both strings to rule that out.
    static std::string enabled(const std::vector<const char*>& names) {
        std::string s;
        for (const char* n : names)
            if (option(n).Enabled()) s += std::string(s.empty() ? "" : "+") + n;
        return s;
    }
};

TEST_F(IDEngineeringRules, HeatingOutputFromAirVolumeAndRise) {
    struct Case {
        const char* cfm;
        const char* rise;
        const char* caption;
    };
    // The figure is air volume x rise x 1.08, rounded to a whole number: 1234 x 56 x 1.08 =
    // 74,632.32 gives 74,632. "10,00" is read as 10, so 10 x 50 x 1.08 = 540. A negative volume is
    // carried through, not refused.
    const std::vector<Case> cases = {
        {"1000", "50", "54,000"}, {"10,000", "50", "540,000"}, // thousands comma
        {"10,00", "50", "540"}, // a stray comma ends the number; the input checks refuse the box
        {"1234", "56", "74,632"}, {"-5000", "70", "-378,000"}, {".1", "1", ""}, // 0.108 rounds to nothing
    };
    // The screen is not restarted between cases, so both boxes are written each time. It also
    // gives the last case its force: the caption held -378,000 before, so an empty one shows that
    // it was recomputed and not merely kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cfm) + " x " + c.rise);
        event([&] {
            screen().txtCFM.setText(c.cfm);
            screen().txtTempRise.setText(c.rise);
        });
        EXPECT_EQ(screen().lblBTUH.Caption(), c.caption);
    }
}

TEST_F(IDEngineeringRules, AnAirVolumeOrRiseOf0KeepsTheLastFigure) {
    EXPECT_EQ(screen().lblBTUH.Caption(), "00000");
    // The rise alone: the design caption stays.
    event([] { screen().txtTempRise.setText("50"); });
    EXPECT_EQ(screen().lblBTUH.Caption(), "00000");
    event([] { screen().txtCFM.setText("1000"); });
    EXPECT_EQ(screen().lblBTUH.Caption(), "54,000");
    // All four read as zero, the last because the comma comes before any digit. The caption must
    // keep the figure from 1000 x 50 and not go blank or to 0.
    for (const char* cfm : {"", "abc", "0", ",5"}) {
        event([&] { screen().txtCFM.setText(cfm); });
        EXPECT_EQ(screen().lblBTUH.Caption(), "54,000") << cfm;
    }
    // The air volume is made valid again so that the zero rise alone is what holds the caption.
    event([] {
        screen().txtCFM.setText("1000");
        screen().txtTempRise.setText("0");
    });
    EXPECT_EQ(screen().lblBTUH.Caption(), "54,000");
    // Typed key by key, each key recomputes.
    event([] {
        // The volume is 1000 and the rise box held 0, so one key makes the rise 6 and the caption
        // 1000 x 6 x 1.08 = 6,480.
        Runtime::instance().focus(&screen().txtTempRise);
        screen().txtTempRise.typeKey('6');
    });
    EXPECT_EQ(screen().lblBTUH.Caption(), "6,480");
}

TEST_F(IDEngineeringRules, EnteringTheFirstThreeBoxesSelectsTheirText) {
    event([] {
        for (TextBox* box :
             {&screen().txtCFM, &screen().txtTempRise, &screen().txtESP, &screen().txtAltitude})
            box->setText("1234");
    });
    // The altitude box is the counterexample: it holds the same four characters, but entering it
    // selects none of them. Each box is entered in an event of its own and read straight after.
    for (TextBox* box : {&screen().txtCFM, &screen().txtTempRise, &screen().txtESP, &screen().txtAltitude}) {
        event([&] { Runtime::instance().focus(box); });
        EXPECT_EQ(box->SelLength(), box == &screen().txtAltitude ? 0 : 4) << box->Name();
    }
}

TEST_F(IDEngineeringRules, SupplyDecidesTheMotorTypes) {
    const std::vector<const char*> motors = {"optMtrODPStd", "optMtrTEFCStd", "optMtrODPHigh",
                                             "optMtrTEFCHigh"};
    struct Case {
        const char* motor;                 // set by the rep before the voltages are chosen
        // More than one entry tests the path and not just the end. Going from optVol2301 to
        // optVol2303 brings optMtrODPHigh back, but going through optVol5753 leaves the motor on
        // TEFC.
        std::vector<const char*> voltages; // chosen in order
        const char* motorAfter;
        const char* enabledAfter;
    };
    // A single-phase supply offers the two Std buttons, a three-phase one the two High buttons,
    // and optVol5753 only optMtrTEFCHigh. A motor no longer offered moves to the button of the
    // same enclosure in the new pair, as optMtrTEFCHigh to optMtrTEFCStd and back; on optVol5753
    // an ODP motor has no such match and becomes TEFC.
    const std::vector<Case> cases = {
        {"optMtrODPHigh", {"optVol5753"}, "optMtrTEFCHigh", "optMtrTEFCHigh"},
        {"optMtrODPHigh", {"optVol5753", "optVol2081"}, "optMtrTEFCStd", "optMtrODPStd+optMtrTEFCStd"},
        {"optMtrODPHigh", {"optVol2301"}, "optMtrODPStd", "optMtrODPStd+optMtrTEFCStd"},
        {"optMtrODPHigh", {"optVol2301", "optVol2303"}, "optMtrODPHigh", "optMtrODPHigh+optMtrTEFCHigh"},
        {"optMtrTEFCHigh", {"optVol2081", "optVol4603"}, "optMtrTEFCHigh", "optMtrODPHigh+optMtrTEFCHigh"},
        {"optMtrODPHigh", {"optVol2081", "optVol5753"}, "optMtrTEFCHigh", "optMtrTEFCHigh"},
        {"optMtrTEFCHigh", {"optVol2301", "optVol5753"}, "optMtrTEFCHigh", "optMtrTEFCHigh"},
        {"optMtrTEFCHigh", {"optVol2083"}, "optMtrTEFCHigh", "optMtrODPHigh+optMtrTEFCHigh"},
        // From 575/3/60 back to three-phase: TEFC stays, ODP is offered again.
        {"optMtrODPHigh", {"optVol5753", "optVol2083"}, "optMtrTEFCHigh", "optMtrODPHigh+optMtrTEFCHigh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.motor) + " then " + c.voltages.back());
        // SetUp ran only once for the whole table, so each case restarts the program itself.
        // Otherwise the motor and voltage left by the previous case would decide what the next one
        // starts from. option() looks the buttons up anew, so no reference is held across the
        // reset.
        Runtime::instance().reset();
        startAndAccept();
        event([&] {
            option(c.motor).userClick();
            for (const char* v : c.voltages)
                option(v).userClick();
        });
        EXPECT_EQ(set(motors), c.motorAfter);
        EXPECT_EQ(enabled(motors), c.enabledAfter);
    }
}

TEST_F(IDEngineeringRules, FuelDecidesTheBurnerTypesAndTheInletGas) {
    // The order of these names fixes the order in the expected strings below.
    const std::vector<const char*> burners = {"optBurnOnOff",  "optBurnHighLow", "optBurnFullMod",
                                              "optBurnFull31", "optBurnFull81",  "optBurnFull101"};
    const std::vector<const char*> inlet = {"optInletWC", "optInletPSI", "optInletHighReg",
                                            "optInletHighRegOther", "optInletHighRegNo"};
    auto& s = screen();
    event([&] {
        // Gives the fuel change something to undo: an inlet figure, and a burner type that oil
        // does not offer.
        s.txtInletGas.setText("7");
        option("optBurnFull31").userClick();
        option("optGasOil").userClick();
    });
    EXPECT_EQ(set(burners), "optBurnFullMod");
    EXPECT_EQ(enabled(burners), "optBurnOnOff+optBurnHighLow+optBurnFullMod");
    EXPECT_EQ(s.txtInletGas.Text(), "");
    EXPECT_FALSE(s.txtInletGas.Enabled());
    EXPECT_EQ(set(inlet), "");
    EXPECT_EQ(enabled(inlet), "");

    // optBurnFullMod is not offered on gas alone, so the burner falls back to optBurnOnOff. The
    // inlet box opens again but stays empty: the 7 cleared by oil is not restored.
    event([] { option("optGasLP").userClick(); });
    EXPECT_EQ(set(burners), "optBurnOnOff");
    EXPECT_EQ(enabled(burners), "optBurnOnOff+optBurnHighLow+optBurnFull31+optBurnFull81+optBurnFull101");
    EXPECT_TRUE(s.txtInletGas.Enabled());
    EXPECT_EQ(s.txtInletGas.Text(), "");
    // Two names are set at once because the list spans two independent choices, the unit and the
    // high-pressure regulator.
    EXPECT_EQ(set(inlet), "optInletPSI+optInletHighRegNo");
    EXPECT_EQ(enabled(inlet),
              "optInletWC+optInletPSI+optInletHighReg+optInletHighRegOther+optInletHighRegNo");

    // Between two gas fuels nothing changes; a combination keeps the inlet as it is.
    event([&] {
        // The figure, the regulator choice and the burner all differ from what a switch from oil
        // to gas would set, so a reset by mistake would show.
        s.txtInletGas.setText("2");
        option("optInletHighRegOther").userClick();
        option("optBurnHighLow").userClick();
        option("optGasNat").userClick();
    });
    EXPECT_EQ(set(inlet), "optInletPSI+optInletHighRegOther");
    event([] { option("optGasLPOil").userClick(); });
    // optBurnHighLow is offered both on gas and on the combination, so it stays. Only the types
    // around it change, the turndowns giving way to optBurnFullMod.
    EXPECT_EQ(set(burners), "optBurnHighLow");
    EXPECT_EQ(enabled(burners), "optBurnOnOff+optBurnHighLow+optBurnFullMod");
    EXPECT_EQ(set(inlet), "optInletPSI+optInletHighRegOther");
    EXPECT_EQ(s.txtInletGas.Text(), "2");

    // A turndown of 8:1 or 10:1 becomes plain full modulating on oil, and on/off again on gas.
    for (const char* turndown : {"optBurnFull81", "optBurnFull101"}) {
        // Gas is chosen first because the turndown buttons are disabled on the combination fuel
        // left by the step before.
        event([&] {
            option("optGasNat").userClick();
            option(turndown).userClick();
            option("optGasNatOil").userClick();
        });
        EXPECT_EQ(set(burners), "optBurnFullMod") << turndown;
        // The way back does not restore the turndown: optBurnFullMod is dropped on gas, and
        // optBurnOnOff takes its place whichever turndown was chosen earlier.
        event([] { option("optGasNat").userClick(); });
        EXPECT_EQ(set(burners), "optBurnOnOff") << turndown;
    }
}

} // namespace
} // namespace korvane
