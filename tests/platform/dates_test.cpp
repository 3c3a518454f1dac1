#include "platform/dates.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <string>

namespace korvane {
namespace {

// Noon of the day in local time.
std::chrono::system_clock::time_point noonOf(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// The front end switches the C locale to the machine's; a Japanese or German short date would print
// characters a PDF cannot hold, or another order of the day and month, on the documents.
TEST(ShortDate, IsMonthDayAndYearWhateverTheMachinesLanguage) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"C", "ja_JP.UTF-8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.utf8"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(ShortDate(noonOf(2026, 12, 18)), "12/18/2026");
        EXPECT_EQ(ShortDate(noonOf(2027, 1, 5)), "1/5/2027");
        EXPECT_EQ(ShortDate(noonOf(2030, 10, 31)), "10/31/2030");
    }
    std::setlocale(LC_ALL, previous.c_str());
}

} // namespace
} // namespace korvane
