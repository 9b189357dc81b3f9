#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Ref.h"

namespace tl {

/// One cell of a colour group: the chunk's index in the world and the cell's index in the chunk.
struct ChunkColorGroupEntry {
    ChunkColorGroupEntry(int32_t chunkIndex = 0, int32_t voxelIndex = 0) : pChunk(chunkIndex), pVoxel(voxelIndex) {}
    ChunkColorGroupEntry Clone() const { return *this; }

    int32_t pChunk;
    int32_t pVoxel;
};

/// All cells of one colour, in the order they were added.
class ChunkColorGroupData final : public virtual Object {
public:
    void Add(int32_t chunk, int32_t voxel) { pComposition.emplace_back(chunk, voxel); }
    Ref<ChunkColorGroupData> Clone() const;

    uint32_t pColor = 0;
    std::vector<ChunkColorGroupEntry> pComposition;
};

/// The colourable cells of a robot body grouped by colour, so that the editor shows the body's colours as a short
/// list, most used first, and recolours all cells of one colour at once.
class ChunkColorData final : public virtual Object {
public:
    /// The first group of that colour; a new one at the end when there is none.
    Ref<ChunkColorGroupData> GetGroupByColor(uint32_t color);
    /// A copy of the colour list; the first call sorts the groups, largest first, and keeps the list.
    std::vector<uint32_t> colors();
    /// The colour list itself.
    const std::vector<uint32_t>& colorsRef();
    Ref<ChunkColorData> Clone() const;

    std::vector<Ref<ChunkColorGroupData>> pGroups;

private:
    void BuildColors();

    std::optional<std::vector<uint32_t>> mDefaultColors;
};

}  // namespace tl
