#pragma once
#include <string>

namespace korvane {

// The job entries the indirect-fired elimination rules read besides the candidate table.
struct IDRuleJob {
    // The CFM entry exactly as the rep typed it.
    std::string cfmText;
    bool volt2083 = false;
    bool volt2303 = false;
    bool volt2081 = false;
    bool volt2301 = false;
    // The ODP standard-efficiency motor.
    bool odpStandard = false;
    // Bag filters (either efficiency) or cartridge filters.
    bool highEfficiencyFilter = false;
};

// The entries as the engineering and airflow screens hold them now.
IDRuleJob IDRuleJobOfScreens();

// Tags every candidate row 1 to 10 of a TMA model whose heating window does not hold the job's heating
// output ("BAD BTUH"), whatever its status, with one reason paragraph each.
void EliminateIDByBTUH();
// Tags every "GOOD" candidate whose airflow and total static pressure lie outside its fan envelope
// ("BAD"), with one paragraph per rule that holds; a row whose pressure, speed or brake HP cannot be a
// duty point of a fan is tagged with the same paragraph.
void EliminateIDByTSP(const IDRuleJob& job);
void EliminateIDByTSP();
// The voltage, filter and brake-HP rules over every row 1 to 10, whatever its status: each rule that
// holds writes its tag and appends its paragraph.
void EliminateIDByMotor(const IDRuleJob& job);
void EliminateIDByMotor();

} // namespace korvane
