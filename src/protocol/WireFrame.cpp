#include "protocol/WireFrame.h"

#include <cstring>

#include "base/ByteArray.h"
#include "base/DecodeError.h"

namespace tl {
namespace {

constexpr size_t WIRE_LENGTH_PREFIX_BYTES = 4;
// The smallest encodings, checked against the bytes left before a count is trusted.
constexpr size_t WIRE_MIN_VALUE_BYTES = 1;
constexpr size_t WIRE_MIN_ENTRY_BYTES = 3;  // a 16-bit key length and a tag
constexpr uint8_t WIRE_HIGHEST_KIND = static_cast<uint8_t>(WireMessageKind::Disconnect);

void WriteWireObjectBody(ByteArray& out, const WireObject& object);

void WriteWireValue(ByteArray& out, const WireValue& value) {
    out.writeByte(static_cast<uint8_t>(value.type()));
    switch (value.type()) {
    case WireType::Null:
        break;
    case WireType::Bool:
        out.writeBoolean(value.asBool());
        break;
    case WireType::Byte:
        out.writeByte(value.asInt());
        break;
    case WireType::Int:
        out.writeInt(value.asInt());
        break;
    case WireType::Long:
        out.writeInt64(value.asLong());
        break;
    case WireType::Float:
        out.writeFloat(static_cast<float>(value.asDouble()));
        break;
    case WireType::Double:
        out.writeDouble(value.asDouble());
        break;
    case WireType::Text:
        out.writeUnsignedInt(static_cast<uint32_t>(value.asText().size()));
        out.writeUTFBytes(value.asText());
        break;
    case WireType::Bytes:
        out.writeUnsignedInt(static_cast<uint32_t>(value.asBytes().size()));
        out.writeBytes(value.asBytes());
        break;
    case WireType::Array:
        out.writeUnsignedInt(static_cast<uint32_t>(value.asArray().size()));
        for (const WireValue& entry : value.asArray()) {
            WriteWireValue(out, entry);
        }
        break;
    case WireType::Object:
        WriteWireObjectBody(out, value.asObject());
        break;
    }
}

void WriteWireObjectBody(ByteArray& out, const WireObject& object) {
    out.writeUnsignedInt(static_cast<uint32_t>(object.size()));
    for (const WireObject::Entry& entry : object) {
        out.writeUTF(entry.first);
        WriteWireValue(out, entry.second);
    }
}

WireObject ReadWireObjectBody(ByteArray& in, int depth, const WireLimits& limits);

size_t ReadWireCount(ByteArray& in, size_t minimumEach, std::string_view what) {
    const uint32_t count = in.readUnsignedInt();
    // Each entry takes at least this much, so a count beyond what is left is corrupt; nothing is allocated for it.
    if (count > in.bytesAvailable() / minimumEach) {
        throw DecodeError("a count beyond the frame: " + std::string(what));
    }
    return count;
}

WireValue ReadWireValue(ByteArray& in, int depth, const WireLimits& limits) {
    const uint8_t tag = in.readUnsignedByte();
    switch (static_cast<WireType>(tag)) {
    case WireType::Null:
        return WireValue();
    case WireType::Bool:
        return WireValue::Bool(in.readUnsignedByte() != 0);
    case WireType::Byte:
        return WireValue::Byte(in.readByte());
    case WireType::Int:
        return WireValue::Int(in.readInt());
    case WireType::Long:
        return WireValue::Long(in.readInt64());
    case WireType::Float:
        return WireValue::Float(in.readFloat());
    case WireType::Double:
        return WireValue::Double(in.readDouble());
    case WireType::Text: {
        const size_t length = ReadWireCount(in, 1, "text");
        return WireValue::Text(in.readUTFBytes(length));
    }
    case WireType::Bytes: {
        const size_t length = ReadWireCount(in, 1, "bytes");
        return WireValue::FromBytes(in.readBytes(length));
    }
    case WireType::Array: {
        if (depth >= limits.maxDepth) {
            throw DecodeError("nested too deeply");
        }
        const size_t count = ReadWireCount(in, WIRE_MIN_VALUE_BYTES, "array");
        WireValue::Array entries;
        entries.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            entries.push_back(ReadWireValue(in, depth + 1, limits));
        }
        return WireValue::FromArray(std::move(entries));
    }
    case WireType::Object:
        if (depth >= limits.maxDepth) {
            throw DecodeError("nested too deeply");
        }
        return WireValue::FromObject(ReadWireObjectBody(in, depth + 1, limits));
    }
    throw DecodeError("unknown value tag " + std::to_string(tag));
}

WireObject ReadWireObjectBody(ByteArray& in, int depth, const WireLimits& limits) {
    const size_t count = ReadWireCount(in, WIRE_MIN_ENTRY_BYTES, "object");
    WireObject object;
    for (size_t i = 0; i < count; ++i) {
        std::string key = in.readUTF();
        object.put(key, ReadWireValue(in, depth, limits));
    }
    return object;
}

}  // namespace

