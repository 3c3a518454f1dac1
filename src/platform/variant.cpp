/*
 * Converts a Variant by its kind tag, leaning on ParseNumber and ShortestDecimal; Null stops both
 * conversions, while describe gives it a label.
 */
#include "platform/variant.h"

#include "platform/errors.h"
#include "platform/values.h"

namespace korvane {

Variant Variant::Null() {
    Variant value;
    // The number stays 0 and the text empty, so two Nulls compare equal under the defaulted
    // operator==.
    value.kind_ = Kind::Null;
    return value;
}

double Variant::toDouble() const {
    switch (kind_) {
    case Kind::Empty:
        return 0.0;
    case Kind::Null:
        throw RuntimeFailure("Invalid use of Null");
    case Kind::Number:
        return number_;
    case Kind::Text:
        break;
    }
    // An empty text throws here, though an Empty value gives 0.
    const std::optional<double> number = ParseNumber(text_);
    if (!number) throw RuntimeFailure("Type mismatch");
    return *number;
}

std::string Variant::toText() const {
    switch (kind_) {
    case Kind::Empty:
        return "";
    case Kind::Null:
        throw RuntimeFailure("Invalid use of Null");
    case Kind::Number:
        // Only 15 significant digits survive, so reading the text back may give a slightly
        // different double.
        return ShortestDecimal(number_);
    case Kind::Text:
        break;
    }
    return text_;
}

std::string Variant::describe() const {
    switch (kind_) {
    case Kind::Empty:
        return "[empty]";
    case Kind::Null:
        return "[null]";
    case Kind::Number:
        return ShortestDecimal(number_) + " [number]";
    case Kind::Text:
        break;
    }
    return text_ + " [text]";
}

} // namespace korvane
