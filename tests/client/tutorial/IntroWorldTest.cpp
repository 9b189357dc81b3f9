/*
 * Runs the intro's robot groups, its prefab steps and the respawn on a harmful block in a real
 * play scene, frame by frame. The group tests put one item on a flat meadow, take its behaviour
 * from the placed mesh, start the loops with IntroProcessStartBehaviors and wait within a number
 * of frames for voxels or robots to reach a state. Their waits build on one another, so their
 * order is part of the test. Robot files, the prefab and the player flag have to be in place
 * before a scene is entered, which SetUp does; TearDown clears the popups and the flag, which are
 * shared beyond a single test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "client/arena/ArenaTestWorld.h"
#include "client/commonui/tooltips/UserActivityTooltip.h"
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarDamageByVoxelsBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarRespawnBehaviors.h"
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/handlers/intro/IntroFlowProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroGroupProcesses.h"
#include "client/game/components/worlditems/intro/IntroRobotGroupWorldItemBehavior.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

using test::PlacedItem;
using test::PlaygroundScene;
using test::PlaySceneWorld;

// The lowest free level. The meadow is made with GROUND - 1, so its grass lies at height 2 and
// items and blocks stand at height 3.
constexpr int32_t GROUND = 3;
constexpr int32_t ITEM_X = 4;
constexpr int32_t ITEM_Z = 4;
// Taken from the behaviour, so the tests follow the block the builders really stack. PrefabCells
// also uses it to tell those blocks from the prefab.
constexpr int32_t PLAIN_TILE = IntroBuildersGroupWorldItemBehavior::BLOCK_TILE;
constexpr int32_t LAVA_TILE = 27;
/// Long enough for a whole round of either loop at 60 frames a second.
constexpr int32_t LOOP_FRAMES = 60 * 20;

// Paths are relative to the working directory. A file that cannot be opened gives empty bytes and
// no error here, so a missing one shows only when its content is used. Binary mode keeps the bytes
// unchanged on every platform.
Bytes ReadPackFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// The robot files of the group characters and the builders' prefab, loaded as the intro's preload leaves them.
void LoadGroupResources() {
    test::LoadRobotCatalogues();
    for (int32_t type : {IntroBuildersGroupWorldItemBehavior::VIDOR, IntroBuildersGroupWorldItemBehavior::HARVALD,
                         IntroBlastersGroupWorldItemBehavior::VUVE, IntroBlastersGroupWorldItemBehavior::VIRED}) {
        bool npcShadow = false;
        // The type may have no robot file, hence the optional. The flag is filled in by the call
        // and not used here.
        const std::optional<std::string> id = RobotAvatarFactory::RobotFileOf(type, npcShadow);
        ASSERT_TRUE(id);
        // The content is set on the resource itself, so it is there at once and no test has to
        // wait for a load.
        ResourceManager::GetInstance()
            ->AddDynamicResource(*id, std::nullopt, "byte-array")
            ->setContent(Value(ReadPackFile("build/content/assets/robots/" + *id + ".vehicle")));
    }
    // The key is built from the prefix of IntroProcessAddPrefab, because that step looks the
    // prefab up by its short name and has to meet the same key.
    const std::string prefab =
        std::string(IntroProcessAddPrefab::RESOURCE_PREFIX) + IntroBuildersGroupWorldItemBehavior::PREFAB;
    ResourceManager::GetInstance()
        ->AddDynamicResource(prefab, std::nullopt, "byte-array")
        ->setContent(Value(ReadPackFile("build/content/assets/prefabs/world_prefab_09.prefab")));
}

/// The newest line in a robot's speech bubbles, as markup; empty while it says nothing.
std::string LastLineOf(const RobotAvatar& robot) {
    // A robot may lack the activity behaviour, its tooltip or any bubble. Each case counts as
    // silence, so the function can be polled from the first frame on.
    const auto activity = As<RobotAvatarActivityBehavior>(robot.GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY));
    if (!activity || !activity->bubble() || activity->bubble()->bubbles().empty()) {
        return {};
    }
    return activity->bubble()->bubbles().back()->message();
}

// The look-at behaviour is itself the sign: it is on the robot while it looks at someone and gone
// afterwards.
bool LooksAtSomeone(const RobotAvatar& robot) {
    return static_cast<bool>(robot.GetBehaviorByType(BehaviorType::BEHAVIOR_LOOK_AT));
}

// Holds one off-screen world per test and the helpers that enter a scene, run frames and read
// voxels. A test has to set `scene` through EnterWithGroup or EnterPlayground before it uses the
// helpers that read it.
class IntroWorldTest : public testing::Test {
protected:
    void SetUp() override {
        if (!world.hasGpu()) {
            // Returns from SetUp with a fatal failure, so the test body does not run. A machine
            // without a GPU context fails these tests instead of skipping them.
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        // An ASSERT inside the loader leaves only the loader; this wrapper makes SetUp stop as
        // well.
        ASSERT_NO_FATAL_FAILURE(LoadGroupResources());
        // A static flag, read when a scene is entered, so it has to be set first. It outlives the
        // test, which is why TearDown sets it back.
        PlaygroundScene::WITH_PLAYER = true;
    }
    // Runs before the members are destroyed, so the popups go while the world and the scene are
    // still there. GoogleTest calls it after a failed SetUp too.
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll(true);
        PlaygroundScene::WITH_PLAYER = false;
    }

    /// A meadow with one group item far from the player's robot, which stands in the middle.
    template <class Group>
    Ref<Group> EnterWithGroup(const char* catalogId) {
        Ref<UserArenaValueObject> record = test::FlatMeadow(GROUND - 1);
        // Replaces the record's list of meshes, so the group item is the only one placed.
        record->ParsedMeshesData =
            std::vector<Ref<BaseVoxelMeshValueObject>>{PlacedItem(catalogId, ITEM_X, GROUND, ITEM_Z)};
        scene = test::EnterPlayground(world, record);
        if (!scene) {
            return nullptr;
        }
        const Ref<VoxelMeshObject> placed = scene->pArena->GetMeshAt(ITEM_X, GROUND, ITEM_Z);
        // Empty when the item was not placed or does not carry this behaviour, so a single assert
        // in the test covers these cases and a scene that could not be entered.
        return placed ? placed->GetBehavior<Group>() : nullptr;
    }

    // An empty cell reads as 0.
    int32_t TileAt(int32_t x, int32_t y, int32_t z) const {
        return scene->pArena->pChunkManager->GetVoxelInTile(x, y, z);
    }

    /// The filled cells, other than plain blocks, in the small wall in front of the item where the prefab stands.
    int32_t PrefabCells() const {
        // Looks at x from 2 to 6, y from 3 to 5 and z 5, so at most 15 cells. Plain blocks are
        // left out because the builders stack theirs in the same wall, and they would otherwise
        // pass for a part of the prefab.
        int32_t filled = 0;
        for (int32_t x = ITEM_X - 2; x <= ITEM_X + 2; ++x) {
            for (int32_t y = GROUND; y <= GROUND + 2; ++y) {
                const int32_t tile = TileAt(x, y, ITEM_Z + 1);
                filled += tile != 0 && tile != PLAIN_TILE ? 1 : 0;
            }
        }
        return filled;
    }

    /// Runs frames until `done` holds; whether it did within `frames`.
    template <class Done>
    bool FramesUntil(Done done, int32_t frames = LOOP_FRAMES) {
        // The condition is asked before a frame is run, so one that already holds costs no time,
        // and once more after the last frame. With the default that is up to 1200 frames. A
        // condition that never holds turns the call into a plain wait.
        for (int32_t frame = 0; frame < frames; ++frame) {
            if (done()) {
                return true;
            }
            world.frame();
        }
        return done();
    }

    /// Puts the player's robot at a point, and keeps it there over a frame.
    void MovePlayerTo(const Vec3& point) {
        // The point is written through setPosition and into pPosition, so the robot is still there
        // after the frame. That one frame is also what lets a group notice the player, as the
        // tests ask right after this call.
        const Ref<RobotAvatar>& own = scene->pMainUserRobot;
        own->setPosition(point.x, point.y, point.z, false);
        own->pPosition = point;
        world.frame();
    }

    // Declared before the scene, because members are destroyed in reverse order: the fixture lets
    // go of the scene first and of the world last.
    PlaySceneWorld world;
    Ref<PlaygroundScene> scene;
};

TEST_F(IntroWorldTest, TheBuildersStandBesideTheirItemAndStackClearAndPlaceTheirPrefabOverAndOver) {
    const Ref<IntroBuildersGroupWorldItemBehavior> builders =
        EnterWithGroup<IntroBuildersGroupWorldItemBehavior>("world_item_builders_group");
    ASSERT_TRUE(builders);
    ASSERT_TRUE(builders->robot_01() && builders->robot_02());
    const Vec3 first = builders->robot_01()->position();
    const Vec3 second = builders->robot_02()->position();
    // The difference is signed on purpose of the layout: robot 1 has to stand on the side of
    // larger x, two distances from robot 2.
    EXPECT_NEAR(first.x - second.x, 2 * IntroRobotGroupWorldItemBehavior::DEFAULT_DISTANCE, 0.01);
    EXPECT_NEAR(first.z, second.z, 0.01);
    EXPECT_FALSE(builders->looping()) << "nothing moves before the intro starts the group";

    // The step is given no group, so it has to find the one in the scene by itself. The loop need
    // not run at once, hence the wait that follows.
    New<IntroProcessStartBehaviors>()->execute(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return builders->looping(); }));
    const int32_t z = ITEM_Z + 1;
    // The blocks go up from height 3, so one at height 5 means the stack is full. Each wait starts
    // in the frame where the one before ended, and together they follow one round of the loop.
    EXPECT_TRUE(FramesUntil([&] { return TileAt(ITEM_X, GROUND + 2, z) == PLAIN_TILE; })) << "three blocks stacked";
    EXPECT_EQ(TileAt(ITEM_X, GROUND, z), PLAIN_TILE);
    // Compared with the plain tile and not with 0, since the prefab later covers this cell with
    // tiles of its own.
    EXPECT_TRUE(FramesUntil([&] { return TileAt(ITEM_X, GROUND, z) != PLAIN_TILE; })) << "and cleared";
    EXPECT_EQ(TileAt(ITEM_X, GROUND + 2, z), 0);
    // The prefab, an arch of bricks, stands on the cell of the first block, and goes again.
    EXPECT_TRUE(FramesUntil([&] { return PrefabCells() > 0; })) << "the prefab placed";
    EXPECT_TRUE(FramesUntil([&] { return PrefabCells() == 0; })) << "the prefab taken away";
    // A plain block in the lowest cell, after the prefab has gone, can only come from a new round
    // of stacking.
    EXPECT_TRUE(FramesUntil([&] { return TileAt(ITEM_X, GROUND, z) == PLAIN_TILE; })) << "the loop begins again";
}

TEST_F(IntroWorldTest, ComingNearPlaysTheActiveSceneOnceKeepingTheLoopsBlocksThenTheLoopResumes) {
    const Ref<IntroBuildersGroupWorldItemBehavior> builders =
        EnterWithGroup<IntroBuildersGroupWorldItemBehavior>("world_item_builders_group");
    ASSERT_TRUE(builders && builders->robot_01() && builders->robot_02());
    New<IntroProcessStartBehaviors>()->execute(nullptr);
    const int32_t z = ITEM_Z + 1;
    // Picks the moment with three blocks standing and none cleared yet, so that the check after
    // the active scene has something to find.
    ASSERT_TRUE(FramesUntil([&] { return TileAt(ITEM_X, GROUND + 2, z) == PLAIN_TILE; }));

    // Between stacking and clearing: the active scene takes only the prefab away, so the blocks stay.
    const Vec3 away = scene->pMainUserRobot->position();
    // Forty units from the item along z is near enough to start the active scene. The starting
    // position was saved before this move and serves as a place out of reach.
    MovePlayerTo(Vec3(builders->pWorldX, builders->pWorldY, builders->pWorldZ - 40));
    EXPECT_TRUE(builders->playingActiveScene());
    EXPECT_FALSE(builders->looping()) << "the loop stops where it was";
    EXPECT_TRUE(FramesUntil([&] { return LooksAtSomeone(*builders->robot_01()); }, 60)) << "they turn to the player";
    // The player leaves while the scene still plays, so he is already away when it ends and the
    // second approach below is a new arrival.
    MovePlayerTo(away);
    ASSERT_TRUE(FramesUntil([&] { return !builders->playingActiveScene(); }));
    // Levels 0 to 2 are heights 3 to 5. They are read in the frame in which the scene was seen to
    // end, before another frame can let the loop change them.
    for (int32_t level = 0; level < 3; ++level) {
        EXPECT_EQ(TileAt(ITEM_X, GROUND + level, z), PLAIN_TILE) << level;
    }
    EXPECT_FALSE(LooksAtSomeone(*builders->robot_01()));
    EXPECT_TRUE(builders->looping()) << "the loop starts again from its first step";

    // Coming back does not play the active scene again.
    MovePlayerTo(Vec3(builders->pWorldX, builders->pWorldY, builders->pWorldZ - 40));
    // The move has run one frame, as many as started the scene on the first approach, so this is a
    // fair moment to ask.
    EXPECT_FALSE(builders->playingActiveScene());
    EXPECT_TRUE(builders->looping());
}

TEST_F(IntroWorldTest, TheBuildersGreetThePlayerByNameMadeSafeForMarkup) {
    // Known texts are put in for the two greetings, so the expected lines do not hang on the
    // translations of the pack. The name takes the place of {0}.
    ASSERT_TRUE(LocalizationManager::GetInstance()->ReadJsonPiece(
        R"({"KT_INTRO_BUILDERS_ACTIVE_01": "Oh, hi {0}!", "KT_INTRO_BUILDERS_ACTIVE_02": "Hello, {0}! Welcome!"})"));
    const Ref<IntroBuildersGroupWorldItemBehavior> builders =
        EnterWithGroup<IntroBuildersGroupWorldItemBehavior>("world_item_builders_group");
    ASSERT_TRUE(builders && builders->robot_01() && builders->robot_02());
    // The user model is shared beyond this test, so the name is kept here and put back at the end.
    const std::string ownName = GameModels::pUser->UserName;
    // Contains angle brackets and an ampersand, which would act as markup in a bubble. The
    // expected lines have each of them escaped exactly once, so a missing and a doubled escape
    // both fail.
    GameModels::pUser->UserName = "<b>Ann & Bo</b>";
    New<IntroProcessStartBehaviors>()->execute(nullptr);
    MovePlayerTo(Vec3(builders->pWorldX, builders->pWorldY, builders->pWorldZ - 40));
    ASSERT_TRUE(builders->playingActiveScene());

    // The line comes at some point during the scene, so the newest bubble is polled. The text
    // after the macro is worked out only on failure and then shows what the robot said last.
    EXPECT_TRUE(FramesUntil([&] {
        return LastLineOf(*builders->robot_01()) == "Oh, hi &lt;b&gt;Ann &amp; Bo&lt;/b&gt;!";
    })) << LastLineOf(*builders->robot_01());
    EXPECT_TRUE(FramesUntil([&] {
        return LastLineOf(*builders->robot_02()) == "Hello, &lt;b&gt;Ann &amp; Bo&lt;/b&gt;! Welcome!";
    })) << LastLineOf(*builders->robot_02());
    GameModels::pUser->UserName = ownName;
}

TEST_F(IntroWorldTest, TheBlastersShootExplodeAndComeBackAndTheRemovalTakesThemAway) {
    const Ref<IntroBlastersGroupWorldItemBehavior> blasters =
        EnterWithGroup<IntroBlastersGroupWorldItemBehavior>("world_item_blasters_group");
    ASSERT_TRUE(blasters && blasters->robot_01() && blasters->robot_02());
    const Ref<RobotAvatar> target = blasters->robot_02();
    New<IntroProcessStartBehaviors>()->execute(nullptr);
    // A blasted robot is not destroyed but kept from being drawn, so the same reference can be
    // watched for its return.
    ASSERT_TRUE(FramesUntil([&] { return target->avoidRendering(); })) << "robot 2 is blasted out of view";
    EXPECT_TRUE(FramesUntil([&] { return !target->avoidRendering(); })) << "and comes back";

    // Called with the loop running, so it has to stop the loop as well as hide both robots; a loop
    // left running would bring robot 2 back again.
    New<IntroProcessRemoveNPCs>()->execute(nullptr);
    EXPECT_FALSE(blasters->looping());
    EXPECT_TRUE(blasters->robot_01()->avoidRendering());
    EXPECT_TRUE(target->avoidRendering());
    // A wait that is meant to fail: the target has to stay hidden for 300 frames, about five
    // seconds at 60 frames a second.
    EXPECT_FALSE(FramesUntil([&] { return !target->avoidRendering(); }, 60 * 5)) << "nothing brings them back";
}

TEST_F(IntroWorldTest, TakingAwayAPrefabThatIsNotThereLeavesOtherBlocks) {
    // No item and no group here; the two prefab functions are called directly on the chunk
    // manager.
    scene = test::EnterPlayground(world, test::FlatMeadow(GROUND - 1));
    ASSERT_TRUE(scene);
    const std::shared_ptr<PrefabComposition> prefab =
        IntroProcessAddPrefab::Prefab(IntroBuildersGroupWorldItemBehavior::PREFAB);
    ASSERT_TRUE(prefab);
    WorldChunkManager& chunks = *scene->pArena->pChunkManager;
    // One plain block in the cell where the prefab would be anchored. It differs from what the
    // prefab would have put there, and this is how the removal can tell that it is not its own.
    CompositionDataEntry block(ITEM_X, GROUND, ITEM_Z, PLAIN_TILE, 0xFF0000);
    chunks.SetVoxelData(ITEM_X, GROUND, ITEM_Z, block, true, true, true, true);
    EXPECT_EQ(IntroProcessRemovePrefab::RemoveWhereStanding(chunks, *prefab, ITEM_X, GROUND, ITEM_Z), 0);
    EXPECT_EQ(TileAt(ITEM_X, GROUND, ITEM_Z), PLAIN_TILE);
    EXPECT_EQ(TileAt(ITEM_X, GROUND - 1, ITEM_Z), test::GRASS_BLOCK) << "the ground under it stays";

    // Six cells further, at x 10, so the plain block at x 4 plays no part. A result above 0 says
    // that cells were taken away, and 0 in the second call that none of the prefab was left.
    chunks.AddPrefab(ITEM_X + 6, GROUND, ITEM_Z, *prefab);
    EXPECT_GT(IntroProcessRemovePrefab::RemoveWhereStanding(chunks, *prefab, ITEM_X + 6, GROUND, ITEM_Z), 0);
    EXPECT_EQ(IntroProcessRemovePrefab::RemoveWhereStanding(chunks, *prefab, ITEM_X + 6, GROUND, ITEM_Z), 0)
        << "all of it went the first time";
}

TEST_F(IntroWorldTest, AHarmfulBlockSendsTheOwnRobotBackToItsCheckpointOncePerTouch) {
    Ref<UserArenaValueObject> record = test::FlatMeadow(GROUND - 1);
    record->ParsedMeshesData =
        std::vector<Ref<BaseVoxelMeshValueObject>>{PlacedItem("world_item_anchor_intro_event", ITEM_X, GROUND, ITEM_Z)};
    scene = test::EnterPlayground(world, record);
    ASSERT_TRUE(scene);
    const Ref<RobotAvatar>& own = scene->pMainUserRobot;
    // The checkpoint behaviour goes on first, so it is in place before the damage behaviour can
    // send the robot anywhere.
    own->AddBehavior(New<RobotAvatarRespawnCheckPointBehavior>());
    const Ref<RobotAvatarDamageByVoxelsBehavior> damage = New<RobotAvatarDamageByVoxelsBehavior>();
    own->AddBehavior(damage);
    // The condition never holds, so this simply runs 30 frames on harmless ground. The count of 0
    // afterwards makes sure that the later respawn comes from the lava.
    FramesUntil([] { return false; }, 30);
    EXPECT_EQ(damage->respawns(), 0) << "the meadow does no harm";

    // Lava under the robot's feet: back to the welcome item, once.
    const auto below =
        As<RobotAvatarCheckVoxelBelowBehavior>(own->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK));
    ASSERT_TRUE(below);
    // The cell is asked from the behaviour that watches the ground, not worked out from the
    // robot's position, so the lava lands exactly where it will look. The casts drop any fraction.
    const Vec3 cell = below->GetLastCenterPosition();
    const int32_t x = static_cast<int32_t>(cell.x);
    const int32_t y = static_cast<int32_t>(cell.y);
    const int32_t z = static_cast<int32_t>(cell.z);
    CompositionDataEntry lava(x, y, z, LAVA_TILE);
    scene->pArena->pChunkManager->SetVoxelData(x, y, z, lava, true, true, true, true);
    // As when the robot drives onto it: the block under it is looked at again.
    below->Reset();
    // The block was changed under a robot that stands still, so the touch that driving onto it
    // would cause has to be set off by hand.
    below->ForceTouchBelowBlock();
    ASSERT_TRUE(FramesUntil([&] { return damage->respawns() > 0; }, 120));
    const Ref<VoxelMeshObject> welcome = scene->pArena->GetMeshAt(ITEM_X, GROUND, ITEM_Z);
    ASSERT_TRUE(welcome);
    const Vec3 back = own->position();
    Vec3 item;
    welcome->getPosition(item, false);
    // Measured on the ground only; the height is left out. The robot started in the middle of the
    // meadow, so being this close to the item shows that it was moved.
    EXPECT_LT(std::hypot(back.x - item.x, back.z - item.z), 32) << back.x << "," << back.z;
    // Another 60 frames with the lava still in place: the count has to stay at 1, as the robot no
    // longer touches it.
    FramesUntil([] { return false; }, 60);
    EXPECT_EQ(damage->respawns(), 1);
}

}  // namespace
}  // namespace tl
