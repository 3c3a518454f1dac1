#pragma once
#include "documents/option_list.h"
#include "navigation/first_set_text.h"
#include "platform/control.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

// What the quotation letters of the lines share for the body of a letter: the chosen model's fields as
// the letters print them, and the table of option lines each letter types.

// A field of the chosen model's row (QuoteRow) as plain text: a number in its shortest decimal form;
// nothing for an empty or Null field.
std::string QuotedFieldText(int field);

// A field under a format pattern; a text that reads as a number is formatted as that number, and an empty
// field gives the empty text.
std::string QuotedFieldFormatted(int field, std::string_view pattern);

// A field as a number; an empty or Null field is 0.
double QuotedFieldNumber(int field);

// The line of an item that a worksheet row prices by a field of the chosen model's row under the row's price
// rule (NoField for a row without a price field). Where the worksheet shows "C/F", the factory prices the
// item later and the letter's total leaves it out, so the line says so after its text.
std::string FactoryPricedLine(const std::string& line, int field, PriceRule rule);

// A line's text: fixed, or made from the screens when the line is typed.
class LineText {
public:
    LineText(const char* fixed) : make_([fixed] { return std::string(fixed); }) {}
    template <std::invocable F> LineText(F make) : make_(std::move(make)) {}
    std::string operator()() const { return make_(); }

private:
    std::function<std::string()> make_;
};

// One way of a group of the option lines. The ways of a group share its number and stand together; they
// are tested in order, the first that holds types its lines and the group's later ways are not tested. A
// group none of whose ways holds types nothing at all.
struct OptionLine {
    int group;
    std::function<bool()> holds;
    std::vector<LineText> lines;
};

// Conditions of the option lines, tested when the line's turn comes.
std::function<bool()> IsSet(const OptionButton& button);
std::function<bool()> IsChecked(const CheckBox& box);
bool Always();

// The burner type of a screen's burner buttons as the letters name it; empty when none is set.
template <class Screen> std::string LetterBurnerType(const Screen& s) {
    return FirstSetText({{&s.optBurnOnOff, "On/Off"},
                         {&s.optBurnHighLow, "High/Low/Off"},
                         {&s.optBurnFullMod, "Full Modulating"},
                         {&s.optBurnFull31, "Full Modulating 3:1 Turndown"},
                         {&s.optBurnFull81, "Full Modulating 8:1 Turndown"},
                         {&s.optBurnFull101, "Full Modulating 10:1 Turndown"}})
        .value_or("");
}

// The motor type of a screen's motor buttons as the letters name it; empty when none is set.
template <class Screen> std::string LetterMotorType(const Screen& s) {
    return FirstSetText({{&s.optMtrODPHigh, "ODP - Premium Efficiency"},
                         {&s.optMtrODPStd, "ODP - Std Efficiency"},
                         {&s.optMtrTEFCStd, "TEFC - Std Efficiency"},
                         {&s.optMtrTEFCHigh, "TEFC - Premium Efficiency"}})
        .value_or("");
}

// The remote panels' group of option lines, as the indirect-fired and air-turnover letters type it.
template <class Screen> std::vector<OptionLine> RemotePanelLines(int group, const Screen& s) {
    return {
        {group,
         IsSet(s.optRP81bo),
         {"- 8.1 Remote Panel Discharge Temperature Control with Temp Ctrl By Others"}},
        {group,
         IsSet(s.optRP81SL),
         {"- 8.1 Remote Panel Discharge Temp Control with Duct Sensor Shipped Loose"}},
        {group,
         IsSet(s.optRP85RS),
         {"- 8.5 Remote Panel Room Temperature Control with Room Sensor Mounted to Remote Panel"}},
        {group,
         IsSet(s.optRP85mod),
         {"- 8.5 Remote Panel Room Temperature Control with Room Sensor (remote panel mounted outside the "
          "heated space; sensor shipped loose for field mounting.)"}},
    };
}

// Types the lines of the ways that hold, each as a tab, its text and a paragraph break.
void TypeOptionLines(const std::vector<OptionLine>& lines);

} // namespace korvane
