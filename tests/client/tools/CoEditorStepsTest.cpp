// The world editor's share of building together: the steps that a co-editor's message brings run on this world in
// the message's order, a chained step before its own, the player's own steps coming back are skipped, and each
// co-editor's step leaves only a placeholder in the own undo queue, so an undo never takes another's work away.
#include <gtest/gtest.h>

#include "ToolsSceneFixture.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorAction.h"
#include "client/game/scenes/editors/world/ArenaCommandHandler.h"

namespace tl {
namespace {

constexpr int32_t CO_EDITOR_ACTOR = 702;
constexpr int32_t EMPTY = 0;

class CoEditorStepsTest : public test::ToolsSceneFixture {
protected:
    void SetUp() override {
        ToolsSceneFixture::SetUp();
        handler = New<ArenaCommandHandler>(Ref<GameScene>(scene), Ref<EditorScene>(scene));
    }

    void TearDown() override {
        handler->Dispose();
        handler = nullptr;
        ToolsSceneFixture::TearDown();
    }

    /// A one-cell block as the message of the given builder brings it.
    Ref<BaseEditorAction> received(int32_t x, int32_t y, int32_t z, int32_t actor) {
        const Ref<BaseEditorAction> step =
            New<BaseAddVoxelEditorAction>(EditorToolConfig::GetBySize(1), test::STONE_BLOCK, -1, 0, 0, x, y, z);
        return EditorActionReader::Read(*step->toByteArray(), EditorActionReadContext::Of(&chunks()), actor);
    }

    static Value Message(std::initializer_list<Ref<BaseEditorAction>> steps) {
        Value list = Value::MakeList();
        for (const Ref<BaseEditorAction>& step : steps) {
            list.push(Value(Ref<Object>(step)));
        }
        return list;
    }

    Ref<ArenaCommandHandler> handler;
};

TEST_F(CoEditorStepsTest, ACoEditorsStepsRunInOrderAndTheOwnStepsComingBackAreSkipped) {
    const Ref<BaseEditorAction> first = received(4, 2, 4, CO_EDITOR_ACTOR);
    const Ref<BaseEditorAction> own = received(5, 2, 5, GameModels::pUser->ActorId);
    const Ref<BaseEditorAction> chained = received(6, 2, 6, CO_EDITOR_ACTOR);
    const Ref<BaseEditorAction> withChain = received(6, 3, 6, CO_EDITOR_ACTOR);
    ASSERT_TRUE(first && own && chained && withChain);
    ASSERT_TRUE(own->pOwn);
    withChain->pNext = chained;
    handler->OnEditorActions(Message({first, own, withChain}));
    EXPECT_EQ(tile(4, 2, 4), test::STONE_BLOCK);
    EXPECT_EQ(tile(5, 2, 5), EMPTY) << "an own step is not run twice";
    // The chained step stands under its own: it ran first.
    EXPECT_EQ(tile(6, 2, 6), test::STONE_BLOCK);
    EXPECT_EQ(tile(6, 3, 6), test::STONE_BLOCK);
    // The message's chunks are built once it has run, not one a frame afterwards.
    EXPECT_FALSE(chunks().GetChunkByVoxelPos(4, 2, 4)->pDirty);
    EXPECT_FALSE(chunks().GetChunkByVoxelPos(6, 3, 6)->pDirty);
}

TEST_F(CoEditorStepsTest, AnUndoAfterACoEditorsStepsLeavesTheirBlocks) {
    const size_t placeholders = queue()->nonUndoableActions().size();
    handler->OnEditorActions(Message({received(8, 2, 8, CO_EDITOR_ACTOR), received(9, 2, 9, CO_EDITOR_ACTOR)}));
    ASSERT_EQ(tile(8, 2, 8), test::STONE_BLOCK);
    EXPECT_EQ(queue()->nonUndoableActions().size(), placeholders + 2) << "one placeholder a step";
    EXPECT_TRUE(queue()->IsEmpty()) << "nothing of theirs to undo";
    queue()->Undo();
    queue()->Undo();
    world.frames(2);
    EXPECT_EQ(tile(8, 2, 8), test::STONE_BLOCK);
    EXPECT_EQ(tile(9, 2, 9), test::STONE_BLOCK);
}

TEST_F(CoEditorStepsTest, StepsBeforeTheWorldStandsAreDropped) {
    const Ref<ArenaCommandHandler> early = New<ArenaCommandHandler>(nullptr, nullptr);
    early->OnEditorActions(Message({received(10, 2, 10, CO_EDITOR_ACTOR)}));
    EXPECT_EQ(tile(10, 2, 10), EMPTY);
    early->Dispose();
}

}  // namespace
}  // namespace tl
