/*
 * Translates between AMF3 bytes and Value trees. The reader takes a marker byte, hands over to the
 * method for that form, and recurses for nested values; the writer picks the marker from the kind
 * of the Value. Both keep tables of texts, objects and traits that later data refers to by index,
 * so the order in which entries are added is part of the format. One reader or writer therefore
 * serves one stream from its start. Bad input raises DecodeError, which ReadAmf3 turns into a
 * failed Result, while a value that cannot be written raises ProgramError.
 */
#include "base/Amf3.h"

#include <cmath>

#include "base/DecodeError.h"
#include "base/Errors.h"
#include "base/Numbers.h"

namespace tl {
namespace {

// The reader accepts all of these. The writer has no use for undefined, the XML forms, vectors or
// dictionaries, so such values come back out as null, text, arrays or objects.
enum Amf3Marker : uint8_t {
    AMF3_UNDEFINED = 0x00,
    AMF3_NULL = 0x01,
    AMF3_FALSE = 0x02,
    AMF3_TRUE = 0x03,
    AMF3_INTEGER = 0x04,
    AMF3_DOUBLE = 0x05,
    AMF3_STRING = 0x06,
    AMF3_XML_DOC = 0x07,
    AMF3_DATE = 0x08,
    AMF3_ARRAY = 0x09,
    AMF3_OBJECT = 0x0A,
    AMF3_XML = 0x0B,
    AMF3_BYTE_ARRAY = 0x0C,
    AMF3_VECTOR_INT = 0x0D,
    AMF3_VECTOR_UINT = 0x0E,
    AMF3_VECTOR_DOUBLE = 0x0F,
    AMF3_VECTOR_OBJECT = 0x10,
    AMF3_DICTIONARY = 0x11,
};

// The low bit of a U29 header: 1 when a value follows inline, 0 for a reference into a table.
constexpr uint32_t AMF3_INLINE = 0x01;
// Object headers: bit 1 clear means a traits reference; bit 2 externalizable; bit 3 dynamic; sealed count above.
constexpr uint32_t AMF3_TRAITS_INLINE = 0x02;
constexpr uint32_t AMF3_TRAITS_EXTERNALIZABLE = 0x04;
constexpr uint32_t AMF3_TRAITS_DYNAMIC = 0x08;
constexpr int AMF3_SEALED_COUNT_SHIFT = 4;
// Integers are signed 29-bit values, from -268435456 to 268435455; writeNumber sends whatever lies
// outside as a double.
constexpr int32_t AMF3_INTEGER_MIN = -(1 << 28);
constexpr int32_t AMF3_INTEGER_MAX = (1 << 28) - 1;
constexpr uint32_t AMF3_U29_MAX = (1u << 29) - 1;
// Deeper than this, a writer is walking an object that writes itself.
constexpr size_t AMF3_WRITE_MAX_DEPTH = 256;

/// Counts one level of nesting for as long as it lives.
class Amf3DepthGuard final {
public:
    // The destructor doesn't run when a constructor throws, so the count is taken back by hand
    // before the exception leaves.
    Amf3DepthGuard(size_t& depth, size_t limit) : mDepth(depth) {
        if (++mDepth > limit) {
            --mDepth;
            throw DecodeError("AMF3: nested deeper than " + std::to_string(limit) + " levels");
        }
    }
    ~Amf3DepthGuard() { --mDepth; }
    Amf3DepthGuard(const Amf3DepthGuard&) = delete;
    Amf3DepthGuard& operator=(const Amf3DepthGuard&) = delete;

private:
    size_t& mDepth;
};

// The members of one object or array as they are read, in the reader's shared list above those of the objects
// that hold it, so that its map is made at once as large as its members: the format counts only the sealed ones.
class PendingMembers final {
public:
    // The shared list works as a stack: entries from mFirst on belong to this object. A nested
    // object must have taken or dropped its own entries before this one adds its next, or the two
    // would mix.
    explicit PendingMembers(std::vector<Value::Map::Entry>& shared) : mShared(shared), mFirst(shared.size()) {}
    // Drops this object's entries when a read throws halfway. After take there is nothing left to
    // drop.
    ~PendingMembers() { mShared.resize(mFirst); }
    PendingMembers(const PendingMembers&) = delete;
    PendingMembers& operator=(const PendingMembers&) = delete;

