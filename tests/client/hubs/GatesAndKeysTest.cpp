// Gates and keys on a real arena with the own robot: a key gate blocks until it is unlocked and points the robot at
// the missing key, a VIP gate of a mode without VIP gates never blocks, and a gravity gate's effect ends with the
// robot's death.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/arena/ArenaTestWorld.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/presentation/RobotAvatarLockedDoorBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/gates/GateForceField.h"
#include "client/game/components/worlditems/gates/GateWorldItemBehaviors.h"
#include "client/game/components/worlditems/gates/KeyWorldItemBehavior.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/Collider.h"
#include "platform/stage/KeyCode.h"

namespace tl {
namespace {

using test::EnterPlayground;
using test::PlaygroundScene;
using test::PlaySceneWorld;

// The cell row in which items and robots stand. The meadow is made with one less, so with 3 here
// its ground is given as 2.
constexpr int32_t GATES_GROUND = 3;
// The catalogue id of the key whose colour the hint has to take.
constexpr int32_t PACK_KEY_ID = 1;
/// A drive into a gate: long enough at 60 frames a second to cross the three cells up to it twice over.
constexpr int32_t DRIVE_FRAMES = 120;

/// A gate three cells wide and tall, its cells taken as a world's builder places it.
Ref<BaseVoxelMeshValueObject> GateAt(const std::string& catalogId, int32_t x, int32_t z) {
    // The first column of cells is left to PlacedItem, which is given the height of 3, so the
    // loops below start at the second. For x = 10 they add columns 11 and 12 in rows 3 to 5, six
    // cells that complete the nine.
    Ref<BaseVoxelMeshValueObject> record = test::PlacedItem(catalogId, x, GATES_GROUND, z, 3);
    for (int32_t dx = 1; dx < 3; ++dx) {
        for (int32_t dy = 0; dy < 3; ++dy) {
            record->TileList->push_back(New<IntVector>(x + dx, GATES_GROUND + dy, z));
        }
    }
    return record;
}

// Builds a flat arena with the items that a test hands to Enter(), then moves the robot about by
// cell with StandOn() and reads the items' state through BehaviorAt().
class GatesAndKeysTest : public testing::Test {
protected:
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        // A static switch that has to be on before the playground is entered, because the tests
        // need the own robot. TearDown turns it off again for other suites in the same program.
        PlaygroundScene::WITH_PLAYER = true;
        test::RegisterCompiledModels("world");
    }
    void TearDown() override { PlaygroundScene::WITH_PLAYER = false; }

    Ref<PlaygroundScene> Enter(std::vector<Ref<BaseVoxelMeshValueObject>> items) {
        Ref<UserArenaValueObject> record = test::FlatMeadow(GATES_GROUND - 1);
        record->ParsedMeshesData = std::move(items);
        return EnterPlayground(world, record);
    }

    // Places the robot at the centre of a cell, at the bottom of the ground row. The half grid is
    // added to x and z but not to the height: cell 11 gives 11.5 grid sizes plus the offset, and
    // row 3 gives exactly 3 plus its offset. The frames that follow let the gates notice the new
    // position.
    void StandOn(PlaygroundScene& scene, int32_t x, int32_t z) {
        const VoxelConfig& config = *scene.pArena->pChunkManager->pVoxelsConfig;
        const double grid = config.pGridSize;
        scene.Spawn(scene.pMainUserRobot, x * grid + config.pOffsetTileXInUnits + grid / 2,
                    GATES_GROUND * grid + config.pOffsetTileYInUnits, z * grid + config.pOffsetTileZInUnits + grid / 2,
                    0);
        world.frames(3);
    }

    template <class T>
    static Ref<T> BehaviorAt(PlaygroundScene& scene, int32_t x, int32_t z, int32_t type) {
        // Gives null when no item covers the cell, so tests assert on the result before they use
        // it.
        const Ref<VoxelMeshObject> item = scene.pArena->GetMeshAt(x, GATES_GROUND, z);
        return item ? As<T>(item->GetBehaviorByType(type)) : nullptr;
    }

