#pragma once
#include "platform/variant.h"

#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

// Program-wide values of the job and the session.

// The screen shown or to show (0 start page; 1-8 direct-fired; 30-37 indirect-fired; 50-55 air turnover).
inline std::int16_t CurrentScreen = 0;
// The screen the rep sees now: the last one the dispatcher showed.
inline std::int16_t VisibleScreen = 0;
// Where the next screen form is put. Held in 32 bits: a window dragged onto a second display can stand
// beyond 32767 twips.
inline std::int32_t ScreenLeft = 0;
inline std::int32_t ScreenTop = 0;
// The job's product line: "", "DF", "ID" or "AT". Never emptied once set.
inline std::string UnitType;
// Choice-page state.
inline std::int16_t ChosenColumn = 0;
inline std::int16_t SavedChoice = 0;
inline std::string SavedLargerHP;
inline std::int16_t ChoiceCount = 0;
// True only while NEW SELECTION unloads and reloads the forms.
inline bool ResettingForms = false;
// The program's version, printed on every document.
inline std::string VersionName;

// The rep this installation is set up for, read once when the conditions are accepted.
inline Variant RepName;
inline Variant RepAddress1;
inline Variant RepAddress2;
inline Variant RepCity;
inline Variant RepState;
inline Variant RepZipCode;
inline Variant RepPhone;
inline Variant RepFax;
inline std::string RepMultiplier;
inline double RepCanMult = 1.0;

// Back to the values of a fresh start (for tests and the scenario driver).
void ResetProgramState();

// A program-wide value by name, as the scenario driver prints it; nullopt for an unknown name.
std::optional<std::string> DescribeGlobal(const std::string& name);

} // namespace korvane
