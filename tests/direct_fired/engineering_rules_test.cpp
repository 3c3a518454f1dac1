// The rules of the direct-fired engineering screen: the heating output and its width guard, the motors
// each supply allows, the fuel's reset of the gas train, select-all on entering a box.
#include "direct_fired/frm_df_engineering.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

class EngineeringRules : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }
    frmDFEngineering& screen() { return form<frmDFEngineering>(); }
    OptionButton& option(const std::string& name) {
        return dynamic_cast<OptionButton&>(screen().control(name));
    }
};

TEST_F(EngineeringRules, HeatingOutputFromAirVolumeAndRise) {
    struct Case {
        const char* cfm;
        const char* rise;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"5000", "70", "378,000"},
        {"10,000", "70", "756,000"}, // a thousands comma is read as one
        {"10,00", "70", "756"},      // a stray comma ends the number; the input checks refuse the box
        {"5000", "70 F", "378,000"},
        {" 5000", "70", "378,000"},
        {".1", "1", ""}, // 0.108 rounds to nothing
        {"5000", "", " "},
        {"5000", "abc", " "},
        {"0", "70", " "},
        {"", "", " "},
        {"-5000", "70", "-378,000"},
        {"1", "1.3889", "2"},
        // The widest output the label shows, and the first it cannot.
        {"925925", "100", "99,999,900"},
        {"925926", "100", "- - reset - -"},
        {"999999", "99999", "- - reset - -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cfm) + " x " + c.rise);
        event([&] {
            // Cleared first, so each case starts from a blank output whatever the one before left.
            screen().txtCFM.setText("");
            screen().txtCFM.setText(c.cfm);
            screen().txtTempRise.setText(c.rise);
        });
        EXPECT_EQ(screen().lblBTUH.Caption(), c.caption);
    }
}

TEST_F(EngineeringRules, OutputStaysAsDesignedUntilAirVolumeOrRiseChanges) {
    event([&] {
        screen().txtESP.setText("1.5");
        screen().txtAltitude.setText("5000");
        screen().txtInletDFGas.setText("7");
    });
    EXPECT_EQ(screen().lblBTUH.Caption(), "00000");
    // Typed by the rep, key by key: each key recomputes.
    event([&] {
        Runtime::instance().focus(&screen().txtTempRise);
        screen().txtTempRise.typeKey('7');
    });
    EXPECT_EQ(screen().lblBTUH.Caption(), " ");
}

TEST_F(EngineeringRules, WidthGuardDecidesByTheCaptionItself) {
    struct Case {
        const char* caption;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"99,999,999", "99,999,999"},
        {"100,000,000", "- - reset - -"},
        {"-9,999,999", "-9,999,999"},
        {"1,000,000,000", "- - reset - -"},
        {" ", " "},
        {"", ""},
        {"- - reset - -", "- - reset - -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        event([&] {
            screen().lblBTUH.setCaption("0");
            screen().lblBTUH.setCaption(c.caption);
        });
        EXPECT_EQ(screen().lblBTUH.Caption(), c.shown);
        EXPECT_LE(screen().lblBTUH.Width(), 1470);
    }
}

