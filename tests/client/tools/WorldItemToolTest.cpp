// World items placed by the world editor's add tool through the real picker: a tap shows the preview and holds
// undo, the confirmation places the item as one step, the world's limit for the item refuses one more, and the
// remove tool takes a placed item away as its own step, which undo puts back.
#include <gtest/gtest.h>

#include "ToolsSceneFixture.h"
#include "client/game/components/meshes/TransparentMesh.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddLinkedMeshesEditorTool.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddPetEditorTool.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddWayPortalEditorTool.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddWorldItemEditorTool.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaMeshEditorActions.h"
#include "client/game/components/voxel/editor/tools/simpleadd/AddWrapperBaseEditorTool.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

// The same id serves for the catalogue lookup and for counting the placed meshes in the arena.
constexpr const char* PARKOUR_START = "world_item_parkour_start";

// Brings the scene to the point where the add tool holds the tool for a parkour start, so a test
// can begin with a tap. Tests press the buttons of `placer` directly, but ask the current tool,
// which is the wrapper around it, whether undo is blocked.
class WorldItemToolTest : public test::ToolsSceneFixture {
protected:
    void SetUp() override {
        test::ToolsSceneFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function. Without this check
        // the lines below would go on with a scene that was not set up.
        if (HasFatalFailure()) {
            return;
        }
        test::RegisterCompiledModels("world");
        item = CatalogsModel::pWorldItemsCatalog->GetValueObject(PARKOUR_START);
        ASSERT_TRUE(item);
        // The order matters: the item is owned and selected in the bar before the add tool is
        // chosen, because the selected item decides which tool the wrapper holds.
        GameModels::pUser->Inventory->AddItem(item->Id);
        bar->AddOrSelect(New<BaseItemSelectorItemData>(item));
        choose(test::ToolsEditingState::TOOL_ADD);
        // Two casts in a row: the current tool has to be the wrapper, and the tool inside it has
        // to be the world item kind. As gives an empty reference for another type, which the
        // asserts turn into a stop before the test body.
        const auto wrapper = As<ArenaAddWrapperTool>(state->currentTool());
        ASSERT_TRUE(wrapper);
        placer = As<ArenaAddWorldItemEditorTool>(wrapper->tool());
        ASSERT_TRUE(placer) << "a world item in the bar gives the add tool its world item tool";
    }

    // Asks the arena and not the tool, so the number also follows what an undo, a removal or a
    // replayed step does to the item.
    int32_t placed() { return scene->pArena->CountChildMeshesWithCatalogId(PARKOUR_START); }

    Ref<WorldItemCatalogItemValueObject> item;
    Ref<ArenaAddWorldItemEditorTool> placer;
};

TEST_F(WorldItemToolTest, ATapShowsThePreviewAndTheConfirmationPlacesTheItemAsOneStep) {
    // The tap names the floor block at height 1. The item stands on top of it, so the checks below
    // look at cell (12, 2, 12).
    tap(12, 1, 12);
    EXPECT_TRUE(placer->showing());
    EXPECT_TRUE(state->currentTool()->BlocksUndo()) << "undo waits while the preview is up";
    EXPECT_EQ(placed(), 0) << "nothing is placed before the confirmation";
    // Turned once before the confirmation, so that the placed item can be told from one that
    // ignored the preview's rotation.
    placer->OnRotateButton();
    EXPECT_EQ(placer->currentRotation(), 1);
    picture("item-preview");

    placer->OnConfirmButton();
    EXPECT_FALSE(placer->showing());
    EXPECT_FALSE(state->currentTool()->BlocksUndo());
    ASSERT_EQ(placed(), 1);
    const Ref<VoxelMeshObject> start = scene->pArena->GetMeshAt(12, 2, 12);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->pVO->Rotation, 1) << "the turn chosen on the preview";
    // A placed item is both a mesh object and a tile in the voxel grid. The two have to change
    // together, which is why the undo below is checked for the count and for a tile of 0.
    EXPECT_EQ(tile(12, 2, 12), ChunkConstants::VOXEL_TYPE_NON_COLLISIONABLE_MESH);
    // Tap, turn and confirmation leave a single step in the queue; only the confirmation adds one.
    EXPECT_EQ(queue()->lastActionIndex(), 1);
    picture("item-placed");

    // Serialised before the undo, while the last step in the queue is still the placement.
    const std::optional<Bytes> bytes = queue()->GetLast()->toByteArray();
    ASSERT_TRUE(bytes);
    state->DoUndo();
    EXPECT_EQ(placed(), 0);
    EXPECT_EQ(tile(12, 2, 12), 0);
    // Any actor id other than the user's own will do for a co-editor, hence the plus one. The step
    // is rebuilt from bytes alone, so whatever toByteArray leaves out would be missing from the
    // replayed item.
    const Ref<BaseEditorAction> replay =
        EditorActionReader::Read(*bytes, EditorActionReadContext::Of(&chunks()), GameModels::pUser->ActorId + 1);
    ASSERT_TRUE(replay);
    replay->Execute();
    EXPECT_EQ(placed(), 1) << "a co-editor's copy places the same item";
    ASSERT_TRUE(scene->pArena->GetMeshAt(12, 2, 12));
    // The rotation has to travel in the bytes too, not just the item and its cell.
    EXPECT_EQ(scene->pArena->GetMeshAt(12, 2, 12)->pVO->Rotation, 1);
}

