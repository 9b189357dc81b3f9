/*
 * Declares the version 3 prefab format, an object without state whose const methods let
 * PrefabParser share a single instance.
 */
#pragma once

#include <span>

#include "client/utils/voxel/formats/prefabs/IPrefabExporter.h"

namespace tl {

class PrefabCompositionData;

/// Prefab data of version 3, whose tile codes take 16 bits.
class PrefabParserV3 final : public IPrefabExporter {
public:
    static constexpr int32_t VERSION = 3;

    Result<Bytes> Export(const ChunkManager& chunkManager,
                         const std::optional<PrefabAreaConfig>& prefabConfig = std::nullopt) const override;
    int32_t GetVersion() const override { return VERSION; }
    // Not part of IPrefabExporter, so reading needs this concrete type.
    Result<Ref<PrefabCompositionData>> Import(std::span<const uint8_t> bytes) const;
};

}  // namespace tl
