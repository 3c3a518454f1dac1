#include "platform/values.h"

#include "platform/errors.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace korvane {

namespace {

// The old runtime wrote and rounded numbers from their 15 significant digits, which also hides the
// binary noise of a computed value (0.1 * 3 is written 0.3).
constexpr int SignificantDigits = 15;

// A number as decimal digits: the value is digits with the point placed after `point` of them
// (a negative or oversized `point` means zeros before or after). No leading or trailing zeros;
// no digits at all is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

[[noreturn]] void overflow() { throw RuntimeFailure("Overflow"); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isPlaceholder(char c) { return c == '#' || c == '0'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

constexpr double Largest = std::numeric_limits<double>::max();

Decimal toDecimal(double value) {
    if (std::isnan(value)) overflow();
    // A result beyond the largest double is written as the largest one, as the readers saturate there.
    if (std::isinf(value)) value = std::copysign(Largest, value);
    Decimal d;
    if (value == 0) return d;
    char buffer[64];
    // A whole number of at most 15 digits (most prices) is its own digits: the same result as the
    // general conversion below, without its cost.
    if (std::fabs(value) < 1e15 && std::trunc(value) == value) {
        d.negative = value < 0;
        const auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(std::fabs(value)));
        d.digits.assign(buffer, end);
        d.point = static_cast<int>(d.digits.size());
        while (d.digits.back() == '0')
            d.digits.pop_back();
        return d;
    }
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                   SignificantDigits - 1);
    std::string_view text(buffer, ec == std::errc() ? end - buffer : 0);
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (isDigit(text[i])) d.digits += text[i];
    int exponent = 0;
    if (i < text.size()) std::from_chars(text.data() + i + (text[i + 1] == '+' ? 2 : 1), end, exponent);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    d.point = exponent + 1;
    return d;
}

// The double of a decimal; one beyond the largest double is the largest (the 15 digits the largest is
// written with round up past it), as the readers saturate there, and one too small is 0.
double toDouble(const Decimal& d) {
    if (d.digits.empty()) return 0.0;
    std::string text = d.digits + "e" + std::to_string(d.point - static_cast<int>(d.digits.size()));
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) value = d.point > 0 ? Largest : 0.0;
    return d.negative ? -value : value;
}

enum class Halves { ToEven, AwayFromZero };

Decimal roundDecimal(Decimal d, int decimals, Halves halves) {
    decimals = std::clamp(decimals, -1000, 1000);
    const int size = static_cast<int>(d.digits.size());
    const int keep = d.point + decimals;
    if (d.digits.empty() || keep >= size) return d;
    if (keep < 0) return {};
    const char next = d.digits[keep];
    bool up = next > '5';
    if (next == '5') {
        const bool exactHalf = keep == size - 1;
        const bool previousOdd = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
        up = halves == Halves::AwayFromZero || !exactHalf || previousOdd;
    }
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) return {};
    return d;
}

// Converts the pieces of a decimal number that were found well-formed. A number too large for a
// double is the largest double of its sign: a rep's paste of "1e400" must reach the box's own bounds
// rule, not end the program. One too small is 0.
double convertNumber(bool negative, std::string_view mantissa, bool exponentNegative,
                     std::string_view exponentDigits) {
    std::string text(mantissa);
    if (!exponentDigits.empty()) {
        text += exponentNegative ? "e-" : "e";
        text += exponentDigits;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Its size in decimal places decides: integer digits plus the exponent.
        long magnitude = 0;
        const auto point = std::min(mantissa.find('.'), mantissa.size());
        const auto firstNonZero = mantissa.find_first_not_of("0.");
        if (firstNonZero == std::string_view::npos) return 0.0;
        magnitude = firstNonZero < point ? static_cast<long>(point - firstNonZero)
                                         : -static_cast<long>(firstNonZero - point - 1);
        long exponent = 0;
        for (char c : exponentDigits)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000L);
        magnitude += exponentNegative ? -exponent : exponent;
        if (magnitude > 0) return negative ? -Largest : Largest;
        return 0.0;
    }
    if (value == 0) return 0.0;
    return negative ? -value : value;
}

// Reads a decimal number at the start of the text: an optional sign, digits with at most one point,
// and an exponent (E or D) only when digits follow it. Returns how many characters it took, 0 when
// the text does not begin with a number.
std::size_t scanNumber(std::string_view s, double& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t start = i;
    bool point = false;
    int digits = 0;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i]))
            ++digits;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0) return 0;
    const std::string_view mantissa = s.substr(start, i - start);
    bool exponentNegative = false;
    std::string_view exponentDigits;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool sign = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            sign = s[j] == '-';
            ++j;
        }
        const std::size_t first = j;
        while (j < s.size() && isDigit(s[j]))
            ++j;
        if (j > first) {
            exponentNegative = sign;
            exponentDigits = s.substr(first, j - first);
            i = j;
        }
    }
    value = convertNumber(negative, mantissa, exponentNegative, exponentDigits);
    return i;
}

