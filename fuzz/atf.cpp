// Feeds arbitrary bytes to the ATF header reader. It either refuses them or describes a texture that the GPU can make.
#include <cstdint>
#include <cstdlib>

#include "base/Bytes.h"
#include "base/DecodeError.h"
#include "plovettecustom/textures/AtfData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tl::Bytes bytes(data, data + size);
    try {
        const tl::AtfData header(bytes);
        const int32_t largest = 1 << tl::AtfData::MAX_SIZE_EXPONENT;
        if (header.width() < 1 || header.width() > largest || header.height() < 1 || header.height() > largest ||
            header.position() > size || header.format().empty()) {
            std::abort();
        }
    } catch (const tl::DecodeError&) {
        return 0;
    }
    return 0;
}