    void add(std::string key, Value value) { mShared.emplace_back(std::move(key), std::move(value)); }
    size_t count() const noexcept { return mShared.size() - mFirst; }

    // A later member of a name already read takes its place, as `Value::Map::set` does.
    Value::Map take() {
        Value::Map members;
        members.reserve(count());
        for (size_t i = mFirst; i < mShared.size(); ++i) {
            members.set(std::move(mShared[i].first), std::move(mShared[i].second));
        }
        mShared.resize(mFirst);
        return members;
    }

private:
    std::vector<Value::Map::Entry>& mShared;
    size_t mFirst;
};

// Value maps have text keys, so the keys of a dictionary are turned into text. Different keys can
// meet that way: the boolean true and the text "true" become one entry, and the later value wins.
// Keys that are bytes, lists, maps or objects are refused.
std::string DictionaryKeyText(const Value& key) {
    switch (key.kind()) {
    case Value::Kind::Text:
        return key.asText();
    case Value::Kind::Number:
        return NumberToText(key.asNumber());
    case Value::Kind::Bool:
        return key.asBool() ? "true" : "false";
    case Value::Kind::Null:
        return "null";
    default:
        throw DecodeError("AMF3: a dictionary key of kind " + std::string(key.kindName()));
    }
}

}  // namespace

// The first entry with the alias wins, and an unknown alias gives an empty class, which
// readExternalizable tests for.
ClassOf<IExternalizable> Amf3ClassTable::classFor(std::string_view alias) const noexcept {
    for (const Entry& entry : mEntries) {
        if (entry.alias == alias) {
            return entry.type;
        }
    }
    return {};
}

// The opposite lookup, from class name to alias. An empty result means the class is not
// registered, and writeObjectValue refuses it.
std::string_view Amf3ClassTable::aliasFor(std::string_view className) const noexcept {
    for (const Entry& entry : mEntries) {
        if (entry.type.name() == className) {
            return entry.alias;
        }
    }
    return {};
}

// ---- reading ----

Amf3Reader::Amf3Reader(ByteArray& input, const Amf3ClassTable* classes, Amf3Limits limits)
    : mInput(input), mClasses(classes), mLimits(limits) {}

Value Amf3Reader::readObject() {
    return readValue();
}

// Containers call this again for each value they hold. Recursion is bounded by the depth guards in
// the container methods, so a new container form needs one as well.
Value Amf3Reader::readValue() {
    const uint8_t marker = mInput.readUnsignedByte();
    switch (marker) {
    case AMF3_UNDEFINED:
    case AMF3_NULL:
        return Value();
    case AMF3_FALSE:
        return Value(false);
    case AMF3_TRUE:
        return Value(true);
    case AMF3_INTEGER:
        return Value(readInteger29());
    case AMF3_DOUBLE:
        return Value(mInput.readDouble());
    case AMF3_STRING:
        return Value(readText());
    case AMF3_XML_DOC:
    // Both XML forms come back as plain text, not as a parsed document.
    case AMF3_XML:
        return readXmlText();
    case AMF3_DATE:
        return readDate();
    case AMF3_ARRAY:
        return readArray();
    case AMF3_OBJECT:
        return readObjectBody();
    case AMF3_BYTE_ARRAY:
        return readBytesValue();
    case AMF3_VECTOR_INT:
    case AMF3_VECTOR_UINT:
    case AMF3_VECTOR_DOUBLE:
    case AMF3_VECTOR_OBJECT:
        return readVector(marker);
    case AMF3_DICTIONARY:
        return readDictionary();
    default:
        throw DecodeError("AMF3: unknown marker " + std::to_string(marker) + " at position " +
                          std::to_string(mInput.position() - 1));
    }
}

uint32_t Amf3Reader::readU29() {
    // Up to three bytes of 7 bits with a continuation bit, then one of 8 bits.
    uint32_t result = 0;
    // The bytes 0x81 0x00 give (1 << 7) | 0 = 128. A fourth byte has no continuation bit and adds
    // all its 8 bits, which makes 3 * 7 + 8 = 29.
    for (int i = 0; i < 3; ++i) {
        const uint8_t byte = mInput.readUnsignedByte();
        result = (result << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0) {
            return result;
        }
    }
    return (result << 8) | mInput.readUnsignedByte();
}

// Bit 28 is the sign: 0x1FFFFFFF gives -1 and 0x10000000 gives -268435456.
int32_t Amf3Reader::readInteger29() {
    const uint32_t raw = readU29();
    // Sign-extends the 29-bit value.
    return (raw & (1u << 28)) != 0 ? static_cast<int32_t>(raw | 0xE0000000u) : static_cast<int32_t>(raw);
}

// Running total of text produced by this reader. References count at full length too, because a
// reference of a byte or two can otherwise repeat a long text and make a small input grow far
// beyond its size.
const std::string& Amf3Reader::countText(const std::string& text) {
    mTextBytes += text.size();
    if (mTextBytes > mLimits.maxTextBytes) {
        throw DecodeError("AMF3: more than " + std::to_string(mLimits.maxTextBytes) + " bytes of text");
    }
    return text;
}

// An odd header carries the length and an even one an index: 0x07 announces 3 bytes of text, 0x04
// refers to entry 2.
std::string Amf3Reader::readText() {
    const uint32_t header = readU29();
    if ((header & AMF3_INLINE) == 0) {
        const size_t index = header >> 1;
        if (index >= mTexts.size()) {
            throw DecodeError("AMF3: text reference " + std::to_string(index) + " beyond the table");
        }
        return countText(mTexts[index]);
    }
    std::string text = mInput.readUTFBytes(header >> 1);
    // The empty text never enters the table. Adding it would shift the index of every text after
    // it.
    if (!text.empty()) {
        mTexts.push_back(text);
    }
    return countText(text);
}

// The low bit of the header is the inline flag, so callers must have handled references before
// they ask for a count.
size_t Amf3Reader::readCount(uint32_t header, std::string_view what, size_t minBytesEach) {
    const size_t count = header >> 1;
    // Every entry takes at least `minBytesEach` bytes, so a count that the input cannot hold is refused before
    // anything is reserved for it.
    if (minBytesEach > 0 && count > mInput.bytesAvailable() / minBytesEach) {
        throw DecodeError("AMF3: " + std::string(what) + " of " + std::to_string(count) + " entries in " +
                          std::to_string(mInput.bytesAvailable()) + " bytes");
    }
    return count;
}

Value Amf3Reader::objectReference(uint32_t header) {
    const size_t index = header >> 1;
    if (index >= mObjects.size()) {
        throw DecodeError("AMF3: object reference " + std::to_string(index) + " beyond the table");
    }
    // An incomplete slot belongs to a value still being read, so the reference points at one of
    // its own containers. The Value is built only after its contents, and there is nothing to hand
    // out yet.
    if (!mObjects[index].complete) {
        throw DecodeError("AMF3: a cyclic reference to object " + std::to_string(index));
    }
    return mObjects[index].value;
}

// Objects are numbered in the order they start, so a container takes its slot before its contents
// take theirs. The index is returned instead of a reference, since nested values can grow the
// table and move its entries.
size_t Amf3Reader::reserveObjectSlot() {
    mObjects.emplace_back();
    return mObjects.size() - 1;
}

void Amf3Reader::completeObjectSlot(size_t slot, Value value) {
    mObjects[slot].value = std::move(value);
    mObjects[slot].complete = true;
}

Value Amf3Reader::readDate() {
    const uint32_t header = readU29();
    if ((header & AMF3_INLINE) == 0) {
        return objectReference(header);
    }
    const size_t slot = reserveObjectSlot();
    Value date(New<Amf3Date>(mInput.readDouble()));
    completeObjectSlot(slot, date);
    return date;
}

Value Amf3Reader::readArray() {
    const uint32_t header = readU29();
    if ((header & AMF3_INLINE) == 0) {
        return objectReference(header);
    }
    Amf3DepthGuard depth(mDepth, mLimits.maxDepth);
    const size_t denseCount = readCount(header, "an array", 1);
    const size_t slot = reserveObjectSlot();

    PendingMembers pending(mPendingMembers);
    // The named entries come first and end at an empty name; the dense ones follow without keys.
    for (std::string key = readText(); !key.empty(); key = readText()) {
        pending.add(std::move(key), readValue());
    }
    const size_t namedCount = pending.count();
    Value::List dense;
    dense.reserve(denseCount);
    for (size_t i = 0; i < denseCount; ++i) {
        dense.push_back(readValue());
    }
    Value result;
    // An array without named entries becomes a list. With any, the whole becomes a map with the
    // dense entries under their index: one entry "a" and two dense ones give the keys "a", "0" and
    // "1". A named "0" is replaced by the dense entry 0.
    if (namedCount == 0) {
        result = Value(std::move(dense));
    } else {
        for (size_t i = 0; i < dense.size(); ++i) {
            pending.add(std::to_string(i), std::move(dense[i]));
        }
        result = Value(pending.take());
    }
    completeObjectSlot(slot, result);
    return result;
}

// A header of 0x23 describes a class with 2 sealed members, and 0x0B a dynamic object with none. A
// header of 0x05 refers to entry 1. The returned reference points into the table and holds only
// until the next traits are added.
const Amf3Reader::Traits& Amf3Reader::readTraits(uint32_t header) {
    if ((header & AMF3_TRAITS_INLINE) == 0) {
        const size_t index = header >> 2;
        if (index >= mTraits.size()) {
            throw DecodeError("AMF3: traits reference " + std::to_string(index) + " beyond the table");
        }
        return mTraits[index];
    }
    Traits traits;
    traits.externalizable = (header & AMF3_TRAITS_EXTERNALIZABLE) != 0;
    traits.dynamic = (header & AMF3_TRAITS_DYNAMIC) != 0;
    const size_t sealedCount = header >> AMF3_SEALED_COUNT_SHIFT;
    traits.className = readText();
    if (!traits.externalizable) {
        // Each name is at least one byte, and each member's value another.
        if (sealedCount > mInput.bytesAvailable() / 2) {
            throw DecodeError("AMF3: " + std::to_string(sealedCount) + " sealed members in " +
                              std::to_string(mInput.bytesAvailable()) + " bytes");
        }
        traits.sealedNames.reserve(sealedCount);
        for (size_t i = 0; i < sealedCount; ++i) {
            traits.sealedNames.push_back(readText());
        }
    }
    mTraits.push_back(std::move(traits));
    return mTraits.back();
}

Value Amf3Reader::readObjectBody() {
    const uint32_t header = readU29();
    if ((header & AMF3_INLINE) == 0) {
        return objectReference(header);
    }
    Amf3DepthGuard depth(mDepth, mLimits.maxDepth);
    const size_t slot = reserveObjectSlot();
    // A copy: reading the members may add traits and move the table.
    const Traits traits = readTraits(header);
    if (traits.externalizable) {
        return readExternalizable(traits, slot);
    }
    PendingMembers pending(mPendingMembers);
    // Sealed values come without names, in the order the traits list them, so they must be read
    // before the name and value pairs of a dynamic object.
    for (const std::string& name : traits.sealedNames) {
        pending.add(name, readValue());
    }
    if (traits.dynamic) {
        for (std::string key = readText(); !key.empty(); key = readText()) {
            pending.add(std::move(key), readValue());
        }
    }
    Value::Map members = pending.take();
    members.setClassName(traits.className);
    Value result(std::move(members));
    completeObjectSlot(slot, result);
    return result;
}

Value Amf3Reader::readExternalizable(const Traits& traits, size_t slot) {
    const ClassOf<IExternalizable> type = mClasses ? mClasses->classFor(traits.className) : ClassOf<IExternalizable>();
    if (!type) {
        // Its body has a form known only to its class, so nothing after it can be read either.
        throw DecodeError("AMF3: no class for the externalizable \"" + traits.className + "\"");
    }
    Ref<IExternalizable> object = type.create();
    // The object reads its body through this same reader, so values nested in it share the tables
    // and the limits. It must consume exactly its own body, or the values after it are read from
    // the wrong position.
    object->readExternal(*this);
    std::optional<Value> plain = object->plainValue();
    // An object may offer a plain value in its place. The slot gets that same result, so later
    // references agree with the first occurrence.
    Value result = plain ? std::move(*plain) : Value(object);
    completeObjectSlot(slot, result);
    return result;
}

Value Amf3Reader::readBytesValue() {
    const uint32_t header = readU29();
    if ((header & AMF3_INLINE) == 0) {
        return objectReference(header);
    }
    const size_t slot = reserveObjectSlot();
    Value bytes(mInput.readBytes(header >> 1));
    completeObjectSlot(slot, bytes);
    return bytes;
}

Value Amf3Reader::readXmlText() {
    const uint32_t header = readU29();
    if ((header & AMF3_INLINE) == 0) {
        return objectReference(header);
    }
    const size_t slot = reserveObjectSlot();
    Value text(countText(mInput.readUTFBytes(header >> 1)));
    completeObjectSlot(slot, text);
    return text;
}

Value Amf3Reader::readVector(uint8_t marker) {
    const uint32_t header = readU29();
    if ((header & AMF3_INLINE) == 0) {
        return objectReference(header);
    }
    Amf3DepthGuard depth(mDepth, mLimits.maxDepth);
    // Smallest size of one element: 8 bytes for a double, 4 for an integer, and a single marker
    // byte for an object.
    const size_t elementBytes = marker == AMF3_VECTOR_DOUBLE ? 8 : (marker == AMF3_VECTOR_OBJECT ? 1 : 4);
    const size_t count = readCount(header, "a vector", elementBytes);
    const size_t slot = reserveObjectSlot();
    mInput.readUnsignedByte();  // fixed-length flag: no meaning for a copy
    Value::List entries;
    entries.reserve(count);
    if (marker == AMF3_VECTOR_OBJECT) {
        readText();  // the element type's name
    }
    for (size_t i = 0; i < count; ++i) {
        switch (marker) {
        case AMF3_VECTOR_INT:
            entries.emplace_back(mInput.readInt());
            break;
        case AMF3_VECTOR_UINT:
            entries.emplace_back(mInput.readUnsignedInt());
            break;
        case AMF3_VECTOR_DOUBLE:
            entries.emplace_back(mInput.readDouble());
            break;
        default:
            // Elements of an object vector carry their own markers, unlike the bare numbers of the
            // other three.
            entries.push_back(readValue());
            break;
        }
    }
    Value result(std::move(entries));
    completeObjectSlot(slot, result);
    return result;
}

Value Amf3Reader::readDictionary() {
    const uint32_t header = readU29();
    if ((header & AMF3_INLINE) == 0) {
        return objectReference(header);
    }
    Amf3DepthGuard depth(mDepth, mLimits.maxDepth);
    // An entry takes at least two bytes, a marker for the key and one for the value.
    const size_t count = readCount(header, "a dictionary", 2);
    const size_t slot = reserveObjectSlot();
    mInput.readUnsignedByte();  // weak-keys flag: no meaning for a copy
    Value::Map entries;
    entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // The key is read in a statement of its own because it comes first in the input. With both
        // reads as arguments of one call, C++ would not fix their order.
        std::string key = DictionaryKeyText(readValue());
        entries.set(std::move(key), readValue());
    }
    Value result(std::move(entries));
    completeObjectSlot(slot, result);
    return result;
}

