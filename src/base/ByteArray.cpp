/*
 * Reads and writes numbers, text and raw blocks at one shared position in a growable buffer. Reads
 * pass through a bounds check that throws before the position moves, and writes pass through a
 * step that grows the buffer first. Multi-byte numbers are assembled byte by byte in the chosen
 * byte order, whatever the machine's own order is. Compression and decompression replace the whole
 * contents and reset the position.
 */
#include "base/ByteArray.h"

#include <bit>
#include <cstring>
#include <functional>
#include <limits>

#include "base/DecodeError.h"
#include "base/Errors.h"

namespace tl {

void ByteArray::setLength(size_t length) {
    mBytes.resize(length);
}

// The position returns to 0 with the contents, but the byte order stays as set.
Bytes ByteArray::takeBytes() noexcept {
    Bytes taken = std::move(mBytes);
    mBytes.clear();
    mPosition = 0;
    return taken;
}

void ByteArray::clear() noexcept {
    mBytes.clear();
    mPosition = 0;
}

// A position past the end counts as zero bytes left, so there any nonzero count throws.
void ByteArray::require(size_t count, std::string_view what) const {
    if (count > bytesAvailable()) {
        throw DecodeError("input cut short: " + std::string(what) + " needs " + std::to_string(count) +
                          " bytes at position " + std::to_string(mPosition) + ", " + std::to_string(bytesAvailable()) +
                          " left");
    }
}

// The check comes before the move, which is what keeps the position unchanged on failure. The
// pointer goes straight into the buffer, so it must be used before anything resizes it.
const uint8_t* ByteArray::take(size_t count, std::string_view what) {
    require(count, what);
    const uint8_t* start = mBytes.data() + mPosition;
    mPosition += count;
    return start;
}

uint8_t* ByteArray::makeRoom(size_t count) {
    // Written as a subtraction because mPosition + count could wrap round and pass a plain
    // comparison.
    if (count > std::numeric_limits<size_t>::max() - mPosition) {
        throw ProgramError("byte array write beyond the addressable size");
    }
    // The buffer grows only when the write passes its end, and resize fills any gap before the
    // position with zeros. With length 2, position 5 and count 1, the length becomes 6 and bytes 2
    // to 4 are zero.
    if (mPosition + count > mBytes.size()) {
        mBytes.resize(mPosition + count);
    }
    uint8_t* start = mBytes.data() + mPosition;
    mPosition += count;
    return start;
}

template <class T>
T ByteArray::readInteger() {
    const uint8_t* bytes = take(sizeof(T), "a number");
    std::make_unsigned_t<T> value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        // The bytes 0x12 0x34 read as 0x1234 in big-endian order, with shifts 8 and 0, and as
        // 0x3412 in little-endian order.
        const size_t shift = mEndian == Endian::Big ? (sizeof(T) - 1 - i) * 8 : i * 8;
        // Widening before the shift lets a byte reach the top of a 64-bit value. The outer cast
        // undoes the promotion to int for the narrow types.
        value |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(bytes[i]) << shift);
    }
    return static_cast<T>(value);
}

template <class T>
void ByteArray::writeInteger(T value) {
    uint8_t* bytes = makeRoom(sizeof(T));
    // Working on the unsigned form makes the right shifts bring in zeros, and a negative number
    // goes out as its two's complement.
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        const size_t shift = mEndian == Endian::Big ? (sizeof(T) - 1 - i) * 8 : i * 8;
        bytes[i] = static_cast<uint8_t>(bits >> shift);
    }
}

bool ByteArray::readBoolean() {
    return *take(1, "a boolean") != 0;
}

int8_t ByteArray::readByte() {
    return static_cast<int8_t>(*take(1, "a byte"));
}

uint8_t ByteArray::readUnsignedByte() {
    return *take(1, "a byte");
}

int16_t ByteArray::readShort() {
    return readInteger<int16_t>();
}

uint16_t ByteArray::readUnsignedShort() {
    return readInteger<uint16_t>();
}

int32_t ByteArray::readInt() {
    return readInteger<int32_t>();
}

uint32_t ByteArray::readUnsignedInt() {
    return readInteger<uint32_t>();
}

int64_t ByteArray::readInt64() {
    return readInteger<int64_t>();
}

uint64_t ByteArray::readUnsignedInt64() {
    return readInteger<uint64_t>();
}

// The bits travel as an integer, so the byte order applies to floats as well.
float ByteArray::readFloat() {
    return std::bit_cast<float>(readInteger<uint32_t>());
}

double ByteArray::readDouble() {
    return std::bit_cast<double>(readInteger<uint64_t>());
}

std::string ByteArray::readUTF() {
    const size_t start = mPosition;
    const uint16_t length = readUnsignedShort();
    try {
        return readUTFBytes(length);
    } catch (const DecodeError&) {
        // The length was already consumed, so the position goes back to before it, and a failed
        // read leaves nothing half read.
        mPosition = start;
        throw;
    }
}

