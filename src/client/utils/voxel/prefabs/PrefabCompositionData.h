#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl {

/// A prefab as a box of cells: its size, the anchor cell (relative to the exported area and to the box) and one
/// entry per cell of the box, listed with y outermost, then x, then z.
class PrefabCompositionData final : public virtual Object {
public:
    /// A deep copy.
    Ref<PrefabCompositionData> Clone() const;
    /// A copy turned by `rcase` quarter turns about the vertical axis, its cells shifted to start at 0 again.
    Ref<PrefabCompositionData> CloneAndRotate(int32_t rcase) const;
    /// Copies of the entries with their rotation codes turned by `rcase` quarter turns and their positions by
    /// one, (x, z) to (z, -x), without shifting.
    static std::vector<CompositionDataEntry> RotateEntriesAroundY(const std::vector<CompositionDataEntry>& entries,
                                                                  int32_t rcase = 1);

    int32_t pWidth = 0;
    int32_t pHeight = 0;
    int32_t pDepth = 0;
    int32_t pBaseX = 0;
    int32_t pBaseY = 0;
    int32_t pBaseZ = 0;
    int32_t pCorrectedBaseX = 0;
    int32_t pCorrectedBaseY = 0;
    int32_t pCorrectedBaseZ = 0;
    std::vector<CompositionDataEntry> pEntries;
};

}  // namespace tl
