#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

/// An untyped value, for data that really is untyped: JSON, AMF3, multiplayer messages, popup and scene
/// parameters. One of null, bool, number (double), text (UTF-8), bytes, list, map (keys keep their order) or
/// object (a `Ref<Object>`, such as an AMF3 externalizable).
///
/// Copies are cheap: bytes, lists and maps share their storage and are copied only when a shared one is changed
/// (copy on write), so a copy never sees another's changes.
///
/// Reading is lenient, as the wire rule wants: a missing key or an entry of another kind reads as zero, false,
/// empty or null. `get("key").asNumber()` is 0 when the key is absent; `asNumber(-1)` names another default.
class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Number, Text, Bytes, List, Map, Object };

    using List = std::vector<Value>;
    class Map;

    Value() noexcept = default;
    Value(std::nullptr_t) noexcept {}
    Value(bool flag) noexcept : mData(flag) {}
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::same_as<N, bool>) Value(N number)
    noexcept : mData(static_cast<double>(number)) {}
    Value(const char* text) : mData(std::string(text)) {}
    /// A raw pointer would silently become a bool; hold objects by `Ref`.
    template <class T>
    Value(T* pointer) = delete;
    Value(std::string_view text) : mData(std::string(text)) {}
    Value(std::string text) noexcept : mData(std::move(text)) {}
    Value(Bytes bytes);
    Value(List list);
    Value(Map map);
    /// A null reference makes a null value.
    template <class T>
    requires std::derived_from<T, Object> Value(Ref<T> object) {
        if (object) {
            mData = Ref<Object>(std::move(object));
        }
    }

    static Value MakeList(std::initializer_list<Value> entries = {});
    static Value MakeMap(std::initializer_list<std::pair<std::string, Value>> entries = {});

    Kind kind() const noexcept { return static_cast<Kind>(mData.index()); }
    /// "null", "bool", "number", "text", "bytes", "list", "map" or "object", for messages.
    std::string_view kindName() const noexcept;

    bool isNull() const noexcept { return kind() == Kind::Null; }
    bool isBool() const noexcept { return kind() == Kind::Bool; }
    bool isNumber() const noexcept { return kind() == Kind::Number; }
    bool isText() const noexcept { return kind() == Kind::Text; }
    bool isBytes() const noexcept { return kind() == Kind::Bytes; }
    bool isList() const noexcept { return kind() == Kind::List; }
    bool isMap() const noexcept { return kind() == Kind::Map; }
    bool isObject() const noexcept { return kind() == Kind::Object; }

    /// A bool as itself, a number as true when it is neither 0 nor NaN; anything else is false.
    bool asBool() const noexcept;
    /// A number as itself and a bool as 0 or 1; anything else gives `otherwise`.
    double asNumber(double otherwise = 0) const noexcept;
    /// `asNumber` through `ToInt32`: truncated, wrapped, NaN gives 0.
    int32_t asInt(int32_t otherwise = 0) const noexcept;
    /// `asNumber` through `ToInt64`, for epoch times.
    int64_t asInt64(int64_t otherwise = 0) const noexcept;
    /// A text as itself; anything else is the empty text.
    const std::string& asText() const noexcept;
    /// A text as itself; anything else gives `otherwise`.
    std::string asText(std::string_view otherwise) const;
    const Bytes& asBytes() const noexcept;
    const List& asList() const noexcept;
    const Map& asMap() const noexcept;
    /// The object, or null when the value holds none.
    Ref<Object> asObject() const noexcept;
    /// The object as a `T` (checked), or null.
    template <class T>
    Ref<T> asObjectOf() const noexcept {
        return As<T>(asObject());
    }

    /// The entry under `key` of a map; null for a missing key or a value that is not a map.
    const Value& get(std::string_view key) const noexcept;
    bool has(std::string_view key) const noexcept;
    const Value& operator[](std::string_view key) const noexcept { return get(key); }
    /// The entry at `index` of a list; null outside it or for a value that is not a list.
    const Value& at(size_t index) const noexcept;
    template <std::integral I>
    const Value& operator[](I index) const noexcept {
        if constexpr (std::is_signed_v<I>) {
            if (index < 0) {
                return at(SIZE_MAX);
            }
        }
        return at(static_cast<size_t>(index));
    }
    /// The number of entries of a list or a map; 0 for anything else.
    size_t size() const noexcept;

    /// The list to change. A null value becomes an empty list first; another kind is a programming fault.
    List& mutableList();
    /// The map to change. A null value becomes an empty map first; another kind is a programming fault.
    Map& mutableMap();
    /// Sets a map entry (see `mutableMap`); a new key goes at the end. Returns this value, so that calls chain.
    Value& set(std::string key, Value value);
    /// Appends a list entry (see `mutableList`). Returns this value, so that calls chain.
    Value& push(Value value);

    /// Deep equality: same kind and content, maps in the same key order, objects by identity, and NaN equal to
    /// NaN (it is data here, not arithmetic).
    bool operator==(const Value& other) const noexcept;

    /// A compact, JSON-like text for logs and test failures: bytes and objects are summarised, texts quoted.
    std::string debugText() const;

private:
    using Storage = std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Bytes>,
                                 std::shared_ptr<List>, std::shared_ptr<Map>, Ref<Object>>;

    Storage mData;
};

/// The map kind of `Value`: entries in the order in which their keys first arrived. Large maps keep a hash index
/// beside the entries, so that looking up and filling stay fast. AMF3 typed objects keep their class name here.
class Value::Map {
public:
    using Entry = std::pair<std::string, Value>;
    using const_iterator = std::vector<Entry>::const_iterator;

    Map() = default;
    Map(std::initializer_list<Entry> entries);
    Map(const Map& other);
    Map(Map&& other) noexcept;
    Map& operator=(const Map& other);
    Map& operator=(Map&& other) noexcept;
    ~Map();

    size_t size() const noexcept { return mEntries.size(); }
    bool empty() const noexcept { return mEntries.empty(); }
    const_iterator begin() const noexcept { return mEntries.begin(); }
    const_iterator end() const noexcept { return mEntries.end(); }
    const Entry& entryAt(size_t index) const { return mEntries.at(index); }

    const Value* find(std::string_view key) const noexcept;
    Value* find(std::string_view key) noexcept;
    bool contains(std::string_view key) const noexcept { return find(key) != nullptr; }
    /// The entry under `key`, or null.
    const Value& get(std::string_view key) const noexcept;
    /// The entry under `key`, made null at the end when missing.
    Value& operator[](std::string_view key);
    /// Replaces the entry in its place, or appends a new one.
    void set(std::string key, Value value);
    /// Removes the entry; the later ones keep their order. False when there was none.
    bool erase(std::string_view key);
    void clear() noexcept;
    void reserve(size_t count);

    /// The class name of an AMF3 typed object; empty for anonymous objects and JSON.
    const std::string& className() const noexcept { return mClassName; }
    void setClassName(std::string name) { mClassName = std::move(name); }

    /// Same class name and the same entries in the same order.
    bool operator==(const Map& other) const noexcept;

private:
    std::ptrdiff_t indexOf(std::string_view key) const noexcept;
    void append(std::string key, Value value);
    void dropIndex() const noexcept;

    std::vector<Entry> mEntries;
    std::string mClassName;
    // Built on demand for large maps; its keys view the entries' own strings, so any reallocation or removal drops it.
    mutable std::unordered_map<std::string_view, uint32_t> mIndex;
};

/// Prints `debugText()`, so that test failures show the value.
std::ostream& operator<<(std::ostream& out, const Value& value);

}  // namespace tl
