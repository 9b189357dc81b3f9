/*
 * Checks that GlobalPool hands out stored vectors again and that a second Init starts over with an
 * empty pool.
 */
#include <gtest/gtest.h>

#include "client/utils/pools/GlobalPool.h"
#include "client/utils/voxel/IntVector.h"

namespace tl {
namespace {

TEST(GlobalPoolTest, InitRenewsThePoolsAndForgetsWhatIsOut) {
    GlobalPool::Init();
    // Stays out while the pool is replaced, so that it can later be offered to a pool that never
    // issued it.
    Ref<IntVector> kept = GlobalPool::IntVectorPool().instantiate();
    Ref<IntVector> given = GlobalPool::IntVectorPool().instantiate();
    GlobalPool::IntVectorPool().release(given);
    EXPECT_EQ(GlobalPool::IntVectorPool().storedCount(), 1);
    // The very instance just released comes back instead of a new one.
    EXPECT_EQ(GlobalPool::IntVectorPool().instantiate(), given);

    GlobalPool::Init();
    EXPECT_EQ(GlobalPool::IntVectorPool().storedCount(), 0);
    // Taken from the old pool, so the new one does not take it back.
    GlobalPool::IntVectorPool().release(kept);
    EXPECT_EQ(GlobalPool::IntVectorPool().storedCount(), 0);
    Ref<IntVector> fresh = GlobalPool::IntVectorPool().instantiate();
    GlobalPool::IntVectorPool().release(fresh);
    EXPECT_EQ(GlobalPool::IntVectorPool().storedCount(), 1);
    GlobalPool::Init();
}

}  // namespace
}  // namespace tl
