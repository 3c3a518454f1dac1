/*
 * Breaks a time point into local calendar fields and joins them as month/day/year.
 */
#include "platform/dates.h"

#include <ctime>

namespace korvane {

std::string ShortDate(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_mon counts from 0 and tm_year from 1900, so 11, 18 and 126 give "12/18/2026".
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
           std::to_string(local.tm_year + 1900);
}

std::string TodayShortDate() { return ShortDate(std::chrono::system_clock::now()); }

} // namespace korvane
