#include "platform/dates.h"

#include <ctime>

namespace korvane {

std::string ShortDate(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "%x", &local);
    return std::string(text, length);
}

std::string TodayShortDate() { return ShortDate(std::chrono::system_clock::now()); }

} // namespace korvane
