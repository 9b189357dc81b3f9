#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/Bytes.h"

namespace tl {

class WireObject;
class WireValueReader;

/// The tag of a value on the multiplayer wire; the numbers are the bytes that precede each value.
enum class WireType : uint8_t {
    Null = 0,
    Bool = 1,
    Byte = 2,
    Int = 3,
    Long = 4,
    Float = 5,
    Double = 6,
    Text = 7,
    Bytes = 8,
    Array = 9,
    Object = 10,
};

/// One typed value of a multiplayer message. Reading is lenient, as the wire rule wants: a value of another type
/// reads as zero, false or empty, and numbers convert between their widths. Copies share the nested arrays and
/// objects, which never change once shared: only the frame reader fills one again, and only while nobody else
/// holds it.
class WireValue {
public:
    using Array = std::vector<WireValue>;

    WireValue() noexcept = default;

    static WireValue Bool(bool value);
    static WireValue Byte(int8_t value);
    static WireValue Int(int32_t value);
    static WireValue Long(int64_t value);
    static WireValue Float(float value);
    static WireValue Double(double value);
    static WireValue Text(std::string value);
    static WireValue FromBytes(Bytes value);
    static WireValue FromArray(Array value);
    static WireValue FromObject(WireObject value);

    WireType type() const noexcept { return static_cast<WireType>(mData.index()); }
    bool isNull() const noexcept { return type() == WireType::Null; }
    bool isNumber() const noexcept;

    /// A bool as itself, a number as true when it is not 0.
    bool asBool() const noexcept;
    /// Any number, truncated and wrapped like every conversion of the game (NaN gives 0).
    int32_t asInt() const noexcept;
    int64_t asLong() const noexcept;
    double asDouble() const noexcept;
    const std::string& asText() const noexcept;
    const Bytes& asBytes() const noexcept;
    const Array& asArray() const noexcept;
    const WireObject& asObject() const noexcept;

    bool operator==(const WireValue& other) const noexcept;
    /// A compact text for logs and test failures.
    std::string debugText() const;

private:
    friend class WireValueReader;

    using Storage = std::variant<std::monostate, bool, int8_t, int32_t, int64_t, float, double, std::string,
                                 std::shared_ptr<Bytes>, std::shared_ptr<Array>, std::shared_ptr<WireObject>>;

    /// A value that holds `data` as the alternative `T`, which its factory names.
    template <class T, class Data>
    static WireValue Holding(Data&& data);

    Storage mData;
};

/// A typed key-value object of a multiplayer message: entries keep the order in which their keys arrived. A
/// missing key reads as zero, false or empty.
class WireObject {
public:
    using Entry = std::pair<std::string, WireValue>;
    using const_iterator = std::vector<Entry>::const_iterator;

    /// Replaces the entry in its place, or appends a new one.
    void put(std::string_view key, WireValue value);
    void putNull(std::string_view key) { put(key, WireValue()); }
    void putBool(std::string_view key, bool value) { put(key, WireValue::Bool(value)); }
    void putByte(std::string_view key, int8_t value) { put(key, WireValue::Byte(value)); }
    void putInt(std::string_view key, int32_t value) { put(key, WireValue::Int(value)); }
    void putLong(std::string_view key, int64_t value) { put(key, WireValue::Long(value)); }
    void putFloat(std::string_view key, float value) { put(key, WireValue::Float(value)); }
    void putDouble(std::string_view key, double value) { put(key, WireValue::Double(value)); }
    void putText(std::string_view key, std::string value) { put(key, WireValue::Text(std::move(value))); }
    /// A text, or an explicit null when there is none.
    void putOptionalText(std::string_view key, const std::optional<std::string>& value);
    void putBytes(std::string_view key, Bytes value) { put(key, WireValue::FromBytes(std::move(value))); }
    void putArray(std::string_view key, WireValue::Array value) { put(key, WireValue::FromArray(std::move(value))); }
    void putObject(std::string_view key, WireObject value) { put(key, WireValue::FromObject(std::move(value))); }

    bool containsKey(std::string_view key) const noexcept { return find(key) != nullptr; }
    /// The value under `key`; null when missing.
    const WireValue& get(std::string_view key) const noexcept;
    bool getBool(std::string_view key) const noexcept { return get(key).asBool(); }
    int32_t getInt(std::string_view key) const noexcept { return get(key).asInt(); }
    int64_t getLong(std::string_view key) const noexcept { return get(key).asLong(); }
    double getDouble(std::string_view key) const noexcept { return get(key).asDouble(); }
    const std::string& getText(std::string_view key) const noexcept { return get(key).asText(); }
    /// The text under `key`; none when the key is missing or holds no text.
    std::optional<std::string> getOptionalText(std::string_view key) const;
    const Bytes& getBytes(std::string_view key) const noexcept { return get(key).asBytes(); }
    const WireValue::Array& getArray(std::string_view key) const noexcept { return get(key).asArray(); }
    const WireObject& getObject(std::string_view key) const noexcept { return get(key).asObject(); }

    bool remove(std::string_view key);
    void clear() noexcept { mEntries.clear(); }
    size_t size() const noexcept { return mEntries.size(); }
    bool empty() const noexcept { return mEntries.empty(); }
    const_iterator begin() const noexcept { return mEntries.begin(); }
    const_iterator end() const noexcept { return mEntries.end(); }

    bool operator==(const WireObject& other) const noexcept { return mEntries == other.mEntries; }
    std::string debugText() const;

    /// The shared empty object that lenient reads hand out.
    static const WireObject& Empty();

private:
    friend class WireValueReader;

    const WireValue* find(std::string_view key) const noexcept;

    std::vector<Entry> mEntries;
};

}  // namespace tl
