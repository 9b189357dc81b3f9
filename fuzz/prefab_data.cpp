// Feeds arbitrary prefab data to its readers: the first byte picks the version, the rest is the inflated data,
// compressed here so that the search explores the cells rather than the zlib stream. Every record that reads must
// hold one entry per cell of its box, each with a shape and a rotation that the tables know.
#include <cstdlib>
#include <span>

#include "base/ByteArray.h"
#include "client/utils/voxel/formats/prefabs/PrefabParser.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    tl::ByteArray bytes(std::span<const uint8_t>(data + 1, size - 1));
    bytes.compress();
    const auto read = tl::PrefabParser::Import(data[0] % 5, bytes.bytes());
    if (!read) {
        return 0;
    }
    const tl::PrefabCompositionData& prefab = *read.value();
    if (prefab.pEntries.size() != static_cast<size_t>(prefab.pWidth) * prefab.pHeight * prefab.pDepth) {
        std::abort();
    }
    for (const tl::CompositionDataEntry& entry : prefab.pEntries) {
        if (entry.pShape < 0 || entry.pShape > 3 || entry.pRotation < 0 || entry.pRotation > 63 || entry.pTileId < 0) {
            std::abort();
        }
    }
    // Turning must never leave the box.
    const auto turned = prefab.CloneAndRotate(1);
    for (const tl::CompositionDataEntry& entry : turned->pEntries) {
        if (entry.pX < 0 || entry.pX >= turned->pWidth || entry.pZ < 0 || entry.pZ >= turned->pDepth) {
            std::abort();
        }
    }
    return 0;
}
