#pragma once
#include <chrono>
#include <string>

namespace korvane {

// A day as the documents print it: the short date of the desktop the program was made for, month/day/year
// with a four-digit year and no leading zeros ("12/18/2026", "1/5/2027"), in local time. The form never
// follows the machine's language: a document says the same date everywhere, in characters every document
// can hold.
std::string ShortDate(std::chrono::system_clock::time_point when);

// Today in the short date form.
std::string TodayShortDate();

} // namespace korvane