double readRadix(std::string_view digits, int radix) {
    double value = 0;
    for (char c : digits) {
        int digit = -1;
        if (isDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix) break;
        value = value * radix + digit;
    }
    return std::min(value, Largest);
}

std::string writeDecimal(const Decimal& d, bool zeroBeforePoint) {
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    const int size = static_cast<int>(d.digits.size());
    const int exponent = d.point - 1;
    if (exponent >= SignificantDigits || exponent < -4) {
        out += d.digits[0];
        if (size > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const std::string magnitude = std::to_string(std::abs(exponent));
        if (magnitude.size() < 2) out += '0';
        out += magnitude;
    } else if (d.point <= 0) {
        out += zeroBeforePoint ? "0." : ".";
        out += std::string(-d.point, '0') + d.digits;
    } else if (d.point >= size) {
        out += d.digits + std::string(d.point - size, '0');
    } else {
        out += d.digits.substr(0, d.point) + "." + d.digits.substr(d.point);
    }
    return out;
}

} // namespace

double Val(std::string_view text) {
    std::string s;
    for (char c : text)
        if (!isBlank(c)) s += c;
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = s[1];
        if (kind == 'H' || kind == 'h') return readRadix(std::string_view(s).substr(2), 16);
        if (kind == 'O' || kind == 'o') return readRadix(std::string_view(s).substr(2), 8);
        return 0.0;
    }
    double value = 0;
    return scanNumber(s, value) > 0 ? value : 0.0;
}

std::string RemoveCommas(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ',') out += c;
    return out;
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::string s = RemoveCommas(text);
    std::string_view trimmed = s;
    while (!trimmed.empty() && isBlank(trimmed.front()))
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && isBlank(trimmed.back()))
        trimmed.remove_suffix(1);
    double value = 0;
    if (trimmed.empty() || scanNumber(trimmed, value) != trimmed.size()) return std::nullopt;
    return value;
}

bool CommasSeparateThousands(std::string_view text) {
    std::string s;
    for (char c : text)
        if (!isBlank(c)) s += c;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != ',') continue;
        // The digits just before the comma, and what stands before them.
        std::size_t start = i;
        while (start > 0 && isDigit(s[start - 1]))
            --start;
        const std::size_t before = i - start;
        const bool afterComma = start > 0 && s[start - 1] == ',';
        if (before == 0 || before > 3 || (afterComma && before != 3)) return false;
        // No number is grouped from a leading zero: "0,500" is a decimal comma, not five hundred.
        if (!afterComma && s.find_first_not_of('0', start) >= i) return false;
        // A comma in the fraction or the exponent separates nothing.
        for (std::size_t j = start; j-- > 0;)
            if (s[j] == '.' || s[j] == 'E' || s[j] == 'e' || s[j] == 'D' || s[j] == 'd')
                return false;
            else if (!isDigit(s[j]) && s[j] != ',')
                break;
        std::size_t end = i + 1;
        while (end < s.size() && isDigit(s[end]))
            ++end;
        if (end - i - 1 != 3) return false;
    }
    return true;
}

std::optional<double> ReadEntryNumber(std::string_view text) {
    if (!CommasSeparateThousands(text)) return std::nullopt;
    std::string s;
    for (char c : text)
        if (!isBlank(c) && c != ',') s += c;
    double value = 0;
    if (s.empty() || scanNumber(s, value) != s.size()) return std::nullopt;
    return value;
}

double EntryValue(std::string_view text) {
    return CommasSeparateThousands(text) ? Val(RemoveCommas(text)) : Val(text);
}

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value) || value == 0) return value;
    // Beyond 15 digits a double holds no fraction; its digits must not be cut to 15.
    if (decimals >= 0 && std::fabs(value) >= 1e15) return value;
    // A whole number has nothing to round at a place at or after the point: most prices are whole.
    if (decimals >= 0 && std::trunc(value) == value) return value;
    const Decimal d = toDecimal(value);
    const Decimal rounded = roundDecimal(d, decimals, Halves::ToEven);
    if (rounded.digits == d.digits && rounded.point == d.point) return value;
    return toDouble(rounded);
}

double RoundAsWritten(double value) {
    return toDouble(roundDecimal(toDecimal(value), 0, Halves::AwayFromZero));
}