// ---- writing ----

Amf3Writer::Amf3Writer(ByteArray& output, const Amf3ClassTable* classes) : mOutput(output), mClasses(classes) {}

// The marker goes out even when a reference follows, since a reference replaces only the body.
// Null, booleans, numbers and text are not entered in the object table.
void Amf3Writer::writeObject(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        mOutput.writeByte(AMF3_NULL);
        return;
    case Value::Kind::Bool:
        mOutput.writeByte(value.asBool() ? AMF3_TRUE : AMF3_FALSE);
        return;
    case Value::Kind::Number:
        writeNumber(value.asNumber());
        return;
    case Value::Kind::Text:
        mOutput.writeByte(AMF3_STRING);
        writeText(value.asText());
        return;
    case Value::Kind::Bytes:
        mOutput.writeByte(AMF3_BYTE_ARRAY);
        if (!writeReference(&value.asBytes(), value)) {
            // The length sits above the inline bit, so 3 bytes give the header 3 << 1 | 1 = 7.
            writeU29(static_cast<uint32_t>(value.asBytes().size() << 1 | AMF3_INLINE));
            mOutput.writeBytes(value.asBytes());
        }
        return;
    case Value::Kind::List:
        mOutput.writeByte(AMF3_ARRAY);
        if (!writeReference(&value.asList(), value)) {
            writeList(value.asList());
        }
        return;
    case Value::Kind::Map:
        mOutput.writeByte(AMF3_OBJECT);
        if (!writeReference(&value.asMap(), value)) {
            writeMap(value.asMap());
        }
        return;
    case Value::Kind::Object:
        writeObjectValue(value.asObject());
        return;
    }
}

