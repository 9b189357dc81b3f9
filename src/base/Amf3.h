#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ByteArray.h"
#include "base/ClassOf.h"
#include "base/IExternalizable.h"
#include "base/Result.h"
#include "base/Value.h"

namespace tl {

/// An AMF3 date: milliseconds since the epoch. Readers meet it as an object value.
class Amf3Date final : public virtual Object {
public:
    explicit Amf3Date(double time) : mTime(time) {}
    double time() const noexcept { return mTime; }

private:
    double mTime;
};

/// The classes that an AMF3 reader may make, by class alias, and under which alias a writer sends them. One
/// explicit table, filled by whoever reads such data; nothing registers itself.
class Amf3ClassTable final {
public:
    template <class T>
    requires std::derived_from<T, IExternalizable>
    void add(std::string alias) { mEntries.push_back({std::move(alias), ClassOf<IExternalizable>::Of<T>()}); }

    /// The class for an alias; empty when none is known.
    ClassOf<IExternalizable> classFor(std::string_view alias) const noexcept;
    /// The alias of a class by its short name; empty when it has none.
    std::string_view aliasFor(std::string_view className) const noexcept;

private:
    struct Entry {
        std::string alias;
        ClassOf<IExternalizable> type;
    };
    std::vector<Entry> mEntries;
};

/// Limits that keep a hostile AMF3 input from exhausting the stack or memory.
struct Amf3Limits {
    /// Nesting of lists, maps and objects.
    size_t maxDepth = 64;
    /// Bytes of text made in all, counting every use of a referenced text: references are cheap to send.
    size_t maxTextBytes = 64 * 1024 * 1024;
};

/// Reads AMF3 values from a `ByteArray`, with the three reference tables (texts, objects, traits) of one reading
/// context: an externalizable's body reads its parts through the same reader.
///
/// Kinds met: undefined and null become null; integers and doubles numbers; texts and XML texts; byte arrays
/// bytes; dates `Amf3Date`; arrays with only a dense part lists; arrays with an associative part maps (the named
/// keys in order, then the dense entries under "0", "1", ...); objects maps in member order (sealed, then dynamic),
/// with their class name; externalizables the object made from the class table (or its plain value); vectors lists;
/// dictionaries maps with text keys. A reference back to an object still being read (a cycle) is refused.
/// Faults throw `DecodeError`; use `DecodeAmf3` for a `Result`.
class Amf3Reader final {
public:
    explicit Amf3Reader(ByteArray& input, const Amf3ClassTable* classes = nullptr, Amf3Limits limits = {});

    /// One value.
    Value readObject();
    /// The bytes being read, for externalizable bodies that hold raw fields.
    ByteArray& input() noexcept { return mInput; }

private:
    struct Traits {
        std::string className;
        bool externalizable = false;
        bool dynamic = false;
        std::vector<std::string> sealedNames;
    };
    struct ObjectSlot {
        Value value;
        bool complete = false;
    };

    Value readValue();
    uint32_t readU29();
    int32_t readInteger29();
    std::string readText();
    const std::string& countText(const std::string& text);
    size_t readCount(uint32_t header, std::string_view what, size_t minBytesEach);
    Value objectReference(uint32_t header);
    size_t reserveObjectSlot();
    void completeObjectSlot(size_t slot, Value value);
    Value readDate();
    Value readArray();
    Value readObjectBody();
    Value readExternalizable(const Traits& traits, size_t slot);
    const Traits& readTraits(uint32_t header);
    Value readBytesValue();
    Value readXmlText();
    Value readVector(uint8_t marker);
    Value readDictionary();

    ByteArray& mInput;
    const Amf3ClassTable* mClasses;
    Amf3Limits mLimits;
    std::vector<std::string> mTexts;
    std::vector<ObjectSlot> mObjects;
    std::vector<Traits> mTraits;
    size_t mDepth = 0;
    size_t mTextBytes = 0;
    // The members read of the objects and arrays still being read, innermost last.
    std::vector<Value::Map::Entry> mPendingMembers;
};

/// Writes AMF3 values into a `ByteArray`, with the three reference tables of one writing context. Whole numbers
/// that fit 29 bits go as integers, other numbers as doubles; lists as dense arrays; maps as anonymous dynamic
/// objects, or typed sealed objects when they carry a class name; bytes, dates and externalizables (by the alias
/// in the class table) in their own forms. Shared lists, maps and bytes go once and then by reference.
/// A value with no AMF3 form (an object of another class) is a programming fault (`ProgramError`).
class Amf3Writer final {
public:
    explicit Amf3Writer(ByteArray& output, const Amf3ClassTable* classes = nullptr);

    void writeObject(const Value& value);
    ByteArray& output() noexcept { return mOutput; }

private:
    void writeU29(uint32_t value);
    void writeText(std::string_view text);
    bool writeReference(const void* identity, const Value& holder);
    void writeNumber(double number);
    void writeList(const Value::List& list);
    void writeMap(const Value::Map& map);
    void writeTraits(const Value::Map& map, bool sealedOnly);
    void writeObjectValue(const Ref<Object>& object);

    struct TraitsKey {
        std::string className;
        std::vector<std::string> sealedNames;
        bool dynamic = false;
        bool operator==(const TraitsKey&) const = default;
    };

    ByteArray& mOutput;
    const Amf3ClassTable* mClasses;
    std::unordered_map<std::string, uint32_t> mTexts;
    // By the address of their storage; each is kept alive here, so that no later value can take its address.
    std::unordered_map<const void*, uint32_t> mObjects;
    std::vector<Value> mKeptObjects;
    std::vector<TraitsKey> mTraits;
    size_t mDepth = 0;
};

/// One AMF3 value from the start of `bytes`; bytes after it are ignored.
Result<Value> DecodeAmf3(std::span<const uint8_t> bytes, const Amf3ClassTable* classes = nullptr,
                         Amf3Limits limits = {});
/// One AMF3 value from the position of `input`, which moves past it; on failure the position stays.
Result<Value> ReadAmf3(ByteArray& input, const Amf3ClassTable* classes = nullptr, Amf3Limits limits = {});
/// The AMF3 form of one value.
Bytes EncodeAmf3(const Value& value, const Amf3ClassTable* classes = nullptr);

}  // namespace tl
