/*
 * Checks how placed world items behave in a play scene: spawn points, quest drops, scenic sounds,
 * characters, lobby areas and the portal, plus two tests that need no scene. A scene test enters a
 * flat playground with its items already placed, moves the player's robot between cells with
 * DriveTo, lets frames pass and reads the state of the behaviour found in a cell. Catalogues, the
 * quest manager, the resource manager, the session and the scene flag WITH_PLAYER are shared by
 * the whole process. What a test needs from them is therefore set before the scene is entered, and
 * changed catalogue properties are put back afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "base/ByteArray.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/commonui/tooltips/UserActivityTooltip.h"
#include "client/commonui/tooltips/UserNameNPCTagTooltip.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/drops/GameDrop.h"
#include "client/game/components/meshes/CollectibleHalo.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/ui/tutorial/TutorialCursorPointing.h"
#include "client/game/components/ui/tutorial/TutorialPointerTap.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/common/SpawnPointWorldItemBehavior.h"
#include "client/game/components/worlditems/common/WorldItemFloatingBehavior.h"
#include "client/game/components/worlditems/common/WorldItemSoundBehavior.h"
#include "client/game/components/worlditems/lobby/LobbyAreaTriggerWorldItemBehavior.h"
#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"
#include "client/game/components/worlditems/npcs/LobbyRobotAnchorBehavior.h"
#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"
#include "client/game/components/worlditems/npcs/LobbyRobotLazyNPCBehavior.h"
#include "client/game/components/worlditems/quests/PortalToNexusWorldItemBehavior.h"
#include "client/game/components/worlditems/quests/WorldItemQuestDropBehavior.h"
#include "client/game/scenes/game/GameCommandHandler.h"
#include "client/input/InputScheme.h"
#include "client/lobby/LobbyWorld.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/quest/UserQuestValueObject.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/QuestsCatalogItemCollection.h"
#include "client/online/domain/PositionInfo.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/ArcaneCrystalsModel.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"
#include "protocol/WireValue.h"
#include <sstream>

namespace tl {
namespace {

using test::EnterPlayground;
using test::PlacedItem;
using test::PlaygroundScene;
using test::PlaySceneWorld;

// The level that items and the robot stand on. The meadow is made with GROUND - 1, so with 3 the
// topmost solid layer is level 2 and level 3 is the first free one.
constexpr int32_t GROUND = 3;
constexpr int32_t SPAWN_POINT_UNIQUE_ID = 110;
// In milliseconds of frame time, and also turned into a number of frames by dividing by 16: 5000 /
// 16 gives 312 in whole numbers.
constexpr int32_t SOUND_COOLDOWN = 5000;

/// Reads one byte of a room update and keeps it.
class RecordingItemBehavior final : public WorldItemBehavior {
public:
    // The base class wants a behaviour type. The test strips an item of its own behaviours before
    // adding this one, so the type given here meets no other behaviour on that item.
    RecordingItemBehavior() : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_SPAWN_POINT) {}
    // The byte is read before anything is stored, so a read that fails on an exhausted stream
    // leaves pRead as it was. The test of the stream cut short relies on that.
    void ApplyAction(ByteArray& bytes) override { pRead.push_back(bytes.readByte()); }
    std::vector<int32_t> pRead;
};

/// Counts how often test play starts and stops.
class TestPlayCountingBehavior final : public WorldItemBehavior {
public:
    TestPlayCountingBehavior() : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_SPAWN_POINT) {}
    int32_t pStarts = 0;
    int32_t pStops = 0;

protected:
    // The two hooks only count. The test drives them through setClientTestMode, so the counters
    // show which calls the base class took for a real change.
    void StartClientTestMode() override { ++pStarts; }
    void StopClientTestMode() override { ++pStops; }
};

/// The room's handler of a scene that no room drives, opened up to hand it updates directly.
class OpenHandler final : public GameCommandHandler {
public:
    using GameCommandHandler::GameCommandHandler;
    using GameCommandHandler::OnWorldItemUpdated;
};

// Gives a test its own world and the steps that scene tests share: enter, move the robot, look up
// a behaviour. GoogleTest makes a new fixture object for each test, so no scene state is carried
// over through the members, while the static state of the catalogues and managers is.
class WorldItemsTest : public testing::Test {
protected:
    void SetUp() override {
        // GTEST_FAIL returns from SetUp at once, and GoogleTest then skips the test body, so no
        // test enters a scene without a GPU context. TearDown still runs in that case.
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        // A static flag of the scene class, so it has to be set before Enter creates a scene.
        // DriveTo moves pMainUserRobot, which the tests need to exist.
        PlaygroundScene::WITH_PLAYER = true;
    }
    // The flag outlives the fixture. Without this reset, later tests in the same process would
    // enter their playgrounds with the flag still set.
    void TearDown() override { PlaygroundScene::WITH_PLAYER = false; }

    // Builds the arena record by hand: a flat meadow whose ground ends one level below GROUND,
    // with the items put straight into ParsedMeshesData instead of being parsed from stored data.
    // The result can be null, which the callers check before they use the scene.
    Ref<PlaygroundScene> Enter(std::vector<Ref<BaseVoxelMeshValueObject>> items) {
        Ref<UserArenaValueObject> record = test::FlatMeadow(GROUND - 1);
        record->ParsedMeshesData = std::move(items);
        return EnterPlayground(world, record);
    }

    /// Puts the own robot on the ground of a cell and runs a few frames there.
    void DriveTo(PlaygroundScene& scene, int32_t x, int32_t z, double angle = 0) {
        // The grid size and offsets come from the scene's own chunk manager. On x and z, half a
        // cell is added to reach the middle: cell 4 becomes 4.5 grid sizes plus the offset. On y
        // nothing is added, so the robot's origin lies on the floor of level GROUND.
        const VoxelConfig& config = *scene.pArena->pChunkManager->pVoxelsConfig;
        const double grid = config.pGridSize;
        scene.Spawn(scene.pMainUserRobot, x * grid + config.pOffsetTileXInUnits + grid / 2,
                    GROUND * grid + config.pOffsetTileYInUnits, z * grid + config.pOffsetTileZInUnits + grid / 2,
                    angle);
        // Behaviours notice the robot while frames run and not at the moment it is placed. Without
        // these frames, a check right after the move would still see the state from the old
        // position.
        world.frames(3);
    }

    template <class T>
    static Ref<T> BehaviorAt(PlaygroundScene& scene, int32_t x, int32_t y, int32_t z, int32_t type) {
        // An empty cell gives null rather than a call through a null item, so the ASSERT_TRUE
        // after a lookup reports it and ends the test instead of crashing.
        const Ref<VoxelMeshObject> item = scene.pArena->GetMeshAt(x, y, z);
        return item ? As<T>(item->GetBehaviorByType(type)) : nullptr;
    }

    PlaySceneWorld world;
};

TEST_F(WorldItemsTest, OnlyTheSpawnPointReachedLastStaysTriggered) {
    // The two points stand 22 cells apart on both axes, and cell (15, 15) lies between them out of
    // reach of either. This lets the robot leave one point without reaching the other.
    Ref<PlaygroundScene> scene = Enter(
        {PlacedItem("world_item_spawn_point", 4, GROUND, 4), PlacedItem("world_item_spawn_point", 26, GROUND, 26)});
    ASSERT_TRUE(scene);
    const auto a =
        BehaviorAt<SpawnPointWorldItemBehavior>(*scene, 4, GROUND, 4, BehaviorType::BEHAVIOR_WORLD_ITEM_SPAWN_POINT);
    const auto b =
        BehaviorAt<SpawnPointWorldItemBehavior>(*scene, 26, GROUND, 26, BehaviorType::BEHAVIOR_WORLD_ITEM_SPAWN_POINT);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->range(), 90) << "no \"range\" in the catalogue";
    DriveTo(*scene, 15, 15);
    EXPECT_FALSE(a->triggered());
    // With no point triggered yet, the search over the arena gives null. Further down, the same
    // call has to return the very object that was reached last.
    EXPECT_FALSE(SpawnPointWorldItemBehavior::FirstTriggered(*scene->pArena));

    DriveTo(*scene, 4, 5);
    EXPECT_TRUE(a->triggered());
    DriveTo(*scene, 15, 15);
    EXPECT_TRUE(a->triggered()) << "latched: leaving keeps it";
    // Reaching B is what releases A. The step before showed that distance alone does not, so the
    // latch is cleared by another spawn point being triggered.
    DriveTo(*scene, 26, 25);
    EXPECT_FALSE(a->triggered());
    EXPECT_TRUE(b->triggered());
    DriveTo(*scene, 4, 5);
    EXPECT_TRUE(a->triggered());
    EXPECT_FALSE(b->triggered());
    EXPECT_EQ(SpawnPointWorldItemBehavior::FirstTriggered(*scene->pArena), a);

    // From an item beside B, the nearest spawn point is B, whichever came first in the world.
    EXPECT_EQ(b->getNearest<SpawnPointWorldItemBehavior>(), b);
    // The asking item is itself a candidate, so a spawn point finds itself. Asking from both ends
    // rules out an answer that merely follows the order in which the items were placed.
    EXPECT_EQ(a->getNearest<SpawnPointWorldItemBehavior>(), a);
}

TEST_F(WorldItemsTest, AWorldItemUpdateStopsAtAnItemThisWorldLacks) {
    Ref<PlaygroundScene> scene =
        Enter({PlacedItem("world_item_jump_pad", 4, GROUND, 4), PlacedItem("world_item_jump_pad", 8, GROUND, 8)});
    ASSERT_TRUE(scene);
    auto first = New<RecordingItemBehavior>();
    auto second = New<RecordingItemBehavior>();
    for (auto [item, behavior] : {std::pair{scene->pArena->GetMeshAt(4, GROUND, 4), first},
                                  std::pair{scene->pArena->GetMeshAt(8, GROUND, 8), second}}) {
        ASSERT_TRUE(item);
        // The jump pads' own behaviours have to go first. If one stayed, it could take part in the
        // update too, and the bytes recorded below would no longer show how the stream is shared
        // out.
        item->RemoveAllBehaviors(true, false);
        item->AddBehavior(behavior);
    }
    const int32_t jumpPad = scene->pArena->GetMeshAt(4, GROUND, 4)->baseCatalogItem()->UniqueId;
    auto cell = [](int32_t x, int32_t y, int32_t z) {
        // Packs a cell into one integer: x in the lowest 11 bits, y in the 10 bits from bit 11, z
        // from bit 21 up. Cell (4, 3, 4) gives 4 + 6144 + 8388608 = 8394756. Coordinates must be
        // non-negative and fit their bits, or they would spill into the neighbouring field.
        return x | (y << 11) | (z << 21);
    };
    auto handler = New<OpenHandler>(Ref<GameScene>(scene));
    // The ids and cells are parallel lists, one entry per item, while the bytes form a single
    // stream for all of them. The stream holds no lengths, so where an item's part ends is known
    // only from what its behaviour has read.
    auto update = [&](std::vector<int32_t> ids, std::vector<int32_t> cells, Bytes bytes) {
        auto info = New<WorldItemUpdateInfo>();
        info->pIds = std::move(ids);
        info->pPositions = std::move(cells);
        info->pRawActions = std::move(bytes);
        handler->OnWorldItemUpdated(info);
    };

    // The first behaviour takes the 5 and leaves the stream at the 7, which the second then takes.
    // Both items are jump pads with the same id, so the cell is what tells them apart.
    update({jumpPad, jumpPad}, {cell(4, GROUND, 4), cell(8, GROUND, 8)}, {5, 7});
    EXPECT_EQ(first->pRead, std::vector<int32_t>{5});
    EXPECT_EQ(second->pRead, std::vector<int32_t>{7}) << "each item reads where the one before stopped";

    // Nothing tells how long the missing item's part is, so the second item does not read from inside it.
    update({jumpPad, jumpPad}, {cell(5, GROUND, 5), cell(8, GROUND, 8)}, {9, 3});
    // Cell (5, 3, 5) is empty, so the update stops there. Neither 9 nor 3 reaches the second item,
    // and its record still ends with the 7 of the first update.
    EXPECT_EQ(second->pRead, std::vector<int32_t>{7});

    // One byte for two items: the first reads the 6, and the second finds the stream at its end
    // and records nothing. That the first list becomes 5, 6 also shows that the handler still
    // works after the update that broke off.
    update({jumpPad, jumpPad}, {cell(4, GROUND, 4), cell(8, GROUND, 8)}, {6});
    EXPECT_EQ(first->pRead, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(second->pRead, std::vector<int32_t>{7}) << "a stream cut short ends the push";
    handler->Dispose();
}

TEST_F(WorldItemsTest, AnItemOutsideAnyChainHasNoPredecessorToSwitchOff) {
    Ref<PlaygroundScene> scene =
        Enter({PlacedItem("world_item_jump_pad", 4, GROUND, 4), PlacedItem("world_item_jump_pad", 8, GROUND, 8)});
    ASSERT_TRUE(scene);
    const int32_t jumpPad = scene->pArena->GetMeshAt(4, GROUND, 4)->baseCatalogItem()->UniqueId;
    const Ref<WorldItemBehavior> first = scene->pArena->GetWorldItemBehaviorAt(jumpPad, 4, GROUND, 4);
    const Ref<WorldItemBehavior> second = scene->pArena->GetWorldItemBehaviorAt(jumpPad, 8, GROUND, 8);
    ASSERT_TRUE(first && second);
    // The precondition that gives the test its meaning. With empty ids on both items, a plain
    // comparison of texts would make each the predecessor of the other and of itself, and
    // DisablePrevious would then switch off items that belong to no chain.
    ASSERT_TRUE(first->catalogItem()->TriggerId.empty() && first->catalogItem()->NextTriggerId.empty());

    // Neither names a trigger id, so neither comes before the other, nor before itself.
    for (const Ref<WorldItemBehavior>& item : {second, first}) {
        item->DisablePrevious();
        EXPECT_TRUE(first->pActive);
        EXPECT_TRUE(second->pActive);
    }
}

TEST_F(WorldItemsTest, AnEmptyTriggerIdFindsNoItemWhileARealOneFindsItsItem) {
    Ref<PlaygroundScene> scene = Enter(
        {PlacedItem("world_item_jump_pad", 4, GROUND, 4), PlacedItem("world_item_lobby_area_trigger", 8, GROUND, 8)});
    ASSERT_TRUE(scene);
    const Arena& arena = *scene->pArena;
    const int32_t areaTrigger = arena.GetMeshAt(8, GROUND, 8)->baseCatalogItem()->UniqueId;
    // The lookup takes the catalogue id together with the cell. The behaviour found here is the
    // reference that the search by trigger id further down has to return as the same object.
    const Ref<WorldItemBehavior> trigger = arena.GetWorldItemBehaviorAt(areaTrigger, 8, GROUND, 8);
    ASSERT_TRUE(trigger);
    ASSERT_EQ(trigger->catalogItem()->TriggerId, "area_play");

    // The jump pad is in no chain: its trigger ids are the catalogue's empty texts, which name nothing.
    EXPECT_FALSE(arena.GetWorldItemBehaviorByTriggerId(std::nullopt));
    // An absent id and an empty one are tried separately, since they reach the search as different
    // values. The jump pad in this scene carries empty ids, so a search that compared empty texts
    // would find it.
    EXPECT_FALSE(arena.GetWorldItemBehaviorByTriggerId(std::string()));
    EXPECT_FALSE(arena.GetWorldItemBehaviorByNextTriggerId(std::nullopt));
    EXPECT_FALSE(arena.GetWorldItemBehaviorByNextTriggerId(std::string()));
    EXPECT_EQ(arena.GetWorldItemBehaviorByTriggerId(std::string("area_play")), trigger);
    // The same text finds nothing as a next id, because neither placed item names "area_play" as
    // its successor. The two searches therefore look at different fields.
    EXPECT_FALSE(arena.GetWorldItemBehaviorByNextTriggerId(std::string("area_play")));
}

TEST_F(WorldItemsTest, TestPlayStartsAndStopsOnlyWhenItChanges) {
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_jump_pad", 4, GROUND, 4)});
    ASSERT_TRUE(scene);
    const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(4, GROUND, 4);
    ASSERT_TRUE(item);
    item->RemoveAllBehaviors(true, false);
    auto counting = New<TestPlayCountingBehavior>();
    item->AddBehavior(counting);
    // The table below starts from the mode being off. Its first row sets false again and expects
    // no call, which holds only from this state.
    ASSERT_FALSE(counting->clientTestMode());

    struct Step {
        bool value;
        int32_t starts;
        int32_t stops;
    };
    // Each row holds the value to set and the totals expected after it. The counters are never
    // reset, so a repeated value must leave both as they were: true, true gives one start, and the
    // later false, false gives one stop. The last row shows that a second start is counted after a
    // stop.
    const Step steps[] = {{false, 0, 0}, {true, 1, 0}, {true, 1, 0}, {false, 1, 1}, {false, 1, 1}, {true, 2, 1}};
    for (const Step& step : steps) {
        counting->setClientTestMode(step.value);
        EXPECT_EQ(counting->pStarts, step.starts) << "after setting " << step.value;
        EXPECT_EQ(counting->pStops, step.stops) << "after setting " << step.value;
    }
}

/// The player has one open quest that asks for visits to the quest drop item, of which `done` are counted.
void OpenTheDropQuest(int32_t done) {
    // The catalogue entry asks for two visits through its ConditionValue of 2, so a `done` of 0 or
    // 1 leaves the quest open and 2 finishes it.
    constexpr int32_t DROP_QUEST = 9173;
    CatalogsModel::pQuestsCatalog->MarkToRefresh();
    CatalogsModel::pQuestsCatalog->LoadFromObject(
        Value::MakeMap({{"visit", Value::MakeMap({{"Uniqueid", DROP_QUEST},
                                                  {"Path", 3},
                                                  {"Name", "KT_QUEST_TALK_VUVE_TITLE"},
                                                  {"Description", "KT_QUEST_TALK_VUVE_DESCRIPTION"},
                                                  {"GameAction", "NEAR_WORLD_ITEM_DROP_QUEST_AREA"},
                                                  {"GameActionParameterConditions", "catalog_id:world_item_quest_drop"},
                                                  {"HasProgress", true},
                                                  {"ConditionValue", 2}})}}),
        std::nullopt);
    // The player's record carries just the quest's id and the count. Title, action and target come
    // from the catalogue entry with the same id, which is why the catalogue is loaded first.
    WireObject entry;
    entry.putInt("uni", DROP_QUEST);
    entry.putInt("pro", done);
    WireObject reply;
    reply.putArray("que", {WireValue::FromObject(std::move(entry))});
    // Cleaning before the load replaces the player's quests instead of adding to them, so the
    // function can be called again with a higher count in the middle of a test.
    QuestManager::GetInstance()->Clean();
    QuestManager::GetInstance()->LoadFromSfsObject(reply);
}

TEST_F(WorldItemsTest, AQuestDropLiesOnlyWhileItsQuestIsOpenAndIsTakenOnlyOnANewApproach) {
    // The path is relative, so the tests have to run from the directory that holds the content and
    // build folders.
    std::ifstream in("content/catalogues/collectibles.json");
    std::stringstream text;
    text << in.rdbuf();
    CatalogsModel::pCollectiblesCatalog->MarkToRefresh();
    CatalogsModel::pCollectiblesCatalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
    // The quest, the catalogues and the models are in place before the scene is entered, so the
    // item already finds an open quest when it is created.
    OpenTheDropQuest(0);
    GameModels::Create();
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_quest_drop", 10, GROUND, 10)});
    ASSERT_TRUE(scene && scene->pDropManager);
    const auto item =
        BehaviorAt<WorldItemQuestDropBehavior>(*scene, 10, GROUND, 10, BehaviorType::BEHAVIOR_WORLD_ITEM_QUEST_DROP);
    ASSERT_TRUE(item);
    int32_t visits = 0;
    // The observer is held in a variable so that Register and Unregister get the same one. It
    // writes to a local variable by reference, so it has to be unregistered before the test ends.
    // It counts visits only here; the quest's own progress is set by OpenTheDropQuest.
    const GameAction::Observer counter = [&visits](const Ref<GameAction>&, const Value&) {
        ++visits;
    };
    GameAction::NEAR_WORLD_ITEM_DROP_QUEST_AREA->Register(counter);
    // A reference to the manager's own list and not a copy, so it shows the drop that is added
    // further down.
    const std::vector<Ref<GameDrop>>& drops = scene->pDropManager->pDrops;

    // Until the room's state has made its drops, nothing lies there and a visit counts nothing.
    DriveTo(*scene, 10, 11);
    EXPECT_TRUE(item->triggered());
    EXPECT_FALSE(item->spawned());
    EXPECT_EQ(visits, 0);

    // The drop appears under the robot standing there: it waits for the robot to come again.
    GameModels::pUser->ArcaneCrystals->SpawnListeners->dispatch();
    ASSERT_TRUE(item->spawned());
    ASSERT_EQ(drops.size(), 1u);
    // Holding the drop here keeps the object alive after it is taken, so that pUsed can still be
    // read.
    const Ref<GameDrop> first = drops.front();
    EXPECT_EQ(first->pPosition.x, ToInt32(item->pWorldX)) << "at the item's centre, cut to whole units";
    EXPECT_EQ(first->pPosition.z, ToInt32(item->pWorldZ));
    // The robot has not moved since the drop appeared under it. These frames show that standing
    // there does not take it, however many updates pass.
    world.frames(10);
    EXPECT_FALSE(first->pUsed);
    DriveTo(*scene, 20, 20);
    DriveTo(*scene, 10, 11);
    EXPECT_TRUE(first->pUsed) << "taken on the new approach";
    EXPECT_FALSE(item->spawned());
    EXPECT_EQ(visits, 1);

    // The quest still asks for another: its next change lays a new drop; once done, a change lays none.
    OpenTheDropQuest(1);
    // The robot still stands beside the item from the last approach, so this drop too appears
    // under it. That is why it has to drive away and come back before the second visit counts.
    QuestManager::GetInstance()->pQuestChangedSignal->dispatch();
    EXPECT_TRUE(item->spawned());
    DriveTo(*scene, 20, 20);
    DriveTo(*scene, 10, 11);
    EXPECT_FALSE(item->spawned());
    EXPECT_EQ(visits, 2);
    // Two visits meet the ConditionValue of 2. The same signal that laid a drop at a count of 1
    // now lays none, so the item asks for the quest's state again on each change.
    OpenTheDropQuest(2);
    QuestManager::GetInstance()->pQuestChangedSignal->dispatch();
    EXPECT_FALSE(item->spawned()) << "a finished quest asks for nothing";

    GameAction::NEAR_WORLD_ITEM_DROP_QUEST_AREA->Unregister(counter);
    QuestManager::GetInstance()->Clean();
}

TEST_F(WorldItemsTest, AScenicSoundWaitsForItsCooldownSinceCreationAndSinceItsLastPlay) {
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_sound_emitter", 4, GROUND, 4)});
    ASSERT_TRUE(scene);
    const auto sound =
        BehaviorAt<WorldItemSoundBehavior>(*scene, 4, GROUND, 4, BehaviorType::BEHAVIOR_WORLD_ITEM_SCENIC_SOUND);
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->ShouldShowMesh()) << "a play scene never shows the sound's model";
    DriveTo(*scene, 20, 20);
    // At 16 ms a frame, 120 frames are about 1.9 s, well short of the 5 s cooldown. The timer has
    // nevertheless passed 1000 ms, so a value above that after the approach means that the sound
    // did not play and the timer was not set back.
    world.frames(120);
    DriveTo(*scene, 4, 5);
    EXPECT_TRUE(sound->triggered());
    EXPECT_GT(sound->timeSinceTrigger(), 1000) << "3 s after the item was made: too early to play";

    DriveTo(*scene, 20, 20);
    // The approach that came too early did not restart the timer, so these frames add to the time
    // since creation and bring it past the cooldown. The robot waits far away because a new
    // approach is needed to trigger the sound again.
    world.frames(SOUND_COOLDOWN / 16);
    DriveTo(*scene, 4, 5);
    EXPECT_LT(sound->timeSinceTrigger(), 100) << "played, and its cooldown starts again";
}

TEST(FloatingItemTest, AFloatingModelBobsOneAndAHalfUnitsOverAQuarterPeriodAndTurnsByItsFrameTime) {
    constexpr double FRAME_MS = 16;
    // The height follows a sine of time times 0.0025, which peaks when the product is half of pi:
    // 1.5708 / 0.0025 is about 628.3 ms. At that time the model must stand at its full 1.5 units.
    constexpr double QUARTER_PERIOD_MS = 3.14159265358979323846 / 2 / 0.0025;
    const struct {
        const char* name;
        double spin;
        // The turn is the frame time times 0.0125 times the spin: 16 ms gives 0.2 degrees with a
        // spin of 1 and 1.6 degrees with a spin of 8.
        double degreesPerFrame;
    } cases[] = {{"a key", 1, FRAME_MS * 0.0125}, {"a black hole", 8, FRAME_MS * 0.0125 * 8}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto item = New<VoxelMeshObject>();
        item->AddBehavior(New<WorldItemFloatingBehavior>(1, 1, each.spin));
        const Ref<Pivot3D> model = item->GetDynamicMesh();
        ASSERT_TRUE(model);
        // Update takes the absolute time and the length of the frame. Height comes from the first
        // and rotation from the second, so passing them by hand lets the test check them apart.
        item->Update(0, FRAME_MS);
        EXPECT_NEAR(model->y(), 0, 1e-9) << "at rest height when the sine is 0";
        Vec3 turned;
        model->getRotation(turned);
        EXPECT_NEAR(turned.y, each.degreesPerFrame, 1e-9);
        item->Update(QUARTER_PERIOD_MS, FRAME_MS);
        EXPECT_NEAR(model->y(), 1.5, 1e-9) << "a quarter period later";
        model->getRotation(turned);
        // The clock jumped by some 628 ms, but the frame length given was 16 ms again. The total
        // is therefore two frames' turn, 0.4 or 3.2 degrees, and not a turn for the whole jump.
        EXPECT_NEAR(turned.y, 2 * each.degreesPerFrame, 1e-9);
        item->Dispose();
    }
}

/// A character of the given code and number of random greetings, whose greeting key a test can ask for.
class GreetingProbe final : public LobbyRobotBaseNPCBehavior {
public:
    // Sets the two fields directly, so a greeting key can be asked for without an item, a
    // catalogue entry or a scene.
    GreetingProbe(int32_t code, int32_t greetings) {
        mNpcCode = code;
        mRandomMessageCount = greetings;
    }
    using LobbyRobotBaseNPCBehavior::greetingKey;
};

TEST(CharacterGreetingTest, AGreetingKeyCarriesTwoDigitsAndEveryRandomLineIsAsLikelyAsTheOthers) {
    constexpr int32_t DRAWS = 3000;
    // A fixed seed makes the draws the same in each run, so the statistical check below cannot
    // pass once and fail the next time.
    RandomCustom::SeedDraws(7);
    const struct {
        int32_t code;
        int32_t greetings;
        std::vector<std::string> keys;
    } cases[] = {
        {4, 3, {"KT_LOBBY_NPC_04_RANDOM_00", "KT_LOBBY_NPC_04_RANDOM_01", "KT_LOBBY_NPC_04_RANDOM_02"}},
        {12, 2, {"KT_LOBBY_NPC_12_RANDOM_00", "KT_LOBBY_NPC_12_RANDOM_01"}},
        {0, 1, {"KT_LOBBY_NPC_00_RANDOM_00"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.code);
        auto probe = New<GreetingProbe>(each.code, each.greetings);
        std::map<std::string, int32_t> seen;
        for (int32_t draw = 0; draw < DRAWS; ++draw) {
            ++seen[probe->greetingKey()];
        }
        // Checked before the loop below, because indexing the map adds missing keys. An index
        // beyond the last greeting, or a number without its leading zero, would show here as an
        // extra key.
        ASSERT_EQ(seen.size(), each.keys.size());
        for (const std::string& key : each.keys) {
            // The tolerance is 3000 / 20 = 150 draws: with three greetings each key must come 850
            // to 1150 times, with two 1350 to 1650 times. A draw that gave the first or last line
            // half its share would fall outside.
            EXPECT_NEAR(seen[key], DRAWS / each.greetings, DRAWS / 20) << key;
        }
    }

    // On the first visit to the lobby every greeting is the introduction's.
    const Ref<RegularSessionHelper>& session = UserSessionHelper::pSession;
    ASSERT_TRUE(session);
    // The session is shared with the other tests, so its flag is saved here and put back after the
    // check.
    const bool firstTime = session->pFirstTimeInLobby;
    session->pFirstTimeInLobby = true;
    EXPECT_EQ(New<GreetingProbe>(4, 3)->greetingKey(), "KT_LOBBY_NPC_04_INTRODUCTION");
    session->pFirstTimeInLobby = firstTime;
}

/// Loads a compiled robot of the pack under its resource id, as the content server hands it over.
void LoadRobotFile(const std::string& id) {
    test::LoadRobotCatalogues();
    // The id serves twice, as the file's name without its extension and as the key of the
    // resource. The character asks for its robot by that key, so the file has to be loaded before
    // the scene is entered if the robot is to stand there at once.
    std::ifstream in("build/content/assets/robots/" + id + ".vehicle", std::ios::binary);
    // The extra parentheses round the first iterator are needed: without them the line would
    // declare a function named bytes instead of reading the file.
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ResourceManager::GetInstance()->AddDynamicResource(id, std::nullopt, "byte-array")->setContent(Value(bytes));
}

// Counts the messages in a robot's speech bubble. A robot without the activity behaviour or
// without a bubble gives -1, so a check for 0 passes only when the bubble exists and is empty.
int32_t Lines(const RobotAvatar& robot) {
    const auto activity = As<RobotAvatarActivityBehavior>(robot.GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY));
    return activity && activity->bubble() ? activity->bubble()->messageCount() : -1;
}

TEST_F(WorldItemsTest, ACharacterStandsOnItsItemAndGreetsAVisitorWhoFacesIt) {
    LoadRobotFile("vehicle.anchor_character");
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_lobby_robot_npc", 10, GROUND, 10, 2)});
    ASSERT_TRUE(scene);
    const auto vuz =
        BehaviorAt<LobbyRobotAnchorBehavior>(*scene, 10, GROUND, 10, BehaviorType::BEHAVIOR_WORLD_ITEM_ROBOT_NPC);
    ASSERT_TRUE(vuz);
    ASSERT_TRUE(vuz->robot()) << "the character's robot file is in";
    EXPECT_EQ(vuz->npcCode(), 4);
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    // The expected height is computed as in DriveTo: level 3 times the grid size plus the offset,
    // with no half cell added, because the character stands on the floor of its cell.
    EXPECT_NEAR(vuz->robot()->position().y, GROUND * config.pGridSize + config.pOffsetTileYInUnits, 0.01)
        << "on the item's floor";
    EXPECT_EQ(vuz->robot()->parent(), scene->pKorvaneView);
    world.frames(5);

    // Walking up with the back turned brings no greeting, nor does turning about inside the range.
    DriveTo(*scene, 10, 13, 0);
    EXPECT_TRUE(vuz->triggered());
    EXPECT_EQ(Lines(*vuz->robot()), 0);
    // The character stands at z 10 and the robot at z 13, so an angle of 180 turns the robot
    // towards it and 0 away. The robot was already in range when it turned, and turning alone does
    // not count as an approach.
    DriveTo(*scene, 10, 13, 180);
    EXPECT_EQ(Lines(*vuz->robot()), 0);

    DriveTo(*scene, 10, 25);
    EXPECT_FALSE(vuz->triggered());
    // Greetings of one character come at least ten seconds of frame time apart, the first too.
    world.frames(ToInt32(LobbyRobotBaseNPCBehavior::GREETING_INTERVAL / PlaySceneWorld::FRAME_MS));
    // All conditions meet here for the first time: the robot left the range, the greeting interval
    // has passed, and it comes back facing the character. The count goes from 0 to 1.
    DriveTo(*scene, 10, 13, 180);
    EXPECT_EQ(Lines(*vuz->robot()), 1);

    // Tapping the name takes up the greeting's invitation: the bubble goes with it.
    vuz->ExecuteShortcut();
    EXPECT_EQ(Lines(*vuz->robot()), 0);
}

/// Puts the own quest of a character's code in progress: one quest of the catalogue, not done yet.
void StartQuest(int32_t uniqueId) {
    // The entry's ConditionValue is 1 and the player's count is 0, so the quest is open and a
    // single step of progress finishes it. The tag test uses that to end the quest.
    CatalogsModel::pQuestsCatalog->MarkToRefresh();
    CatalogsModel::pQuestsCatalog->LoadFromObject(
        Value::MakeMap({{"meet", Value::MakeMap({{"Uniqueid", uniqueId},
                                                 {"Path", 3},
                                                 {"Name", "KT_QUEST_TALK_VUVE_TITLE"},
                                                 {"Description", "KT_QUEST_TALK_VUVE_DESCRIPTION"},
                                                 {"ConditionValue", 1}})}}),
        std::nullopt);
    WireObject entry;
    entry.putInt("uni", uniqueId);
    entry.putInt("pro", 0);
    WireObject reply;
    reply.putArray("que", {WireValue::FromObject(std::move(entry))});
    QuestManager::GetInstance()->Clean();
    QuestManager::GetInstance()->LoadFromSfsObject(reply);
}

TEST_F(WorldItemsTest, AScenicSoundOfAQuestPlaysOnlyWhileThePlayerHasTheQuestOpenAndRestartsItsCooldownEitherWay) {
    constexpr int32_t SHORT_COOLDOWN = 300;
    constexpr int32_t RUNNING_QUEST = 9105;
    constexpr int32_t MISSING_QUEST = 9106;
    const Ref<BaseCatalogItemValueObject> item =
        CatalogsModel::pWorldItemsCatalog->GetBaseValueObject("world_item_sound_emitter");
    ASSERT_TRUE(item);
    // The catalogue entry is shared by all items of this kind and outlives the scene, so both
    // properties are saved before they are changed and put back at the end.
    const int32_t savedCooldown = item->GetPropertyAsInt("cooldown");
    const int32_t savedQuest = item->GetPropertyAsInt("related_quest");
    item->SetPropertyAsInt("cooldown", SHORT_COOLDOWN);
    StartQuest(RUNNING_QUEST);
    // The pack's sound is listed as stored, so that a play shows among the positional sounds.
    const std::string birds =
        std::string(WorldItemSoundBehavior::SOUND_PREFIX) + item->GetPropertyAsString("sound_id").value_or("");
    ResourceManager::GetInstance()->AddDynamicResource(birds, birds + ".wav", "sound")->pExistInStorage = true;
    const struct {
        const char* name;
        int32_t quest;
        bool plays;
    } cases[] = {
        {"no quest", 0, true}, {"a quest that runs", RUNNING_QUEST, true}, {"a quest not had", MISSING_QUEST, false}};
    // Each case enters a new scene after setting the property, so the emitter is created with the
    // quest under test and its cooldown starts from its own creation.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        item->SetPropertyAsInt("related_quest", each.quest);
        Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_sound_emitter", 4, GROUND, 4)});
        ASSERT_TRUE(scene);
        const auto sound =
            BehaviorAt<WorldItemSoundBehavior>(*scene, 4, GROUND, 4, BehaviorType::BEHAVIOR_WORLD_ITEM_SCENIC_SOUND);
        ASSERT_TRUE(sound);
        DriveTo(*scene, 20, 20);
        // 2 * 300 / 16 gives 37 frames, about 592 ms at 16 ms a frame. The cooldown of 300 ms has
        // passed by then, so a sound that stays silent does so because of the quest.
        world.frames(2 * SHORT_COOLDOWN / 16);
        // Counts the positional sounds whose path starts with the scenic prefix. Sounds of an
        // earlier case may still be in the handler, so the test compares the count before and
        // after the approach instead of expecting a fixed number.
        const auto scenic = [] {
            int32_t count = 0;
            for (const Ref<Sound3D>& playing : Sound3DHandler::GetInstance()->sounds()) {
                const Ref<SoundConfig>& config = playing->soundConfig();
                count += config && config->pPath.starts_with(WorldItemSoundBehavior::SOUND_PREFIX) ? 1 : 0;
            }
            return count;
        };
        const int32_t before = scenic();
        DriveTo(*scene, 4, 5);
        ASSERT_TRUE(sound->triggered());
        // Holds in all three cases, also where nothing is heard: an approach without the quest
        // uses up the cooldown just as a played sound does.
        EXPECT_LT(sound->timeSinceTrigger(), 100) << "the cooldown starts again";
        EXPECT_EQ(scenic() > before, each.plays);
    }
    item->SetPropertyAsInt("cooldown", savedCooldown);
    item->SetPropertyAsInt("related_quest", savedQuest);
    QuestManager::GetInstance()->Clean();
}

// Tells whether an object is listed in the shared alpha pass by walking its entries. The tag test
// asks it twice, to see the halo enter the list and leave it again.
bool InAlphaPass(const Ref<Object>& entry) {
    const Ref<KorvaneRendererAlphaList>& pass = KorvaneRendererAlphaList::GetInstance();
    for (int32_t index = 0; index < pass->count(); ++index) {
        if (pass->entryAt(index) == entry) {
            return true;
        }
    }
    return false;
}

TEST_F(WorldItemsTest, WhileACharactersQuestRunsItsTagHidesTheNameOverAHaloAndAHandTapsBesideItAfterAWhileNear) {
    StartQuest(QuestsCatalogItemValueObject::INTERACT_WITH_VUVE_UNIQUE_ID);
    // The tag's layout names the icon's layout among those it uses, so the icon is registered
    // first. Both have to be known before the scene creates the character and its tag.
    test::RegisterCompiledLayout("notification_icon_json_sprite");
    test::RegisterCompiledLayout(UserNameNPCTagTooltip::LAYOUT, {"notification_icon_json_sprite"});
    LoadRobotFile(SeasonManager::GetInstance()->GetVuveVehicleFile());
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_lobby_robot_vuve", 10, GROUND, 10, 2)});
    ASSERT_TRUE(scene);
    const auto vuve =
        BehaviorAt<LobbyRobotAnchorBehavior>(*scene, 10, GROUND, 10, BehaviorType::BEHAVIOR_WORLD_ITEM_ROBOT_NPC);
    ASSERT_TRUE(vuve && vuve->robot());
    const auto tag = As<UserNameNPCTagTooltip>(vuve->nameTag());
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->shownName(), UserNameNPCTagTooltip::HiddenName(localize("KT_CHARACTER_VUVE")));
    const Ref<CollectibleHalo> halo = tag->halo();
    ASSERT_TRUE(halo);
    EXPECT_EQ(halo->color(), UserNameNPCTagTooltip::HALO_COLOR);
    EXPECT_TRUE(InAlphaPass(halo)) << "drawn far to near";
    Vec3 at;
    halo->getPosition(at, false);
    EXPECT_NEAR(at.x, vuve->robot()->position().x, 0.01);
    EXPECT_NEAR(at.y, vuve->robot()->position().y, 0.01) << "on the ground under the character";
    // The playground's item stands in the voxel grid round the tag's anchor, which would hide the tag from every
    // camera; the lobby's characters stand on open ground.
    vuve->robot()->RemoveBehaviorByType(BehaviorType::BEHAVIOR_LINE_OF_SIGHT);
    tag->pPivot->setOwnVisibility(true);
    // No tooltip layer here: the frames update the tag as the layer would.
    const auto run = [&](int32_t frames) {
        for (int32_t index = 0; index < frames; ++index) {
            // The world's frame comes first, so the tag updates with the robot's new position and
            // the current time.
            world.frame();
            tag->Update(DeltaTime::GetTime(), PlaySceneWorld::FRAME_MS);
        }
    };
    const auto drive = [&](int32_t x, int32_t z, double angle = 0) {
        DriveTo(*scene, x, z, angle);
        // DriveTo runs its frames without updating the tag. This one update lets the tag see the
        // new distance, so near() and the hand can be checked right after the call.
        run(1);
    };
    const Ref<TutorialPointerTap> hand = tag->pointer();
    ASSERT_TRUE(hand);
    EXPECT_FALSE(hand->parent()) << "made, not shown";

    // Near the character, the hand waits two seconds, then taps beside the tag while the player stays.
    drive(10, 13, 180);
    ASSERT_TRUE(tag->near());
    // In view, the rings turn opposite ways and stretch upwards, never below their own height.
    ASSERT_TRUE(halo->innerRing() && halo->outerRing());
    Vec3 inner;
    Vec3 outer;
    Vec3 stretch;
    halo->innerRing()->getRotation(inner);
    halo->outerRing()->getRotation(outer);
    EXPECT_GT(inner.y, 0);
    EXPECT_LT(outer.y, 0);
    halo->outerRing()->getScale(stretch);
    EXPECT_GE(stretch.y, 1);
    EXPECT_LE(stretch.y, 1 + 2 * CollectibleHalo::HALO_SCALE_MAGNITUDE);
    // Stops short of the delay and then crosses it. With two seconds at 16 ms a frame the delay is
    // 125 frames: 115 here leave the hand hidden, and the 20 that follow make 135 and bring it
    // out. The one update in drive does not change either result.
    run(ToInt32(UserNameNPCTagTooltip::POINTER_DELAY_MS / PlaySceneWorld::FRAME_MS) - 10);
    EXPECT_FALSE(hand->parent());
    run(20);
    EXPECT_EQ(hand->parent(), tag.get());
    EXPECT_TRUE(hand->animating());
    // The finger taps the tag's end, clear of the hidden name, and within the pill.
    const Ref<TextField> name = tag->GetComponentByName<TextField>("info_text");
    const Ref<DisplayObject> frame = tag->GetComponentByName<DisplayObject>("background_frame");
    ASSERT_TRUE(name && frame);
    // Finds the right end of a text centred in its field: the field's middle plus half the text's
    // real width. A field at 0 that is 100 wide with a text of 60 ends at 80, so the hand must
    // stand at 80 or beyond.
    EXPECT_GE(hand->x(), name->x() + (name->width() + name->realTextWidth()) / 2);
    EXPECT_LE(hand->x(), frame->x() + frame->width());
    const double pressedAt = hand->hand()->scaleX();
    run(10);
    EXPECT_NE(hand->hand()->scaleX(), pressedAt) << "the hand presses and lets go";
    world.save("character_quest_halo");

    // Walking off (in view: a tag off screen keeps its state) takes the hand away; walking off within the wait
    // never shows it.
    drive(10, 25, 180);
    EXPECT_FALSE(hand->parent());
    EXPECT_FALSE(hand->animating());
    drive(10, 13, 180);
    // Thirty updates are far fewer than the delay needs. After the robot leaves, a full delay
    // passes, so a timer that kept running would bring the hand out and fail the check.
    run(30);
    drive(10, 25, 180);
    run(ToInt32(UserNameNPCTagTooltip::POINTER_DELAY_MS / PlaySceneWorld::FRAME_MS));
    EXPECT_FALSE(hand->parent());

    // Once the quest is done, the name shows in clear and the halo and the hand go.
    const Ref<UserQuestValueObject> quest =
        QuestManager::GetInstance()->GetQuestByUniqueId(QuestsCatalogItemValueObject::INTERACT_WITH_VUVE_UNIQUE_ID);
    ASSERT_TRUE(quest);
    // One step meets the ConditionValue of 1 set by StartQuest. The test then sends the completion
    // signal itself, and the tag changes at once, without a frame in between.
    quest->SetProgress(1);
    QuestManager::GetInstance()->pQuestCompleted->dispatch(quest);
    EXPECT_EQ(tag->shownName(), localize("KT_CHARACTER_VUVE"));
    EXPECT_FALSE(tag->halo());
    // The test's own reference keeps the halo alive after the tag has let go of it, so this shows
    // that it was taken out of the alpha pass and not just dropped by the tag.
    EXPECT_FALSE(InAlphaPass(halo));
    EXPECT_FALSE(tag->pointer());
    QuestManager::GetInstance()->Clean();
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(WorldItemsTest, AnItemWithNothingToShowStandsAQuestionMarkThatThePressScalesUnderComingSoon) {
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_lobby_builders_yard", 10, GROUND, 10)});
    ASSERT_TRUE(scene);
    const auto yard = BehaviorAt<LobbyAreaTriggerWorldItemBehavior>(*scene, 10, GROUND, 10,
                                                                    BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_AREA);
    ASSERT_TRUE(yard && yard->titleTooltip());
    yard->ShowEmptyContent();
    // Called a second time on purpose: the mark's parent, its height and the title checked below
    // must also hold when the content is shown again.
    yard->ShowEmptyContent();
    const Ref<Pivot3D> item = yard->GetMesh();
    const Ref<Pivot3D> mark = item->getChildByName("empty_content_mesh");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->parent(), item);
    EXPECT_DOUBLE_EQ(mark->y(), 12);
    EXPECT_EQ(yard->titleTooltip()->text(), localize("COMING_SOON"));

    DriveTo(*scene, 11, 13);
    ASSERT_TRUE(yard->titleTooltip()->enabled());
    yard->TapStart();
    // The press shrinks the mark over time, so the frames let it reach 0.99. The release further
    // down is checked with no frame in between, because it sets its scale at once.
    world.frames(20);
    Vec3 markScale;
    Vec3 itemScale;
    mark->getScale(markScale);
    item->getScale(itemScale);
    EXPECT_NEAR(markScale.x, 0.99, 1e-9) << "the press scales the question mark";
    EXPECT_NEAR(itemScale.x, 1, 1e-9) << "and leaves the item as it stands";
    yard->TapEnd();
    mark->getScale(markScale);
    // The robot still stands near the area, so the release goes to the swollen scale of 1.25 and
    // not back to 1.
    EXPECT_NEAR(markScale.x, 1.25, 1e-9);
}

TEST_F(WorldItemsTest, AnAreaOfTheLobbyShowsItsNameWhileTheRobotIsNearItsCornerAndAPressSwellsIt) {
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_lobby_builders_yard", 10, GROUND, 10)});
    ASSERT_TRUE(scene);
    const auto yard = BehaviorAt<LobbyAreaTriggerWorldItemBehavior>(*scene, 10, GROUND, 10,
                                                                    BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_AREA);
    ASSERT_TRUE(yard);
    const Ref<LobbyTriggerTooltip> title = yard->titleTooltip();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), localize("KT_WORLD_ITEM_LOBBY_BUILDERS_YARD"));
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    // The area's world position is the corner of its cell, without the half grid size that DriveTo
    // adds to reach a cell's middle. Distances to the area are thus measured from that corner.
    EXPECT_DOUBLE_EQ(yard->pWorldX, 10 * config.pGridSize + config.pOffsetTileXInUnits) << "the anchor cell's corner";

    DriveTo(*scene, 24, 24);
    EXPECT_FALSE(yard->triggered());
    EXPECT_FALSE(title->enabled()) << "closed while the robot is away";
    DriveTo(*scene, 11, 13);
    EXPECT_TRUE(yard->triggered());
    EXPECT_TRUE(title->enabled());

    yard->TapStart();
    world.frames(20);
    Vec3 scale;
    yard->GetMesh()->getScale(scale);
    // No empty content was shown here, so there is no question mark to take the press, and the
    // item's own mesh is scaled instead.
    EXPECT_NEAR(scale.x, 0.99, 1e-9) << "pressed down";
    yard->TapSuccess();
    yard->GetMesh()->getScale(scale);
    EXPECT_NEAR(scale.x, 1.25, 1e-9) << "released while the robot is near";

    DriveTo(*scene, 24, 24);
    EXPECT_FALSE(title->enabled());
    yard->TapEnd();
    yard->GetMesh()->getScale(scale);
    // The release reads the robot's present distance and not the one at the press: near gives
    // 1.25, far gives 1. Without this an area left during a press would stay swollen.
    EXPECT_NEAR(scale.x, 1, 1e-9) << "released far away";
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

void LoadGameModes() {
    static bool loaded = false;
    // The static flag lets the portal tests call this in each SetUp while the file is read and the
    // shared catalogue filled once per process.
    if (loaded) {
        return;
    }
    loaded = true;
    std::ifstream in("content/catalogues/gameModes.json");
    std::stringstream text;
    text << in.rdbuf();
    CatalogsModel::pGameModeCatalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
}

// Adds what the portal needs on top of the scene fixture: the game modes, a user service, and a
// catalogue entry whose target mode a test can choose. Its tests call LeadTo first and
// EnterBesidePortal next, and then drive the robot to the portal.
class PortalToNexusTest : public WorldItemsTest {
protected:
    void SetUp() override {
        WorldItemsTest::SetUp();
        LoadGameModes();
        ServiceManager::pUserService = New<UserService>();
    }
    void TearDown() override {
        ServiceManager::pUserService = nullptr;
        // mPortalItem is set only once LeadTo has found the entry, so a test that never changed
        // the mode has nothing to put back. The entry is shared, and without this the next test
        // would find the portal leading elsewhere.
        if (mPortalItem) {
            mPortalItem->SetPropertyAsInt("gamemode", mSavedMode);
        }
        WorldItemsTest::TearDown();
    }

    /// The portal's catalogue entry leading to `mode` for this test.
    void LeadTo(int32_t mode) {
        mPortalItem = CatalogsModel::pWorldItemsCatalog->GetBaseValueObject("world_item_portal_to_nexus");
        ASSERT_TRUE(mPortalItem);
        // Saves the mode on each call, so a test may call this once: a second call would save the
        // changed value, and TearDown would put that back.
        mSavedMode = mPortalItem->GetPropertyAsInt("gamemode");
        mPortalItem->SetPropertyAsInt("gamemode", mode);
    }

    Ref<PortalToNexusWorldItemBehavior> EnterBesidePortal() {
        Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_portal_to_nexus", 10, GROUND, 10, 3)});
        if (!scene) {
            return nullptr;
        }
        // Parks the robot well away from the portal, so that the test decides when the approach
        // happens. The scene is not returned; tests fetch it again through
        // PlaygroundScene::current().
        DriveTo(*scene, 24, 24);
        return BehaviorAt<PortalToNexusWorldItemBehavior>(*scene, 10, GROUND, 10,
                                                          BehaviorType::BEHAVIOR_WORLD_ITEM_INTRO_PORTAL_TO_NEXUS);
    }

    /// The player's own pet, beside the robot in the scene's roster of pets.
    static Ref<PetAvatar> OwnPetIn(GameScene& scene) {
        // The pet counts as the player's own because its OwnerId is the user's ActorId, not
        // because of its content id. Callers must make sure that GameModels::pUser and the scene's
        // pet controller exist.
        constexpr int32_t OWN_PET_ID = 31;
        auto record = New<GameModePetData>();
        record->VO = New<UserPetValueObject>();
        record->VO->ContentId = OWN_PET_ID;
        record->VO->OwnerId = GameModels::pUser->ActorId;
        auto pet = New<PetAvatar>();
        pet->Init(record->VO);
        scene.pRemotePetController->AddPet(pet, record, scene.pMainUserRobot);
        return pet;
    }

    Ref<BaseCatalogItemValueObject> mPortalItem;
    int32_t mSavedMode = 0;
};

TEST_F(PortalToNexusTest, ThePortalTakesTheRobotInAndLeavesForTheLobby) {
    LeadTo(PortalToNexusWorldItemBehavior::GAME_MODE_LOBBY);
    const Ref<PortalToNexusWorldItemBehavior> portal = EnterBesidePortal();
    ASSERT_TRUE(portal);
    Ref<PlaygroundScene> scene = PlaygroundScene::current();
    ASSERT_TRUE(GameModels::pUser && scene->pRemotePetController);
    const Ref<PetAvatar> pet = OwnPetIn(*scene);
    EXPECT_TRUE(pet->visible());
    EXPECT_FALSE(portal->leaving());
    // The approach alone sets everything off: no tap is needed before the portal is leaving, the
    // input is off, and the robot and pet are changed.
    DriveTo(*scene, 10, 11);
    EXPECT_TRUE(portal->triggered());
    EXPECT_TRUE(portal->leaving());
    EXPECT_FALSE(scene->pInputScheme->isActive());
    EXPECT_EQ(portal->range(), 48);
    EXPECT_TRUE(scene->pMainUserRobot->behaviors().empty()) << "the robot keeps no behaviour on its way in";
    EXPECT_FALSE(pet->visible()) << "the own pet does not stay behind";
}

TEST_F(PortalToNexusTest, ThePortalsSwirlShowsItsLobbysPictureOnAMaterialOfItsOwn) {
    // The picture is stored under the name that the season manager gives for the portal's texture,
    // before the scene is entered, so the portal finds it ready when its model arrives.
    const auto picture = New<Texture3D>(New<Bitmap>(4, 4), "lobby_portal_picture");
    ResourceManager::GetInstance()
        ->AddDynamicResource(SeasonManager::GetInstance()->GetPortalTextureFile(false), std::nullopt, "korvane-texture")
        ->setContent(Value(Ref<Object>(picture)));
    LeadTo(PortalToNexusWorldItemBehavior::GAME_MODE_LOBBY);
    const Ref<PortalToNexusWorldItemBehavior> portal = EnterBesidePortal();
    ASSERT_TRUE(portal);
    const Ref<VoxelMeshObject> item = PlaygroundScene::current()->pArena->GetMeshAt(10, GROUND, 10);
    ASSERT_TRUE(item && item->GetDynamicMesh());

    // The portal's model as the pack draws it: a swirl of its own light in a layered material that every copy of
    // the model shares.
    const auto ownLight = New<Texture3D>(New<Bitmap>(2, 2), "model_swirl");
    const Ref<Shader3D> shared = Shader3D::Textured(ownLight, "intro_portal_material");
    auto model = New<Pivot3D>("intro_portal");
    auto swirl = New<Mesh3D>(PortalToNexusWorldItemBehavior::PORTAL_MESH_NAME);
    auto surface = New<Surface3D>();
    surface->material = shared;
    swirl->surfaces.push_back(surface);
    model->addChild(swirl);
    item->GetDynamicMesh()->addChild(model);
    // Handing over the model is what makes the portal dress its swirl. The mesh with the known
    // name and its surface with the shared material must be in place by then.
    item->setReferenceMesh(model);

    // Read from the surface again, since the portal replaces the surface's material instead of
    // changing the one it found. The checks below need both: the new one with the picture and the
    // shared one with its old texture.
    const auto shown = As<Shader3D>(swirl->surfaces.front()->material);
    ASSERT_TRUE(shown && shown->filter<TextureMapFilter>());
    EXPECT_EQ(shown->filter<TextureMapFilter>()->texture, picture) << "the swirl shows the lobby's picture";
    EXPECT_NE(shown, shared);
    EXPECT_EQ(shared->filter<TextureMapFilter>()->texture, ownLight) << "the model's other copies keep their light";
}

TEST_F(PortalToNexusTest, APortalToAModeThatIsNoLobbyLeavesThePlayerTheirRobotAndControls) {
    LeadTo(0);
    const Ref<PortalToNexusWorldItemBehavior> portal = EnterBesidePortal();
    ASSERT_TRUE(portal);
    Ref<PlaygroundScene> scene = PlaygroundScene::current();
    // Taken before the approach and compared after it, so the test does not depend on how many
    // behaviours a robot has or whether the input starts active. The portal does trigger here, yet
    // it must leave both untouched.
    const size_t behaviors = scene->pMainUserRobot->behaviors().size();
    const bool inputActive = scene->pInputScheme->isActive();
    DriveTo(*scene, 10, 11);
    EXPECT_TRUE(portal->triggered());
    EXPECT_FALSE(portal->leaving());
    EXPECT_EQ(scene->pInputScheme->isActive(), inputActive);
    EXPECT_EQ(scene->pMainUserRobot->behaviors().size(), behaviors);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(WorldItemsTest, AnItemThatCollidesTakesItsEmptyCellsForAsLongAsItStands) {
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_portal_to_nexus", 10, GROUND, 10, 3),
                                        PlacedItem("world_item_spawn_point", 4, GROUND, 4)});
    ASSERT_TRUE(scene);
    const Ref<WorldChunkManager>& chunks = scene->pArena->pChunkManager;
    // The portal takes levels 3, 4 and 5 of its column. The cells were empty before, and the mesh
    // type marks them as taken by an item and not by terrain.
    for (int32_t level = 0; level < 3; ++level) {
        EXPECT_EQ(chunks->GetVoxelInTile(10, GROUND + level, 10), ChunkConstants::VOXEL_TYPE_MESH) << level;
    }
    EXPECT_EQ(chunks->GetVoxelInTile(4, GROUND, 4), ChunkConstants::VOXEL_TYPE_NOT_VISIBLE)
        << "a spawn point does not collide";
    EXPECT_GE(chunks->GetVoxelInTile(10, GROUND - 1, 10), ChunkConstants::VOXEL_TYPE_NORMAL) << "the ground stays";

    // After the removal the same three cells must be empty again. A cell left marked would go on
    // standing for an item that is no longer there.
    scene->pArena->RemoveGameObject(scene->pArena->GetMeshAt(10, GROUND, 10), true);
    for (int32_t level = 0; level < 3; ++level) {
        EXPECT_EQ(chunks->GetVoxelInTile(10, GROUND + level, 10), ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) << level;
    }
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(WorldItemsTest, ALazyCharacterApproachedBeforeItsRobotFileArrivedAppearsWhenItDoes) {
    // Declares the resource without content, which stands for a file still on its way. The handle
    // is kept so that the content can be set later in the test.
    const Ref<Resource> file =
        ResourceManager::GetInstance()->AddDynamicResource("vehicle.lazy_npc", std::nullopt, "byte-array");
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_lazy_npc", 10, GROUND, 10, 2)});
    ASSERT_TRUE(scene);
    const auto lazy =
        BehaviorAt<LobbyRobotLazyNPCBehavior>(*scene, 10, GROUND, 10, BehaviorType::BEHAVIOR_WORLD_ITEM_ROBOT_NPC);
    ASSERT_TRUE(lazy);
    // Lets the greeting interval pass before the approach, so that the robot's absence below is
    // due to the missing file alone.
    world.frames(ToInt32(LobbyRobotBaseNPCBehavior::GREETING_INTERVAL / PlaySceneWorld::FRAME_MS));
    DriveTo(*scene, 10, 13, 180);
    EXPECT_TRUE(lazy->triggered());
    EXPECT_FALSE(lazy->robot()) << "its file is not in yet";

    std::ifstream in("build/content/assets/robots/vehicle.npc.guide.vehicle", std::ios::binary);
    file->setContent(Value(Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())));
    // The robot has stayed in range since before the file came. Two frames are enough for the
    // character to appear, with no new approach.
    world.frames(2);
    ASSERT_TRUE(lazy->robot());
    EXPECT_EQ(lazy->robot()->parent(), scene->pKorvaneView);
    // Lazy characters have no real owner and take ids from this constant downwards, so the id must
    // be at or below it.
    EXPECT_LE(lazy->robot()->pRobotVO->OwnerId, LobbyRobotLazyNPCBehavior::FIRST_LAZY_OWNER_ID);

    // Its tag's tap runs the item's link, "highlight_npcs;": the characters of the world are pointed out.
    EXPECT_FALSE(lazy->robot()->GetBehaviorByType(BehaviorType::BEHAVIOR_HIGHLIGHT));
    lazy->ExecuteShortcut();
    EXPECT_TRUE(lazy->robot()->GetBehaviorByType(BehaviorType::BEHAVIOR_HIGHLIGHT));
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(WorldItemsTest, ALazyCharacterScaledPastThreeCastsNoShadowAndAnotherCastsOneWithoutChecks) {
    std::ifstream in("build/content/assets/robots/vehicle.npc.guide.vehicle", std::ios::binary);
    // Unlike in the test before, the content is set before the scene is entered, so the robot
    // already exists when the behaviour is looked up.
    ResourceManager::GetInstance()
        ->AddDynamicResource("vehicle.lazy_npc", std::nullopt, "byte-array")
        ->setContent(Value(Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())));
    const Ref<BaseCatalogItemValueObject> item =
        CatalogsModel::pWorldItemsCatalog->GetBaseValueObject("world_item_lazy_npc");
    ASSERT_TRUE(item);
    const double savedScale = item->GetPropertyAsNumber("scale");
    const struct {
        double scale;
        // The limit is inclusive: a scale of 3 still casts a shadow and 4 does not. The entry's
        // own scale is tried as well, so the usual character is covered.
        bool shadow;
    } cases[] = {{savedScale, true}, {3, true}, {4, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.scale);
        // The scale is read from the shared catalogue entry, so it is set before each new scene
        // and put back after the loop.
        item->SetPropertyAsNumber("scale", row.scale);
        Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_lazy_npc", 10, GROUND, 10, 2)});
        ASSERT_TRUE(scene);
        const auto lazy =
            BehaviorAt<LobbyRobotLazyNPCBehavior>(*scene, 10, GROUND, 10, BehaviorType::BEHAVIOR_WORLD_ITEM_ROBOT_NPC);
        ASSERT_TRUE(lazy && lazy->robot()) << "its file is in: it stands at once";
        const Ref<RobotAvatar>& robot = lazy->robot();
        const auto shadow = As<ShadowBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_SHADOW));
        EXPECT_EQ(static_cast<bool>(shadow), row.shadow);
        if (shadow) {
            EXPECT_FALSE(shadow->pValidatePosition) << "a character that stands still needs no position checks";
        }
        const auto activity =
            As<RobotAvatarActivityBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY));
        ASSERT_TRUE(activity);
        EXPECT_LE(robot->pRobotVO->OwnerId, LobbyRobotLazyNPCBehavior::FIRST_LAZY_OWNER_ID);
        EXPECT_TRUE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_ANIMATION));
    }
    item->SetPropertyAsNumber("scale", savedScale);
}

TEST_F(WorldItemsTest, PictureOfACharacterBesideADisplayItemWithNothingToShow) {
    LoadRobotFile("vehicle.anchor_character");
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_lobby_robot_npc", 12, GROUND, 12, 2),
                                        PlacedItem("world_item_lobby_builders_yard", 9, GROUND, 12)});
    ASSERT_TRUE(scene);
    const auto yard = BehaviorAt<LobbyAreaTriggerWorldItemBehavior>(*scene, 9, GROUND, 12,
                                                                    BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_AREA);
    ASSERT_TRUE(yard);
    // Asks for the empty content directly, so the question mark stands in the picture whatever the
    // area would show otherwise.
    yard->ShowEmptyContent();
    DriveTo(*scene, 11, 17, 180);
    // Gives the scene time to settle before the picture is taken. Nothing is compared after it, so
    // the saved image has to be looked at to judge the result.
    world.frames(90);
    world.save("lobbynet_character_and_question_mark");
}

}  // namespace
}  // namespace tl
