#pragma once

#include <cstdint>
#include <vector>

#include "base/ByteArray.h"
#include "base/Bytes.h"
#include "base/Ref.h"
#include "client/utils/voxel/formats/mining/IMiningLayerExporter.h"

namespace tl {

class BaseVoxelMeshValueObject;
class ChunkManager;
class MiningModeCrystals;

/// One layer of the mine, version 3: after the version byte, the number of cell rows that the layer fills, then
/// for each of those rows from the top down, each x, each z, the tile code (int16) and the crystal code (byte) of
/// the cell, then the layer's placed items as a placed-item list behind its length, their rows counted from the
/// layer's bottom row. Layer k fills the rows just below those of the layers before it, counting from the top of the
/// mine.
class MiningLayerParserV3 final : public IMiningLayerExporter {
public:
    static constexpr int32_t VERSION = 3;
    /// The first and last codes of crystals.
    static constexpr int32_t MINING_CRYSTAL_START_INDEX = 5;
    static constexpr int32_t MINING_CRYSTAL_END_INDEX = 20;

    /// Reads a layer from `bytes` (positioned after the version byte) into the manager and appends its items to
    /// `outMesh`; the crystals go to `crystals` when given. Validates the whole layer before writing any cell, and
    /// throws `DecodeError` for one that does not fit the mine or is cut short.
    static void ParseMiningLayer(ByteArray& bytes, int32_t depth, ChunkManager& chunkManager,
                                 std::vector<Ref<BaseVoxelMeshValueObject>>& outMesh, MiningModeCrystals* crystals);
    /// The whole world as one layer, with the given placed items.
    static Bytes ExportMiningLayer(const ChunkManager& chunkManager,
                                   const std::vector<Ref<BaseVoxelMeshValueObject>>& items);
    /// The arena's world as one layer, with the records of its placed items.
    Bytes ExportMiningLayer(const Arena& arena) override;
};

}  // namespace tl
