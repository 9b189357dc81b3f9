#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Result.h"

namespace tl {

class Arena;
class BaseVoxelMeshValueObject;
class ChunkManager;

/// Mining layer files ("mining_layer." + the layer's view id): one zlib stream of a version byte and the layer.
/// Only version 3 is read; another version leaves the mine as it was.
class MiningLayerParser final {
public:
    static constexpr int32_t VERSION_0 = 0;
    static constexpr int32_t VERSION_1 = 1;
    static constexpr int32_t VERSION_2 = 2;
    static constexpr int32_t VERSION_3 = 3;
    static constexpr int32_t HIGHEST_SUPPORTED_VERSION = VERSION_3;
    static constexpr size_t INFLATE_LIMIT = 64 * 1024 * 1024;

    /// Reads layer `depth` of the mine into the manager and appends its items to `outMesh`. A stream that does
    /// not inflate or a layer that does not read is reported and changes nothing; another version reads nothing.
    static Result<bool> Import(ChunkManager& chunkManager, int32_t depth, std::span<const uint8_t> chunkData,
                               std::vector<Ref<BaseVoxelMeshValueObject>>& outMesh);
    /// The layer file of an arena by the current writer.
    static Bytes Export(const Arena& arena);
};

}  // namespace tl
