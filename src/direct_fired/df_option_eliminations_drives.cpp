// The variable-frequency drive rules of the direct-fired option eliminations: an exhaust-fan VFD at least
// as large as the unit's own motor, and the largest exhaust VFD each supply voltage can carry.
#include "direct_fired/df_option_rules.h"
#include "platform/values.h"

namespace korvane {

namespace {

// The exhaust VFD powered by others, and the one powered by the unit, with the HP of their lists.
bool byOthers() { return checked(airflow().chkVFDExhaust); }
double byOthersHP() { return Val(airflow().cboVFDhp.Text()); }
bool byUnit() { return checked(airflow().chkVFDExUnit); }
double byUnitHP() { return Val(airflow().cboVFDExHP.Text()); }
bool byOthersAbove(double hp) { return byOthers() && byOthersHP() > hp; }
bool byUnitAbove(double hp) { return byUnit() && byUnitHP() > hp; }

std::string byOthersText(const DFCandidate&) { return airflow().cboVFDhp.Text(); }
std::string byUnitText(const DFCandidate&) { return airflow().cboVFDExHP.Text(); }
// The three-phase voltage of a 20 HP exhaust VFD that meets a 25 or 30 HP unit motor.
std::string threePhaseVoltage(const DFCandidate&) {
    return engineering().optVol2083.Value() ? "with a 208/3/60 voltage, and your VFD motor is "
                                            : "with a 230/3/60 voltage, and your VFD motor is ";
}
// A 20 HP exhaust VFD powered by the unit on a 208/3/60 or 230/3/60 unit.
bool twentyByUnitOnThreePhase() {
    const auto& e = engineering();
    return (e.optVol2083.Value() || e.optVol2303.Value()) && byUnit() && byUnitHP() == 20;
}

const char* const ForExhaust = " was eliminated because you selected VFD for Exhaust ";
const char* const ContactKorvane = "Please contact Korvane for a customized selection.";

// A chain: the first rule that holds is the row's one drive reason.
const DFGroupRule DriveRules[] = {
    {[](const DFCandidate& c) { return byOthers() && c.motorHPAtMost(byOthersHP()); },
     {" was eliminated because you selected VFD for Exhaust (Powered by Others)",
      " with VFD motor selection of ", byOthersText, " HP. The motor hp selected for the model is ",
      motorHPWithBlank, " HP.", " Please contact Korvane for a customized selection."}},
    {[](const DFCandidate& c) { return byUnit() && c.motorHPAtMost(byUnitHP()); },
     {" was eliminated because you selected VFD for Exhaust (Powered by Unit)",
      " with VFD motor selection of ", byUnitText, " HP. The motor hp selected for the model is ",
      motorHPWithBlank, " HP.", " Please contact Korvane for a customized selection."}},
    {[](const DFCandidate&) { return engineering().optVol5753.Value() && checked(airflow().chkVFDUnit); },
     {" was eliminated because you selected VFD for Unit ", "with a 575/3/60 voltage. ",
      "Please contact Korvane for a customized selection."}},
    {[](const DFCandidate&) { return engineering().optVol2083.Value() && byOthersAbove(20); },
     {ForExhaust, "with a 208/3/60 voltage, and your VFD motor is ", byOthersText, " HP.", ContactKorvane}},
    {[](const DFCandidate&) { return engineering().optVol2301.Value() && byOthersAbove(10); },
     {ForExhaust, "with a 230/1/60 voltage, and your VFD motor is ", byOthersText, " HP.", ContactKorvane}},
    {[](const DFCandidate&) { return engineering().optVol2303.Value() && byOthersAbove(20); },
     {ForExhaust, "with a 230/3/60 voltage, and your VFD motor is ", byOthersText, " HP.", ContactKorvane}},
    {[](const DFCandidate&) { return engineering().optVol4603.Value() && byOthersAbove(30); },
     {ForExhaust, "with a 460/3/60 voltage, and your VFD motor is ", byOthersText, " HP.", ContactKorvane}},
    {[](const DFCandidate&) { return engineering().optVol5753.Value() && byOthersAbove(30); },
     {ForExhaust, "with a 575/3/60 voltage, and your VFD motor is ", byOthersText, " HP.", ContactKorvane}},
    {[](const DFCandidate&) { return engineering().optVol2083.Value() && byUnitAbove(25); },
     {ForExhaust, "with a 208/3/60 voltage, and your VFD motor is ", byUnitText, " HP.", ContactKorvane}},
    {[](const DFCandidate&) { return engineering().optVol2301.Value() && byUnitAbove(25); },
     {ForExhaust, "with a 230/1/60 voltage, and your VFD motor is ", byUnitText, " HP.", ContactKorvane}},
    {[](const DFCandidate&) { return engineering().optVol2303.Value() && byUnitAbove(25); },
     {ForExhaust, "with a 230/3/60 voltage, and your VFD motor is ", byUnitText, " HP.", ContactKorvane}},
    {[](const DFCandidate&) { return engineering().optVol4603.Value() && byUnitAbove(30); },
     {ForExhaust, "with a 460/3/60 voltage, and your VFD motor is ", byUnitText, " HP.", ContactKorvane}},
    {[](const DFCandidate& c) { return twentyByUnitOnThreePhase() && c.motorHPIs(25); },
     {ForExhaust, threePhaseVoltage, byUnitText, " HP.", ContactKorvane}},
    {[](const DFCandidate& c) { return twentyByUnitOnThreePhase() && c.motorHPIs(30); },
     {ForExhaust, threePhaseVoltage, byUnitText, " HP.", ContactKorvane}},
};

} // namespace

void eliminateByDrives(const DFCandidate& c) {
    // The drive rules judge a model only when the exhaust fan has a VFD.
    if (c.model.empty() || !(byOthers() || byUnit())) return;
    eliminateByFirst(DriveRules, "Bad (VFD)", c);
}

} // namespace korvane