    PlaySceneWorld world;
};

TEST_F(GatesAndKeysTest, AKeyGateBlocksUntilItsKeyOpensItAndPointsTheRobotAtTheMissingKey) {
    // The key lies ten cells away from the gate in both directions, so the robot does not stand on
    // it while it is at the gate.
    Ref<PlaygroundScene> scene = Enter({GateAt("world_item_key_enabled_gate", 10, 10),
                                        test::PlacedItem("world_item_key_for_gate", 20, GATES_GROUND, 20)});
    ASSERT_TRUE(scene);
    world.frames(5);
    const auto gate = BehaviorAt<KeyGateWorldItemBehavior>(*scene, 10, 10, BehaviorType::BEHAVIOR_WORLD_ITEM_GATE);
    const auto key = BehaviorAt<KeyWorldItemBehavior>(*scene, 20, 20, BehaviorType::BEHAVIOR_WORLD_ITEM_GATE_KEY);
    ASSERT_TRUE(gate && key);
    EXPECT_EQ(key->gate(), gate) << "the key binds the gate of its key id";
    ASSERT_TRUE(gate->forceFieldCollider());
    EXPECT_TRUE(gate->forceFieldCollider()->enabled) << "locked: the field blocks";
    // One collider spans the whole gate, three cells of the grid wide, and not a single cell.
    EXPECT_DOUBLE_EQ(gate->forceFieldCollider()->size.x, 3 * scene->pArena->pChunkManager->pVoxelsConfig->pGridSize);

    // The gate covers columns 10 to 12 in row 10, so this cell is right in front of its middle,
    // where the hint is due.
    StandOn(*scene, 11, 9);
    EXPECT_TRUE(gate->hintShown());
    const auto hint = As<RobotAvatarLockedDoorBehavior>(
        scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_LOCKED_DOOR_TOOLIP));
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->shown());
    EXPECT_EQ(hint->color(), FakeGateKeyCatalogItemValueObject::GetById(PACK_KEY_ID)->Color) << "in the key's colour";

    // Unlocks the gate directly instead of having the robot collect the key. No frame runs before
    // the checks, so the collider, the hole and the hint all change within the call.
    gate->SetHasKey(true);
    EXPECT_FALSE(gate->forceFieldCollider()->enabled) << "unlocked: the field lets robots through";
    EXPECT_TRUE(gate->forceField()->hasHole());
    EXPECT_DOUBLE_EQ(gate->forceField()->alpha(), GateForceField::OPEN_ALPHA);
    EXPECT_FALSE(hint->shown()) << "the hint goes as the gate opens";

    // Reset is called on the key and reaches the gate through the binding checked above.
    key->Reset();
    EXPECT_TRUE(gate->forceFieldCollider()->enabled) << "the key's reset locks its gate again";
}

TEST_F(GatesAndKeysTest, ALockedGateHoldsARobotDrivenIntoItHoweverLongTheFrames) {
    Ref<PlaygroundScene> scene = Enter({GateAt("world_item_key_enabled_gate", 10, 10),
                                        test::PlacedItem("world_item_key_for_gate", 20, GATES_GROUND, 20)});
    ASSERT_TRUE(scene);
    world.frames(5);
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    // The reverse of StandOn's sum for z, with the fraction kept: 9.5 is the centre of row 9, and
    // the gate's own row runs from 10 to 11.
    const auto cellRow = [&] {
        return (scene->pMainUserRobot->position().z - config.pOffsetTileZInUnits) / config.pGridSize;
    };
    // A steady 60 frames a second, the longest frame that the world steps in full, and a stall, which it steps as a
    // normal frame. The field spans the middle cell from its front quarter to its back quarter, so a robot held by
    // it stands in the row before.
    for (const double frameMs : {PlaySceneWorld::FRAME_MS, 99.0, 1000.0}) {
        // Each frame length starts from the same place, three rows before the gate, so one round's
        // end position does not help or hinder the next.
        StandOn(*scene, 11, 7);
        world.frames(10);
        // The farthest point counts, not the last one. A robot that slipped through the field and
        // was pushed back would otherwise look as if it had been held.
        double farthest = cellRow();
        world.key(KeyCode::W, true);
        for (int32_t frame = 0; frame < DRIVE_FRAMES; ++frame) {
            world.frame(frameMs);
            farthest = std::max(farthest, cellRow());
        }
        world.key(KeyCode::W, false);
        // With the key released, these frames let the robot come to rest before the next round
        // places it again.
        world.frames(30);
        // The two limits belong together. A robot held at 9.8 passes both, one at 10.2 has entered
        // the gate's row, and one still at 8.5 never drove up to it, which would make the first
        // check meaningless.
        EXPECT_LT(farthest, 10) << "frames of " << frameMs << " ms";
        EXPECT_GT(farthest, 9) << "the robot drove up to the gate in frames of " << frameMs << " ms";
    }
}