// Takes the shortest of four lengths: 127 fits one byte, 128 becomes 0x81 0x00.
void Amf3Writer::writeU29(uint32_t value) {
    if (value > AMF3_U29_MAX) {
        throw ProgramError("AMF3: " + std::to_string(value) + " does not fit 29 bits");
    }
    if (value < 0x80) {
        mOutput.writeByte(static_cast<int32_t>(value));
    } else if (value < 0x4000) {
        mOutput.writeByte(static_cast<int32_t>(value >> 7 | 0x80));
        mOutput.writeByte(static_cast<int32_t>(value & 0x7F));
    } else if (value < 0x200000) {
        mOutput.writeByte(static_cast<int32_t>(value >> 14 | 0x80));
        mOutput.writeByte(static_cast<int32_t>((value >> 7 & 0x7F) | 0x80));
        mOutput.writeByte(static_cast<int32_t>(value & 0x7F));
    } else {
        // The last byte holds 8 bits here, so the shifts are 22, 15 and 8 where multiples of 7
        // might be expected. 0x200000 becomes 0x80 0xC0 0x80 0x00.
        mOutput.writeByte(static_cast<int32_t>(value >> 22 | 0x80));
        mOutput.writeByte(static_cast<int32_t>((value >> 15 & 0x7F) | 0x80));
        mOutput.writeByte(static_cast<int32_t>((value >> 8 & 0x7F) | 0x80));
        mOutput.writeByte(static_cast<int32_t>(value & 0xFF));
    }
}