TEST_F(WorldItemToolTest, TheWorldsLimitRefusesOneMoreAndCancelPlacesNothing) {
    // The rest of the test counts on a limit of 1, which the first placement uses up. With a
    // higher limit the second confirmation would place an item, so a changed catalogue stops the
    // test here.
    ASSERT_EQ(item->Limit, 1);
    tap(4, 1, 4);
    placer->OnConfirmButton();
    ASSERT_EQ(placed(), 1);

    int32_t refusal = 0;
    // The listener sits on the wrapper although the button is pressed on the inner tool, so the
    // refusal has to reach the wrapper's signal. It is added after the first placement, so it
    // hears only what follows.
    state->currentTool()->pActionRejected->add(
        [&refusal](const Ref<EditorToolRejectionReason>& reason) { refusal = reason->pReason; });
    tap(9, 1, 9);
    // The limit plays no part in showing the preview. It is the confirmation that is refused, with
    // a reason the listener receives.
    EXPECT_TRUE(placer->showing()) << "the spot itself is free";
    placer->OnConfirmButton();
    EXPECT_EQ(refusal, EditorToolRejectionReason::LIMIT_REACHED);
    EXPECT_EQ(placed(), 1);

    // Taps again so that there is a preview to cancel, whatever the refused confirmation left on
    // screen.
    tap(9, 1, 9);
    placer->OnCancelButton();
    EXPECT_FALSE(placer->showing());
    EXPECT_EQ(placed(), 1);
    // Still the index of the first placement: neither the refused confirmation nor the cancel has
    // added a step.
    EXPECT_EQ(queue()->lastActionIndex(), 1);
}

TEST_F(WorldItemToolTest, APickOnATakenCellShowsTheRefusedPreviewWithoutPlacing) {
    tap(6, 1, 6);
    placer->OnConfirmButton();
    ASSERT_TRUE(scene->pArena->GetMeshAt(6, 2, 6));
    // The placed item's own top is no floor for another, whatever the picker reports.
    const Ref<VoxelRayCastResult> pick = New<VoxelRayCastResult>();
    // The pick is filled in by hand and handed straight to the tool, so the result does not depend
    // on how a ray meets the item's mesh.
    pick->hit = true;
    pick->tileX = 6;
    pick->tileY = 2;
    pick->tileZ = 6;
    // The top face of cell (6, 2, 6) asks for a spot at height 3, just as a tap on the floor at
    // height 1 gives a spot at height 2.
    pick->face = ChunkBaseEditor::FACE_TOP;
    pick->type = ChunkConstants::VOXEL_TYPE_NON_COLLISIONABLE_MESH;
    placer->ProcessResult(pick, GestureState::BEGAN);
    // A preview can be up without holding undo, so showing() alone does not tell whether the spot
    // can be used.
    EXPECT_TRUE(placer->showing());
    EXPECT_FALSE(state->currentTool()->BlocksUndo()) << "a refused spot does not hold undo";
    placer->OnConfirmButton();
    EXPECT_EQ(placed(), 1);
}

