// The motor-voltage rules, the options each model cannot carry, and the supply voltages and the
// moisture-limiter hood each model cannot take.
#include "direct_fired/df_option_rules.h"

namespace korvane {

namespace {

// Motor voltage and HP: an empty or Null motor HP never reaches these limits.
const DFGroupRule MotorVoltageRules[] = {
    {[](const DFCandidate& c) {
         // The limit itself passes: a 10 HP motor stays in and a 15 HP one goes out. No model list
         // stands beside the condition, so the motor in the candidate's row alone decides which
         // models are hit.
         return engineering().optMtrODPStd.Value() && engineering().optVol2081.Value() && c.motorHPAbove(10);
     },
     {" was eliminated because you selected ODP/STD, Voltage is 208/1, and ", " Motor HP is ", motorHPTrimmed,
      ".  Maximum is 10 hp for this combination."}},
    {[](const DFCandidate& c) {
         // The same limit has an entry for each single-phase voltage because the reason names the
         // voltage. Another motor type than ODP/STD passes both entries, however large the motor.
         return engineering().optMtrODPStd.Value() && engineering().optVol2301.Value() && c.motorHPAbove(10);
     },
     {" was eliminated because you selected ODP/STD, Voltage is 230/1, and ", " Motor HP is ", motorHPTrimmed,
      ".  Max HP is 10 for this combination."}},
    {[](const DFCandidate& c) { return engineering().optVol2083.Value() && c.motorHPIs(50); },
     {" was eliminated because you selected a Voltage of 208/3/60, and ", " Motor HP is ", motorHPTrimmed,
      " HP."}},
};

// Closes most of the reasons below. The leading space is part of the text and sets it off from the
// sentence before it.
const char* const NotOnThisModel = " This option is not available on this model.";

// These lists are objects at namespace scope, initialized in the order they are written, so they
// have to stay above the rule tables that use them.
const Models Large = {"T-4000", "T-5000"};
// The models of the DFModels table that are not in Large. The two lists share no name, so a rule
// on one never touches a model of the other.
const Models UpToT3000 = {"T-350", "T-650", "T-1000", "T-2000", "T-3000"};
// Every model of the DFModels table except T-350. Rules find models by these names, so a model
// added to that table is passed over here until its name is put in the lists that should hold it.
const Models BeyondT350 = {"T-650", "T-1000", "T-2000", "T-3000", "T-4000", "T-5000"};

// The conditions look only at the screens; the list beside each one picks the models. Entry order
// matters, since a later rule replaces the tag and adds its reason after the earlier ones: a
// T-4000 with a Propane Switch Kit and a Double Wall Cabinet gets both reasons, and "Bad
// (DBLWALL)" takes the place of "Bad (Ctrl)". The stand entries split the models: 46" legs rule
// out the large two and the other leg heights the five smaller ones, a 53" Stand leaves T-650 and
// T-1000, and a 30" Stand leaves only T-350.
const DFModelRule AvailabilityRules[] = {
    {[](const DFCandidate&) { return checked(controls().chkPropaneSwitchKit); },
     Large,
     "Bad (Ctrl)",
     {" was eliminated because a Propane Switch Kit was selected."}},
    {[](const DFCandidate&) { return !engineering().optMUA.Value(); },
     {"T-350"},
     "Bad (MUA)",
     {" was eliminated. Model T-350 is only available in the MUA style."}},
    {[](const DFCandidate&) { return engineering().optVAV.Value() && !engineering().optVol4603.Value(); },
     Large,
     "Bad (VAV)",
     {" was eliminated because you selected a VAV style, and your voltage was not 460/3/60.",
      " This model with VAV is only available in the 460/3/60 voltage."}},
    {[](const DFCandidate&) { return airflow().optHoodNoFilters.Value(); },
     Large,
     "Bad (Hood)",
     {" was eliminated because you selected an Inlet Hood with Birdscreen.", NotOnThisModel}},
    {[](const DFCandidate&) { return airflow().optHoodWOF.Value(); },
     UpToT3000,
     "Bad (Hood)",
     {" was eliminated because you selected an Inlet Hood without Filters or Birdscreen.", NotOnThisModel}},
    {[](const DFCandidate&) { return airflow().optDisDampMtr.Value(); },
     Large,
     "Bad (DDAMP)",
     {" was eliminated because you selected a Motorized Discharge Damper.", NotOnThisModel}},
    {[](const DFCandidate&) { return airflow().optHead3Way.Value(); },
     Large,
     "Bad (Head)",
     {" was eliminated because you selected a Discharge Head, Three Way.", NotOnThisModel}},
    {[](const DFCandidate&) { return airflow().optHead1Way.Value(); },
     UpToT3000,
     "Bad (Head)",
     {" was eliminated because you selected a Discharge Head, One Way.", NotOnThisModel}},
    {[](const DFCandidate&) { return airflow().optHeadSplashPlate.Value(); },
     {"T-350"},
     "Bad (Head)",
     {" was eliminated because you selected a Discharge Head, Splash Plate.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().optDoubleWall.Value(); },
     Large,
     "Bad (DBLWALL)",
     {" was eliminated because you selected Double Wall Cabinet.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().optSFrame.Value(); },
     {"T-2000", "T-3000", "T-4000", "T-5000"},
     "Bad (SUSP FRAME)",
     {" was eliminated because you selected a Suspension Frame.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().optServPlat.Value(); },
     UpToT3000,
     "Bad (SERV PLAT)",
     {" was eliminated because you selected a Service Platform.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().optLegs46.Value(); },
     Large,
     "Bad (STAND)",
     {" was eliminated because you selected 46\" Legs for Horizontal Configuration.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().optLegs24.Value(); },
     UpToT3000,
     "Bad (STAND)",
     {" was eliminated because you selected 24\" Legs.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().optLegs36.Value(); },
     UpToT3000,
     "Bad (STAND)",
     {" was eliminated because you selected 36\" Legs.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().optLegs48.Value(); },
     UpToT3000,
     "Bad (STAND)",
     {" was eliminated because you selected 48\" Legs.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().optLegs60.Value(); },
     UpToT3000,
     "Bad (STAND)",
     {" was eliminated because you selected 60\" Legs.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().optLegs72.Value(); },
     UpToT3000,
     "Bad (STAND)",
     {" was eliminated because you selected 72\" Legs.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().optLegs84.Value(); },
     UpToT3000,
     "Bad (STAND)",
     {" was eliminated because you selected 84\" Legs.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().optLegs96.Value(); },
     UpToT3000,
     "Bad (STAND)",
     {" was eliminated because you selected 96\" Legs.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().opt53Stand.Value(); },
     {"T-350", "T-2000", "T-3000", "T-4000", "T-5000"},
     "Bad (STAND)",
     {" was eliminated because you selected a 53\" Stand.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().opt30Stand.Value(); },
     BeyondT350,
     "Bad (STAND)",
     {" was eliminated because a 30\" Stand was selected.", NotOnThisModel}},
    {[](const DFCandidate&) { return housing().opt72Stand.Value(); },
     {"T-4000", "T-5000", "T-350"},
     "Bad (STAND)",
     {" was eliminated because a Mounting Stand for an Upright Configuration was selected.", NotOnThisModel}},
    {[](const DFCandidate&) { return controls().optBMSReady.Value() || controls().optBMSAMVAV.Value(); },
     {"T-350"},
     "Bad (BMS)",
     {" was eliminated because a BMS Ready Control Package was selected.", NotOnThisModel}},
};

// Kept apart from the availability table because it is judged last, after the leg heights. A
// T-4000 on legs that are too short at 208/1/60 therefore keeps both reasons but ends with "Bad
// (VOLTAGE)", not "Bad (Legs)". The hood entry sits at the very end, so a T-350 with a moisture
// limiter ends with "ML/SMALL UNIT" whatever tag it had before.
const DFModelRule SupplyVoltageRules[] = {
    {[](const DFCandidate&) { return engineering().optVol2081.Value(); },
     Large,
     "Bad (VOLTAGE)",
     {" was eliminated because you selected 208/1/60 Voltage. Please contact factory for your customized "
      "selection."}},
    {[](const DFCandidate&) { return engineering().optVol2301.Value(); },
     Large,
     "Bad (VOLTAGE)",
     {" was eliminated because you selected 230/1/60 Voltage. Please contact factory for your customized "
      "selection."}},
    {[](const DFCandidate&) {
         // Both buttons are needed: 575/3/60 with another motor type passes, and so does a TEFC
         // high efficiency motor at another voltage.
         return engineering().optVol5753.Value() && engineering().optMtrTEFCHigh.Value();
     },
     Large,
     "Bad (VOLTAGE)",
     {" was eliminated because you selected 575/3/60 Voltage and a TEFC High Efficiency Motor. Please "
      "contact "
      "factory for your customized selection."}},
    {[](const DFCandidate&) { return airflow().optHoodMoistureLimiter.Value(); },
     {"T-350"},
     "ML/SMALL UNIT",
     {" was eliminated because you selected a Hood with Moisture Limiter. This option is not available on "
      "this "
      "model."}},
};

} // namespace

// These rules carry no tag of their own, so the one given here serves all three. It runs after the
// drive rules, and its tag replaces "Bad (VFD)" on a row that fails both.
void eliminateByMotorVoltage(const DFCandidate& c) { eliminateByEach(MotorVoltageRules, "Bad (Volt HP)", c); }

// Each entry brings its own models and tag. All entries are judged, without stopping at the first
// that fires as the drive rules do, so one model can gather several reasons here.
void eliminateByAvailability(const DFCandidate& c) { eliminateByEach(AvailabilityRules, c); }

// Has to stay the last step of EliminateDFByOptions for its tags to win over those of the fuel,
// gas-pressure and leg-height rules.
void eliminateBySupplyVoltage(const DFCandidate& c) { eliminateByEach(SupplyVoltageRules, c); }

} // namespace korvane