void Amf3Writer::writeText(std::string_view text) {
    // An empty text is a lone 0x01 and stays out of the table, as in the reader's readText.
    if (text.empty()) {
        writeU29(AMF3_INLINE);
        return;
    }
    auto found = mTexts.find(std::string(text));
    if (found != mTexts.end()) {
        writeU29(found->second << 1);
        return;
    }
    mTexts.emplace(std::string(text), static_cast<uint32_t>(mTexts.size()));
    writeU29(static_cast<uint32_t>(text.size() << 1 | AMF3_INLINE));
    mOutput.writeUTFBytes(text);
}

// Writes a reference if the identity was seen before. Otherwise it registers the identity and
// returns false, and the caller must write the body. Registering before the contents gives the
// numbering that the reader expects. A container that holds itself gets a reference that the
// reader refuses as cyclic.
bool Amf3Writer::writeReference(const void* identity, const Value& holder) {
    auto found = mObjects.find(identity);
    if (found != mObjects.end()) {
        writeU29(found->second << 1);
        return true;
    }
    mObjects.emplace(identity, static_cast<uint32_t>(mKeptObjects.size()));
    mKeptObjects.push_back(holder);
    return false;
}

void Amf3Writer::writeNumber(double number) {
    // Negative zero is kept as a double, because the integer form would lose its sign. NaN differs
    // from itself and so isn't whole, and infinities fail the range test.
    const bool whole = std::trunc(number) == number && !(number == 0 && std::signbit(number));
    if (whole && number >= AMF3_INTEGER_MIN && number <= AMF3_INTEGER_MAX) {
        mOutput.writeByte(AMF3_INTEGER);
        // The mask drops the top three bits of a negative number: -1 becomes 0x1FFFFFFF, which
        // readInteger29 extends back to -1.
        writeU29(static_cast<uint32_t>(static_cast<int32_t>(number)) & AMF3_U29_MAX);
        return;
    }
    mOutput.writeByte(AMF3_DOUBLE);
    mOutput.writeDouble(number);
}

