/*
 * Turns the loosely typed values of layout documents into the numbers, colours, flags and
 * rectangles the reader works with. Integers, colours and rectangles all go through `Number`, so
 * its treatment of null, texts and maps decides theirs too, while `Flag` has its own switch over
 * the kinds.
 */
#include "client/commonui/jsonsprite/plovette/LayoutValues.h"

#include <cmath>
#include <limits>

#include "base/Numbers.h"
#include "base/Value.h"

namespace tl::layout {

double Number(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        return 0;
    case Value::Kind::Number:
    case Value::Kind::Bool:
        return value.asNumber();
    case Value::Kind::Text:
        return TextToNumber(value.asText()).value_or(std::numeric_limits<double>::quiet_NaN());
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

int32_t Integer(const Value& value) {
    return ToInt32(Number(value));
}

uint32_t Color(const Value& value) {
    return ToUint32(Number(value));
}

bool Flag(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        return false;
    case Value::Kind::Bool:
        return value.asBool();
    case Value::Kind::Number:
        // NaN needs its own test, because it compares unequal to 0 and would otherwise count as
        // true.
        return value.asNumber() != 0 && !std::isnan(value.asNumber());
    case Value::Kind::Text:
        return !value.asText().empty();
    default:
        return true;
    }
}

int32_t Round(double value) {
    // Halves go up: 2.5 gives 3 and -2.5 gives -2.
    return ToInt32(value + 0.5);
}

Rectangle RectangleOf(const Value& value) {
    return Rectangle{Number(value.get("x")), Number(value.get("y")), Number(value.get("w")), Number(value.get("h"))};
}

Value RectangleValue(const Rectangle& rectangle) {
    return Value::MakeMap({{"x", rectangle.x}, {"y", rectangle.y}, {"w", rectangle.width}, {"h", rectangle.height}});
}

}  // namespace tl::layout
