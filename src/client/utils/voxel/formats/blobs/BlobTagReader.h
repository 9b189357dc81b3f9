#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/Bytes.h"

namespace tl {

/// What the tag readers of content blobs share: the envelope's inflation and its value kinds, and the record of
/// which tags a blob held, so that a blob is applied to its record only once it has been read whole.
class BlobTagReader final {
public:
    /// The most that a blob inflates to; a world of the largest layout with every cell different stays well below.
    static constexpr size_t INFLATE_LIMIT = 64 * 1024 * 1024;
    /// A copy of the blob, inflated; throws `DecodeError` for one that does not inflate.
    static ByteArray Inflate(std::span<const uint8_t> blob);
    /// A copy of the blob, inflated, or as it came when it does not inflate (prefab and robot blobs have always been
    /// read so).
    static ByteArray InflateOrAsItCame(std::span<const uint8_t> blob);
    /// An int32 length and that many bytes; no bytes for a length of 0 or less.
    static Bytes ReadBytesField(ByteArray& bytes);
    /// A bytes field holding a colour list; no list for a field without bytes.
    static std::optional<std::vector<uint32_t>> ReadColorsField(ByteArray& bytes);
    static void WriteBytesField(ByteArray& out, std::span<const uint8_t> bytes);
    static void WriteColorsField(ByteArray& out, const std::optional<std::vector<uint32_t>>& colors);
    [[noreturn]] static void UnknownTag(std::string_view kind, int8_t tag);
    /// Marks `tag` as held in a blob's record of tags.
    static void MarkSeen(uint32_t& seen, int8_t tag) { seen |= uint32_t{1} << tag; }
    /// Whether a blob's record of tags holds `tag`.
    static bool WasSeen(uint32_t seen, int8_t tag) { return (seen >> tag) & 1; }
};

}  // namespace tl
