// Feeds arbitrary prefab data to the backend's check of a co-building room's copied area: the bytes are the
// inflated data, compressed here so that the search explores the header rather than the zlib stream. Data that the
// check takes must hold a tile code for every cell that its header names.
#include <cstdlib>
#include <span>

#include "backend/store/TemporaryPrefabs.h"
#include "base/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t HEADER_BYTES = 12;
    constexpr size_t TILE_BYTES = 2;
    tl::ByteArray prefab(std::span<const uint8_t>(data, size));
    prefab.compress();
    if (!tl::backend::TemporaryPrefabsTable::IsReadable(prefab.bytes(),
                                                        tl::backend::TemporaryPrefabsTable::CHUNK_VERSION)) {
        return 0;
    }
    if (size < HEADER_BYTES + TILE_BYTES) {
        std::abort();
    }
    return 0;
}
