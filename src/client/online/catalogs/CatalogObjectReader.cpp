/*
 * Converts loosely typed values into the kind that a catalogue field wants. The Read functions
 * look a key up with Find and pass a value that is present to the matching To function. The
 * caller's default stands in for a missing key alone, so a present value of the wrong kind gives
 * the conversion's own result instead. Integers pass through the real conversion first, so a text
 * is read by the same rules for both.
 */
#include "client/online/catalogs/CatalogObjectReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Value.h"

namespace tl::catalog {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// One semicolon anywhere makes it the only separator: "a,b;c" gives "a,b" and "c", while "a,b"
// gives "a" and "b". Empty pieces are kept and blanks are not trimmed, and the empty text gives
// one empty word, so the list is never empty.
std::vector<std::string> SplitWords(const std::string& text) {
    const char separator = text.find(';') != std::string::npos ? ';' : ',';
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return words;
        }
        start = end + 1;
    }
}

// An empty text counts as blank too. The cast is needed because isspace is undefined for negative
// values, which the bytes of UTF-8 text can be where char is signed.
bool IsBlankText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char letter) { return std::isspace(static_cast<unsigned char>(letter)); });
}

}  // namespace

double ParseNumberText(std::string_view text) {
    if (IsBlankText(text)) {
        return 0;
    }
    return TextToNumber(text).value_or(NOT_A_NUMBER);
}

const Value* Find(const Value& object, std::string_view key) {
    return object.isMap() ? object.asMap().find(key) : nullptr;
}

bool Has(const Value& object, std::string_view key) {
    return Find(object, key) != nullptr;
}

void ForEachEntry(const Value& object, const std::function<void(const std::string& key, const Value& value)>& visit) {
    if (!object.isMap()) {
        return;
    }
    for (const auto& [key, value] : object.asMap()) {
        visit(key, value);
    }
}

void ForEachElement(const Value& list, const std::function<void(const Value& element)>& visit) {
    if (!list.isList()) {
        return;
    }
    for (const Value& element : list.asList()) {
        visit(element);
    }
}

bool IsList(const Value& value) {
    return value.isList();
}

bool IsText(const Value& value) {
    return value.isText();
}

double ToNumber(const Value& value) {
    if (value.isNumber()) {
        return value.asNumber();
    }
    if (value.isText()) {
        return ParseNumberText(value.asText());
    }
    if (value.isBool()) {
        return value.asBool() ? 1 : 0;
    }
    return NOT_A_NUMBER;
}

// The text "12.9" becomes 12.9 and then 12; a list becomes NaN and then 0.
int32_t ToInt(const Value& value) {
    return ToInt32(ToNumber(value));
}

bool ToBool(const Value& value) {
    if (value.isBool()) {
        return value.asBool();
    }
    if (value.isNumber()) {
        // NaN compares unequal to 0, so without the second test it would count as true.
        return value.asNumber() != 0 && !std::isnan(value.asNumber());
    }
    if (value.isText()) {
        // No other word counts: the text "1" is false although the number 1 is true.
        return Text::ToLowerAscii(value.asText()) == "true";
    }
    return false;
}

std::optional<std::string> ToText(const Value& value) {
    if (value.isText()) {
        return value.asText();
    }
    if (value.isNumber()) {
        return NumberToText(value.asNumber());
    }
    if (value.isBool()) {
        return std::string(value.asBool() ? "true" : "false");
    }
    return std::nullopt;
}

double ReadNumber(const Value& object, std::string_view key, double absent) {
    const Value* value = Find(object, key);
    return value ? ToNumber(*value) : absent;
}

int32_t ReadInt(const Value& object, std::string_view key, int32_t absent) {
    const Value* value = Find(object, key);
    return value ? ToInt(*value) : absent;
}

bool ReadBool(const Value& object, std::string_view key, bool absent) {
    const Value* value = Find(object, key);
    return value ? ToBool(*value) : absent;
}

std::optional<std::string> ReadText(const Value& object, std::string_view key) {
    const Value* value = Find(object, key);
    return value ? ToText(*value) : std::nullopt;
}

std::optional<std::vector<std::string>> ReadWordList(const Value& object, std::string_view key) {
    const Value* value = Find(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (value->isList()) {
        std::vector<std::string> words;
        for (const Value& element : value->asList()) {
            // An element without a text form keeps its place as an empty word, so positions in the
            // result match those in the list.
            words.push_back(ToText(element).value_or(""));
        }
        return words;
    }
    if (value->isText()) {
        return SplitWords(value->asText());
    }
    return std::nullopt;
}

}  // namespace tl::catalog
