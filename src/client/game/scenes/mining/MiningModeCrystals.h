#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "base/Ref.h"
#include "client/utils/voxel/NumberVector.h"
#include "client/utils/voxel/chunks/CompressedIntVector.h"

namespace tl {

class CollectibleCatalogItemValueObject;

/// The crystals hidden in the mine: per chunk id, the mining id of the collectible in each of its cells, 0 none.
class MiningModeCrystals final : public virtual Object {
public:
    static constexpr int32_t CHUNK_EDGE = 16;
    static constexpr int32_t CELLS_PER_CHUNK = CHUNK_EDGE * CHUNK_EDGE * CHUNK_EDGE;
    static constexpr int32_t CRYSTAL_CODES = 256;

    /// The crystals of the collectibles catalogue's mineables.
    MiningModeCrystals();
    /// The crystals of these collectibles: each code of their `MiningId` stands for its collectible.
    explicit MiningModeCrystals(const std::vector<Ref<CollectibleCatalogItemValueObject>>& mineables);

    /// The crystal map of a chunk, made empty, or emptied when it exists.
    CompressedIntVector& AddChunkWithId(int32_t index);
    /// The crystal map of a chunk, or null when it has none yet.
    CompressedIntVector* FindChunk(int32_t index);
    /// The crystal code of a cell of a chunk (x + 16 (y + 16 z)); 0 when the chunk has no map.
    int32_t GetCrystalAt(int32_t chunkId, int32_t x, int32_t y, int32_t z) const;
    /// The cell holds no crystal any more; nothing happens when the chunk has no map.
    void RemoveCrystal(int32_t chunkId, int32_t x, int32_t y, int32_t z);
    /// Writes the base colour of the crystal in a cell of a chunk, each channel 0 to 1, or black when the cell holds
    /// none or the chunk has no map.
    void GetCrystalColorIn(int32_t chunkId, int32_t x, int32_t y, int32_t z, NumberVector& out) const;
    /// The collectible hidden in a cell of a chunk, or null when the cell holds none or no collectible has its code.
    Ref<CollectibleCatalogItemValueObject> IsMiningCrystal(int32_t chunkId, int32_t x, int32_t y, int32_t z) const;

private:
    std::map<int32_t, CompressedIntVector> mChunks;
    /// The colour of each crystal code, black for codes that no collectible names; a table read per mined face.
    std::array<NumberVector, CRYSTAL_CODES> mColorsByCode{};
    /// The collectible of each crystal code; a code that two collectibles list is the later one's, as its colour.
    std::array<Ref<CollectibleCatalogItemValueObject>, CRYSTAL_CODES> mCollectiblesByCode{};
};

}  // namespace tl
