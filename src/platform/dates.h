#pragma once
#include <chrono>
#include <string>

namespace korvane {

// A day written in the desktop's short date form (the date form of the locale the program runs in), as
// the documents print the day they are made.
std::string ShortDate(std::chrono::system_clock::time_point when);

// Today in the short date form.
std::string TodayShortDate();

} // namespace korvane
