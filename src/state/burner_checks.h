#pragma once
#include "state/input_checks.h"

#include <string>
#include <vector>

namespace korvane {

// The capacity and firing-rate rules of the lines whose burner the rep chooses (indirect-fired and air
// turnover): one chain of which only the first rule that holds reports. The capacity rules test the burner
// input and quote the heating output the screen shows; the firing-rate rules quote the GPH.
//
// In describes the job: the burner type and fuel set (onOff(), natural(), propane(), oil(), propaneOil(),
// naturalOil()), the burner input in MBH (inputMbh) and the firing rate in whole GPH (gph), the heating
// output as the screen shows it (output()), the firing rate as the line's messages write it (gphFigure()),
// and the ending of the On/Off combination propane/oil rule (PropaneOilOnOffEnding), which the lines word
// apart: one of the two texts below.
inline constexpr const char* Above15_7 =
    ", which is above the acceptable level of 15.7.  Please correct this issue before making a selection.";
inline constexpr const char* Above15_7OneBlank =
    ", which is above the acceptable level of 15.7. Please correct this issue before making a selection.";

template <class In> const std::vector<InputCheck<In>>& BurnerCapacityChain() {
    using enum CheckKind;
    using I = const In&;
    static constexpr const char* Above2200 = ", which exceeds the program limits of 2,200,000.  Please "
                                             "correct this issue before making a selection.";
    static constexpr const char* Above5600 = ", which exceeds the program limits of 5,600,000.  Please "
                                             "correct this issue before making a selection.";
    static constexpr const char* Between2_2And40 = ".  GPH must be between 2.2 and 40.";
    // clang-format off
    static const std::vector<InputCheck<In>> chain = {
        {1, [](I in) { return in.onOff() && in.natural() && in.inputMbh > 2200; }, Error,
         [](I in) {
             return "You have selected an On/Off Burner and fuel type of natural gas. Your BTUH Output is " +
                    in.output() + Above2200;
         }},
        {2, [](I in) { return in.onOff() && in.propane() && in.inputMbh > 2200; }, Error,
         [](I in) {
             return "You have selected an On/Off Burner and fuel type of propane. Your BTUH output is " + in.output() +
                    Above2200;
         }},
        {3, [](I in) { return in.natural() && in.inputMbh > 5600; }, Error,
         [](I in) { return "You have selected a fuel type of natural gas. Your BTUH output is " + in.output() + Above5600; }},
        {4, [](I in) { return in.propane() && in.inputMbh > 5600; }, Error,
         [](I in) { return "You have selected a fuel type of propane. Your BTUH output is " + in.output() + Above5600; }},
        {5, [](I in) { return in.onOff() && in.oil() && in.inputMbh > 1875; }, Error,
         [](I in) {
             return "You have selected an On/Off Burner type and fuel type of oil. Your BTUH Output is " + in.output() +
                    ", which exceeds the program limits of 1,875,000.  Please correct this issue before making a "
                    "selection.";
         }},
        {6, [](I in) { return in.oil() && in.inputMbh > 5000; }, Error,
         [](I in) {
             return "You have selected a fuel type of oil. Your BTUH Output is " + in.output() +
                    ", which exceeds the program limits of 5,000,000.  Please correct this issue before making a "
                    "selection.";
         }},
        {7, [](I in) { return in.onOff() && in.propaneOil() && in.inputMbh > 2200; }, Error,
         [](I in) {
             return "You have selected an On/Off Burner and fuel type of combination propane/oil. Your BTUH output is " +
                    in.output() + Above2200;
         }},
        {8, [](I in) { return in.onOff() && in.naturalOil() && in.inputMbh > 2200; }, Error,
         [](I in) {
             return "You have selected an On/Off Burner and fuel type of combination natural gas/oil. Your BTUH output "
                    "is " + in.output() + Above2200;
         }},
        {9, [](I in) { return in.naturalOil() && in.inputMbh > 5600; }, Error,
         [](I in) {
             return "You have selected a fuel type of combination natural gas/oil. Your BTUH output is " + in.output() +
                    Above5600;
         }},
        {10, [](I in) { return in.propaneOil() && in.inputMbh > 5600; }, Error,
         [](I in) {
             return "You have selected a fuel type of combination propane/oil. Your BTUH output is " + in.output() +
                    Above5600;
         }},
        {11, [](I in) { return in.oil() && (in.gph < 2.5 || in.gph > 36); }, Error,
         [](I in) {
             return "You have selected an oil burner and your GPH is " + in.gphFigure() +
                    ".  GPH must be between 2.5 and 36.";
         }},
        {12, [](I in) { return in.onOff() && in.propaneOil() && in.gph > 15.7; }, Error,
         [](I in) {
             return "You have selected an Combination propane/oil Burner with an On/Off Burner Type, and your GPH is " +
                    in.gphFigure() + In::PropaneOilOnOffEnding;
         }},
        {13, [](I in) { return in.onOff() && in.naturalOil() && in.gph > 15.7; }, Error,
         [](I in) {
             return "You have selected an Combination natural gas/oil burner with an On/Off Burner Type, and your GPH "
                    "is " + in.gphFigure() + Above15_7;
         }},
        {14, [](I in) { return in.propaneOil() && (in.gph < 2.2 || in.gph > 40); }, Error,
         [](I in) {
             return "You have selected an combination propane/oil burner and your GPH is " + in.gphFigure() +
                    Between2_2And40;
         }},
        {15, [](I in) { return in.naturalOil() && (in.gph < 2.2 || in.gph > 40); }, Error,
         [](I in) {
             return "You have selected an combination natural gas/oil burner and your GPH is " + in.gphFigure() +
                    Between2_2And40;
         }},
    };
    // clang-format on
    return chain;
}

} // namespace korvane