std::int16_t CInt(double value) {
    if (!std::isfinite(value)) overflow();
    const double rounded = RoundHalfEven(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        overflow();
    return static_cast<std::int16_t>(rounded);
}

std::int32_t CLng(double value) {
    if (!std::isfinite(value)) overflow();
    const double rounded = RoundHalfEven(value);
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        overflow();
    return static_cast<std::int32_t>(rounded);
}

std::int16_t CIntSaturated(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int16_t>(std::clamp(RoundHalfEven(value), -32768.0, 32767.0));
}

std::int32_t CLngSaturated(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(RoundHalfEven(value), -2147483648.0, 2147483647.0));
}

std::int64_t CLngLngSaturated(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = RoundHalfEven(value);
    // 2^63 is the first double beyond the range; every double below it converts exactly.
    if (rounded >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (rounded <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (pattern.empty()) return ShortestDecimal(value);
    const std::size_t pointAt = pattern.find('.');
    const std::string_view integerPattern = pattern.substr(0, pointAt);
    const std::string_view fractionPattern =
        pointAt == std::string_view::npos ? std::string_view() : pattern.substr(pointAt + 1);

    int maxDecimals = 0;
    int minDecimals = 0;
    for (char c : fractionPattern) {
        if (!isPlaceholder(c)) continue;
        ++maxDecimals;
        if (c == '0') minDecimals = maxDecimals;
    }
    int integerPlaces = 0;
    int firstZeroPlace = -1;
    bool grouping = false;
    for (char c : integerPattern) {
        if (isPlaceholder(c)) {
            if (c == '0' && firstZeroPlace < 0) firstZeroPlace = integerPlaces;
            ++integerPlaces;
        } else if (c == ',' && integerPlaces > 0) {
            grouping = true;
        }
    }
    const int minIntegerDigits = firstZeroPlace < 0 ? 0 : integerPlaces - firstZeroPlace;

    const Decimal d = roundDecimal(toDecimal(value), maxDecimals, Halves::AwayFromZero);
    const int size = static_cast<int>(d.digits.size());
    std::string integerDigits;
    if (d.point > 0)
        integerDigits =
            d.digits.substr(0, std::min(d.point, size)) + std::string(std::max(d.point - size, 0), '0');
    if (static_cast<int>(integerDigits.size()) < minIntegerDigits)
        integerDigits.insert(0, minIntegerDigits - integerDigits.size(), '0');
    std::string fractionDigits;
    for (int i = 0; i < maxDecimals; ++i) {
        const int at = d.point + i;
        fractionDigits += at >= 0 && at < size ? d.digits[at] : '0';
    }
    while (static_cast<int>(fractionDigits.size()) > minDecimals && fractionDigits.back() == '0')
        fractionDigits.pop_back();

    std::string out = d.negative ? "-" : "";
    const int length = static_cast<int>(integerDigits.size());
    auto writeDigit = [&](int index) {
        out += integerDigits[index];
        const int fromRight = length - 1 - index;
        if (grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
    };
    // Digits fill the placeholders from the right; the first placeholder takes every digit left over.
    int place = 0;
    for (char c : integerPattern) {
        if (isPlaceholder(c)) {
            const int fromRight = integerPlaces - 1 - place;
            if (place == 0) {
                for (int i = 0; i < length - fromRight; ++i)
                    writeDigit(i);
            } else if (fromRight < length) {
                writeDigit(length - 1 - fromRight);
            }
            ++place;
        } else if (!(c == ',' && place > 0)) {
            out += c;
        }
    }
    if (integerPlaces == 0)
        for (int i = 0; i < length; ++i)
            writeDigit(i);
    if (pointAt == std::string_view::npos) return out;
    out += '.';
    std::size_t next = 0;
    for (char c : fractionPattern) {
        if (!isPlaceholder(c))
            out += c;
        else if (next < fractionDigits.size())
            out += fractionDigits[next++];
    }
    return out;
}

std::string FormatText(std::string_view text, std::string_view pattern) {
    if (text.empty()) return "";
    const std::optional<double> number = ParseNumber(text);
    if (!number) return std::string(text);
    return FormatNumber(*number, pattern);
}

std::string FormatNumberShowingZero(double value, std::string_view pattern) {
    std::string text = FormatNumber(value, pattern);
    const bool anyDigit =
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    return anyDigit ? text : "0";
}

std::string Str(double value) {
    const std::string plain = writeDecimal(toDecimal(value), false);
    return plain.front() == '-' ? plain : " " + plain;
}

std::string ShortestDecimal(double value) { return writeDecimal(toDecimal(value), true); }

} // namespace korvane
