// Feeds arbitrary bytes to the ATF reader. It either refuses them or describes a texture that the GPU can make, and
// decodes every level it counts into pixels of that level's size.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/Bytes.h"
#include "base/DecodeError.h"
#include "plovettecustom/textures/AtfData.h"
#include "plovettecustom/textures/AtfPixels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tl::Bytes bytes(data, data + size);
    try {
        const tl::AtfData header(bytes);
        const int32_t largest = 1 << tl::AtfData::MAX_SIZE_EXPONENT;
        if (header.width() < 1 || header.width() > largest || header.height() < 1 || header.height() > largest ||
            header.position() > size || header.format().empty()) {
            std::abort();
        }
        const std::vector<tl::AtfLevel> levels = tl::DecodeAtfLevels(header);
        if (levels.size() != static_cast<size_t>(header.numTextures())) {
            std::abort();
        }
        for (const tl::AtfLevel& level : levels) {
            if (level.rgba.size() != static_cast<size_t>(level.width) * static_cast<size_t>(level.height) * 4) {
                std::abort();
            }
        }
    } catch (const tl::DecodeError&) {
        return 0;
    }
    return 0;
}
