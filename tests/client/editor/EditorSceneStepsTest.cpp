// Edit steps in an editor scene on a real world: what they do, what undo gives back and what a co-editor rebuilds
// from their bytes agree, and the chunks that a step changes are built as it runs, not one a frame afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "EditorSceneFixture.h"
#include "base/Object.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorAction.h"
#include "client/game/components/voxel/editor/tools/simpleremove/BaseRemoveVoxelEditorAction.h"
#include "client/game/scenes/test/TestEmptyScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

using test::EditorSceneFixture;

constexpr int32_t OWN_ACTOR = 501;
constexpr int32_t CO_EDITOR = 502;
/// Long enough for the backdrop's model to load from the pack, and for a scene change to dispose the scene.
constexpr int32_t BACKDROP_LOAD_FRAMES = 120;
constexpr int32_t SCENE_CHANGE_FRAMES = 16;

class EditorSceneStepsTest : public EditorSceneFixture {
protected:
    void SetUp() override {
        EditorSceneFixture::SetUp();
        GameModels::Create();
        GameModels::pUser->ActorId = OWN_ACTOR;
    }

    Ref<BaseEditorAction> add(int32_t size, int32_t x, int32_t y, int32_t z, int32_t color = -1) {
        return New<BaseAddVoxelEditorAction>(EditorToolConfig::GetBySize(size), test::STONE_BLOCK, color, 0, 0, x, y,
                                             z);
    }
    Ref<BaseEditorAction> remove(int32_t size, int32_t x, int32_t y, int32_t z) {
        return New<BaseRemoveVoxelEditorAction>(EditorToolConfig::GetBySize(size), x, y, z);
    }

    bool dirty(int32_t x, int32_t y, int32_t z) { return chunks().GetChunkByVoxelPos(x, y, z)->pDirty; }
};

TEST_F(EditorSceneStepsTest, StepsUndoneAndRedoneAgreeWithAReplayFromTheirBytes) {
    const Bytes before = ChunkParser::Export(chunks());
    // Cells inside a chunk, across chunk borders, with every brush, removes of blocks laid by an add and of the
    // meadow itself, and a step that finds nothing to do.
    const std::vector<Ref<BaseEditorAction>> steps = {
        add(1, 3, 2, 3),    add(2, 15, 2, 15),  add(4, 14, 2, 30),  remove(1, 15, 2, 15),
        remove(2, 6, 0, 6), add(1, 16, 17, 16), remove(4, 0, 1, 0), add(1, 16, 17, 16),
    };
    const Ref<EditorActionsQueue>& queue = scene->pActionsQueue;
    std::vector<Bytes> sent;
    for (const Ref<BaseEditorAction>& step : steps) {
        step->Execute();
        if (step->pReady) {
            sent.push_back(*step->toByteArray());
            queue->Enqueue(step);
        }
    }
    EXPECT_EQ(sent.size(), steps.size() - 1);
    const Bytes after = ChunkParser::Export(chunks());
    ASSERT_NE(after, before);

    while (!queue->IsEmpty()) {
        queue->Undo();
    }
    EXPECT_EQ(ChunkParser::Export(chunks()), before);

    const EditorActionReadContext context = EditorActionReadContext::Of(scene->chunkManager().get());
    for (const Bytes& bytes : sent) {
        const Ref<BaseEditorAction> received = EditorActionReader::Read(bytes, context, CO_EDITOR);
        ASSERT_TRUE(received);
        EXPECT_FALSE(received->pOwn);
        received->Execute();
    }
    EXPECT_EQ(ChunkParser::Export(chunks()), after);

    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        (*step)->Undo();
    }
    EXPECT_EQ(ChunkParser::Export(chunks()), before);
    for (const Ref<BaseEditorAction>& step : steps) {
        step->Execute();
    }
    EXPECT_EQ(ChunkParser::Export(chunks()), after);
}

// Chunks used to wait in the rebuild queue, one a frame, lowest first, so an edit high up showed late.
TEST_F(EditorSceneStepsTest, AStepBuildsTheChunksItChangesAndTheirFaceNeighboursAsItRuns) {
    world.frames(40);
    ASSERT_FALSE(chunks().HasAnyGeometryToProcess());
    // Above the meadow, in the upper row of chunks, at the border with the chunk beside it.
    add(1, 15, 16, 4)->Execute();
    add(1, 16, 16, 4)->Execute();
    EXPECT_FALSE(dirty(15, 16, 4));
    EXPECT_FALSE(dirty(16, 16, 4));
    // At a corner of the lower row: the four chunks around it are built too.
    remove(1, 15, 1, 15)->Execute();
    for (const auto& [x, z] : {std::pair{15, 15}, std::pair{16, 15}, std::pair{15, 16}, std::pair{16, 16}}) {
        EXPECT_FALSE(dirty(x, 1, z)) << x << ", " << z;
    }
}

