/*
 * Keeps a map from a product line's address to its job function, filled by PassingJob constructors
 * and read by the two lookups.
 */
#include "support/passing_jobs.h"

#include <gtest/gtest.h>

#include <map>

namespace korvane::testing {

namespace {
std::map<const ProductLine*, PassingJobEntry>& registered() {
    // Built on first use, so a PassingJob constructed during static initialization in another
    // source file finds the map ready.
    static std::map<const ProductLine*, PassingJobEntry> jobs;
    return jobs;
}
} // namespace

PassingJob::PassingJob(const ProductLine& line, PassingJobEntry enter) { registered()[&line] = enter; }

bool HasPassingJob(const ProductLine& line) { return registered().count(&line) != 0; }

void EnterPassingJob(const ProductLine& line, const std::string& cfm) {
    const auto job = registered().find(&line);
    if (job == registered().end()) {
        ADD_FAILURE() << "the test folder of the line " << line.unitType << " registers no passing job";
        return;
    }
    job->second(cfm);
}

} // namespace korvane::testing