TEST_F(WorldItemToolTest, TheRemoveToolTakesAPlacedItemAwayAsItsOwnStepAndUndoPutsItBack) {
    tap(12, 1, 12);
    placer->OnConfirmButton();
    ASSERT_EQ(placed(), 1);
    choose(test::ToolsEditingState::TOOL_REMOVE);
    // Aims at the item's own cell at height 2, not at the floor block at height 1 that was tapped
    // to place it.
    tap(12, 2, 12);
    EXPECT_EQ(placed(), 0);
    EXPECT_EQ(tile(12, 2, 12), 0);
    // The removal is a new step after the placement, not an undo of it. The undo below therefore
    // takes back the removal alone and leaves the placement in force.
    EXPECT_TRUE(As<ArenaRemoveMeshEditorAction>(queue()->GetLast()));
    state->DoUndo();
    EXPECT_EQ(placed(), 1);
    EXPECT_EQ(tile(12, 2, 12), ChunkConstants::VOXEL_TYPE_NON_COLLISIONABLE_MESH);
    EXPECT_TRUE(scene->pArena->GetMeshAt(12, 2, 12));
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

constexpr const char* PORTAL = "world_item_portal";

// Same path as for the parkour start, but a portal gives the wrapper a tool that remembers a
// portal without a partner. `placer` lives through a whole test, because that memory links the
// second placement to the first.
class PortalPairTest : public test::ToolsSceneFixture {
protected:
    void SetUp() override {
        test::ToolsSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        test::RegisterCompiledModels("world");
        test::RegisterCompiledModels("mesh");
        const Ref<WorldItemCatalogItemValueObject> portal = CatalogsModel::pWorldItemsCatalog->GetValueObject(PORTAL);
        ASSERT_TRUE(portal);
        GameModels::pUser->Inventory->AddItem(portal->Id);
        bar->AddOrSelect(New<BaseItemSelectorItemData>(portal));
        choose(test::ToolsEditingState::TOOL_ADD);
        const auto wrapper = As<ArenaAddWrapperTool>(state->currentTool());
        ASSERT_TRUE(wrapper);
        // A portal comes from the same catalogue and has the same value object type as the parkour
        // start, so the tool is picked by the item's kind and not by its class.
        placer = As<ArenaAddLinkedMeshesEditorTool>(wrapper->tool());
        ASSERT_TRUE(placer) << "a portal in the bar gives the add tool its pair tool";
    }

    // Gives an empty reference when no mesh stands in the cell, so tests use it for presence and
    // for absence.
    Ref<VoxelMeshObject> portalAt(int32_t x, int32_t y, int32_t z) { return scene->pArena->GetMeshAt(x, y, z); }

    Ref<ArenaAddLinkedMeshesEditorTool> placer;
};

TEST_F(PortalPairTest, TwoPlacementsMakeALinkedPairThatTheRemoveToolTakesAwayWholeAndUndoBringsBack) {
    tap(6, 1, 6);
    placer->OnConfirmButton();
    const Ref<VoxelMeshObject> first = portalAt(6, 2, 6);
    ASSERT_TRUE(first);
    // The first portal is a finished placement of its own; it stands in the arena without a link
    // until a second one is confirmed.
    EXPECT_FALSE(first->pVO->IsConnectedToOtherObject());
    EXPECT_EQ(placer->waiting(), first);
    EXPECT_TRUE(placer->markerShown()) << "the marker floats over the portal that waits for its partner";
    picture("portal-waiting");

    tap(20, 1, 20);
    placer->OnConfirmButton();
    const Ref<VoxelMeshObject> second = portalAt(20, 2, 20);
    ASSERT_TRUE(second);
    // A link is stored as the partner's grid cell: the portal at (20, 2, 20) holds 6 and 6, and
    // the one at (6, 2, 6) holds 20. Placing the second therefore also has to write to the first,
    // and `first` sees that change without a new lookup.
    EXPECT_EQ(second->pVO->ConnectedToGridX, 6);
    EXPECT_EQ(second->pVO->ConnectedToGridZ, 6);
    EXPECT_EQ(first->pVO->ConnectedToGridX, 20) << "the first is linked back";
    EXPECT_FALSE(placer->waiting());
    EXPECT_FALSE(placer->markerShown());
    picture("portal-pair");

    choose(test::ToolsEditingState::TOOL_REMOVE);
    tap(20, 2, 20);
    EXPECT_FALSE(portalAt(20, 2, 20));
    EXPECT_FALSE(portalAt(6, 2, 6)) << "removing one portal of a pair removes both";
    // One undo has to bring back both portals, so the removal of a pair counts as a single step.
    state->DoUndo();
    ASSERT_TRUE(portalAt(20, 2, 20));
    ASSERT_TRUE(portalAt(6, 2, 6));
    // Looked up again instead of read through `first`, since the mesh that stands here after the
    // undo need not be the object that was removed.
    EXPECT_EQ(portalAt(6, 2, 6)->pVO->ConnectedToGridX, 20) << "undo brings the pair back linked";
}

TEST_F(PortalPairTest, UndoingTheSecondPortalLeavesTheFirstWaitingAgain) {
    tap(6, 1, 6);
    placer->OnConfirmButton();
    tap(20, 1, 20);
    placer->OnConfirmButton();
    ASSERT_TRUE(portalAt(20, 2, 20));
    // Takes back the second placement only. The link it wrote into the first portal has to go with
    // it, or that portal would point at an empty cell.
    state->DoUndo();
    EXPECT_FALSE(portalAt(20, 2, 20));
    const Ref<VoxelMeshObject> first = portalAt(6, 2, 6);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->pVO->IsConnectedToOtherObject());
    // A third cell, so the link cannot be a leftover of the undone portal at 20. Had the undo not
    // set the first portal waiting again, this one would start a pair of its own and hold no link
    // to 6.
    tap(14, 1, 14);
    placer->OnConfirmButton();
    ASSERT_TRUE(portalAt(14, 2, 14));
    EXPECT_EQ(portalAt(14, 2, 14)->pVO->ConnectedToGridX, 6) << "the next portal pairs with the waiting one";
}

}  // namespace
}  // namespace tl

