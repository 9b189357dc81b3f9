/*
 * Tracks the lowest chunk row shown: Reset sets it outright, while visits can only lower it.
 */
#include "client/game/scenes/mining/MiningChunkHider.h"

#include <algorithm>

namespace tl {

void MiningChunkHider::Reset(int32_t deepestChunkRowsMined) {
    pDeepestVisible = TOP_HIDDEN_ROW - deepestChunkRowsMined;
}

void MiningChunkHider::VisitChunkY(int32_t row) {
    pDeepestVisible = std::min(pDeepestVisible, row - 1);
}

}  // namespace tl
