#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// Numbers read from texts, rounded and written back as the old runtime did. Every function here
// uses the point as decimal separator whatever the machine's locale says.

// The leading number of a text. Blanks, tabs, carriage returns and line feeds anywhere in the text
// are ignored; then an optional sign, digits with at most one decimal point and an optional exponent
// (E or D, taken only when digits follow) are read up to the first character that cannot continue
// the number, so a comma ends it ("10,000" reads as 10). "&H1F" and "&O17" read as hexadecimal and
// octal whole numbers. A text that does not begin with a number reads as 0. A number too large for a
// double reads as the largest double of its sign ("1e400", "-9D999", a 330-digit paste), so an entry
// box's bounds rule replaces it; no text ever makes reading fail.
double Val(std::string_view text);

// The text with every comma taken out, for the readers that accept thousands separators.
std::string RemoveCommas(std::string_view text);

// The number a whole text states: blanks and tabs around it allowed, commas taken as thousands
// separators ("1,500" is 1500), an optional sign, digits with at most one point, an optional exponent.
// Empty when the text is not a number ("", "abc", "12x"); beyond the range of a double it is the largest
// double of its sign, as with Val.
std::optional<double> ParseNumber(std::string_view text);

// Whether every comma of the text separates thousands: it follows one to three digits (three when
// another comma stands before them) of a number's whole part and three digits follow it ("1,500",
// "12,000.5", "1,000,000"). A text with no comma passes; "6,5", "0,75", ",5", "1,50" and "1.5,000" do not,
// nor "0,500", whose digits before the comma are only zeros: that is a decimal comma.
// Blanks are ignored, as the readers ignore them.
bool CommasSeparateThousands(std::string_view text);

// The one rule every number box of the program is read by. The whole text must be a number: blanks
// anywhere ignored, an optional sign, digits with at most one point, an optional exponent (E or D), and
// commas only where they separate thousands. Empty when it is not ("", "abc", "12x", "6,5", ",.5",
// "&H1F"); beyond the range of a double it is the largest double of its sign, so the box's bounds refuse it.
std::optional<double> ReadEntryNumber(std::string_view text);

// The leading number of a box's text read by the same rule: commas that separate thousands are read as
// such ("5,000" is 5000), and a text holding any other comma is read up to it ("6,5" is 6). The input
// checks refuse such a text with a message naming its box before anything is selected or priced with it.
double EntryValue(std::string_view text);

// Rounds to the given number of decimals with a half going to the even neighbour (6.5 gives 6,
// 7.5 gives 8). The decimal the value is written as is rounded, not its binary neighbour, so 2.675
// goes to 2.68 as the rep would expect from the figure on screen.
double RoundHalfEven(double value, int decimals = 0);

// The whole number FormatNumber writes for the value with a pattern without decimals ("###,###"), as a
// number: a half goes away from zero, from the 15 significant digits a value is written with (so beyond
// 15 digits it is the figure the text shows, zeros after them), and an infinity is the largest double of
// its sign. NaN throws RuntimeFailure("Overflow"), as FormatNumber does. A rule that must agree with a
// figure the rep sees rounds by this, never by reading the text back.
double RoundAsWritten(double value);

// Conversions to the 16-bit and 32-bit whole numbers: halves to even; a result out of range throws
// RuntimeFailure("Overflow"). For values the program computes, where going out of range is a fault to
// report.
std::int16_t CInt(double value);
std::int32_t CLng(double value);

// The same conversions for a number the rep entered: a value beyond the type's range gives its nearest
// limit (40000 gives 32767, -1e300 gives -2147483648) and NaN gives 0, so no entry ends the program.
std::int16_t CIntSaturated(double value);
std::int32_t CLngSaturated(double value);
// The 64-bit one, for the heating figures: 1e300 gives 9223372036854775807.
std::int64_t CLngLngSaturated(double value);

// The value written with a picture pattern such as "$###,###" or "#.##": "#" is a digit printed only
// when significant, "0" a digit always printed, a "," among the integer placeholders groups the
// integer digits by thousands, "." prints the point always, and any other character prints as it
// stands. The value is rounded to the pattern's last decimal place, halves away from zero; a value
// that rounds to 0 prints no digits under "#" ("$###,###" of 0 gives "$"); a negative value gets its
// minus sign at the very front ("-$1,235"). An empty pattern writes the plain decimal form.
// This and the writers below write an infinity as the largest double of its sign (a multiplier of
// "9e999" times a list price), as the readers saturate there; NaN throws RuntimeFailure("Overflow").
std::string FormatNumber(double value, std::string_view pattern);

// The value as FormatNumber writes it, or "0" where that leaves no digit at all: "##.##" of 0 (or of
// 0.001) gives "0", not a bare point. For the pressures of the grids and documents, which a rep reads as
// numbers.
std::string FormatNumberShowingZero(double value, std::string_view pattern);

// A text formatted as the number it states (commas accepted as thousands separators). An empty text
// gives the empty text; a text that is not a number comes back unchanged.
std::string FormatText(std::string_view text, std::string_view pattern);

// The signed form of a number, as messages write it: its decimal form with "." and no thousands
// separator, no zero before the point below 1, and one blank before it when it is not negative
// (5 gives " 5", 0.5 gives " .5", -0.5 gives "-.5"). At most 15 significant digits, as the old runtime
// printed them; beyond 15 integer digits or below 0.0001 the exponent form ("1E+20", "1E-05").
std::string Str(double value);

// The plain decimal form of a number: no leading blank, a zero before the point below 1 ("0.75",
// "1440", "7.5", "-3"); the same 15 significant digits and exponent limits as Str.
std::string ShortestDecimal(double value);

} // namespace korvane
