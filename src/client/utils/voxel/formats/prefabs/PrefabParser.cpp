/*
 * Picks the reader by the version number given beside the data and sends all writing to the
 * version 3 format. Each format is one shared constant object, built on first use as a
 * function-local static.
 */
#include "client/utils/voxel/formats/prefabs/PrefabParser.h"

#include <string>

#include "client/utils/voxel/formats/prefabs/PrefabParserLegacy.h"
#include "client/utils/voxel/formats/prefabs/PrefabParserV3.h"

namespace tl {
namespace {

const PrefabParserV3& CurrentFormat() {
    static const PrefabParserV3 format;
    return format;
}

const PrefabParserLegacy& LegacyFormat() {
    static const PrefabParserLegacy format;
    return format;
}

}  // namespace

Result<Ref<PrefabCompositionData>> PrefabParser::Import(int32_t chunkVersion, std::span<const uint8_t> chunkData) {
    switch (chunkVersion) {
    // The three old versions share one reader; the number only selects it and is not passed on.
    case VERSION_0:
    case VERSION_1:
    case VERSION_2:
        return LegacyFormat().Import(chunkData);
    case VERSION_3:
        return CurrentFormat().Import(chunkData);
    default:
        return Result<Ref<PrefabCompositionData>>::Fail("prefab data of unknown version " +
                                                        std::to_string(chunkVersion));
    }
}

Result<Bytes> PrefabParser::Export(const ChunkManager& chunkManager,
                                   const std::optional<PrefabAreaConfig>& prefabConfig) {
    return CurrentExporter().Export(chunkManager, prefabConfig);
}

// Must return the format whose version CurrentVersion reports, since callers learn the version of
// exported bytes from there and not from the bytes.
const IPrefabExporter& PrefabParser::CurrentExporter() {
    return CurrentFormat();
}

}  // namespace tl
