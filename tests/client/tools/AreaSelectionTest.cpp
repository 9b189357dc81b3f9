// The area selection of the editors through the real picker: the cube follows taps and the vertical control, delete
// empties the area as one step, copy offers the blocks beside the area and cut where they came from, and the add
// tool's confirmation stamps them as a step that a co-editor replays from its bytes. A copy that a co-building room
// stored travels by its id instead, and the co-editor's handler runs it once the data has come.
#include <gtest/gtest.h>

#include "ToolsSceneFixture.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/prefab/BaseAddPrefabEditorTool.h"
#include "client/game/components/voxel/editor/tools/prefab/PrefabAddEditorAction.h"
#include "client/game/components/voxel/editor/tools/selectprefab/DeletePrefabAreaAction.h"
#include "client/game/components/voxel/editor/tools/selectprefab/SelectPrefabTool.h"
#include "client/game/components/voxel/editor/tools/simpleadd/AddWrapperBaseEditorTool.h"
#include "client/game/scenes/editors/world/ArenaCommandHandler.h"
#include "client/online/connections/sfs/extension/coop/CoopMessages.h"
#include "client/online/services/PrefabService.h"
#include "client/online/services/ServiceManager.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {
namespace {

class AreaSelectionTest : public test::ToolsSceneFixture {
protected:
    void SetUp() override {
        test::ToolsSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        test::RegisterCompiledModels("mesh");
        // A little tower on the meadow: two blocks side by side and one on top.
        choose(test::ToolsEditingState::TOOL_ADD);
        tap(9, 1, 9);
        tap(10, 1, 9);
        tap(9, 2, 9);
        ASSERT_EQ(tile(9, 3, 9), test::STONE_BLOCK);
        choose(test::ToolsEditingState::TOOL_AREA_SELECTION);
        area = As<SelectPrefabTool>(state->currentTool());
        ASSERT_TRUE(area) << "the tools grid chooses the area selection";
        EXPECT_TRUE(area->shown());
        // The area's corner on the tower's lowest layer, above the meadow.
        tap(8, 1, 8);
        slide(*area, 1);
        ASSERT_EQ(area->cornerX(), 8);
        ASSERT_EQ(area->cornerY(), 2) << "one step of the vertical control raises the area a layer";
        ASSERT_EQ(area->cornerZ(), 8);
    }

    /// A press on the vertical control slid by whole steps, up positive.
    static void slide(BaseAddMovementEditorTool& tool, int32_t steps) {
        const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
        const double threshold = BaseAddMovementEditorTool::MOVE_Y_THRESHOLD * (screen ? screen->scale.min : 1);
        tool.OnVerticalMoveStarted();
        tool.OnVerticalMoveChanged(0, 1000);
        tool.OnVerticalMoveChanged(0, 1000 - steps * threshold);
        tool.OnVerticalMoveReleased();
    }

    /// The add tool's prefab tool, once the handed-over prefab has been offered.
    Ref<BaseAddPrefabEditorTool> offered() {
        world.frames(3);
        const auto wrapper = As<AddWrapperBaseEditorTool>(state->currentTool());
        return wrapper ? As<BaseAddPrefabEditorTool>(wrapper->tool()) : nullptr;
    }

    int32_t towerBlocks(int32_t dx, int32_t dy, int32_t dz) {
        return (tile(9 + dx, 2 + dy, 9 + dz) == test::STONE_BLOCK ? 1 : 0) +
               (tile(10 + dx, 2 + dy, 9 + dz) == test::STONE_BLOCK ? 1 : 0) +
               (tile(9 + dx, 3 + dy, 9 + dz) == test::STONE_BLOCK ? 1 : 0);
    }