// One-way portals and pets have placement tools of their own in the world editor's add tool, with step types of
// their own; a one-way pair's first end is the way in.
namespace tl {
namespace {

constexpr const char* ONE_WAY_PORTAL = "world_item_one_way_portal";
constexpr const char* PLACEABLE_PET = "world_item_placeable_pet";

// Leaves the choice of item to the tests: SetUp only enters the add tool and keeps its wrapper,
// and take() then swaps the tool inside by selecting an item.
class WorldItemKindsTest : public test::ToolsSceneFixture {
protected:
    void SetUp() override {
        test::ToolsSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        test::RegisterCompiledModels("world");
        test::RegisterCompiledModels("mesh");
        choose(test::ToolsEditingState::TOOL_ADD);
        // Fetched once and used after later calls of choose(), so the tests count on the wrapper
        // staying the same object while its inner tool changes.
        wrapper = As<ArenaAddWrapperTool>(state->currentTool());
        ASSERT_TRUE(wrapper);
    }

    /// Puts the world item into the bar, owned, and enters the add tool again, as the state does for a new kind.
    Ref<BaseAddMeshEditorTool> take(const char* id) {
        const Ref<WorldItemCatalogItemValueObject> item = CatalogsModel::pWorldItemsCatalog->GetValueObject(id);
        if (!item) {
            // ASSERT macros return without a value and cannot stand in a function that returns a
            // reference. The failure is recorded here, and the empty result fails the cast or
            // assert in the caller.
            ADD_FAILURE() << id << " is not in the pack";
            return nullptr;
        }
        GameModels::pUser->Inventory->AddItem(item->Id);
        bar->AddOrSelect(New<BaseItemSelectorItemData>(item));
        // Selecting the item is not enough here; entering the add tool again is what gives the
        // wrapper the tool for it.
        choose(test::ToolsEditingState::TOOL_ADD);
        return As<BaseAddMeshEditorTool>(wrapper->tool());
    }

    // Taps the floor at height 1, so the item is to be found at height 2. Whether it was placed is
    // left to the caller to check.
    void place(const Ref<BaseAddMeshEditorTool>& placer, int32_t x, int32_t z) {
        tap(x, 1, z);
        placer->OnConfirmButton();
    }

    Ref<VoxelMeshObject> at(int32_t x, int32_t y, int32_t z) { return scene->pArena->GetMeshAt(x, y, z); }

    /// The last step's bytes read back as a co-editor's.
    Ref<BaseEditorAction> replayOfLast() {
        // Only reads the step and does not execute it, so a test can undo the original first. A
        // step without bytes gives an empty reference, which the callers assert on.
        const std::optional<Bytes> bytes = queue()->GetLast()->toByteArray();
        return bytes ? EditorActionReader::Read(*bytes, EditorActionReadContext::Of(&chunks()),
                                                GameModels::pUser->ActorId + 1)
                     : nullptr;
    }

