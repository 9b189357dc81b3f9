#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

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

}  // namespace tl