// Locking the gate again is not enough to bring the hint back. The robot stays at the gate through
// unlocking and reset, and the hint is expected again only after a move away and a return.
TEST_F(GatesAndKeysTest, AHintHiddenAsTheGateOpensComesBackOnlyOnceTheRobotHasLeftAndReturned) {
    Ref<PlaygroundScene> scene = Enter({GateAt("world_item_key_enabled_gate", 10, 10),
                                        test::PlacedItem("world_item_key_for_gate", 20, GATES_GROUND, 20)});
    ASSERT_TRUE(scene);
    world.frames(5);
    const auto gate = BehaviorAt<KeyGateWorldItemBehavior>(*scene, 10, 10, BehaviorType::BEHAVIOR_WORLD_ITEM_GATE);
    const auto key = BehaviorAt<KeyWorldItemBehavior>(*scene, 20, 20, BehaviorType::BEHAVIOR_WORLD_ITEM_GATE_KEY);
    ASSERT_TRUE(gate && key);
    StandOn(*scene, 11, 9);
    const auto hint = As<RobotAvatarLockedDoorBehavior>(
        scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_LOCKED_DOOR_TOOLIP));
    ASSERT_TRUE(hint && hint->shown());

    gate->SetHasKey(true);
    EXPECT_FALSE(hint->shown());
    key->Reset();
    world.frames(5);
    EXPECT_FALSE(hint->shown()) << "locked again while the robot stands by: the hint waits";
    // Far outside the gate's surroundings. The frames that StandOn runs are what lets the gate see
    // the robot leave before the next line brings it back.
    StandOn(*scene, 30, 30);
    StandOn(*scene, 11, 9);
    EXPECT_TRUE(hint->shown()) << "the robot left and came back";
}

TEST_F(GatesAndKeysTest, AVipGateOfAModeWithoutVipGatesNeverBlocksAndAGravityGateEndsWithTheRobotsDeath) {
    Ref<PlaygroundScene> scene =
        Enter({GateAt("world_item_vip_gate", 14, 22), GateAt("world_item_gravity_gate", 16, 16)});
    ASSERT_TRUE(scene);
    // Items start once the camera first sees them: the robot looks at both gates.
    StandOn(*scene, 15, 10);
    world.frames(10);
    const auto vip = BehaviorAt<VipGateWorldItemBehavior>(*scene, 14, 22, BehaviorType::BEHAVIOR_WORLD_ITEM_GATE);
    const auto gravity =
        BehaviorAt<GravityGateWorldItemBehavior>(*scene, 16, 16, BehaviorType::BEHAVIOR_WORLD_ITEM_GATE);
    ASSERT_TRUE(vip && gravity);
    ASSERT_TRUE(vip->mesh()->pIsReady) << "the gate's model is there";
    // This gate cannot be unlocked and still lets robots through, so the open field does not come
    // from a key or a membership.
    EXPECT_FALSE(vip->CanBeUnlocked());
    EXPECT_FALSE(vip->forceFieldCollider()->enabled);
    EXPECT_FALSE(gravity->forceFieldCollider()->enabled) << "effect gates never block";
    EXPECT_TRUE(gravity->forceField()->hasHole());

    // Sets the multiplier by hand in place of a drive through the gate. At 0.5 it differs from the
    // neutral 1, so the check after the death shows that it was cleared.
    scene->pMainUserRobot->pGravityData.SetGravityMultiplier(RobotAvatarGravityData::GRAVITY_TYPE_DEFAULT, 0.5);
    // The event is handled within Dispatch, as the multiplier is read straight afterwards with no
    // frame between.
    GameAction::PLAYER_DEATH->Dispatch();
    EXPECT_DOUBLE_EQ(scene->pMainUserRobot->pGravityData.CombinedGravityMultiplier(), 1) << "death restores it";
}

}  // namespace
}  // namespace tl
