#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/Bytes.h"
#include "base/Zlib.h"

namespace tl {

enum class Endian : uint8_t { Big, Little };

/// The one bounds-checked byte buffer through which all binary input and output goes: a growable array of bytes
/// with a read and write position and a byte order (big-endian unless set otherwise).
///
/// The rule for bad input: a read that needs more bytes than are left throws `DecodeError` (base/DecodeError.h)
/// and leaves the position where it was. A count read from the data (a string length, an element count) is checked
/// with `require` against the bytes left before anything is allocated for it. Decoders catch `DecodeError` at
/// their public entry and report a failed `Result`, filling their target wholly or not at all.
///
/// Writes go at the position, overwrite what is there and extend the buffer as needed; a position beyond the end
/// pads with zeros on the next write.
class ByteArray final {
public:
    /// The longest text that `writeUTF` can frame with its 16-bit length.
    static constexpr size_t MAX_UTF_LENGTH = 0xFFFF;

    ByteArray() = default;
    explicit ByteArray(Bytes bytes) noexcept : mBytes(std::move(bytes)) {}
    explicit ByteArray(std::span<const uint8_t> bytes) : mBytes(bytes.begin(), bytes.end()) {}

    size_t length() const noexcept { return mBytes.size(); }
    /// Cuts or extends with zeros; the position stays, even beyond the new end.
    void setLength(size_t length);
    size_t position() const noexcept { return mPosition; }
    void setPosition(size_t position) noexcept { mPosition = position; }
    size_t bytesAvailable() const noexcept { return mPosition < mBytes.size() ? mBytes.size() - mPosition : 0; }
    Endian endian() const noexcept { return mEndian; }
    void setEndian(Endian endian) noexcept { mEndian = endian; }

    const Bytes& bytes() const noexcept { return mBytes; }
    const uint8_t* data() const noexcept { return mBytes.data(); }
    /// Hands the bytes over and leaves this buffer empty.
    Bytes takeBytes() noexcept;
    /// Empties the buffer and puts the position at 0.
    void clear() noexcept;

    /// Throws `DecodeError` unless `count` bytes are left to read; `what` names the field in the message.
    void require(size_t count, std::string_view what = "data") const;

    bool readBoolean();
    int8_t readByte();
    uint8_t readUnsignedByte();
    int16_t readShort();
    uint16_t readUnsignedShort();
    int32_t readInt();
    uint32_t readUnsignedInt();
    int64_t readInt64();
    uint64_t readUnsignedInt64();
    float readFloat();
    double readDouble();
    /// A 16-bit length, then that many bytes of UTF-8.
    std::string readUTF();
    /// `length` bytes of UTF-8, without a length before them.
    std::string readUTFBytes(size_t length);
    /// The next `length` bytes.
    Bytes readBytes(size_t length);
    /// Copies `length` bytes (0: all that are left) into `target` from its offset `offset` on, growing it when
    /// needed; the target's position does not move.
    void readBytes(ByteArray& target, size_t offset = 0, size_t length = 0);

    void writeBoolean(bool value);
    /// The low 8 bits.
    void writeByte(int32_t value);
    /// The low 16 bits.
    void writeShort(int32_t value);
    void writeInt(int32_t value);
    void writeUnsignedInt(uint32_t value);
    void writeInt64(int64_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    /// A 16-bit length, then the bytes; a text over `MAX_UTF_LENGTH` bytes is a programming fault (`ProgramError`).
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeBytes(std::span<const uint8_t> bytes);
    /// `length` bytes (0: all from `offset` on) of `source`, from its offset `offset`.
    void writeBytes(const ByteArray& source, size_t offset = 0, size_t length = 0);

    /// Replaces the whole buffer by its zlib stream; the position goes to the end.
    void compress();
    /// Replaces the whole buffer by what its zlib stream inflates to, at most `limit` bytes; the position goes
    /// to 0. Bad or over-limit input throws `DecodeError` and leaves the buffer as it was.
    void uncompress(size_t limit = DEFAULT_INFLATE_LIMIT);

private:
    template <class T>
    T readInteger();
    template <class T>
    void writeInteger(T value);
    const uint8_t* take(size_t count, std::string_view what);
    uint8_t* makeRoom(size_t count);

    Bytes mBytes;
    size_t mPosition = 0;
    Endian mEndian = Endian::Big;
};

}  // namespace tl
