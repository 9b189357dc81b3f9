#include "protocol/WireFrame.h"

#include <cstring>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Text.h"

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

size_t ReadWireCount(ByteArray& in, size_t minimumEach, std::string_view what) {
    const uint32_t count = in.readUnsignedInt();
    // Each entry takes at least this much, so a count beyond what is left is corrupt; nothing is allocated for it.
    if (count > in.bytesAvailable() / minimumEach) {
        throw DecodeError("a count beyond the frame: " + std::string(what));
    }
    return count;
}

/// Text on the wire is UTF-8; anything else is refused where it is decoded, so that no handler, log line or JSON
/// document ever meets bytes that are not.
std::string CheckedWireText(std::string text, std::string_view what) {
    if (!Text::IsValidUtf8(text)) {
        throw DecodeError("text that is not UTF-8: " + std::string(what));
    }
    return text;
}

void CheckWireDepth(int depth, const WireLimits& limits) {
    if (depth >= limits.maxDepth) {
        throw DecodeError("nested too deeply");
    }
}

}  // namespace

/// Decodes values into storage that an earlier frame left, so that a steady stream of messages of one shape
/// allocates nothing: an array, object or entry list is filled again in place when nobody else holds it.
class WireValueReader final {
public:
    static void ReadObjectBody(ByteArray& in, int depth, const WireLimits& limits, WireObject& target) {
        const size_t count = ReadWireCount(in, WIRE_MIN_ENTRY_BYTES, "object");
        std::vector<WireObject::Entry>& entries = target.mEntries;
        size_t filled = 0;
        for (size_t index = 0; index < count; ++index) {
            std::string key = CheckedWireText(in.readUTF(), "a key");
            WireObject::Entry* entry = EntryOf(entries, filled, key);
            if (!entry) {
                if (filled == entries.size()) {
                    entries.emplace_back();
                }
                entry = &entries[filled++];
                entry->first = std::move(key);
            }
            ReadValue(in, depth, limits, entry->second);
        }
        entries.resize(filled);
    }

private:
    /// The entry of `key` among the first `filled`: a key that comes twice keeps its first place and its last
    /// value, as `WireObject::put` does.
    static WireObject::Entry* EntryOf(std::vector<WireObject::Entry>& entries, size_t filled, const std::string& key) {
        for (size_t index = 0; index < filled; ++index) {
            if (entries[index].first == key) {
                return &entries[index];
            }
        }
        return nullptr;
    }

    /// The nested storage of `target` to fill again, or a new one when it holds another type or shares it.
    template <class T>
    static T& Reusable(WireValue& target) {
        auto* held = std::get_if<std::shared_ptr<T>>(&target.mData);
        if (held && held->use_count() == 1) {
            return **held;
        }
        return *target.mData.template emplace<std::shared_ptr<T>>(std::make_shared<T>());
    }

    static void ReadValue(ByteArray& in, int depth, const WireLimits& limits, WireValue& target) {
        WireValue::Storage& data = target.mData;
        const uint8_t tag = in.readUnsignedByte();
        switch (static_cast<WireType>(tag)) {
        case WireType::Null:
            data.emplace<std::monostate>();
            return;
        case WireType::Bool:
            data.emplace<bool>(in.readUnsignedByte() != 0);
            return;
        case WireType::Byte:
            data.emplace<int8_t>(in.readByte());
            return;
        case WireType::Int:
            data.emplace<int32_t>(in.readInt());
            return;
        case WireType::Long:
            data.emplace<int64_t>(in.readInt64());
            return;
        case WireType::Float:
            data.emplace<float>(in.readFloat());
            return;
        case WireType::Double:
            data.emplace<double>(in.readDouble());
            return;
        case WireType::Text: {
            const size_t length = ReadWireCount(in, 1, "text");
            data.emplace<std::string>(CheckedWireText(in.readUTFBytes(length), "a text value"));
            return;
        }
        case WireType::Bytes: {
            const size_t length = ReadWireCount(in, 1, "bytes");
            data.emplace<std::shared_ptr<Bytes>>(std::make_shared<Bytes>(in.readBytes(length)));
            return;
        }
        case WireType::Array: {
            CheckWireDepth(depth, limits);
            const size_t count = ReadWireCount(in, WIRE_MIN_VALUE_BYTES, "array");
            WireValue::Array& elements = Reusable<WireValue::Array>(target);
            elements.resize(count);
            for (WireValue& element : elements) {
                ReadValue(in, depth + 1, limits, element);
            }
            return;
        }
        case WireType::Object:
            CheckWireDepth(depth, limits);
            ReadObjectBody(in, depth + 1, limits, Reusable<WireObject>(target));
            return;
        }
        throw DecodeError("unknown value tag " + std::to_string(tag));
    }
};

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
    // The frame is read from a buffer of the reader's own, which keeps its room from one frame to the next.
    ByteArray& in = mFrame;
    in.clear();
    in.writeBytes(std::span<const uint8_t>(body, length));
    in.setPosition(0);
    mStart += WIRE_LENGTH_PREFIX_BYTES + length;
    try {
        const uint8_t kind = in.readUnsignedByte();
        if (kind == 0 || kind > WIRE_HIGHEST_KIND) {
            return fail("an unknown message kind " + std::to_string(kind));
        }
        // Decoded into the storage of the message handed back before, so that `message` is filled wholly or
        // not at all.
        WireValueReader::ReadObjectBody(in, 0, mLimits, mDecoded.body);
        if (in.bytesAvailable() != 0) {
            return fail("bytes after the message");
        }
        mDecoded.kind = static_cast<WireMessageKind>(kind);
        std::swap(message, mDecoded);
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