std::string ByteArray::readUTFBytes(size_t length) {
    const uint8_t* bytes = take(length, "a text");
    return std::string(reinterpret_cast<const char*>(bytes), length);
}

Bytes ByteArray::readBytes(size_t length) {
    const uint8_t* bytes = take(length, "a byte block");
    return Bytes(bytes, bytes + length);
}

void ByteArray::readBytes(ByteArray& target, size_t offset, size_t length) {
    if (length == 0) {
        length = bytesAvailable();
    }
    // Checked before the target is grown, so input that is too short changes neither buffer.
    require(length, "a byte block");
    if (&target == this) {
        // Within one buffer the ranges may overlap and the resize may move the storage, so the
        // bytes are copied out first. The position still advances past the bytes read.
        const Bytes copy = readBytes(length);
        if (offset + length > mBytes.size()) {
            mBytes.resize(offset + length);
        }
        std::memcpy(mBytes.data() + offset, copy.data(), length);
        return;
    }
    // Only growth happens here: a target that is already long enough keeps its length and the
    // bytes outside the copied range.
    if (offset + length > target.mBytes.size()) {
        target.mBytes.resize(offset + length);
    }
    std::memcpy(target.mBytes.data() + offset, take(length, "a byte block"), length);
}

void ByteArray::writeBoolean(bool value) {
    *makeRoom(1) = value ? 1 : 0;
}

// Signed and unsigned callers share this: -1 and 255 both write 0xFF.
void ByteArray::writeByte(int32_t value) {
    *makeRoom(1) = static_cast<uint8_t>(value);
}

void ByteArray::writeShort(int32_t value) {
    writeInteger<uint16_t>(static_cast<uint16_t>(value));
}

void ByteArray::writeInt(int32_t value) {
    writeInteger<int32_t>(value);
}

void ByteArray::writeUnsignedInt(uint32_t value) {
    writeInteger<uint32_t>(value);
}

void ByteArray::writeInt64(int64_t value) {
    writeInteger<int64_t>(value);
}

void ByteArray::writeFloat(float value) {
    writeInteger<uint32_t>(std::bit_cast<uint32_t>(value));
}

void ByteArray::writeDouble(double value) {
    writeInteger<uint64_t>(std::bit_cast<uint64_t>(value));
}

void ByteArray::writeUTF(std::string_view text) {
    // Tested before the length goes out, so an overlong text writes nothing.
    if (text.size() > MAX_UTF_LENGTH) {
        throw ProgramError("writeUTF: a text of " + std::to_string(text.size()) + " bytes is over the 16-bit length");
    }
    writeShort(static_cast<int32_t>(text.size()));
    writeUTFBytes(text);
}

void ByteArray::writeUTFBytes(std::string_view text) {
    writeBytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void ByteArray::writeBytes(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        return;
    }
    // The source may lie in this very buffer, which growing would move.
    const std::less<const uint8_t*> before;
    // std::less gives a consistent order even for pointers into unrelated storage, which the
    // built-in comparison does not promise.
    const bool inside =
        !mBytes.empty() && !before(bytes.data(), mBytes.data()) && before(bytes.data(), mBytes.data() + mBytes.size());
    if (inside) {
        const Bytes copy(bytes.begin(), bytes.end());
        std::memcpy(makeRoom(copy.size()), copy.data(), copy.size());
        return;
    }
    std::memcpy(makeRoom(bytes.size()), bytes.data(), bytes.size());
}

void ByteArray::writeBytes(const ByteArray& source, size_t offset, size_t length) {
    // An offset equal to the length passes and writes nothing. Ruling out larger ones keeps the
    // subtractions below from wrapping.
    if (offset > source.length()) {
        throw ProgramError("writeBytes: offset beyond the source's end");
    }
    if (length == 0) {
        length = source.length() - offset;
    }
    if (length > source.length() - offset) {
        throw ProgramError("writeBytes: length beyond the source's end");
    }
    // The source may be this same buffer, since the span overload copies such bytes aside first.
    writeBytes(std::span<const uint8_t>(source.mBytes.data() + offset, length));
}

void ByteArray::compress() {
    mBytes = ZlibDeflate(mBytes);
    // Later writes therefore append after the compressed stream.
    mPosition = mBytes.size();
}

void ByteArray::uncompress(size_t limit) {
    Result<Bytes> inflated = ZlibInflate(mBytes, limit);
    if (!inflated) {
        // Thrown before mBytes is assigned, so the compressed bytes and the position survive a
        // failure.
        throw DecodeError(inflated.error());
    }
    mBytes = std::move(inflated).value();
    mPosition = 0;
}

}  // namespace tl
