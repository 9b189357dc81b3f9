/*
 * Converts untyped values to lists of integers or texts and decides which values count as absent.
 * Lists convert entry by entry, while texts go through SplitListText first; any other kind yields
 * nullopt, which differs from the empty vector that an empty list gives.
 */
#include "base/containers/VectorUtil.h"

#include "base/Numbers.h"

namespace tl {
namespace {

int32_t ListPieceToInt(const std::string& piece) {
    return ToInt32(TextToNumber(piece).value_or(0));
}

int32_t ListEntryToInt(const Value& entry) {
    if (entry.isText()) {
        return ListPieceToInt(entry.asText());
    }
    return entry.asInt();
}

std::string ListEntryToText(const Value& entry) {
    switch (entry.kind()) {
    case Value::Kind::Text:
        return entry.asText();
    case Value::Kind::Number:
        return NumberToText(entry.asNumber());
    case Value::Kind::Bool:
        return entry.asBool() ? "true" : "false";
    case Value::Kind::Null:
        return "null";
    // Kinds without a text form here still give an entry, so the result keeps the list's length
    // and positions.
    default:
        return "";
    }
}

}  // namespace

std::vector<std::string> VectorUtil::SplitListText(const std::string& text) {
    // One separator serves the whole text: "a,b;c" splits into "a,b" and "c", the comma staying as
    // data.
    const char separator = text.find(';') != std::string::npos ? ';' : ',';
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        // The piece after the last separator is added even when empty, so "1;2;" gives three
        // pieces.
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

std::optional<std::vector<int32_t>> VectorUtil::convertObjectToIntVector(const Value& value) {
    std::vector<int32_t> result;
    if (value.isList()) {
        for (const Value& entry : value.asList()) {
            result.push_back(ListEntryToInt(entry));
        }
        return result;
    }
    if (value.isText()) {
        for (const std::string& piece : SplitListText(value.asText())) {
            result.push_back(ListPieceToInt(piece));
        }
        return result;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> VectorUtil::convertObjectToStringVector(const Value& value) {
    if (value.isList()) {
        std::vector<std::string> result;
        for (const Value& entry : value.asList()) {
            result.push_back(ListEntryToText(entry));
        }
        return result;
    }
    if (value.isText()) {
        return SplitListText(value.asText());
    }
    return std::nullopt;
}

// Serves customSplice for untyped items: such an item is not inserted, though the removal still
// happens. The text "0" is not empty and so counts as a value.
bool VectorUtil::IsNoValue(const Value& item) {
    switch (item.kind()) {
    case Value::Kind::Null:
        return true;
    case Value::Kind::Bool:
        return !item.asBool();
    case Value::Kind::Number:
        // NaN compares unequal to 0 and needs its own test.
        return item.asNumber() == 0 || std::isnan(item.asNumber());
    case Value::Kind::Text:
        return item.asText().empty();
    default:
        return false;
    }
}

}  // namespace tl
