// Feeds arbitrary bytes to the bounded inflater, and checks that deflating them comes back whole.
#include <cstdint>
#include <cstdlib>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Zlib.h"

namespace {

// Small enough that an inflation bomb hits it at once.
constexpr size_t FUZZ_INFLATE_LIMIT = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    tl::Result<tl::Bytes> inflated = tl::ZlibInflate(input, FUZZ_INFLATE_LIMIT);
    if (inflated && inflated.value().size() > FUZZ_INFLATE_LIMIT) {
        std::abort();
    }

    tl::ByteArray bytes(input);
    try {
        bytes.uncompress(FUZZ_INFLATE_LIMIT);
    } catch (const tl::DecodeError&) {
        if (bytes.bytes() != tl::Bytes(input.begin(), input.end())) {
            std::abort();  // a failed uncompress must leave the buffer as it was
        }
    }

    tl::Result<tl::Bytes> roundTrip = tl::ZlibInflate(tl::ZlibDeflate(input), size);
    if (!roundTrip || roundTrip.value() != tl::Bytes(input.begin(), input.end())) {
        std::abort();
    }
    return 0;
}