Bytes EncodeWireFrame(WireMessageKind kind, const WireObject& body) {
    ByteArray out;
    out.writeUnsignedInt(0);
    out.writeByte(static_cast<uint8_t>(kind));
    WriteWireObjectBody(out, body);
    const size_t bodyLength = out.length() - WIRE_LENGTH_PREFIX_BYTES;
    out.setPosition(0);
    out.writeUnsignedInt(static_cast<uint32_t>(bodyLength));
    return out.takeBytes();
}

void WireFrameReader::append(std::span<const uint8_t> bytes) {
    if (!mError.empty()) {
        return;
    }
    // Drop what was consumed before growing, so the buffer holds at most one frame and a piece.
    if (mStart > 0 && mStart == mBuffer.size()) {
        mBuffer.clear();
        mStart = 0;
    } else if (mStart > mLimits.maxFrameBytes) {
        mBuffer.erase(mBuffer.begin(), mBuffer.begin() + static_cast<std::ptrdiff_t>(mStart));
        mStart = 0;
    }
    mBuffer.insert(mBuffer.end(), bytes.begin(), bytes.end());
}

WireFrameReader::Status WireFrameReader::next(WireMessage& message) {
    if (!mError.empty()) {
        return Status::Malformed;
    }
    if (pendingBytes() < WIRE_LENGTH_PREFIX_BYTES) {
        return Status::NeedMore;
    }
    const uint8_t* prefix = mBuffer.data() + mStart;
    const uint32_t length =
        (uint32_t(prefix[0]) << 24) | (uint32_t(prefix[1]) << 16) | (uint32_t(prefix[2]) << 8) | uint32_t(prefix[3]);
    if (length == 0) {
        return fail("an empty frame");
    }
    if (length > mLimits.maxFrameBytes) {
        return fail("a frame of " + std::to_string(length) + " bytes, over the limit of " +
                    std::to_string(mLimits.maxFrameBytes));
    }
    if (pendingBytes() < WIRE_LENGTH_PREFIX_BYTES + length) {
        return Status::NeedMore;
    }
    const uint8_t* body = prefix + WIRE_LENGTH_PREFIX_BYTES;
    ByteArray in(std::span<const uint8_t>(body, length));
    mStart += WIRE_LENGTH_PREFIX_BYTES + length;
    try {
        const uint8_t kind = in.readUnsignedByte();
        if (kind == 0 || kind > WIRE_HIGHEST_KIND) {
            return fail("an unknown message kind " + std::to_string(kind));
        }
        WireObject decoded = ReadWireObjectBody(in, 0, mLimits);
        if (in.bytesAvailable() != 0) {
            return fail("bytes after the message");
        }
        message.kind = static_cast<WireMessageKind>(kind);
        message.body = std::move(decoded);
    } catch (const DecodeError& error) {
        return fail(error.what());
    }
    return Status::Message;
}

WireFrameReader::Status WireFrameReader::fail(std::string error) {
    mError = std::move(error);
    mBuffer.clear();
    mStart = 0;
    return Status::Malformed;
}

}  // namespace tl
