#pragma once
#include "navigation/product_line.h"

#include <string>

namespace korvane::testing {

// Each line's test folder enters a job of its line that passes every input check on the design state of
// the other screens (<prefix>_passing_job.cpp) and registers it here, so that a test about every line opens
// each line of the table with a job whose choice run shows models, without naming a line.
using PassingJobEntry = void (*)(const std::string& cfm);

class PassingJob {
public:
    PassingJob(const ProductLine& line, PassingJobEntry enter);
};

// Whether the line's test folder registers a passing job.
bool HasPassingJob(const ProductLine& line);

// Enters the line's passing job at the CFM given; a test failure for a line whose test folder registers
// none.
void EnterPassingJob(const ProductLine& line, const std::string& cfm = "5000");

} // namespace korvane::testing
