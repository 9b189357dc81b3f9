#include "client/game/scenes/mining/MiningModeCrystals.h"

namespace tl {

CompressedIntVector& MiningModeCrystals::AddChunkWithId(int32_t index) {
    const auto found = mChunks.find(index);
    if (found != mChunks.end()) {
        found->second.FillWithValue(0);
        return found->second;
    }
    return mChunks.emplace(index, CompressedIntVector(CELLS_PER_CHUNK, CRYSTAL_CODES)).first->second;
}

CompressedIntVector* MiningModeCrystals::FindChunk(int32_t index) {
    const auto found = mChunks.find(index);
    return found == mChunks.end() ? nullptr : &found->second;
}

int32_t MiningModeCrystals::GetCrystalAt(int32_t chunkId, int32_t x, int32_t y, int32_t z) const {
    const auto found = mChunks.find(chunkId);
    if (found == mChunks.end()) {
        return 0;
    }
    return found->second.GetByRealIndex(x + CHUNK_EDGE * (y + CHUNK_EDGE * z));
}

}  // namespace tl
