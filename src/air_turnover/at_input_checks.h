#pragma once

namespace korvane {

// Runs every air-turnover input check in order, one message per failed check (of the capacity and
// firing-rate chain only the first that holds): 0 when all passed, else 1. Sets BtuhOutput, BtuhInput,
// OilGph, InputMbh and GasPressureWc first.
int CheckATInputs();

} // namespace korvane
