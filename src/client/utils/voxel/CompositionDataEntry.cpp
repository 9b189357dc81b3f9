/*
 * Resets, classifies and compares voxel records by their plain integer fields.
 */
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl {

namespace {

constexpr int32_t UPRIGHT_QUARTER_TURN = 4;
constexpr int32_t UPRIGHT_HALF_TURN = 34;
constexpr int32_t UPRIGHT_THREE_QUARTER_TURN = 31;

}  // namespace

void CompositionDataEntry::ClearData() {
    pTileId = 0;
    // The colour is the one channel whose empty value is -1 and not 0.
    pColor = NO_COLOR;
    pRotation = 0;
    pShape = 0;
}

bool CompositionDataEntry::HasHorizontalRotationCase() const {
    return pRotation == 0 || pRotation == UPRIGHT_QUARTER_TURN || pRotation == UPRIGHT_THREE_QUARTER_TURN ||
           pRotation == UPRIGHT_HALF_TURN;
}

// Records of the same cell match even when their tiles or colours differ.
bool CompositionDataEntry::IsSamePosition(const CompositionDataEntry& other) const {
    return pX == other.pX && pY == other.pY && pZ == other.pZ;
}

}  // namespace tl