void Amf3Writer::writeList(const Value::List& list) {
    if (++mDepth > AMF3_WRITE_MAX_DEPTH) {
        throw ProgramError("AMF3: a value nested deeper than " + std::to_string(AMF3_WRITE_MAX_DEPTH) + " levels");
    }
    writeU29(static_cast<uint32_t>(list.size() << 1 | AMF3_INLINE));
    writeText("");  // no associative part
    for (const Value& entry : list) {
        writeObject(entry);
    }
    --mDepth;
}

void Amf3Writer::writeMap(const Value::Map& map) {
    if (++mDepth > AMF3_WRITE_MAX_DEPTH) {
        throw ProgramError("AMF3: a value nested deeper than " + std::to_string(AMF3_WRITE_MAX_DEPTH) + " levels");
    }
    // A dynamic member list ends at an empty name, so a map with an empty key goes with every key sealed.
    const bool sealedOnly = !map.className().empty() || map.contains("");
    // Sealed names are written with the traits in the map's order, and the loop below writes bare
    // values in that same order. Both must walk the map alike, or values end up under the wrong
    // names.
    writeTraits(map, sealedOnly);
    for (const auto& [key, value] : map) {
        if (!sealedOnly) {
            writeText(key);
        }
        writeObject(value);
    }
    if (!sealedOnly) {
        writeText("");
    }
    --mDepth;
}

