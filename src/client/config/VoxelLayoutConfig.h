#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace tl {

/// Which cells a placeable item (a world item, a social item or a weapon) occupies, one list of cells per level.
class VoxelLayoutConfig final : public virtual Object {
public:
    /// A layout from an item's layout text ("w:2|d:2|[[1-1-1-1];[1-0-0-1]]", with optional offset fields), or null
    /// for an empty text.
    static Ref<VoxelLayoutConfig> CreateFromString(std::string_view text);
    /// A layout in which every cell of the box is occupied.
    static Ref<VoxelLayoutConfig> CreateFull(int32_t width, int32_t height, int32_t depth);

    /// The value of cell (x, z) at level y: 1 for every cell of a full layout, and for a layout without cell lists.
    int32_t Get(int32_t x, int32_t y, int32_t z) const;
    bool isEqual(const VoxelLayoutConfig& other) const;

    int32_t pWidth = 0;
    int32_t pDepth = 0;
    int32_t pHeight = 0;
    int32_t pBaseWidth = 0;
    int32_t pBaseDepth = 0;
    double pBaseDeltaX = 0;
    double pBaseDeltaY = 0;
    double pBaseDeltaZ = 0;
    int32_t pOffsetX = 0;
    int32_t pOffsetZ = 0;
    bool pIsFull = false;
    /// Per level from the bottom, the cell values with x fastest; empty for a full layout.
    std::vector<std::vector<int32_t>> pChunks;

private:
    void ComputeFootprint();
    void ComputeDeltas();
};

}  // namespace tl
