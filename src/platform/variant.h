#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace korvane {

// One value as the old runtime held it: a cell of the candidate table, or the value of a database
// field. It is empty until something is stored in it, Null for a field that holds nothing, or a
// number or a text.
class Variant {
public:
    enum class Kind { Empty, Null, Number, Text };

    Variant() = default;
    Variant(double value) : kind_(Kind::Number), number_(value) {}
    // Every whole number is held as a number (int, long long and the rest).
    template <std::integral T>
    requires(!std::same_as<T, bool>) Variant(T value) : Variant(static_cast<double>(value)) {}
    // A truth value has no plain number here; say which number is meant.
    Variant(bool) = delete;
    Variant(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
    Variant(std::string_view value) : Variant(std::string(value)) {}
    Variant(const char* value) : Variant(std::string(value)) {}
    static Variant Null();
    // A number stored into a cell that may have held a text keeps the text's storage for later: the
    // pricing clears thousands of cells at every run.
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) Variant& operator=(T value) {
        kind_ = Kind::Number;
        number_ = static_cast<double>(value);
        text_.clear();
        return *this;
    }
    // Back to Empty, keeping the text's storage as a number stored does.
    void clear() {
        kind_ = Kind::Empty;
        number_ = 0;
        text_.clear();
    }
    Variant& operator=(const Variant&) = default;
    Variant& operator=(Variant&&) = default;
    Variant(const Variant&) = default;
    Variant(Variant&&) = default;

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    // True only for a text equal to s exactly, case included ("GOOD" is not "Good").
    bool isText(std::string_view s) const { return kind_ == Kind::Text && text_ == s; }

    // Empty is 0; a text is the number the whole text states (blanks around it and thousands commas
    // allowed: "1,500" is 1500), otherwise RuntimeFailure("Type mismatch"); Null throws
    // RuntimeFailure("Invalid use of Null").
    double toDouble() const;
    // Empty is ""; a number is written in its plain decimal form ("7.5", "0.75"); Null throws
    // RuntimeFailure("Invalid use of Null").
    std::string toText() const;
    // For transcripts: "[empty]", "[null]", "7.5 [number]", "GOOD [text]".
    std::string describe() const;

    bool operator==(const Variant&) const = default;

private:
    Kind kind_ = Kind::Empty;
    double number_ = 0;
    std::string text_;
};

} // namespace korvane
