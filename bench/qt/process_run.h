#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace korvane {

// One run of this benchmark program in a process of its own: "/proc/self/exe" started with the arguments
// given and, last, the write end of a pipe through which the run tells each step it reaches by one byte.
struct ProcessRun {
    std::vector<double> steps; // seconds from the start to each byte the run wrote, at most as many as asked
    double cpuSeconds = NAN;   // the run's processor time, user and system: less swayed by a busy machine
    double peakMB = NAN;       // its peak resident memory
};

// Starts the run, waits for up to `steps` bytes (or the pipe's end) and then for the process to end.
ProcessRun RunInOwnProcess(const std::vector<std::string>& arguments, int steps);

// The middle value; the mean of the two middle ones for an even count; NaN for none.
double Median(std::vector<double> values);

} // namespace korvane
