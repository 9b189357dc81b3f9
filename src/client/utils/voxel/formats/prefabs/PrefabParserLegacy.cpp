/*
 * Binds the shared prefab codec to one-byte tile codes for both directions.
 */
#include "client/utils/voxel/formats/prefabs/PrefabParserLegacy.h"

#include "client/utils/voxel/formats/prefabs/PrefabDataCodec.h"

namespace tl {

// Fails when a tile code to be stored is above 255.
Result<Bytes> PrefabParserLegacy::Export(const ChunkManager& chunkManager,
                                         const std::optional<PrefabAreaConfig>& prefabConfig) const {
    return PrefabDataCodec::Export(chunkManager, prefabConfig, PrefabDataCodec::TileWidth::Byte);
}

Result<Ref<PrefabCompositionData>> PrefabParserLegacy::Import(std::span<const uint8_t> bytes) const {
    return PrefabDataCodec::Import(bytes, PrefabDataCodec::TileWidth::Byte);
}

}  // namespace tl
