/*
 * Implements a variant-backed value whose bytes, lists and maps sit behind shared pointers,
 * together with the ordered map it uses. Readers test the stored alternative and fall back to
 * static empty instances, so they can return references without failing on a wrong kind. Writers
 * go through `mutableList` or `mutableMap`, which turn null into an empty container, refuse other
 * kinds and detach shared storage before handing it out. Map lookups all pass through `indexOf`,
 * which builds a hash index once a map is large enough. That index views the key strings inside
 * the entries, so code that moves or removes entries has to drop it.
 */
#include "base/Value.h"

#include <cmath>
#include <ostream>

#include "base/Errors.h"
#include "base/Numbers.h"

namespace tl {
namespace {

// Below this many entries a linear walk beats hashing.
constexpr size_t MAP_INDEX_THRESHOLD = 12;

// The readers return references, so their fallbacks must outlive the call; one function-local
// static per type does that. The empty text, bytes, list and map below follow the same pattern.
const Value& NullValue() {
    static const Value null;
    return null;
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

const Bytes& EmptyBytes() {
    static const Bytes empty;
    return empty;
}

const Value::List& EmptyList() {
    static const Value::List empty;
    return empty;
}

const Value::Map& EmptyMap() {
    static const Value::Map empty;
    return empty;
}

/// Gives the caller sole ownership of shared storage before a change.
template <class T>
T& DetachShared(std::shared_ptr<T>& shared) {
    // The copy goes one level deep: nested lists and maps in the clone still share storage with
    // the original and are detached only when they are changed themselves.
    if (shared.use_count() > 1) {
        shared = std::make_shared<T>(*shared);
    }
    return *shared;
}

// IEEE comparison makes NaN unequal to itself, hence the second test. 0 and -0 count as equal.
bool SameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Recurses into lists and maps, appending to one string. A map holding a list under "a" gives
// {"a":[true,null]}, with the class name, if there is one, before the brace.
void AppendDebugText(const Value& value, std::string& out) {
    switch (value.kind()) {
    case Value::Kind::Null:
        out += "null";
        return;
    case Value::Kind::Bool:
        out += value.asBool() ? "true" : "false";
        return;
    case Value::Kind::Number:
        out += NumberToText(value.asNumber());
        return;
    case Value::Kind::Text:
        out += '"';
        out += value.asText();
        out += '"';
        return;
    case Value::Kind::Bytes:
        out += "<" + std::to_string(value.asBytes().size()) + " bytes>";
        return;
    case Value::Kind::List: {
        out += '[';
        const char* separator = "";
        for (const Value& entry : value.asList()) {
            out += separator;
            AppendDebugText(entry, out);
            separator = ",";
        }
        out += ']';
        return;
    }
    case Value::Kind::Map: {
        out += value.asMap().className();
        out += '{';
        const char* separator = "";
        for (const auto& [key, entry] : value.asMap()) {
            out += separator;
            out += '"' + key + "\":";
            AppendDebugText(entry, out);
            separator = ",";
        }
        out += '}';
        return;
    }
    case Value::Kind::Object:
        // Relies on the `Ref` constructor, which turns a null reference into a null value instead
        // of storing it.
        out += "<" + value.asObject()->className() + ">";
        return;
    }
}

}  // namespace

// An empty container still gets its own allocation here, which is why readers such as `asList`
// dereference the pointer without a null test.
Value::Value(Bytes bytes) : mData(std::make_shared<Bytes>(std::move(bytes))) {}
Value::Value(List list) : mData(std::make_shared<List>(std::move(list))) {}
Value::Value(Map map) : mData(std::make_shared<Map>(std::move(map))) {}

Value Value::MakeList(std::initializer_list<Value> entries) {
    return Value(List(entries));
}

Value Value::MakeMap(std::initializer_list<std::pair<std::string, Value>> entries) {
    return Value(Map(entries));
}

std::string_view Value::kindName() const noexcept {
    // Indexed by the variant's position, so the order must match both `Storage` and `Kind`; a new
    // kind has to be added at the same place in all three.
    static constexpr std::string_view names[] = {"null", "bool", "number", "text", "bytes", "list", "map", "object"};
    return names[mData.index()];
}

bool Value::asBool() const noexcept {
    if (const bool* flag = std::get_if<bool>(&mData)) {
        return *flag;
    }
    if (const double* number = std::get_if<double>(&mData)) {
        return *number != 0 && !std::isnan(*number);
    }
    return false;
}

double Value::asNumber(double otherwise) const noexcept {
    if (const double* number = std::get_if<double>(&mData)) {
        return *number;
    }
    if (const bool* flag = std::get_if<bool>(&mData)) {
        return *flag ? 1 : 0;
    }
    return otherwise;
}

// Text is not parsed: "5" gives `otherwise`. A stored NaN is still a number, so it goes through
// the conversion and does not select `otherwise`.
int32_t Value::asInt(int32_t otherwise) const noexcept {
    return isNumber() || isBool() ? ToInt32(asNumber()) : otherwise;
}

// Numbers are held as doubles, so integers are exact only up to 2^53: 9007199254740993 is already
// stored as 9007199254740992.
int64_t Value::asInt64(int64_t otherwise) const noexcept {
    return isNumber() || isBool() ? ToInt64(asNumber()) : otherwise;
}

const std::string& Value::asText() const noexcept {
    const std::string* text = std::get_if<std::string>(&mData);
    return text ? *text : EmptyText();
}

std::string Value::asText(std::string_view otherwise) const {
    const std::string* text = std::get_if<std::string>(&mData);
    return text ? *text : std::string(otherwise);
}

const Bytes& Value::asBytes() const noexcept {
    const auto* bytes = std::get_if<std::shared_ptr<Bytes>>(&mData);
    return bytes ? **bytes : EmptyBytes();
}

const Value::List& Value::asList() const noexcept {
    const auto* list = std::get_if<std::shared_ptr<List>>(&mData);
    return list ? **list : EmptyList();
}

const Value::Map& Value::asMap() const noexcept {
    const auto* map = std::get_if<std::shared_ptr<Map>>(&mData);
    return map ? **map : EmptyMap();
}

Ref<Object> Value::asObject() const noexcept {
    const auto* object = std::get_if<Ref<Object>>(&mData);
    return object ? *object : Ref<Object>();
}

const Value& Value::get(std::string_view key) const noexcept {
    return asMap().get(key);
}

bool Value::has(std::string_view key) const noexcept {
    return asMap().contains(key);
}

const Value& Value::at(size_t index) const noexcept {
    const List& list = asList();
    // The signed `operator[]` passes SIZE_MAX for a negative index, which fails this test and so
    // reads as null.
    return index < list.size() ? list[index] : NullValue();
}

size_t Value::size() const noexcept {
    if (isList()) {
        return asList().size();
    }
    // Any other kind reads as the empty map, so text and bytes report 0 here, not their length.
    return asMap().size();
}

// Use the returned reference before this value is copied: a later copy shares the same storage,
// and a write through the old reference would show in both.
Value::List& Value::mutableList() {
    if (isNull()) {
        mData = std::make_shared<List>();
    }
    auto* list = std::get_if<std::shared_ptr<List>>(&mData);
    if (!list) {
        throw ProgramError(std::string("a ") + std::string(kindName()) + " value changed as a list");
    }
    return DetachShared(*list);
}

Value::Map& Value::mutableMap() {
    if (isNull()) {
        mData = std::make_shared<Map>();
    }
    auto* map = std::get_if<std::shared_ptr<Map>>(&mData);
    if (!map) {
        throw ProgramError(std::string("a ") + std::string(kindName()) + " value changed as a map");
    }
    return DetachShared(*map);
}

Value& Value::set(std::string key, Value value) {
    // `value` is taken by copy before the map is detached. In v.set("self", v) the parameter
    // shares v's map, so v gets a fresh clone and stores its former state, without a cycle.
    mutableMap().set(std::move(key), std::move(value));
    return *this;
}

Value& Value::push(Value value) {
    mutableList().push_back(std::move(value));
    return *this;
}

bool Value::operator==(const Value& other) const noexcept {
    // Kinds are compared before contents, so true and 1 differ although `asNumber` gives 1 for
    // both.
    if (kind() != other.kind()) {
        return false;
    }
    switch (kind()) {
    case Kind::Null:
        return true;
    case Kind::Bool:
        return asBool() == other.asBool();
    case Kind::Number:
        return SameNumber(asNumber(), other.asNumber());
    case Kind::Text:
        return asText() == other.asText();
    case Kind::Bytes:
        return asBytes() == other.asBytes();
    case Kind::List:
        return asList() == other.asList();
    case Kind::Map:
        return asMap() == other.asMap();
    case Kind::Object:
        return asObject() == other.asObject();
    }
    return false;
}

std::string Value::debugText() const {
    std::string text;
    AppendDebugText(*this, text);
    return text;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    return out << value.debugText();
}

Value::Map::Map(std::initializer_list<Entry> entries) {
    mEntries.reserve(entries.size());
    // Going through `set` settles duplicates: a=1, b=2, a=3 becomes a=3, b=2, the last value in
    // the first position.
    for (const Entry& entry : entries) {
        set(entry.first, entry.second);
    }
}

// The index is left behind because its keys view the other map's strings; this map builds its own
// when a lookup needs it.
Value::Map::Map(const Map& other) : mEntries(other.mEntries), mClassName(other.mClassName) {}

Value::Map::Map(Map&& other) noexcept : mEntries(std::move(other.mEntries)), mClassName(std::move(other.mClassName)) {
    // The entries now belong to this map, so an index left in `other` would describe strings it no
    // longer holds.
    other.dropIndex();
}

Value::Map& Value::Map::operator=(const Map& other) {
    if (this != &other) {
        // Must come before the assignment, which may overwrite or free the strings that the index
        // views.
        dropIndex();
        mEntries = other.mEntries;
        mClassName = other.mClassName;
    }
    return *this;
}

Value::Map& Value::Map::operator=(Map&& other) noexcept {
    if (this != &other) {
        dropIndex();
        other.dropIndex();
        mEntries = std::move(other.mEntries);
        mClassName = std::move(other.mClassName);
    }
    return *this;
}

Value::Map::~Map() = default;

// Although const, a lookup may fill `mIndex`. Lookups from several threads on one map, including
// through values that share its storage, therefore need outside synchronisation.
std::ptrdiff_t Value::Map::indexOf(std::string_view key) const noexcept {
    if (mEntries.size() < MAP_INDEX_THRESHOLD) {
        for (size_t i = 0; i < mEntries.size(); ++i) {
            if (mEntries[i].first == key) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    }
    // Empty means not built: with 12 or more entries, a finished index cannot be empty.
    if (mIndex.empty()) {
        // A half-filled index must not survive a failure, since the next lookup would take it as
        // complete and report existing keys as missing.
        try {
            mIndex.reserve(mEntries.size());
            for (size_t i = 0; i < mEntries.size(); ++i) {
                mIndex.emplace(mEntries[i].first, static_cast<uint32_t>(i));
            }
        } catch (...) {
            // Out of memory for the index: fall back to a walk rather than fail a lookup.
            dropIndex();
            for (size_t i = 0; i < mEntries.size(); ++i) {
                if (mEntries[i].first == key) {
                    return static_cast<std::ptrdiff_t>(i);
                }
            }
            return -1;
        }
    }
    auto found = mIndex.find(key);
    return found == mIndex.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
}

// The key must not be present yet; callers check with `find` first, and nothing here looks for
// duplicates.
void Value::Map::append(std::string key, Value value) {
    const size_t capacityBefore = mEntries.capacity();
    mEntries.emplace_back(std::move(key), std::move(value));
    // A changed capacity means the strings moved, and short ones keep their characters inside the
    // string object, so the views would dangle. Without reallocation the existing index is just
    // extended, which is why reserving first keeps filling cheap.
    if (mEntries.capacity() != capacityBefore) {
        dropIndex();
    } else if (!mIndex.empty()) {
        mIndex.emplace(mEntries.back().first, static_cast<uint32_t>(mEntries.size() - 1));
    }
}

void Value::Map::dropIndex() const noexcept {
    mIndex.clear();
}

const Value* Value::Map::find(std::string_view key) const noexcept {
    std::ptrdiff_t index = indexOf(key);
    return index < 0 ? nullptr : &mEntries[static_cast<size_t>(index)].second;
}

// The value may be changed freely, since the index covers keys only. The pointer lasts until
// entries are added, removed or moved.
Value* Value::Map::find(std::string_view key) noexcept {
    std::ptrdiff_t index = indexOf(key);
    return index < 0 ? nullptr : &mEntries[static_cast<size_t>(index)].second;
}

const Value& Value::Map::get(std::string_view key) const noexcept {
    const Value* found = find(key);
    return found ? *found : NullValue();
}

Value& Value::Map::operator[](std::string_view key) {
    if (Value* found = find(key)) {
        return *found;
    }
    append(std::string(key), Value());
    return mEntries.back().second;
}

void Value::Map::set(std::string key, Value value) {
    if (Value* found = find(key)) {
        *found = std::move(value);
        return;
    }
    append(std::move(key), std::move(value));
}

bool Value::Map::erase(std::string_view key) {
    std::ptrdiff_t index = indexOf(key);
    if (index < 0) {
        return false;
    }
    // Erasing shifts the later entries down: removing position 3 puts the entry from 4 there, so
    // both stored positions and viewed strings would be wrong. In a large map the next lookup
    // rebuilds the index, so erasing many keys one by one is costly.
    dropIndex();
    mEntries.erase(mEntries.begin() + index);
    return true;
}

void Value::Map::reserve(size_t count) {
    if (count > mEntries.capacity()) {
        dropIndex();  // the entries move, and the index views their keys
        mEntries.reserve(count);
    }
}

void Value::Map::clear() noexcept {
    dropIndex();
    mEntries.clear();
}

bool Value::Map::operator==(const Map& other) const noexcept {
    // Entries compare pairwise in order, recursing through `Value`; whether either map has an
    // index built plays no part.
    return mClassName == other.mClassName && mEntries == other.mEntries;
}

}  // namespace tl