TEST_F(EngineeringRules, SupplyPhaseMovesTheMotorEfficiency) {
    struct Case {
        const char* motor;                 // set before the voltages are chosen
        std::vector<const char*> voltages; // chosen in order
        const char* motorAfter;
        bool singlePhase;
    };
    const std::vector<Case> cases = {
        {"optMtrODPHigh", {"optVol2301"}, "optMtrODPStd", true},
        {"optMtrTEFCHigh", {"optVol2301"}, "optMtrTEFCStd", true},
        {"optMtrODPHigh", {"optVol2301", "optVol2083"}, "optMtrODPHigh", false},
        {"optMtrTEFCHigh", {"optVol2301", "optVol5753"}, "optMtrTEFCHigh", false},
        {"optMtrODPHigh", {"optVol2301", "optVol2303"}, "optMtrODPHigh", false},
        // The hidden 208/1/60, as the job-file reader sets it.
        {"optMtrODPHigh", {"optVol2081"}, "optMtrODPStd", true},
        {"optMtrTEFCHigh", {"optVol2081", "optVol4603"}, "optMtrTEFCHigh", false},
        // From one single-phase supply to the other the standard motor stays.
        {"optMtrTEFCHigh", {"optVol2081", "optVol2301"}, "optMtrTEFCStd", true},
        // Three-phase to three-phase: nothing moves.
        {"optMtrTEFCHigh", {"optVol2083", "optVol5753"}, "optMtrTEFCHigh", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.motor) + " then " + c.voltages.back());
        event([&] {
            option("optVol4603").setValue(true);
            option("optMtrODPHigh").setValue(true);
            option(c.motor).setValue(true);
            for (const char* v : c.voltages)
                option(v).setValue(true);
        });
        EXPECT_TRUE(option(c.motorAfter).Value());
        EXPECT_EQ(option("optMtrODPStd").Enabled(), c.singlePhase);
        EXPECT_EQ(option("optMtrTEFCStd").Enabled(), c.singlePhase);
        EXPECT_EQ(option("optMtrODPHigh").Enabled(), !c.singlePhase);
        EXPECT_EQ(option("optMtrTEFCHigh").Enabled(), !c.singlePhase);
    }
}

TEST_F(EngineeringRules, ChoosingAFuelReturnsTheGasTrainToAnsi) {
    struct Case {
        const char* name;
        std::vector<const char*> chosen; // in order, by the rep's clicks
        const char* gasTrain;
    };
    const std::vector<Case> cases = {
        {"LP after FM", {"optGasTrainFM", "optFuelPropane"}, "optGasTrainStd"},
        {"natural gas again", {"optFuelPropane", "optGasTrainIRI", "optFuelNat"}, "optGasTrainStd"},
        {"FM after the fuel stays", {"optFuelPropane", "optGasTrainFM"}, "optGasTrainFM"},
        // A click on the fuel already set is no new choice and leaves the gas train alone.
        {"set fuel clicked again", {"optGasTrainFM", "optFuelNat"}, "optGasTrainFM"},
        {"XL kept", {"optFuelPropane", "optGasTrainIRI", "optFuelPropane"}, "optGasTrainIRI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        event([&] {
            option("optFuelNat").setValue(true);
            option("optGasTrainStd").setValue(true);
            for (const char* name : c.chosen)
                option(name).userClick();
        });
        EXPECT_TRUE(option(c.gasTrain).Value());
    }
}

TEST_F(EngineeringRules, ChoosingAFuelMakesTheInletGasChoicesAvailable) {
    auto& s = screen();
    const std::vector<Control*> inletGas = {&s.optInletWC,
                                            &s.optInletPSI,
                                            &s.optInletHighReg,
                                            &s.optInletHighRegOther,
                                            &s.optInletHighRegNo,
                                            &s.optGasTrainStd,
                                            &s.optGasTrainIRI,
                                            &s.optGasTrainFM,
                                            &s.lblHPR,
                                            &s.lblHPR1,
                                            &s.txtInletDFGas};
    event([&] {
        for (Control* c : inletGas)
            c->setEnabled(false);
        s.optFuelPropane.setValue(true);
    });
    for (Control* c : inletGas)
        EXPECT_TRUE(c->Enabled()) << c->Name();
}

TEST_F(EngineeringRules, EnteringABoxSelectsItsWholeText) {
    struct Case {
        const char* box;
        bool selectsAll;
    };
    const std::vector<Case> cases = {{"txtCFM", true},
                                     {"txtTempRise", true},
                                     {"txtESP", true},
                                     {"txtAltitude", false},
                                     {"txtInletDFGas", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto& box = dynamic_cast<TextBox&>(screen().control(c.box));
        event([&] {
            Runtime::instance().leaveFocus();
            box.setText("1234");
            Runtime::instance().focus(&box);
        });
        EXPECT_EQ(box.SelStart(), 0);
        EXPECT_EQ(box.SelLength(), c.selectsAll ? 4 : 0);
    }
}

} // namespace
} // namespace korvane
