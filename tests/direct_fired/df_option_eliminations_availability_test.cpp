/*
 * Checks which direct fired models are struck out when a job asks for an option, a voltage or a
 * motor that they cannot carry. Three of the tests describe jobs as table rows and hand them to
 * the shared runner, which seeds the seven models, applies the row's choices, runs the
 * eliminations and compares tags and paragraphs. The motor test loops over a single candidate
 * itself, because it varies the motor HP. A row sets only the choices it names; the rest comes
 * from the forms' design state, which these cases take to be 460/3/60 with an ODP premium motor.
 */
#include "df_option_eliminations_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvane::testing {
namespace {

// With the five models of the next list these two make up the full set of seven, so a case that
// strikes out one group also proves that the other group stays in.
const std::vector<std::string> Large = {"T-4000", "T-5000"};
const std::vector<std::string> UpToT3000 = {"T-350", "T-650", "T-1000", "T-2000", "T-3000"};
// Begins with a space because it follows the full stop of a reason. It is a std::string, not a
// literal, so that the cases can join it to their literals with +.
const std::string NotOnThisModel = " This option is not available on this model.";

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class DFAvailabilityEliminationsTest : public DFOptionEliminationsTest {};

// A model that a row does not list must stay "GOOD", so each row checks the models that pass as
// well as those that fail. The three stands show it well: the 53-inch stand leaves only the T-650
// and T-1000, the 30-inch stand only the T-350, and the 72-inch stand the T-650 to T-3000.
TEST_F(DFAvailabilityEliminationsTest, EachOptionEliminatesTheModelsThatCannotCarryIt) {
    // The choices are kept as functions because the runner resets the forms before each row; a
    // button set while this table is being built would be lost. The VAV row sets no voltage and
    // relies on the 460/3/60 of the design state, which is why the T-4000 and T-5000 are missing
    // from its outcomes.
    const std::vector<ModelCase> cases = {
        {"propane switch kit", [] { controls().chkPropaneSwitchKit.setValue(1); },
         outcomes(Large, "Bad (Ctrl)", " was eliminated because a Propane Switch Kit was selected.")},
        {"fixed recirculation", [] { engineering().optFR.setValue(true); },
         outcomes({"T-350"}, "Bad (MUA)",
                  " was eliminated. Model T-350 is only available in the MUA style.")},
        {"air management", [] { engineering().optAM.setValue(true); },
         outcomes({"T-350"}, "Bad (MUA)",
                  " was eliminated. Model T-350 is only available in the MUA style.")},
        {"spray booth", [] { engineering().optSprayBooth.setValue(true); },
         outcomes({"T-350"}, "Bad (MUA)",
                  " was eliminated. Model T-350 is only available in the MUA style.")},
        {"spray booth, two-position bypass", [] { engineering().optSprayBooth2Pos.setValue(true); },
         outcomes({"T-350"}, "Bad (MUA)",
                  " was eliminated. Model T-350 is only available in the MUA style.")},
        {"VAV at 460/3/60", [] { engineering().optVAV.setValue(true); },
         outcomes({"T-350"}, "Bad (MUA)",
                  " was eliminated. Model T-350 is only available in the MUA style.")},
        {"inlet hood with birdscreen", [] { airflow().optHoodNoFilters.setValue(true); },
         outcomes(Large, "Bad (Hood)",
                  " was eliminated because you selected an Inlet Hood with Birdscreen." + NotOnThisModel)},
        {"inlet hood without filters or birdscreen", [] { airflow().optHoodWOF.setValue(true); },
         outcomes(UpToT3000, "Bad (Hood)",
                  " was eliminated because you selected an Inlet Hood without Filters or Birdscreen." +
                      NotOnThisModel)},
        {"motorized discharge damper", [] { airflow().optDisDampMtr.setValue(true); },
         outcomes(Large, "Bad (DDAMP)",
                  " was eliminated because you selected a Motorized Discharge Damper." + NotOnThisModel)},
        {"three-way discharge head", [] { airflow().optHead3Way.setValue(true); },
         outcomes(Large, "Bad (Head)",
                  " was eliminated because you selected a Discharge Head, Three Way." + NotOnThisModel)},
        {"one-way discharge head", [] { airflow().optHead1Way.setValue(true); },
         outcomes(UpToT3000, "Bad (Head)",
                  " was eliminated because you selected a Discharge Head, One Way." + NotOnThisModel)},
        {"splash plate: T-350 only, not the T-3000", [] { airflow().optHeadSplashPlate.setValue(true); },
         outcomes({"T-350"}, "Bad (Head)",
                  " was eliminated because you selected a Discharge Head, Splash Plate." + NotOnThisModel)},
        {"double wall", [] { housing().optDoubleWall.setValue(true); },
         outcomes(Large, "Bad (DBLWALL)",
                  " was eliminated because you selected Double Wall Cabinet." + NotOnThisModel)},
        {"suspension frame", [] { housing().optSFrame.setValue(true); },
         outcomes({"T-2000", "T-3000", "T-4000", "T-5000"}, "Bad (SUSP FRAME)",
                  " was eliminated because you selected a Suspension Frame." + NotOnThisModel)},
        {"service platform", [] { housing().optServPlat.setValue(true); },
         outcomes(UpToT3000, "Bad (SERV PLAT)",
                  " was eliminated because you selected a Service Platform." + NotOnThisModel)},
        {"46-inch legs", [] { housing().optLegs46.setValue(true); },
         outcomes(Large, "Bad (STAND)",
                  " was eliminated because you selected 46\" Legs for Horizontal Configuration." +
                      NotOnThisModel)},
        {"24-inch legs", [] { housing().optLegs24.setValue(true); },
         outcomes(UpToT3000, "Bad (STAND)",
                  " was eliminated because you selected 24\" Legs." + NotOnThisModel)},
        {"36-inch legs", [] { housing().optLegs36.setValue(true); },
         outcomes(UpToT3000, "Bad (STAND)",
                  " was eliminated because you selected 36\" Legs." + NotOnThisModel)},
        {"48-inch legs", [] { housing().optLegs48.setValue(true); },
         outcomes(UpToT3000, "Bad (STAND)",
                  " was eliminated because you selected 48\" Legs." + NotOnThisModel)},
        {"60-inch legs", [] { housing().optLegs60.setValue(true); },
         outcomes(UpToT3000, "Bad (STAND)",
                  " was eliminated because you selected 60\" Legs." + NotOnThisModel)},
        {"72-inch legs", [] { housing().optLegs72.setValue(true); },
         outcomes(UpToT3000, "Bad (STAND)",
                  " was eliminated because you selected 72\" Legs." + NotOnThisModel)},
        {"84-inch legs", [] { housing().optLegs84.setValue(true); },
         outcomes(UpToT3000, "Bad (STAND)",
                  " was eliminated because you selected 84\" Legs." + NotOnThisModel)},
        {"96-inch legs", [] { housing().optLegs96.setValue(true); },
         outcomes(UpToT3000, "Bad (STAND)",
                  " was eliminated because you selected 96\" Legs." + NotOnThisModel)},
        {"53-inch stand", [] { housing().opt53Stand.setValue(true); },
         outcomes({"T-350", "T-2000", "T-3000", "T-4000", "T-5000"}, "Bad (STAND)",
                  " was eliminated because you selected a 53\" Stand." + NotOnThisModel)},
        {"30-inch stand", [] { housing().opt30Stand.setValue(true); },
         outcomes({"T-650", "T-1000", "T-2000", "T-3000", "T-4000", "T-5000"}, "Bad (STAND)",
                  " was eliminated because a 30\" Stand was selected." + NotOnThisModel)},
        {"72-inch stand", [] { housing().opt72Stand.setValue(true); },
         outcomes({"T-350", "T-4000", "T-5000"}, "Bad (STAND)",
                  " was eliminated because a Mounting Stand for an Upright Configuration was selected." +
                      NotOnThisModel)},
        {"BMS-ready package", [] { controls().optBMSReady.setValue(true); },
         outcomes({"T-350"}, "Bad (BMS)",
                  " was eliminated because a BMS Ready Control Package was selected." + NotOnThisModel)},
        {"BMS-ready package with dampers", [] { controls().optBMSAMVAV.setValue(true); },
         outcomes({"T-350"}, "Bad (BMS)",
                  " was eliminated because a BMS Ready Control Package was selected." + NotOnThisModel)},
    };
    // The paragraphs are compared as one text built in row order, T-350 first. A paragraph too
    // many, a changed space or a different order fails the row even when the tags are right.
    runOnEveryModel(cases);
}

// Two rules meet in these rows. The T-350 goes out because of the style, whatever the voltage,
// while the T-4000 and T-5000 go out because VAV is combined with a voltage other than 460/3/60.
// The last row sets 208/3/60 without VAV and expects no elimination, so the voltage alone is not
// the cause.
TEST_F(DFAvailabilityEliminationsTest, VAVOnTheLargeModelsNeeds460Volts) {
    const std::string mua = " was eliminated. Model T-350 is only available in the MUA style.";
    // The two literals join into one sentence pair, so the space at the end of the first one is
    // part of the expected text.
    const std::string vav =
        " was eliminated because you selected a VAV style, and your voltage was not 460/3/60. "
        "This model with VAV is only available in the 460/3/60 voltage.";
    // The outcomes are added with the T-350 first and the large models after it. The runner looks
    // them up by model, so the order between different models does not matter here; it would
    // matter for two outcomes of the same model.
    const std::vector<ModelCase> cases = {
        {"208/3/60",
         [] {
             engineering().optVol2083.setValue(true);
             engineering().optVAV.setValue(true);
         },
         outcomes({"T-350"}, "Bad (MUA)", mua) + outcomes(Large, "Bad (VAV)", vav)},
        {"230/3/60",
         [] {
             engineering().optVol2303.setValue(true);
             engineering().optVAV.setValue(true);
         },
         outcomes({"T-350"}, "Bad (MUA)", mua) + outcomes(Large, "Bad (VAV)", vav)},
        {"575/3/60",
         [] {
             engineering().optVol5753.setValue(true);
             engineering().optVAV.setValue(true);
         },
         outcomes({"T-350"}, "Bad (MUA)", mua) + outcomes(Large, "Bad (VAV)", vav)},
        {"make-up air at 208/3/60", [] { engineering().optVol2083.setValue(true); }, {}},
    };
    runOnEveryModel(cases);
}

// The single-phase voltages strike out the two large models by themselves, but 575/3/60 does so
// only together with the TEFC premium motor. The two rows with empty outcomes take that pair
// apart: 575/3/60 with the design's ODP motor passes, and so does the TEFC motor at 460/3/60.
TEST_F(DFAvailabilityEliminationsTest, SupplyVoltageAndMoistureLimiter) {
    // Tags are compared letter for letter. The moisture limiter's tag does not have the "Bad
    // (...)" form of the others, so code that recognizes an eliminated model by that prefix would
    // miss it.
    const std::vector<ModelCase> cases = {
        {"208/1/60", [] { engineering().optVol2081.setValue(true); },
         outcomes(Large, "Bad (VOLTAGE)",
                  " was eliminated because you selected 208/1/60 Voltage. Please contact factory for your "
                  "customized selection.")},
        {"230/1/60", [] { engineering().optVol2301.setValue(true); },
         outcomes(Large, "Bad (VOLTAGE)",
                  " was eliminated because you selected 230/1/60 Voltage. Please contact factory for your "
                  "customized selection.")},
        {"575/3/60 with a TEFC premium motor",
         [] {
             engineering().optVol5753.setValue(true);
             engineering().optMtrTEFCHigh.setValue(true);
         },
         outcomes(
             Large, "Bad (VOLTAGE)",
             " was eliminated because you selected 575/3/60 Voltage and a TEFC High Efficiency Motor. Please "
             "contact factory for your customized selection.")},
        {"575/3/60 with an ODP premium motor", [] { engineering().optVol5753.setValue(true); }, {}},
        {"460/3/60 with a TEFC premium motor", [] { engineering().optMtrTEFCHigh.setValue(true); }, {}},
        {"hood with moisture limiter", [] { airflow().optHoodMoistureLimiter.setValue(true); },
         outcomes({"T-350"}, "ML/SMALL UNIT",
                  " was eliminated because you selected a Hood with Moisture Limiter. This option is not "
                  "available "
                  "on this model.")},
    };
    runOnEveryModel(cases);
}

// Uses one T-1000 instead of the shared runner, which seeds every model with the fixture's default
// of 5 HP and so could not reach these limits.
TEST_F(DFAvailabilityEliminationsTest, MotorVoltageAndHP) {
    struct Case {
        const char* name;
        std::function<void()> job;
        // A Variant, so that a row can seed a whole number, a fraction such as 12.5 or a Null.
        Variant motorHP;
        std::string reason; // empty when the model passes
    };
    // At 208/1/60 and 230/1/60 an ODP standard motor may have up to 10 HP: 10 passes, while 12.5
    // and 15 are struck out. The same 15 HP passes with the ODP premium motor, so the rule depends
    // on the motor type too. At 208/3/60 the expected elimination is tied to 50 HP itself, since
    // 40 and 60 both pass, and at 230/3/60 the same 50 HP passes.
    const std::vector<Case> cases = {
        {"ODP standard at 208/1/60 with 15 HP",
         [] {
             engineering().optVol2081.setValue(true);
             engineering().optMtrODPStd.setValue(true);
         },
         15,
         " was eliminated because you selected ODP/STD, Voltage is 208/1, and  Motor HP is 15.  Maximum is "
         "10 hp "
         "for this combination."},
        {"ODP standard at 208/1/60 with 12.5 HP",
         [] {
             // A fraction just above the limit shows that the HP is not cut to a whole number
             // before it is compared, and that the reason quotes it as 12.5.
             engineering().optVol2081.setValue(true);
             engineering().optMtrODPStd.setValue(true);
         },
         12.5,
         " was eliminated because you selected ODP/STD, Voltage is 208/1, and  Motor HP is 12.5.  Maximum is "
         "10 "
         "hp for this combination."},
        {"ODP standard at 208/1/60 with 10 HP",
         [] {
             engineering().optVol2081.setValue(true);
             engineering().optMtrODPStd.setValue(true);
         },
         10, ""},
        {"ODP premium at 208/1/60 with 15 HP",
         [] {
             // The voltage has to come first. Choosing it changes the motor type, so a premium
             // button set before it would not last until the eliminations run.
             engineering().optVol2081.setValue(true);
             engineering().optMtrODPHigh.setValue(true); // by code: the screen's supply rule made it standard
         },
         15, ""},
        {"ODP standard at 230/1/60 with 15 HP",
         [] {
             engineering().optVol2301.setValue(true);
             engineering().optMtrODPStd.setValue(true);
         },
         15,
         " was eliminated because you selected ODP/STD, Voltage is 230/1, and  Motor HP is 15.  Max HP is 10 "
         "for "
         "this combination."},
        {"ODP standard at 230/1/60 with a Null HP",
         [] {
             // A comparison with Null does not hold, so the rule that would strike out 15 HP here
             // lets the model pass.
             engineering().optVol2301.setValue(true);
             engineering().optMtrODPStd.setValue(true);
         },
         Variant::Null(), ""},
        {"208/3/60 with 50 HP", [] { engineering().optVol2083.setValue(true); }, 50,
         " was eliminated because you selected a Voltage of 208/3/60, and  Motor HP is 50 HP."},
        {"208/3/60 with 40 HP", [] { engineering().optVol2083.setValue(true); }, 40, ""},
        {"208/3/60 with 60 HP", [] { engineering().optVol2083.setValue(true); }, 60, ""},
        {"230/3/60 with 50 HP", [] { engineering().optVol2303.setValue(true); }, 50, ""},
    };
    for (const auto& c : cases) {
        // All rows share the same expectations below, so the name is what tells which row failed.
        SCOPED_TRACE(c.name);
        freshJob();
        // Must follow the reset, which empties the table, and come before the eliminations, which
        // read the motor HP from the candidate's row.
        candidate(1, "T-1000", c.motorHP);
        c.job();
        EliminateDFByOptions();
        // The empty reason doubles as the mark for a passing row, so a row cannot expect a tag
        // without a paragraph.
        EXPECT_EQ(status(1), c.reason.empty() ? "GOOD" : "Bad (Volt HP)");
        EXPECT_EQ(eliminations(), c.reason.empty() ? "" : paragraph("T-1000", c.reason));
    }
}

} // namespace
} // namespace korvane::testing
