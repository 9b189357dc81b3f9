#include <gtest/gtest.h>

#include "VoxelTestWorld.h"
#include "client/game/scenes/mining/MiningChunkHider.h"
#include "client/scene/SceneTestSupport.h"
#include "client/utils/process/specific/ProcessChunksPrepare.h"
#include "client/utils/process/specific/ProcessMiningChunksPrepare.h"

namespace tl {
namespace {

using test::PutBlock;

/// Frames that a node takes until it finishes; -1 when it has not after `limit` frames.
int32_t FramesUntilDone(test::SceneWorld& frames, const Ref<BaseEnqueableProcess>& node, int32_t limit = 20) {
    bool finished = false;
    node->execute([&finished](const Ref<IProcess>&) { finished = true; });
    for (int32_t frame = 1; frame <= limit; ++frame) {
        frames.frame();
        if (finished) {
            return frame;
        }
    }
    return -1;
}

Ref<ChunkManager> DirtyWorld(int32_t w, int32_t h, int32_t d) {
    auto world = test::MakeWorld(w, h, d);
    for (const Ref<Chunk>& chunk : world->pChunks) {
        PutBlock(*world, chunk->pWorldGridX + 1, chunk->pWorldGridY + 1, chunk->pWorldGridZ + 1, test::PLAIN_BLOCK);
    }
    return world;
}

class ChunkPrepareNodesTest : public testing::Test {
protected:
    void SetUp() override {
        if (!frames.hasGpu()) {
            GTEST_SKIP() << frames.gpuError();
        }
        frames.frame();
        ASSERT_TRUE(ApplicationStateHandler::context->IsReady());
    }

    test::SceneWorld frames;
};

TEST_F(ChunkPrepareNodesTest, AFrameBuildsChunksWhileItsBudgetLastsAndAtLeastOne) {
    struct Case {
        bool processAll;
        double budgetMs;
        int32_t frames;
    };
    // Four small chunks fit a budget of a second even on a loaded machine (the frame's own budget is a few
    // milliseconds, which a busy machine can overrun); without any budget each takes a frame of its own. The visible
    // mode too ends in the frame of its last rebuild, rather than waiting a frame to find nothing left.
    constexpr double kRoomyBudgetMs = 1000;
    for (const Case& c :
         {Case{true, kRoomyBudgetMs, 1}, Case{true, 0, 4}, Case{false, kRoomyBudgetMs, 1}, Case{false, 0, 4}}) {
        auto world = DirtyWorld(2, 1, 2);
        auto node = New<ProcessChunksPrepare>(world, "KT_LOADING_STEP_PROCESSING_VOXELS", c.processAll, c.budgetMs);
        EXPECT_EQ(node->toString(), "LoadingNodeChunksPreprocess Node - KT_LOADING_STEP_PROCESSING_VOXELS");
        EXPECT_EQ(FramesUntilDone(frames, node), c.frames) << c.processAll << " " << c.budgetMs;
        for (const Ref<Chunk>& chunk : world->pChunks) {
            EXPECT_FALSE(chunk->pDirty);
        }
    }
}

TEST_F(ChunkPrepareNodesTest, TheMineSkipsRowsBelowTheDeepestVisibleButTakesTheirFrames) {
    auto world = DirtyWorld(1, 3, 1);
    auto hider = New<MiningChunkHider>();
    hider->pDeepestVisible = 1;
    auto node = New<ProcessMiningChunksPrepare>(world, hider, "mine");
    EXPECT_EQ(node->toString(), "ProcessMiningChunksPrepare Node - mine");
    EXPECT_EQ(FramesUntilDone(frames, node), 3);
    EXPECT_TRUE(world->pChunks[0]->pDirty);
    EXPECT_FALSE(world->pChunks[1]->pDirty);
    EXPECT_FALSE(world->pChunks[2]->pDirty);
}

TEST_F(ChunkPrepareNodesTest, ADisposedNodeStopsAtOnce) {
    auto world = DirtyWorld(3, 1, 1);
    auto node = New<ProcessChunksPrepare>(world, "stopped", true, 0);
    node->execute([](const Ref<IProcess>&) { FAIL() << "a disposed node finished"; });
    frames.frame();
    node->dispose();
    frames.frame();
    frames.frame();
    EXPECT_FALSE(world->pChunks[0]->pDirty);
    EXPECT_TRUE(world->pChunks[1]->pDirty);
    EXPECT_TRUE(world->pChunks[2]->pDirty);
}

}  // namespace
}  // namespace tl
