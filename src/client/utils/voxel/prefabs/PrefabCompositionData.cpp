/*
 * Copies a prefab's box of cells, either as it is or turned about the vertical axis. A turn takes
 * the new rotation codes from RotateEntriesAroundY, works the positions out afresh from the source
 * entries, and then shifts the cells back to start at 0. Heights and the source object stay
 * untouched.
 */
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"

#include <algorithm>
#include <utility>

#include "client/utils/voxel/prefabs/VoxelRotationTurns.h"

namespace tl {
namespace {

constexpr int32_t PREFAB_QUARTER_TURNS = 4;

void CopySizesAndBases(const PrefabCompositionData& from, PrefabCompositionData& to) {
    to.pWidth = from.pWidth;
    to.pHeight = from.pHeight;
    to.pDepth = from.pDepth;
    to.pBaseX = from.pBaseX;
    to.pBaseY = from.pBaseY;
    to.pBaseZ = from.pBaseZ;
    to.pCorrectedBaseX = from.pCorrectedBaseX;
    to.pCorrectedBaseY = from.pCorrectedBaseY;
    to.pCorrectedBaseZ = from.pCorrectedBaseZ;
}

/// Where a cell (x, z) lands after `rcase` quarter turns, before the shift back to 0.
std::pair<int32_t, int32_t> TurnedPosition(int32_t x, int32_t z, int32_t rcase) {
    switch (rcase) {
    case 1:
        return {z, -x};
    case 2:
        return {-x, -z};
    case 3:
        return {-z, x};
    default:
        return {x, z};
    }
}

}  // namespace

Ref<PrefabCompositionData> PrefabCompositionData::Clone() const {
    auto copy = New<PrefabCompositionData>();
    CopySizesAndBases(*this, *copy);
    copy->pEntries = pEntries;
    return copy;
}

Ref<PrefabCompositionData> PrefabCompositionData::CloneAndRotate(int32_t rcase) const {
    // The double modulo brings negative counts into 0 to 3 as well: -1 gives (-1 + 4) % 4 = 3.
    rcase = (rcase % PREFAB_QUARTER_TURNS + PREFAB_QUARTER_TURNS) % PREFAB_QUARTER_TURNS;
    auto copy = New<PrefabCompositionData>();
    CopySizesAndBases(*this, *copy);
    if (rcase % 2 == 1) {
        std::swap(copy->pWidth, copy->pDepth);
    }
    // The helper turns positions by one quarter whatever rcase is, so the loop below overwrites
    // them from pEntries. That relies on both lists having the same order.
    copy->pEntries = RotateEntriesAroundY(pEntries, rcase);
    int32_t minX = 0;
    int32_t minZ = 0;
    for (size_t i = 0; i < pEntries.size(); ++i) {
        const auto [x, z] = TurnedPosition(pEntries[i].pX, pEntries[i].pZ, rcase);
        copy->pEntries[i].pX = x;
        copy->pEntries[i].pZ = z;
        minX = std::min(minX, x);
        minZ = std::min(minZ, z);
    }
    // Turned cells can lie below 0: cells at x 0 and 1, turned once, land at z 0 and -1. With minZ
    // at -1 they end at 1 and 0.
    for (CompositionDataEntry& entry : copy->pEntries) {
        entry.pX -= minX;
        entry.pZ -= minZ;
    }
    return copy;
}

std::vector<CompositionDataEntry>
PrefabCompositionData::RotateEntriesAroundY(const std::vector<CompositionDataEntry>& entries, int32_t rcase) {
    std::vector<CompositionDataEntry> turned = entries;
    for (CompositionDataEntry& entry : turned) {
        entry.pRotation = VoxelRotationTurns::Turn(entry.pRotation, rcase);
        const auto [x, z] = TurnedPosition(entry.pX, entry.pZ, 1);
        entry.pX = x;
        entry.pZ = z;
    }
    return turned;
}

}  // namespace tl
