/*
 * Binds the shared prefab codec to 16-bit tile codes for both directions.
 */
#include "client/utils/voxel/formats/prefabs/PrefabParserV3.h"

#include "client/utils/voxel/formats/prefabs/PrefabDataCodec.h"

namespace tl {

// Stores tile codes up to 32767 and fails for a larger one.
Result<Bytes> PrefabParserV3::Export(const ChunkManager& chunkManager,
                                     const std::optional<PrefabAreaConfig>& prefabConfig) const {
    return PrefabDataCodec::Export(chunkManager, prefabConfig, PrefabDataCodec::TileWidth::Short);
}

Result<Ref<PrefabCompositionData>> PrefabParserV3::Import(std::span<const uint8_t> bytes) const {
    return PrefabDataCodec::Import(bytes, PrefabDataCodec::TileWidth::Short);
}

}  // namespace tl
