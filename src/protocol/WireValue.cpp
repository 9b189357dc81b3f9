/*
 * Builds, reads, compares and prints the typed values and keyed objects that make up a message. A
 * factory puts its argument into one variant alternative, and the alternative's index then serves
 * as the type that the readers and the comparison switch on. A read that does not fit the type
 * falls back to zero, false or a shared empty constant, so chained lookups through nested objects
 * need no checks between steps. Objects are lists searched from the front, and `put` keeps each
 * key unique there, which lets a search stop at its first match.
 */
#include "protocol/WireValue.h"

#include <fmt/format.h>

#include "base/Numbers.h"

namespace tl {
namespace {

// The readers return references, so their fallbacks must outlive the call; a local empty value
// would dangle.
const std::string EMPTY_WIRE_TEXT;
const Bytes EMPTY_WIRE_BYTES;
const WireValue::Array EMPTY_WIRE_ARRAY;
const WireValue NULL_WIRE_VALUE;

}  // namespace

// Naming `T` picks the alternative outright, so the stored type, and with it the wire tag, never
// depends on how the argument would convert.
template <class T, class Data>
WireValue WireValue::Holding(Data&& data) {
    WireValue result;
    result.mData.emplace<T>(std::forward<Data>(data));
    return result;
}

WireValue WireValue::Bool(bool value) {
    return Holding<bool>(value);
}

WireValue WireValue::Byte(int8_t value) {
    return Holding<int8_t>(value);
}

WireValue WireValue::Int(int32_t value) {
    return Holding<int32_t>(value);
}

WireValue WireValue::Long(int64_t value) {
    return Holding<int64_t>(value);
}

WireValue WireValue::Float(float value) {
    return Holding<float>(value);
}

WireValue WireValue::Double(double value) {
    return Holding<double>(value);
}

WireValue WireValue::Text(std::string value) {
    return Holding<std::string>(std::move(value));
}

WireValue WireValue::FromBytes(Bytes value) {
    return Holding<std::shared_ptr<Bytes>>(std::make_shared<Bytes>(std::move(value)));
}

WireValue WireValue::FromArray(Array value) {
    return Holding<std::shared_ptr<Array>>(std::make_shared<Array>(std::move(value)));
}

WireValue WireValue::FromObject(WireObject value) {
    return Holding<std::shared_ptr<WireObject>>(std::make_shared<WireObject>(std::move(value)));
}

bool WireValue::isNumber() const noexcept {
    switch (type()) {
    case WireType::Byte:
    case WireType::Int:
    case WireType::Long:
    case WireType::Float:
    case WireType::Double:
        return true;
    default:
        return false;
    }
}

bool WireValue::asBool() const noexcept {
    if (const bool* flag = std::get_if<bool>(&mData)) {
        return *flag;
    }
    // NaN is not equal to 0, so it reads as true; a text such as "true" is no number and reads as
    // false.
    return isNumber() && asDouble() != 0;
}

int32_t WireValue::asInt() const noexcept {
    switch (type()) {
    case WireType::Byte:
        return std::get<int8_t>(mData);
    case WireType::Int:
        return std::get<int32_t>(mData);
    case WireType::Long:
        // Keeps the low 32 bits: 4294967301, which is 2^32 + 5, gives 5.
        return static_cast<int32_t>(static_cast<uint32_t>(std::get<int64_t>(mData)));
    case WireType::Float:
    case WireType::Double:
        return ToInt32(asDouble());
    default:
        return 0;
    }
}

int64_t WireValue::asLong() const noexcept {
    switch (type()) {
    case WireType::Byte:
    case WireType::Int:
        // Widening keeps the sign, so a byte of -1 stays -1.
        return asInt();
    case WireType::Long:
        return std::get<int64_t>(mData);
    case WireType::Float:
    case WireType::Double:
        return ToInt64(asDouble());
    default:
        return 0;
    }
}

// A long beyond 2^53 may be rounded: 9007199254740993 gives 9007199254740992. `asLong` therefore
// takes a stored long directly instead of going through here. A bool counts as no number and gives
// 0, even when true.
double WireValue::asDouble() const noexcept {
    switch (type()) {
    case WireType::Byte:
        return std::get<int8_t>(mData);
    case WireType::Int:
        return std::get<int32_t>(mData);
    case WireType::Long:
        return static_cast<double>(std::get<int64_t>(mData));
    case WireType::Float:
        return std::get<float>(mData);
    case WireType::Double:
        return std::get<double>(mData);
    default:
        return 0;
    }
}

// Nothing is formatted into text: an int of 5 reads as empty. The reference points into this value
// and must not be used after the value is changed or destroyed.
const std::string& WireValue::asText() const noexcept {
    const std::string* text = std::get_if<std::string>(&mData);
    return text ? *text : EMPTY_WIRE_TEXT;
}

const Bytes& WireValue::asBytes() const noexcept {
    const auto* bytes = std::get_if<std::shared_ptr<Bytes>>(&mData);
    return bytes ? **bytes : EMPTY_WIRE_BYTES;
}

const WireValue::Array& WireValue::asArray() const noexcept {
    const auto* array = std::get_if<std::shared_ptr<Array>>(&mData);
    return array ? **array : EMPTY_WIRE_ARRAY;
}

const WireObject& WireValue::asObject() const noexcept {
    const auto* object = std::get_if<std::shared_ptr<WireObject>>(&mData);
    return object ? **object : WireObject::Empty();
}

bool WireValue::operator==(const WireValue& other) const noexcept {
    // No widths are converted here: an int of 5 and a long of 5 differ, although both read as 5.
    if (type() != other.type()) {
        return false;
    }
    switch (type()) {
    // Nested data sits behind shared pointers, which would compare by address, so these cases
    // compare the contents. For objects the order of entries counts too.
    case WireType::Bytes:
        return asBytes() == other.asBytes();
    case WireType::Array:
        return asArray() == other.asArray();
    case WireType::Object:
        return asObject() == other.asObject();
    case WireType::Float:
    case WireType::Double: {
        // NaN is data here, so it equals itself.
        double mine = asDouble();
        double theirs = other.asDouble();
        return mine == theirs || (mine != mine && theirs != theirs);
    }
    default:
        return mData == other.mData;
    }
}

// The suffixes keep number types apart: 5 is an int, 5b a byte, 5L a long. A float is printed
// after widening, so 0.1 shows as 0.10000000149011612f. Quotes inside a text are not escaped, so
// the result is not dependable JSON.
std::string WireValue::debugText() const {
    switch (type()) {
    case WireType::Null:
        return "null";
    case WireType::Bool:
        return asBool() ? "true" : "false";
    case WireType::Byte:
        return fmt::format("{}b", asInt());
    case WireType::Int:
        return fmt::format("{}", asInt());
    case WireType::Long:
        return fmt::format("{}L", asLong());
    case WireType::Float:
        return fmt::format("{}f", asDouble());
    case WireType::Double:
        return fmt::format("{}d", asDouble());
    case WireType::Text:
        return fmt::format("\"{}\"", asText());
    case WireType::Bytes:
        return fmt::format("<{} bytes>", asBytes().size());
    case WireType::Array: {
        std::string text = "[";
        for (const WireValue& entry : asArray()) {
            // No entry prints as an empty string, so a length above 1 means that something already
            // follows the bracket.
            if (text.size() > 1) {
                text += ",";
            }
            text += entry.debugText();
        }
        return text + "]";
    }
    case WireType::Object:
        return asObject().debugText();
    }
    return "?";
}

void WireObject::put(std::string_view key, WireValue value) {
    for (Entry& entry : mEntries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    // Appending may move the entries, which invalidates references obtained earlier from `get`.
    mEntries.emplace_back(std::string(key), std::move(value));
}

void WireObject::putOptionalText(std::string_view key, const std::optional<std::string>& value) {
    if (value) {
        putText(key, *value);
    } else {
        // The key stays present, so `containsKey` is true although `getOptionalText` gives none.
        putNull(key);
    }
}

// A stored null and a missing key look the same here; `containsKey` tells them apart.
const WireValue& WireObject::get(std::string_view key) const noexcept {
    const WireValue* value = find(key);
    return value ? *value : NULL_WIRE_VALUE;
}

std::optional<std::string> WireObject::getOptionalText(std::string_view key) const {
    const WireValue* value = find(key);
    // Unlike `getText`, this separates a stored empty text, which is returned, from a number or a
    // missing key, which give none.
    if (!value || value->type() != WireType::Text) {
        return std::nullopt;
    }
    return value->asText();
}

bool WireObject::remove(std::string_view key) {
    for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
        if (it->first == key) {
            // Later entries move up and keep their order. The erase invalidates `it`, so the loop
            // must end here.
            mEntries.erase(it);
            return true;
        }
    }
    return false;
}

std::string WireObject::debugText() const {
    std::string text = "{";
    for (const Entry& entry : mEntries) {
        if (text.size() > 1) {
            text += ",";
        }
        text += fmt::format("\"{}\":{}", entry.first, entry.second.debugText());
    }
    return text + "}";
}

const WireObject& WireObject::Empty() {
    // Built on first use, so it is also ready for code that runs during static initialization.
    static const WireObject empty;
    return empty;
}

// The pointer leads into the entry list and holds only until the object is next changed.
const WireValue* WireObject::find(std::string_view key) const noexcept {
    for (const Entry& entry : mEntries) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

}  // namespace tl