// A dynamic map puts neither names nor a class name into the key, so all such maps match one
// entry. The first writes its traits in full, and later ones just refer to them: entry 0 gives the
// header 0x01, entry 1 gives 0x05.
void Amf3Writer::writeTraits(const Value::Map& map, bool sealedOnly) {
    TraitsKey key;
    key.className = map.className();
    key.dynamic = !sealedOnly;
    if (sealedOnly) {
        for (const auto& entry : map) {
            key.sealedNames.push_back(entry.first);
        }
    }
    for (size_t i = 0; i < mTraits.size(); ++i) {
        if (mTraits[i] == key) {
            writeU29(static_cast<uint32_t>(i << 2 | AMF3_INLINE));
            return;
        }
    }
    const uint32_t flags = AMF3_INLINE | AMF3_TRAITS_INLINE | (key.dynamic ? AMF3_TRAITS_DYNAMIC : 0);
    writeU29(static_cast<uint32_t>(key.sealedNames.size() << AMF3_SEALED_COUNT_SHIFT) | flags);
    writeText(key.className);
    for (const std::string& name : key.sealedNames) {
        writeText(name);
    }
    mTraits.push_back(std::move(key));
}

void Amf3Writer::writeObjectValue(const Ref<Object>& object) {
    // Dates are tested first because they have a marker of their own and need no alias in the
    // class table.
    if (Ref<Amf3Date> date = As<Amf3Date>(object)) {
        mOutput.writeByte(AMF3_DATE);
        if (!writeReference(date.get(), Value(object))) {
            writeU29(AMF3_INLINE);
            mOutput.writeDouble(date->time());
        }
        return;
    }
    Ref<IExternalizable> external = As<IExternalizable>(object);
    const std::string className = object->className();
    const std::string_view alias = mClasses ? mClasses->aliasFor(className) : std::string_view();
    // This is settled before any byte of the object goes out. It needs both the interface and a
    // registered alias, so an object is refused as well when the writer has no class table.
    if (!external || alias.empty()) {
        throw ProgramError("AMF3: no form for an object of class " + className);
    }
    mOutput.writeByte(AMF3_OBJECT);
    if (writeReference(external.get(), Value(object))) {
        return;
    }
    if (++mDepth > AMF3_WRITE_MAX_DEPTH) {
        throw ProgramError("AMF3: a value nested deeper than " + std::to_string(AMF3_WRITE_MAX_DEPTH) + " levels");
    }
    // Externalizable traits are not shared by reference here: each carries its alias, which the text table
    // already shortens.
    writeU29(AMF3_INLINE | AMF3_TRAITS_INLINE | AMF3_TRAITS_EXTERNALIZABLE);
    writeText(alias);
    external->writeExternal(*this);
    --mDepth;
}

// ---- entries ----

Result<Value> ReadAmf3(ByteArray& input, const Amf3ClassTable* classes, Amf3Limits limits) {
    // On a decode failure the position returns here, so the caller finds the input where it was.
    // Only DecodeError is turned into a failed Result; other exceptions pass through.
    const size_t start = input.position();
    try {
        Amf3Reader reader(input, classes, limits);
        return reader.readObject();
    } catch (const DecodeError& error) {
        input.setPosition(start);
        return Result<Value>::Fail(error.what());
    }
}

// Decodes the first value only: bytes left over after it are neither read nor reported.
Result<Value> DecodeAmf3(std::span<const uint8_t> bytes, const Amf3ClassTable* classes, Amf3Limits limits) {
    ByteArray input(bytes);
    return ReadAmf3(input, classes, limits);
}

// Gives no Result: a value without an AMF3 form, or one nested too deeply, leaves as a
// ProgramError.
Bytes EncodeAmf3(const Value& value, const Amf3ClassTable* classes) {
    ByteArray output;
    Amf3Writer writer(output, classes);
    writer.writeObject(value);
    return output.takeBytes();
}

}  // namespace tl
