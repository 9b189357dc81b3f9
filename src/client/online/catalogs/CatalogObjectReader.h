#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

class Value;

/// Reads the fields of a loosely typed catalogue object (a record of the catalogue bundle) by key name, with the
/// conversions that every catalogue shares: a value of the wrong kind is converted the way the field's type
/// converts it, and a missing key gives the type's empty value.
namespace catalog {

/// The value under the key of a map or object, or null when there is none (also when `object` is no map).
const Value* Find(const Value& object, std::string_view key);
bool Has(const Value& object, std::string_view key);

/// Every key of a map or object with its value, in the object's order.
void ForEachEntry(const Value& object, const std::function<void(const std::string& key, const Value& value)>& visit);
/// Every element of a list, in order; nothing for any other value.
void ForEachElement(const Value& list, const std::function<void(const Value& element)>& visit);
bool IsList(const Value& value);
bool IsText(const Value& value);

/// A number as a real: numbers as they are, texts by `ParseNumberText`, true 1, false 0, anything else NaN.
double ToNumber(const Value& value);
/// A number cut toward zero and wrapped to 32 bits (`ToInt32`); not a number gives 0.
int32_t ToInt(const Value& value);
/// Booleans as they are; texts true exactly when they read "true" in any letter case; numbers when not 0.
bool ToBool(const Value& value);
/// Texts as they are, numbers in their shortest exact form, booleans as "true" or "false"; none for null and for
/// lists and maps.
std::optional<std::string> ToText(const Value& value);

/// A decimal number with optional sign, fraction and exponent, or a hexadecimal one with a 0x prefix, with
/// surrounding white space ignored; the empty text is 0 and anything else NaN.
double ParseNumberText(std::string_view text);

double ReadNumber(const Value& object, std::string_view key, double absent);
int32_t ReadInt(const Value& object, std::string_view key, int32_t absent = 0);
bool ReadBool(const Value& object, std::string_view key, bool absent = false);
std::optional<std::string> ReadText(const Value& object, std::string_view key);
/// A list value as texts, or a text split at ";" when it holds one, else at ","; none for any other value.
std::optional<std::vector<std::string>> ReadWordList(const Value& object, std::string_view key);

}  // namespace catalog
}  // namespace tl
