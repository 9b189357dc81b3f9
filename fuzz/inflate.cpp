// Feeds arbitrary bytes to the bounded inflater, checks that the piecewise reader gives the same verdict and the same
// bytes as it, and that deflating them comes back whole.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Inflater.h"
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

    // The reader, in two pieces and then to the stream's end, agrees with the library's inflation.
    if (inflated) {
        tl::ZlibReader reader(input);
        const tl::Bytes& whole = inflated.value();
        tl::Bytes read(whole.size());
        const size_t head = std::min<size_t>(whole.size(), 8);
        if (reader.read(std::span(read).first(head)) || reader.read(std::span(read).subspan(head)) || read != whole ||
            reader.finish(0)) {
            std::abort();
        }
    } else if (inflated.error().find("limit") == std::string::npos) {
        tl::Inflater inflater;
        inflater.start(input);
        tl::Bytes read(FUZZ_INFLATE_LIMIT);
        inflater.read(read);
        if (inflater.ended()) {
            std::abort();  // it read whole what the library refused
        }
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