    Ref<ArenaAddWrapperTool> wrapper;
};

TEST_F(WorldItemKindsTest, AOneWayPairIsAWayInAndAWayOutWithTheMarkerOverTheWaitingEnd) {
    const auto placer = As<ArenaAddWayPortalEditorTool>(take(ONE_WAY_PORTAL));
    ASSERT_TRUE(placer) << "a one-way portal in the bar gives the add tool its one-way tool";
    EXPECT_EQ(placer->markerMesh(), ArenaAddWrapperTool::ONE_WAY_PORTAL_MARKER);

    place(placer, 6, 6);
    const Ref<VoxelMeshObject> wayIn = at(6, 2, 6);
    ASSERT_TRUE(wayIn);
    EXPECT_EQ(queue()->GetLast()->type(), BaseEditorAction::TYPE_ACTION_ADD_ONE_WAY_TELEPORTER);
    // For a one-way portal this field tells the direction. The order of placing decides it: first
    // the way in, then the way out.
    EXPECT_EQ(wayIn->pVO->ExtraData->pIsActive, ArenaAddMeshEditorAction::WAY_IN);
    EXPECT_TRUE(placer->markerShown());
    picture("one-way-waiting");

    place(placer, 20, 20);
    const Ref<VoxelMeshObject> wayOut = at(20, 2, 20);
    ASSERT_TRUE(wayOut);
    EXPECT_EQ(wayOut->pVO->ExtraData->pIsActive, ArenaAddMeshEditorAction::WAY_OUT);
    EXPECT_EQ(wayOut->pVO->ConnectedToGridX, 6);
    EXPECT_EQ(wayIn->pVO->ConnectedToGridX, 20);
    EXPECT_FALSE(placer->markerShown());
    picture("one-way-pair");

    // Holds the second placement alone. The way in stays in the arena over the undo, and the
    // replayed step has to find it there and link to it.
    const Ref<BaseEditorAction> replay = replayOfLast();
    ASSERT_TRUE(replay);
    state->DoUndo();
    EXPECT_FALSE(at(20, 2, 20));
    EXPECT_FALSE(wayIn->pVO->IsConnectedToOtherObject());
    // After a confirmation the marker is checked at once, but after an undo a frame is run first.
    world.frame();
    EXPECT_TRUE(placer->markerShown()) << "the way in waits again";
    replay->Execute();
    ASSERT_TRUE(at(20, 2, 20)) << "a co-editor's copy places the way out";
    EXPECT_EQ(at(20, 2, 20)->pVO->ExtraData->pIsActive, ArenaAddMeshEditorAction::WAY_OUT);
    EXPECT_EQ(wayIn->pVO->ConnectedToGridX, 20) << "and links it with the waiting way in";

    choose(test::ToolsEditingState::TOOL_REMOVE);
    // Removes the pair by its first end, where the two-way test starts from the second, so either
    // end has to find its partner.
    tap(6, 2, 6);
    EXPECT_FALSE(at(6, 2, 6));
    EXPECT_FALSE(at(20, 2, 20)) << "removing one end removes the pair";
    state->DoUndo();
    ASSERT_TRUE(at(6, 2, 6));
    ASSERT_TRUE(at(20, 2, 20));
    EXPECT_EQ(at(6, 2, 6)->pVO->ConnectedToGridX, 20);
    EXPECT_EQ(at(6, 2, 6)->pVO->ExtraData->pIsActive, ArenaAddMeshEditorAction::WAY_IN);
}

TEST_F(WorldItemKindsTest, APetIsPlacedByItsOwnToolAsAPetStepThatACoEditorReplays) {
    const auto placer = As<ArenaAddPetEditorTool>(take(PLACEABLE_PET));
    ASSERT_TRUE(placer) << "a pet in the bar gives the add tool its pet tool";
    tap(12, 1, 12);
    EXPECT_TRUE(placer->showing());
    // Asked of the wrapper, which has to pass on the state of the pet tool inside it.
    EXPECT_TRUE(wrapper->BlocksUndo());
    picture("pet-preview");
    placer->OnConfirmButton();
    ASSERT_TRUE(at(12, 2, 12));
    EXPECT_EQ(scene->pArena->CountChildMeshesWithCatalogId(PLACEABLE_PET), 1);
    EXPECT_EQ(queue()->GetLast()->type(), BaseEditorAction::TYPE_ACTION_ADD_PET);
    picture("pet-placed");

    const Ref<BaseEditorAction> replay = replayOfLast();
    ASSERT_TRUE(replay);
    state->DoUndo();
    EXPECT_FALSE(at(12, 2, 12));
    replay->Execute();
    EXPECT_TRUE(at(12, 2, 12));
}

TEST_F(WorldItemKindsTest, EachKindKeepsItsOwnToolWhenAnotherKindIsSelected) {
    const Ref<BaseAddMeshEditorTool> pets = take(PLACEABLE_PET);
    ASSERT_TRUE(As<ArenaAddPetEditorTool>(pets));
    const Ref<WorldItemCatalogItemValueObject> start = CatalogsModel::pWorldItemsCatalog->GetValueObject(PARKOUR_START);
    const Ref<WorldItemCatalogItemValueObject> oneWay =
        CatalogsModel::pWorldItemsCatalog->GetValueObject(ONE_WAY_PORTAL);
    ASSERT_TRUE(start && oneWay);
    // The wrapper answers for the tool it holds at the moment. The parkour start is refused here
    // while the pet tool is in, and further down the pet is refused while the world item tool is
    // in.
    EXPECT_FALSE(wrapper->isCompatible(start)) << "the pet tool places pets only";
    EXPECT_FALSE(wrapper->isCompatible(oneWay));
    const Ref<BaseAddMeshEditorTool> items = take(PARKOUR_START);
    EXPECT_TRUE(As<ArenaAddWorldItemEditorTool>(items));
    EXPECT_FALSE(As<ArenaAddPetEditorTool>(items));
    EXPECT_FALSE(wrapper->isCompatible(CatalogsModel::pWorldItemsCatalog->GetValueObject(PLACEABLE_PET)));
    EXPECT_TRUE(As<ArenaAddWayPortalEditorTool>(take(ONE_WAY_PORTAL)));
}

// The fog, the water and the floor's colours have tools of their own: were the add tool to keep them, choosing one
// in the bar would only enter the add tool again, which takes a block back into the selection.
TEST_F(WorldItemKindsTest, TheWorldsSettingsAreNeverTheAddToolsToKeep) {
    const Ref<Object> settings[] = {New<FakeFogCatalogItemValueObject>(), New<FakeWaterCatalogItemValueObject>(),
                                    New<FakeFloorColorsCatalogItemValueObject>()};
    for (const Ref<Object>& setting : settings) {
        EXPECT_FALSE(wrapper->isCompatible(setting)) << setting->className();
    }
    // The counterpart to the loop: without it, a wrapper that refused everything would pass as
    // well.
    EXPECT_TRUE(wrapper->isCompatible(New<FakeBackgroundColorsCatalogItemValueObject>())) << "anything else stays";
}

TEST_F(WorldItemKindsTest, AReceivedStepWhoseTypeDoesNotMatchItsItemsKindIsDropped) {
    const Ref<BaseAddMeshEditorTool> placer = take(PARKOUR_START);
    ASSERT_TRUE(placer);
    place(placer, 8, 8);
    std::optional<Bytes> bytes = queue()->GetLast()->toByteArray();
    ASSERT_TRUE(bytes);
    const EditorActionReadContext context = EditorActionReadContext::Of(&chunks());
    const int32_t other = GameModels::pUser->ActorId + 1;
    // The untouched bytes have to read well first, so that the refusals below can only come from
    // the changed type.
    ASSERT_TRUE(EditorActionReader::Read(*bytes, context, other));
    // The header's type is its first big-endian int: a parkour start claimed as a pet or a one-way portal.
    for (const int32_t claimed :
         {BaseEditorAction::TYPE_ACTION_ADD_PET, BaseEditorAction::TYPE_ACTION_ADD_ONE_WAY_TELEPORTER}) {
        (*bytes)[3] = static_cast<uint8_t>(claimed);
        // Only the lowest of the four type bytes is replaced, so the header holds exactly
        // `claimed` as long as these types fit in one byte. The second round overwrites the first,
        // and the rest of the step stays that of a parkour start.
        EXPECT_FALSE(EditorActionReader::Read(*bytes, context, other)) << "claimed as type " << claimed;
    }
}

}  // namespace
}  // namespace tl
