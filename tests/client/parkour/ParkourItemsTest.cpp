/*
 * Builds small meadows with one or two parkour items in a row along z, runs frames until their
 * models have loaded, and compares what the behaviours report with what is drawn. Course makes the
 * arena record, EnterCourse puts the scene and the own robot on it, and CheckpointAt and ItemAt
 * fetch the behaviours back by cell. DrawnColour reads the tint from the material itself, so a
 * colour that leaks between items of one model shows up. The halo test uses the same fixture
 * without entering a course, and the last two tests are plain tables without a world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "client/arena/ArenaTestWorld.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/parkour/ParkourItemBehaviors.h"
#include "client/game/components/worlditems/parkour/ParkourRespawnPointItemBehavior.h"
#include "client/game/scenes/parkour/HaloMesh.h"
#include "client/game/scenes/parkour/popups/ParkourCrystalTimer.h"
#include "client/game/scenes/parkour/popups/ParkourPostRoundPopup.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {
namespace {

using test::PlacedItem;
using test::PlaygroundScene;
using test::PlaySceneWorld;
using Checkpoint = ParkourRespawnPointItemBehavior;

// The height at which items are placed and looked up. The meadow is made with GROUND - 1, so 2,
// and the items go in at 3.
constexpr int32_t GROUND = 3;
// The own robot starts in the middle of the meadow, looking along z at the items.
constexpr int32_t FIRST_Z = 20;
// The rows lie four cells apart, farther than a checkpoint's range, so a robot at one checkpoint
// does not reach the next.
constexpr int32_t SECOND_Z = 24;
constexpr int32_t THIRD_Z = 28;
// Every item shares this x, which leaves other columns free: the checkpoint test uses ITEM_X + 5
// as a cell without a checkpoint.
constexpr int32_t ITEM_X = 16;
// Long enough for the models to load and for a checkpoint's activation or deactivation to end. The
// tests read the resting states after this many frames.
constexpr int32_t SETTLE_FRAMES = 30;

/// A meadow with a course on it: the items named, each in a row along z.
Ref<UserArenaValueObject> Course(const std::vector<std::pair<std::string, int32_t>>& items) {
    // The items are named by catalogue ids and drawn from compiled models, so both are registered
    // before a scene is built from the record.
    test::LoadArenaCatalogues();
    test::RegisterCompiledModels("world");
    Ref<UserArenaValueObject> record = test::FlatMeadow(GROUND - 1);
    std::vector<Ref<BaseVoxelMeshValueObject>> placed;
    for (const auto& [id, z] : items) {
        placed.push_back(PlacedItem(id, ITEM_X, GROUND, z));
    }
    // Assigns the whole list, so the record's meshes are just the items named by the test.
    record->ParsedMeshesData = placed;
    return record;
}

/// The colour that a node is drawn in: the tint of its first mesh's material (the node's own, or the first below it).
std::optional<uint32_t> DrawnColour(const Ref<Pivot3D>& node) {
    // No node gives no colour. An empty optional equals no colour value, so a missing part fails
    // the comparison instead of crashing the test.
    if (!node) {
        return std::nullopt;
    }
    const Ref<Mesh3D> mesh = As<Mesh3D>(node);
    // A node without surfaces is treated as a group: its children are searched depth first and the
    // first tint found wins. A mesh that has surfaces ends the search on its branch, even when it
    // carries no tint.
    if (!mesh || mesh->surfaces.empty()) {
        for (const Ref<Pivot3D>& child : node->children()) {
            if (std::optional<uint32_t> colour = DrawnColour(child)) {
                return colour;
            }
        }
        return std::nullopt;
    }
    // Only the first surface counts. A material without a ColorFilter gives no colour, which
    // differs from a tint of 0.
    const Ref<Shader3D> material = As<Shader3D>(mesh->surfaces[0]->material);
    const Ref<ColorFilter> tint = material ? material->filter<ColorFilter>() : nullptr;
    return tint ? std::optional<uint32_t>(tint->color()) : std::nullopt;
}

/// The colour that a placed item's part of that name is drawn in.
std::optional<uint32_t> DrawnColour(const Ref<WorldItemBehavior>& item, const char* part) {
    // Goes from the behaviour to the object that carries it and on to that object's own model. A
    // missing link on the way gives no colour, and a part name that is not found ends in the null
    // check of the overload above.
    const Ref<VoxelMeshObject> placed = item ? As<VoxelMeshObject>(item->gameObject()) : nullptr;
    const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
    return model ? DrawnColour(model->getChildByName(part)) : std::nullopt;
}

// Keeps one world for each test and the scene entered last. A second EnterCourse in the same test
// replaces the scene, so behaviours must be fetched again after it.
class ParkourItemsTest : public testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test's body, so the tests can count
    // on a GPU context.
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
    }
    // The flag is static and outlives the test. It is cleared here because TearDown also runs
    // after a failed assertion.
    void TearDown() override { PlaygroundScene::WITH_PLAYER = false; }

    /// Enters the course with the own robot before it, looking along it: the items' models load once seen.
    void EnterCourse(const std::vector<std::pair<std::string, int32_t>>& items) {
        // Has to be set before EnterPlayground, since the scene is made in that call and the tests
        // need its own robot.
        PlaygroundScene::WITH_PLAYER = true;
        scene = test::EnterPlayground(world, Course(items));
        ASSERT_TRUE(scene && scene->pMainUserRobot);
        world.frames(SETTLE_FRAMES);
    }

    // Null when the cell is empty or its item has no checkpoint behaviour. Callers assert on the
    // result before using it.
    Ref<Checkpoint> CheckpointAt(int32_t z) const {
        const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(ITEM_X, GROUND, z);
        return item ? As<Checkpoint>(item->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_PARKOUR_RESPAWN_POINT))
                    : nullptr;
    }
    // The type id picks the behaviour and Item the class it is cast to. The two must belong
    // together, or the result is null.
    template <class Item>
    Ref<Item> ItemAt(int32_t z, int32_t type) const {
        const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(ITEM_X, GROUND, z);
        return item ? As<Item>(item->GetBehaviorByType(type)) : nullptr;
    }

    PlaySceneWorld world;
    Ref<PlaygroundScene> scene;
};

// Follows both checkpoints through their states: idle, activation, active, then deactivation and
// back to idle. The passing states are read right after a toggle, the resting ones after
// SETTLE_FRAMES.
TEST_F(ParkourItemsTest, OneCheckpointIsLitAtATimeAndAnotherCellDarkensThemAll) {
    EnterCourse({{"world_item_parkour_respawn_point", FIRST_Z}, {"world_item_parkour_respawn_point", SECOND_Z}});
    const Ref<Checkpoint> first = CheckpointAt(FIRST_Z);
    const Ref<Checkpoint> second = CheckpointAt(SECOND_Z);
    ASSERT_TRUE(first && second);
    world.frames(SETTLE_FRAMES);
    ASSERT_EQ(first->state(), Checkpoint::STATE_IDLE) << "the model is ready: an unlit checkpoint idles";
    EXPECT_TRUE(first->halo()) << "an unlit checkpoint shows its halo";
    EXPECT_DOUBLE_EQ(first->rangeSquared(), 24.0 * 24.0) << "the catalogue's range, squared";

    // Works on the whole arena, not on one checkpoint. The flag, the state and the halo are read
    // without a frame in between, so they must change within the call; only the animation needs
    // frames.
    Checkpoint::ToggleAtCell(scene->pArena, ITEM_X, GROUND, FIRST_Z);
    EXPECT_TRUE(first->toggled());
    EXPECT_FALSE(second->toggled());
    EXPECT_EQ(first->state(), Checkpoint::STATE_ACTIVATION) << "the diamond shrinks first";
    EXPECT_FALSE(first->halo()) << "a lit checkpoint has no halo";
    world.frames(SETTLE_FRAMES);
    EXPECT_EQ(first->state(), Checkpoint::STATE_ACTIVE);
    // The checkpoints are of one model, and only the lit one's base is green.
    EXPECT_EQ(DrawnColour(first, Checkpoint::BASE_NODE), Checkpoint::ACTIVE_COLOR);
    // The second checkpoint is the telling one: a tint written into a material that both share
    // would turn its base green too.
    EXPECT_EQ(DrawnColour(second, Checkpoint::BASE_NODE), Checkpoint::DEFAULT_COLOR);
    world.save("parkour_checkpoint_lit");

    // The second one lights: the first grows its diamond back, in the same step.
    Checkpoint::ToggleAtCell(scene->pArena, ITEM_X, GROUND, SECOND_Z);
    // No frame has run since the toggle, so one call must have started both animations.
    EXPECT_EQ(first->state(), Checkpoint::STATE_DEACTIVATION);
    EXPECT_EQ(second->state(), Checkpoint::STATE_ACTIVATION);
    EXPECT_TRUE(first->halo());
    world.frames(SETTLE_FRAMES);
    EXPECT_EQ(first->state(), Checkpoint::STATE_IDLE);
    EXPECT_EQ(second->state(), Checkpoint::STATE_ACTIVE);

    // The same cell again changes nothing; a cell without a checkpoint darkens every one.
    Checkpoint::ToggleAtCell(scene->pArena, ITEM_X, GROUND, SECOND_Z);
    // A toggle that started over would show STATE_ACTIVATION here, as the first toggle of a cell
    // does.
    EXPECT_EQ(second->state(), Checkpoint::STATE_ACTIVE) << "no animation for the lit checkpoint";
    Checkpoint::ToggleAtCell(scene->pArena, ITEM_X + 5, GROUND, SECOND_Z);
    EXPECT_FALSE(first->toggled());
    EXPECT_FALSE(second->toggled());
}

// Nothing here calls ToggleAtCell. The test only moves the robot, and the frames that follow must
// light the checkpoint.
TEST_F(ParkourItemsTest, InTheLocalTestPlayTheOwnRobotLightsTheCheckpointItComesTo) {
    EnterCourse({{"world_item_parkour_respawn_point", FIRST_Z}, {"world_item_parkour_respawn_point", SECOND_Z}});
    ASSERT_TRUE(scene->pMainUserRobot);
    // Switched on before the robot is moved, so that the arrivals below happen in the local test
    // mode.
    scene->pArena->setWorldClientTestMode(true);
    const Ref<Checkpoint> first = CheckpointAt(FIRST_Z);
    const Ref<Checkpoint> second = CheckpointAt(SECOND_Z);
    ASSERT_TRUE(first && second);
    world.frames(SETTLE_FRAMES);
    EXPECT_FALSE(first->toggled()) << "the robot stands in the middle of the meadow, out of reach";
    // Spawns the robot at the item's own world position, so the distance between them is about
    // zero.
    scene->Spawn(scene->pMainUserRobot, first->pWorldX, first->pWorldY, first->pWorldZ, 0);
    world.frames(SETTLE_FRAMES);
    EXPECT_TRUE(first->toggled());
    // Four cells of 16 units separate the two, 64 units against a range of 24, so the robot has
    // left the first checkpoint's reach.
    scene->Spawn(scene->pMainUserRobot, second->pWorldX, second->pWorldY, second->pWorldZ, 0);
    world.frames(SETTLE_FRAMES);
    EXPECT_TRUE(second->toggled());
    EXPECT_FALSE(first->toggled()) << "reaching another checkpoint darkens the earlier one";
}

// Enters two courses one after the other, the end alone and then the end with a start, and finally
// removes the start from the second.
TEST_F(ParkourItemsTest, TheEndShowsItsHaloAndColourOnlyWhileTheStartStandsInTheWorld) {
    EnterCourse({{"world_item_parkour_end", FIRST_Z}});
    const auto lonely = ItemAt<ParkourEndItemBehavior>(FIRST_Z, BehaviorType::BEHAVIOR_WORLD_PARKOUR_END);
    ASSERT_TRUE(lonely);
    world.frames(SETTLE_FRAMES);
    EXPECT_FALSE(lonely->NeedsHalo());
    EXPECT_FALSE(lonely->halo()) << "without the start the end has no halo, and its disc is grey";

    // This replaces the scene. The behaviour called lonely belongs to the earlier course and is
    // not used from here on.
    EnterCourse({{"world_item_parkour_end", THIRD_Z}, {"world_item_parkour_start", SECOND_Z}});
    const auto end = ItemAt<ParkourEndItemBehavior>(THIRD_Z, BehaviorType::BEHAVIOR_WORLD_PARKOUR_END);
    const auto start = ItemAt<ParkourStartItemBehavior>(SECOND_Z, BehaviorType::BEHAVIOR_WORLD_PARKOUR_START);
    ASSERT_TRUE(end && start);
    world.frames(SETTLE_FRAMES);
    ASSERT_TRUE(end->halo());
    EXPECT_EQ(end->halo()->color(), ParkourEndItemBehavior::ACTIVE_COLOR);
    // Start and Reset recolour the halo at once, as no frame runs before the colour is read.
    start->Start();
    EXPECT_EQ(start->halo()->color(), ParkourStartItemBehavior::GO_COLOR);
    // Also puts the start back to waiting, the colour that the drawn checks below expect.
    start->Reset();
    EXPECT_EQ(start->halo()->color(), ParkourStartItemBehavior::WAITING_COLOR);
    // The two halos are of one model, and each is drawn in its own item's colour.
    EXPECT_EQ(DrawnColour(start->halo()->innerRing()), ParkourStartItemBehavior::WAITING_COLOR);
    // color() is only the value the halo holds. Reading the ring's material shows whether one
    // halo's colour has overwritten the other's.
    EXPECT_EQ(DrawnColour(end->halo()->innerRing()), ParkourEndItemBehavior::ACTIVE_COLOR);
    EXPECT_EQ(DrawnColour(start, ParkourBaseItemBehavior::DISC_NODE), ParkourStartItemBehavior::WAITING_COLOR);
    EXPECT_EQ(DrawnColour(end, ParkourBaseItemBehavior::DISC_NODE), ParkourEndItemBehavior::ACTIVE_COLOR);
    world.save("parkour_start_and_end");

    // Taking the start away takes the end's halo with it.
    scene->pArena->RemoveGameObject(scene->pArena->GetMeshAt(ITEM_X, GROUND, SECOND_Z), true);
    // Read without running a frame, so the halo must already be gone when the removal returns.
    EXPECT_FALSE(end->halo());
}

// Tests the halo on its own: no course is entered, so scene stays null and the models have to be
// registered here.
TEST_F(ParkourItemsTest, TheHalosRingsStretchInTurnAndShareTheirColour) {
    test::RegisterCompiledModels("world");
    const Ref<HaloMesh> halo = New<HaloMesh>(true);
    // Set before Load on purpose: the check after loading shows that the model's arrival does not
    // reset the colour.
    halo->SetColor(ParkourRespawnPointItemBehavior::ACTIVE_COLOR);
    halo->Load(ParkourBaseItemBehavior::HALO_MODEL);
    world.frames(3);
    ASSERT_TRUE(halo->innerRing() && halo->outerRing()) << "the model's two meshes are the rings";
    EXPECT_EQ(halo->color(), ParkourRespawnPointItemBehavior::ACTIVE_COLOR) << "a colour set before loading stays";
    // With no offset, the time given to Update is the place in the pulse, so the heights below can
    // be worked out.
    halo->setTimeOffset(0);
    // The heights follow 1.2 + 0.2 * sin(time / 250). At 392.7 ms the sine's argument is 1.5708, a
    // quarter turn, which gives 1.4; at 1178.1 ms it is three quarters of a turn, which gives 1.0.
    const struct {
        double time;
        double height;
    } pulses[] = {{0, 1.2}, {392.7, 1.4}, {1178.1, 1.0}};
    for (const auto& pulse : pulses) {
        // The first argument is the time itself and not a step, so the rows do not build on one
        // another. Only the height may change; the width stays 1.
        halo->Update(pulse.time, 0);
        Vec3 scale;
        halo->innerRing()->getScale(scale);
        EXPECT_NEAR(scale.y, pulse.height, 0.001) << "at " << pulse.time << " ms";
        EXPECT_DOUBLE_EQ(scale.x, 1);
    }
    // The halo was added to no scene, so the test disposes of it itself.
    halo->Dispose();
}

TEST(ParkourRecordsTest, TheHighestRecordPicksTheBadgeAndItsSound) {
    using Popup = ParkourPostRoundPopup;
    struct Row {
        int32_t state;
        const char* badge;
        uint32_t color;
        bool broken;
    };
    const Row rows[] = {
        {GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_PERSONAL_BEST, Popup::BADGE_PERSONAL, Popup::PERSONAL_COLOR, false},
        {GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_DAILY_BEST, Popup::BADGE_DAILY, Popup::DAILY_COLOR, false},
        {GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_ALL_TIME_BEST, Popup::BADGE_ALL_TIME, Popup::ALL_TIME_COLOR, true},
    };
    for (const Row& row : rows) {
        // The look is a pointer that is null when the state has none, so the assertion must come
        // before the fields are read.
        const Popup::RecordLook* look = Popup::LookOf(row.state);
        ASSERT_TRUE(look) << row.state;
        EXPECT_STREQ(look->badge, row.badge);
        EXPECT_EQ(look->color, row.color);
        EXPECT_EQ(look->broken, row.broken);
    }
    EXPECT_FALSE(Popup::LookOf(-1)) << "a run without a record shows no badge";

    // A run that set a daily and a personal best shows the daily badge; an all-time best always wins.
    auto runner = New<GameModeUserData>();
    // Flags add up on the same data. With personal and daily set the state is daily, and adding
    // all-time below lifts it to all-time although the other two remain set.
    runner->SetActorFlag(GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_PERSONAL_BEST);
    runner->SetActorFlag(GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_DAILY_BEST);
    EXPECT_EQ(runner->GetParkourRecordState(), GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_DAILY_BEST);
    runner->SetActorFlag(GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_ALL_TIME_BEST);
    EXPECT_EQ(runner->GetParkourRecordState(), GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_ALL_TIME_BEST);
}

// Waits round up to whole seconds and stop at zero. 1 ms reads 00:01, and 59001 ms counts as 60
// seconds and reads 01:00, so 00:00 appears only when no wait is left.
TEST(ParkourLivesTest, TheWaitForTheNextLifeReadsInMinutesAndSeconds) {
    const struct {
        double ms;
        const char* shown;
    } waits[] = {{0, "00:00"}, {-500, "00:00"}, {1, "00:01"}, {59001, "01:00"}, {600000, "10:00"}};
    for (const auto& wait : waits) {
        EXPECT_EQ(ParkourCrystalTimer::FormatWait(wait.ms), wait.shown) << wait.ms;
    }
}

}  // namespace
}  // namespace tl