    Ref<SelectPrefabTool> area;
};

TEST_F(AreaSelectionTest, DeleteEmptiesTheAreaAboveTheMeadowAsOneStepThatUndoBringsBack) {
    const int32_t before = queue()->lastActionIndex();
    area->OnDeleteButton();
    EXPECT_EQ(towerBlocks(0, 0, 0), 0);
    EXPECT_EQ(tile(9, 1, 9), test::GRASS_BLOCK) << "the meadow below the area stays";
    EXPECT_EQ(queue()->lastActionIndex(), before + 1);
    EXPECT_TRUE(area->shown()) << "the selection stays";
    state->DoUndo();
    EXPECT_EQ(towerBlocks(0, 0, 0), 3);
}

TEST_F(AreaSelectionTest, CopyOffersTheBlocksBesideTheAreaAndTheConfirmationStampsThem) {
    picture("area-selected");
    area->OnCopyButton();
    const Ref<BaseAddPrefabEditorTool> placer = offered();
    ASSERT_TRUE(placer) << "the copy goes to the add tool";
    ASSERT_TRUE(placer->showing());
    EXPECT_EQ(towerBlocks(0, 0, 0), 3) << "copying keeps the source";
    picture("area-copy-offered");
    placer->OnConfirmButton();
    EXPECT_EQ(towerBlocks(2, 2, 2), 3) << "the copy stands two cells further on every axis";
    picture("area-copy-placed");

    const auto step = As<PrefabAddEditorAction>(queue()->GetLast());
    ASSERT_TRUE(step);
    EXPECT_EQ(step->type(), BaseEditorAction::TYPE_PREFAB_ADD) << "outside a room the copy carries its blocks";
    const std::optional<Bytes> bytes = step->toByteArray();
    ASSERT_TRUE(bytes);
    state->DoUndo();
    EXPECT_EQ(towerBlocks(2, 2, 2), 0);
    const Ref<BaseEditorAction> replay =
        EditorActionReader::Read(*bytes, EditorActionReadContext::Of(&chunks()), GameModels::pUser->ActorId + 1);
    ASSERT_TRUE(replay) << "the step carries the blocks themselves";
    replay->Execute();
    EXPECT_EQ(towerBlocks(2, 2, 2), 3);
}

TEST_F(AreaSelectionTest, CutEmptiesTheAreaAndOffersTheBlocksWhereTheyCameFrom) {
    area->OnCutButton();
    EXPECT_EQ(towerBlocks(0, 0, 0), 0);
    const Ref<BaseAddPrefabEditorTool> placer = offered();
    ASSERT_TRUE(placer);
    ASSERT_TRUE(placer->showing());
    // Moved three layers up before it goes down.
    slide(*placer, 3);
    placer->OnConfirmButton();
    EXPECT_EQ(towerBlocks(0, 3, 0), 3);
    EXPECT_TRUE(As<DeletePrefabAreaAction>(queue()->actions()[static_cast<size_t>(queue()->lastActionIndex() - 2)]));
}

TEST_F(AreaSelectionTest, CopyingAnAreaWithoutBlocksDoesNothing) {
    tap(20, 1, 20);
    slide(*area, 1);
    const int32_t before = queue()->lastActionIndex();
    area->OnCopyButton();
    area->OnCutButton();
    world.frames(3);
    EXPECT_EQ(state->currentTool(), Ref<BaseEditorTool>(area)) << "the tool stays";
    EXPECT_EQ(queue()->lastActionIndex(), before);
}

/// The world editor's handler of the room's steps, with the prefab service that fetches copied areas; outside a room
/// its requests go nowhere, and the test answers them.
class CoEditorHandler {
public:
    CoEditorHandler(const Ref<test::TestEditorScene>& scene)
        : mService(std::exchange(ServiceManager::pPrefabService, New<PrefabService>())),
          mHandler(New<ArenaCommandHandler>(scene, scene)) {}
    ~CoEditorHandler() {
        mHandler->Dispose();
        ServiceManager::pPrefabService = mService;
    }
    ArenaCommandHandler* operator->() const { return mHandler.get(); }

private:
    Ref<PrefabService> mService;
    Ref<ArenaCommandHandler> mHandler;
};

/// A step that a co-editor sent: its bytes read as the receiver reads them.
Ref<BaseEditorAction> Received(const Bytes& bytes, ChunkManager& chunks) {
    return EditorActionReader::Read(bytes, EditorActionReadContext::Of(&chunks), GameModels::pUser->ActorId + 1);
}

TEST_F(AreaSelectionTest, ACopyThatTheRoomStoredTravelsByItsIdAndRunsOnceItsDataHasCome) {
    area->OnCopyButton();
    const Ref<BaseAddPrefabEditorTool> placer = offered();
    ASSERT_TRUE(placer);
    placer->OnConfirmButton();
    const auto step = As<PrefabAddEditorAction>(queue()->GetLast());
    ASSERT_TRUE(step);
    // What the room's reply to "sitp" leaves on the record.
    const Ref<UserPrefabValueObject> stored = step->prefab();
    constexpr int32_t STORED_ID = 42;
    stored->ContentId = STORED_ID;
    EXPECT_EQ(step->type(), BaseEditorAction::TYPE_ADD_TEMPORARY_PREFAB_AREA);
    const std::optional<Bytes> bytes = step->toByteArray();
    ASSERT_TRUE(bytes);
    EXPECT_LT(bytes->size(), 64U) << "the id, not the blocks";
    state->DoUndo();
    ASSERT_EQ(towerBlocks(2, 2, 2), 0);

    const auto replay = As<PrefabAddEditorAction>(Received(*bytes, chunks()));
    ASSERT_TRUE(replay);
    EXPECT_TRUE(replay->waitsForPrefabData());
    EXPECT_EQ(replay->temporaryPrefabId(), STORED_ID);
    // The fetch's reply, as the room sends it.
    WireObject reply;
    reply.putInt(GetTemporaryPrefabChunkDataExchange::KEY_ID, STORED_ID);
    reply.putBytes(GetTemporaryPrefabChunkDataExchange::KEY_DATA, *stored->ChunkData);
    reply.putInt(GetTemporaryPrefabChunkDataExchange::KEY_VERSION, stored->ChunkDataVersion);
    const Ref<UserPrefabValueObject> fetched =
        New<GetTemporaryPrefabChunkDataExchange>()->ProcessResponse(reply).asObjectOf<UserPrefabValueObject>();
    ASSERT_TRUE(fetched);
    EXPECT_TRUE(fetched->pTemporary);

    CoEditorHandler handler(scene);
    handler->OnEditorActions(Value::MakeList({Value(Ref<Object>(replay))}));
    EXPECT_EQ(towerBlocks(2, 2, 2), 0) << "nothing runs before the data has come";
    handler->OnTemporaryPrefab(Value(Ref<Object>(fetched)));
    EXPECT_EQ(towerBlocks(2, 2, 2), 3) << "the co-editor stamps the copy";
    EXPECT_EQ(handler->waitingSteps(), 0U);
}

TEST_F(AreaSelectionTest, ACopyThatTheRoomRefusesIsDroppedAndTheStepsAfterItThenRun) {
    auto stored = New<UserPrefabValueObject>();
    stored->pTemporary = true;
    stored->ContentId = 7;
    const auto copy = New<PrefabAddEditorAction>(stored, 20, 2, 20, 0);
    const std::optional<Bytes> copyBytes = copy->toByteArray();
    ASSERT_TRUE(copyBytes);
    // A block that the co-editor added after the copy.
    choose(test::ToolsEditingState::TOOL_ADD);
    tap(20, 1, 24);
    ASSERT_EQ(tile(20, 2, 24), test::STONE_BLOCK);
    const std::optional<Bytes> blockBytes = queue()->GetLast()->toByteArray();
    ASSERT_TRUE(blockBytes);
    state->DoUndo();
    ASSERT_EQ(tile(20, 2, 24), 0);

    CoEditorHandler handler(scene);
    handler->OnEditorActions(Value::MakeList(
        {Value(Ref<Object>(Received(*copyBytes, chunks()))), Value(Ref<Object>(Received(*blockBytes, chunks())))}));
    EXPECT_EQ(tile(20, 2, 24), 0) << "the block waits behind the copy";
    EXPECT_EQ(handler->waitingSteps(), 2U);
    handler->OnTemporaryPrefabRefused(nullptr);
    EXPECT_EQ(tile(20, 2, 24), test::STONE_BLOCK);
    EXPECT_EQ(handler->waitingSteps(), 0U);
}

}  // namespace
}  // namespace tl
