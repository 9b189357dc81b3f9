#pragma once

#include <cstdint>
#include <string_view>

#include "plovettecustom/geom/Geometry.h"

namespace tl {

class Value;

/// How layout documents read their loosely typed values: numbers that may be texts (decimal, or hexadecimal after
/// "0x"), flags that are true for anything but nothing, false, 0 and the empty text, and the reader's rounding.
namespace layout {

/// A number, a text that holds one, or a bool; null is 0 and anything else is NaN, which rounds to 0.
double Number(const Value& value);
/// `Number` truncated toward zero to a 32-bit integer.
int32_t Integer(const Value& value);
/// A 24-bit colour written as a number or a text.
uint32_t Color(const Value& value);
/// False for a missing value, null, false, 0 and the empty text; true for anything else.
bool Flag(const Value& value);
/// Adds one half and truncates toward zero to a 32-bit integer, so that -3 gives -2.
int32_t Round(double value);
/// A rectangle written as {"x", "y", "w", "h"}; absent keys are 0.
Rectangle RectangleOf(const Value& value);
/// The rectangle as the value form that scaled-rectangle keys convert to.
Value RectangleValue(const Rectangle& rectangle);

}  // namespace layout
}  // namespace tl
