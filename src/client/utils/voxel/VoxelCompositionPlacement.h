#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class VoxelComposition;

/// A placement found by the chunk manager's searches: the composition that fits and the anchor cell where it does.
class VoxelCompositionPlacement final : public virtual Object {
public:
    /// Null when nothing fits; the cell and index then mean nothing.
    Ref<VoxelComposition> pComposition;
    int32_t pX = 0;
    int32_t pY = 0;
    int32_t pZ = 0;
    /// The composition's index in the searched list: the rotation index that a placed-item record stores.
    int32_t pCompositionIndex = 0;
};

}  // namespace tl