TEST_F(EditorSceneStepsTest, AStepOfACoEditorIsNotSentBackAndAStepWithNothingToDoIsNotSent) {
    const Ref<BaseEditorAction> empty = remove(1, 5, 10, 5);
    const int32_t order = BaseEditorAction::pLocalOrder;
    empty->Execute();
    EXPECT_FALSE(empty->pReady);
    EXPECT_EQ(BaseEditorAction::pLocalOrder, order + 1);
    const Ref<BaseEditorAction> placed = add(1, 5, 2, 5);
    placed->Execute();
    EXPECT_TRUE(placed->pReady);
    EXPECT_EQ(BaseEditorAction::pLocalOrder, order + 2);
    // A received step undoes nothing: it kept nothing, and the queue holds the placeholder for it.
    const Ref<BaseEditorAction> received = EditorActionReader::Read(
        *add(1, 6, 2, 6)->toByteArray(), EditorActionReadContext::Of(scene->chunkManager().get()), CO_EDITOR);
    received->Execute();
    received->Undo();
    EXPECT_EQ(chunks().GetVoxelInTile(6, 2, 6), test::STONE_BLOCK);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

class EditorBackdropTest : public EditorSceneFixture {};

// The editors' backdrop goes with the editor: a tube whose model was loaded lets go of it and is gone.
TEST_F(EditorBackdropTest, LeavingTheEditorLetsGoOfItsBackdrop) {
    const int64_t backdrops = LiveObjects::Count("EditorBackgroundMesh");
    scene->pDefaultEditorBackground = New<EditorBackgroundMesh>();
    scene->pKorvaneView->addChild(scene->pDefaultEditorBackground);
    for (int32_t frame = 0; frame < BACKDROP_LOAD_FRAMES && !scene->pDefaultEditorBackground->pIsLoaded; ++frame) {
        world.frame();
    }
    ASSERT_TRUE(scene->pDefaultEditorBackground->pIsLoaded) << "the tube's model loads";
    ASSERT_EQ(LiveObjects::Count("EditorBackgroundMesh"), backdrops + 1);
    SceneManager::GetInstance()->RegisterScene(SceneManager::SCENE_ID_LOBBY, "TestEmptyScene", [](const Value& params) {
        return Ref<BaseScene>(New<TestEmptyScene>(params));
    });
    scene = nullptr;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
    world.frames(SCENE_CHANGE_FRAMES);
    EXPECT_EQ(LiveObjects::Count("EditorBackgroundMesh"), backdrops) << "the backdrop outlives its editor";
}

class EditorAnimationsTest : public test::EditorSceneFixture {
protected:
    int32_t tile(int32_t x, int32_t y, int32_t z) { return chunks().GetVoxelInTile(x, y, z); }
};

// An animation's end used to write its block whatever had happened to the cell meanwhile, so an undo or a
// co-editor's step during the 150 ms was overwritten; an end now writes only a cell still as it left it.
TEST_F(EditorAnimationsTest, APlacedBlockHoldsItsCellAndItsEndLeavesACellWrittenSince) {
    VoxelEditorAnimationManager& animations = *scene->pVoxelAnimationManager;
    animations.AddVoxel(4, 2, 4, test::STONE_BLOCK, 0, -1, 0);
    animations.AddVoxel(6, 2, 6, test::STONE_BLOCK, 0, -1, 0);
    EXPECT_EQ(tile(4, 2, 4), 3);
    CompositionDataEntry cleared(6, 2, 6, 0);
    chunks().SetVoxelData(6, 2, 6, cleared, true, true, true, true);
    world.frames(20);
    EXPECT_EQ(tile(4, 2, 4), test::STONE_BLOCK);
    EXPECT_EQ(tile(6, 2, 6), 0);
    EXPECT_EQ(animations.activeCount(), 0u);

    animations.AddVoxel(8, 2, 8, test::STONE_BLOCK, 0, -1, 0);
    animations.RemoveVoxel(4, 2, 4, 0, -1, 0, 0);
    EXPECT_EQ(tile(4, 2, 4), 0);
    animations.FinishAll();
    EXPECT_EQ(tile(8, 2, 8), test::STONE_BLOCK);
    EXPECT_EQ(animations.activeCount(), 0u);
    EXPECT_EQ(animations.releasingCount(), 0u);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

class EditorSteadyFrameTest : public test::EditorSceneFixture {};

// A steady frame of an editor scene, with a world that a step has changed, allocates nothing.
TEST_F(EditorSteadyFrameTest, ASteadyFrameAllocatesNothing) {
    New<BaseAddVoxelEditorAction>(EditorToolConfig::GetBySize(1), test::STONE_BLOCK, -1, 0, 0, 10, 2, 12)->Execute();
    world.frames(30);
    const int64_t steady = test::CountedAllocations();
    world.frame();
    EXPECT_EQ(test::CountedAllocations() - steady, 0);
}

/// The largest world that a player starts from, 12 x 9 x 12 chunks.
class EditorLargestWorldSteadyFrameTest : public test::EditorSceneFixture {
protected:
    int32_t chunksWide() const override { return 12; }
    int32_t chunksHigh() const override { return 9; }
};

// Over the largest starting world, whose chunks a frame walks for its far-to-near pass and its visibility, a steady
// frame after an edit still allocates nothing.
TEST_F(EditorLargestWorldSteadyFrameTest, ASteadyFrameAllocatesNothing) {
    New<BaseAddVoxelEditorAction>(EditorToolConfig::GetBySize(1), test::STONE_BLOCK, -1, 0, 0, 96, 2, 96)->Execute();
    world.frames(30);
    const int64_t steady = test::CountedAllocations();
    world.frames(3);
    EXPECT_EQ(test::CountedAllocations() - steady, 0);
}

}  // namespace
}  // namespace tl
