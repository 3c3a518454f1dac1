#pragma once
#include "platform/variant.h"

#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

// The program-wide values of the job and the session, each written once in this list: its type, its
// name and its value at a fresh start. The list makes the JobState structure, a global of each name for
// the rules to use, the reset and the transcript's description.
// clang-format off
#define KORVANE_JOB_STATE(X)                                                                                 \
    /* The screen shown or to show (0 start page; 1-8 direct-fired; 30-37 indirect-fired; 50-55 air       \
       turnover), and the screen the rep sees now: the last one the dispatcher showed. */                   \
    X(std::int16_t, CurrentScreen, 0)                                                                      \
    X(std::int16_t, VisibleScreen, 0)                                                                      \
    /* Where the next screen form is put. Held in 32 bits: a window dragged onto a second display can      \
       stand beyond 32767 twips. */                                                                         \
    X(std::int32_t, ScreenLeft, 0)                                                                         \
    X(std::int32_t, ScreenTop, 0)                                                                          \
    /* The job's product line: "", "DF", "ID" or "AT". Never emptied once set. */                          \
    X(std::string, UnitType, )                                                                             \
    /* Choice-page state. */                                                                                \
    X(std::int16_t, ChosenColumn, 0)                                                                       \
    X(std::int16_t, SavedChoice, 0)                                                                        \
    X(std::string, SavedLargerHP, )                                                                        \
    X(std::int16_t, ChoiceCount, 0)                                                                        \
    /* True only while NEW SELECTION unloads and reloads the forms. */                                     \
    X(bool, ResettingForms, false)                                                                         \
    /* The program's version, printed on every document. */                                               \
    X(std::string, VersionName, )                                                                          \
    /* The rep this installation is set up for, read once when the conditions are accepted. */            \
    X(Variant, RepName, )                                                                                  \
    X(Variant, RepAddress1, )                                                                              \
    X(Variant, RepAddress2, )                                                                              \
    X(Variant, RepCity, )                                                                                  \
    X(Variant, RepState, )                                                                                 \
    X(Variant, RepZipCode, )                                                                               \
    X(Variant, RepPhone, )                                                                                 \
    X(Variant, RepFax, )                                                                                   \
    X(std::string, RepMultiplier, )                                                                        \
    X(double, RepCanMult, 1.0)                                                                             \
    /* The engineering values the input checks derive and the selection, pricing and documents read. The   \
       heating output is held in 64 bits: nothing limits the size of the CFM and the rise. */              \
    X(std::int64_t, BtuhOutput, 0)                                                                         \
    X(std::int64_t, BtuhInput, 0)                                                                          \
    X(double, InputMbh, 0)                                                                                 \
    X(std::int16_t, OilGph, 0)                                                                             \
    X(std::int32_t, GasPressureWc, 0)                                                                      \
    X(std::int16_t, ExtraSectionCount, 0)                                                                  \
    /* What the selection driver sets: the job's CFM, the supplemental items' added internal static        \
       pressure, the air-density ratio of the altitude (1 at sea level) and, on the indirect-fired line,   \
       the model index of the candidate sized last (0 for a designation the model table lacks). */         \
    X(std::int32_t, SelectionCFM, 0)                                                                       \
    X(double, AccessoryISP, 0)                                                                             \
    X(double, AltitudeRatio, 0)                                                                            \
    X(std::int16_t, ModelIndex, 0)                                                                         \
    /* The version tag of the last job file opened ("NEW" or "V2.0"), and the choice row a quotation      \
       letter quotes. */                                                                                    \
    X(std::string, JobFileVersion, )                                                                       \
    X(std::int16_t, QuoteRow, 0)
// clang-format on

struct JobState {
#define KORVANE_JOB_FIELD(type, name, fresh) type name{fresh};
    KORVANE_JOB_STATE(KORVANE_JOB_FIELD)
#undef KORVANE_JOB_FIELD
};

inline JobState Job;

#define KORVANE_JOB_ALIAS(type, name, fresh) inline type& name = Job.name;
KORVANE_JOB_STATE(KORVANE_JOB_ALIAS)
#undef KORVANE_JOB_ALIAS

// Back to the values of a fresh start, the candidate table emptied and the product database closed (for
// NEW SELECTION's tests and the scenario driver).
void ResetProgramState();

// A program-wide value by name, as the scenario driver prints it; nullopt for an unknown name.
std::optional<std::string> DescribeGlobal(const std::string& name);

} // namespace korvane
