#pragma once

#include <span>

#include "client/utils/voxel/formats/prefabs/IPrefabExporter.h"

namespace tl {

class PrefabCompositionData;

/// Prefab data of versions 0 to 2, whose tile codes take one byte; the built-in prefabs are stored in it.
class PrefabParserLegacy final : public IPrefabExporter {
public:
    static constexpr int32_t VERSION = 2;

    Result<Bytes> Export(const ChunkManager& chunkManager,
                         const std::optional<PrefabAreaConfig>& prefabConfig = std::nullopt) const override;
    int32_t GetVersion() const override { return VERSION; }
    Result<Ref<PrefabCompositionData>> Import(std::span<const uint8_t> bytes) const;
};

}  // namespace tl
