/*
 * Turns blob bytes into a readable stream and moves length-prefixed fields into and out of it. The
 * read helpers start at the stream's position and leave it just after the value, so the tag loops
 * can go straight on to the next tag. A colour list travels as a bytes field whose content Utils
 * packs and unpacks.
 */
#include "client/utils/voxel/formats/blobs/BlobTagReader.h"

#include "base/DecodeError.h"
#include "client/utils/Utils.h"

namespace tl {

ByteArray BlobTagReader::Inflate(std::span<const uint8_t> blob) {
    ByteArray copy(blob);
    copy.uncompress(INFLATE_LIMIT);
    return copy;
}

ByteArray BlobTagReader::InflateOrAsItCame(std::span<const uint8_t> blob) {
    try {
        return Inflate(blob);
    } catch (const DecodeError&) {
        // Starts again from the caller's bytes, because the failed attempt worked on a copy of its
        // own.
        return ByteArray(blob);
    }
}

Bytes BlobTagReader::ReadBytesField(ByteArray& bytes) {
    const int32_t length = bytes.readInt();
    // A length of 0 or below consumes only the length itself.
    if (length <= 0) {
        return {};
    }
    bytes.require(static_cast<size_t>(length), "bytes field");
    return bytes.readBytes(static_cast<size_t>(length));
}

std::optional<std::vector<uint32_t>> BlobTagReader::ReadColorsField(ByteArray& bytes) {
    const Bytes field = ReadBytesField(bytes);
    if (field.empty()) {
        return std::nullopt;
    }
    const ByteArray block(field);
    return Utils::ColorFromBytearray(&block);
}

void BlobTagReader::WriteBytesField(ByteArray& out, std::span<const uint8_t> bytes) {
    out.writeInt(static_cast<int32_t>(bytes.size()));
    out.writeBytes(bytes);
}

void BlobTagReader::WriteColorsField(ByteArray& out, const std::optional<std::vector<uint32_t>>& colors) {
    const ByteArray block = Utils::ColorToBytearray(colors);
    WriteBytesField(out, block.bytes());
}

void BlobTagReader::UnknownTag(std::string_view kind, int8_t tag) {
    // A tag without an entry has a value of unknown width; what follows it cannot be read.
    throw DecodeError(std::string(kind) + " blob: unknown tag " + std::to_string(tag));
}

}  // namespace tl
