/*
 * Starts the running program again as a child and times it through a pipe: the parent stamps each
 * byte as it arrives, then reaps the child for its processor time and peak memory. If the pipe or
 * the fork fails, the result has no steps and its figures stay NaN.
 */
#include "process_run.h"

#include <algorithm>
#include <chrono>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvane {

ProcessRun RunInOwnProcess(const std::vector<std::string>& arguments, int steps) {
    ProcessRun run;
    int pipe[2];
    if (::pipe(pipe) != 0) return run;
    // Made before the fork: the child only executes.
    const std::string fd = std::to_string(pipe[1]);
    // The pointers lead into name and args, so neither may change between here and execv.
    std::vector<char*> argv;
    std::string name = "korvane_qt_bench";
    argv.push_back(name.data());
    std::vector<std::string> args = arguments;
    args.push_back(fd);
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        ::execv("/proc/self/exe", argv.data());
        ::_exit(4);
    }
    ::close(pipe[1]);
    char byte = 0;
    // With the parent's write end closed, read returns 0 once the child has ended, so a run that
    // stops early ends the loop.
    while (child > 0 && static_cast<int>(run.steps.size()) < steps && ::read(pipe[0], &byte, 1) == 1)
        run.steps.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ::close(pipe[0]);
    rusage usage{};
    if (child > 0 && ::wait4(child, nullptr, 0, &usage) == child) {
        const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
        run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        // Linux gives ru_maxrss in kilobytes: 204800 becomes 200 MB.
        run.peakMB = usage.ru_maxrss / 1024.0;
    }
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? NAN : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace korvane
