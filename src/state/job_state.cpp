/*
 * Resets the program-wide state and describes its values by name, with both the member names and
 * their types taken from the KORVANE_JOB_STATE list.
 */
#include "state/job_state.h"

#include "platform/values.h"
#include "state/choice_table.h"
#include "state/product_database.h"

#include <map>
#include <string_view>

namespace korvane {

namespace {
std::string describe(std::int16_t v) { return std::to_string(v); }
std::string describe(std::int32_t v) { return std::to_string(v); }
std::string describe(std::int64_t v) { return std::to_string(v); }
// Without this overload a bool would be promoted to int and print as "1" or "0".
std::string describe(bool v) { return v ? "True" : "False"; }
std::string describe(double v) { return ShortestDecimal(v); }
std::string describe(const std::string& v) { return v; }
std::string describe(const Variant& v) { return v.describe(); }
} // namespace

void ResetProgramState() {
    // Assigned in place: the global names are references into Job's members, so they read the
    // fresh values at once.
    Job = JobState{};
    ChoiceTable.erase();
    CloseProductDatabase();
}

std::optional<std::string> DescribeGlobal(const std::string& name) {
#define KORVANE_JOB_DESCRIBE(type, field, fresh)                                                             \
    if (name == #field) return describe(Job.field);
    KORVANE_JOB_STATE(KORVANE_JOB_DESCRIBE)
#undef KORVANE_JOB_DESCRIBE
    return std::nullopt;
}

} // namespace korvane
