#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/Bytes.h"
#include "base/Result.h"

namespace tl {

/// The most that one inflation produces unless its caller names a limit: above the largest world blob that a
/// decoder accepts, far below what a hostile stream could ask for.
inline constexpr size_t DEFAULT_INFLATE_LIMIT = 256 * 1024 * 1024;

/// Compresses into the zlib stream format (RFC 1950) at the default level.
Bytes ZlibDeflate(std::span<const uint8_t> input);

/// Inflates one zlib stream. The output grows in steps and never beyond `limit` bytes: a stream that would produce
/// more, a corrupt or cut-short stream, or one with a preset dictionary fails with a reason. Bytes after the end of
/// the stream are ignored.
Result<Bytes> ZlibInflate(std::span<const uint8_t> input, size_t limit = DEFAULT_INFLATE_LIMIT);

/// Inflates one zlib stream piece by piece into buffers of its caller, so that a decoder that learns from a header
/// how much follows writes that straight into its target rather than through a buffer that grows. The stream lies
/// whole in memory; its reading is our own (`Inflater`), which copies a picture's long runs many bytes at a time.
class ZlibReader final {
public:
    explicit ZlibReader(std::span<const uint8_t> input);
    ~ZlibReader();
    ZlibReader(const ZlibReader&) = delete;
    ZlibReader& operator=(const ZlibReader&) = delete;

    /// Starts over on another stream, keeping the reader's buffers, so that a decoder of many small streams
    /// allocates nothing after its first.
    void restart(std::span<const uint8_t> input);
    /// Fills all of `target` with the stream's next bytes; the reason when the stream is corrupt, needs a preset
    /// dictionary or ends before `target` is full, which is then left in an unknown state.
    std::optional<std::string> read(std::span<uint8_t> target);
    /// Inflates the rest of the stream, up to `limit` more bytes, which are dropped, so that its checksum is
    /// checked; the reason when it is corrupt, cut short or longer than that.
    std::optional<std::string> finish(size_t limit);

private:
    struct Stream;
    std::unique_ptr<Stream> mStream;
};

}  // namespace tl
