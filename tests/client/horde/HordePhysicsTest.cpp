#include <gtest/gtest.h>

#include <cmath>

#include "client/commonui/ui/battle/FloatingTextNotificationDisplayer.h"
#include "client/game/components/avatar/behaviors/RobotAvatarWorldSpeedBundle.h"
#include "client/game/components/avatar/behaviors/horde/RobotAvatarHordeCombatBehaviors.h"
#include "client/game/components/avatar/behaviors/horde/RobotAvatarHordeMovementBehaviors.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarHealthBehaviors.h"
#include "client/game/components/avatar/presentation/PassiveSkillMeshes.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/horde/states/HordeSceneStates.h"
#include "client/horde/HordeFrameWorld.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "engine3d/Collider.h"
#include "engine3d/physics/Physics3D.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

using Catalog = HordeWaveCatalog;

double Across(const RobotAvatar& robot, const RobotAvatar& other) {
    return std::hypot(robot.position().x - other.position().x, robot.position().z - other.position().z);
}

/// The number of enemy bodies in the horde's physics world, beside its floor.
size_t Bodies(const test::HordeFrameWorld& horde) {
    return horde.scene->pNpcHandler->pPhys->colliders().size() - 1;
}

TEST(HordePhysicsTest, AHunterRunsOverTheFloorToThePlayerAndStopsShortOfIt) {
    test::HordeFrameWorld horde;
    const Ref<RobotAvatar> duck = horde.Spawn(Catalog::DUCK_01, 300, 0);
    ASSERT_TRUE(duck->collider);
    EXPECT_EQ(Bodies(horde), 1u);
    horde.Frames(60);
    const double afterASecond = Across(*duck, *horde.player);
    EXPECT_LT(afterASecond, 300 - 20) << "it runs";
    EXPECT_GT(afterASecond, 300 - 150) << "at a walk, not a leap";
    horde.Frames(600);
    // It stops once 32 units off (it may slide a little past that), and it never runs through the player.
    EXPECT_LT(Across(*duck, *horde.player), 40);
    EXPECT_GT(Across(*duck, *horde.player), 20);
    EXPECT_NEAR(duck->position().y, test::HordeFrameWorld::FLOOR_Y, 1) << "it stays on the floor";
}

TEST(HordePhysicsTest, AHuntersPaceDoesNotDependOnTheFrameRate) {
    const auto runFor = [](int32_t frames, double ms) {
        test::HordeFrameWorld horde;
        const Ref<RobotAvatar> duck = horde.Spawn(Catalog::DUCK_01, 300, 0);
        horde.Frames(frames, ms);
        return 300 - Across(*duck, *horde.player);
    };
    // Three seconds at sixty frames a second, and at ten, as a busy machine may draw them.
    const double smooth = runFor(180, 16.667);
    const double slow = runFor(30, 100);
    EXPECT_GT(smooth, 60);
    EXPECT_NEAR(slow, smooth, smooth * 0.2);
}

TEST(HordePhysicsTest, AShotHitsTheEnemyInItsWayHoweverLongTheFrames) {
    const auto hurtBy = [](double ms) {
        test::HordeFrameWorld horde;
        const Ref<RobotAvatar> duck = horde.Spawn(Catalog::DUCK_01, 0, 300);
        horde.ShootAcrossTheFloor(0, 60, 0, 300);
        // A second of frames: the shot flies 900 units a second, a long frame carries it far past the duck.
        horde.Frames(static_cast<int32_t>(std::ceil(1000 / ms)), ms);
        return duck->pGameModeData->Health < duck->pGameModeData->MaxHealth;
    };
    for (const double ms : {16.667, 100.0, 250.0, 500.0}) {
        EXPECT_TRUE(hurtBy(ms)) << "in frames of " << ms << " ms";
    }
}

TEST(HordePhysicsTest, AStandingEnemyFallsOntoTheFloorAndEnemiesPushEachOtherApart) {
    test::HordeFrameWorld horde;
    const Ref<RobotAvatar> skeleton = horde.Spawn(Catalog::SKELETON_02, 200, 0);
    skeleton->setPosition(200, 80, 0, false);
    horde.Frame();
    const double fallen = 80 - skeleton->position().y;
    EXPECT_GT(fallen, 0);
    horde.Frames(600);
    EXPECT_NEAR(skeleton->position().y, test::HordeFrameWorld::FLOOR_Y, 1);
    EXPECT_NEAR(skeleton->position().x, 200, 0.5) << "the plain base does not walk";

    // Two hunters that start in one spot end side by side, their bodies apart.
    const Ref<RobotAvatar> first = horde.Spawn(Catalog::DUCK_01, -200, 100);
    const Ref<RobotAvatar> second = horde.Spawn(Catalog::DUCK_01, -200, 100.5);
    horde.Frames(120);
    EXPECT_GE(Across(*first, *second), 2 * RobotAvatarBaseHordeBehavior::BODY_RADIUS - 1);
}

TEST(HordePhysicsTest, ABlastedEnemysBodyLeavesThePhysicsWorldWithIt) {
    test::HordeFrameWorld horde;
    const Ref<RobotAvatar> duck = horde.Spawn(Catalog::DUCK_01, 300, 0);
    horde.Spawn(Catalog::SNAIL_01, -300, 0);
    horde.Frames(10);
    ASSERT_EQ(Bodies(horde), 2u);
    duck->pGameModeData->Health = 0;
    horde.Frames(3);
    EXPECT_EQ(horde.enemies().size(), 1u);
    EXPECT_EQ(Bodies(horde), 1u);
    EXPECT_FALSE(duck->collider);
    // The time-up takes every behaviour off; the enemies stand, their bodies gone.
    horde.scene->pNpcHandler->StopRobots();
    horde.Frames(2);
    EXPECT_EQ(Bodies(horde), 0u);
}

/// The attempt's end on time: the robots stop, the shots in flight go, and the player's blast in the next frame
/// opens no second result over the first.
TEST(HordePhysicsTest, TimeUpRemovesTheShotsAndABlastAfterItEndsNothingTwice) {
    test::HordeFrameWorld horde;
    const Ref<HordeScene>& scene = horde.scene;
    scene->pStateManager->RegisterState(New<HordeSceneTimesUpState>(scene), HordeScene::STATE_TIMES_UP);
    scene->pStateManager->RegisterState(New<HordeSceneGameOverState>(scene), HordeScene::STATE_GAME_OVER);
    auto health = New<RobotAvatarHordePlayerHealthBehavior>();
    horde.player->AddBehavior(health);
    horde.Spawn(Catalog::DUCK_01, 300, 0);
    horde.KeepShotsInFlight(10);
    horde.Frames(2);
    ASSERT_GT(scene->pFakeProjectiles->projectilesInFlight(), 0);

    scene->pStateManager->ChangeState(HordeScene::STATE_TIMES_UP);
    EXPECT_EQ(scene->pFakeProjectiles->projectilesInFlight(), 0) << "the ended attempt's shots are gone";
    horde.player->pGameModeData->Health = 0;
    horde.Frames(3);
    EXPECT_FALSE(health->alive()) << "the blast was seen";
    EXPECT_EQ(scene->pStateManager->pCurrentStateId, HordeScene::STATE_TIMES_UP) << "the attempt ended on time";
    PopupManager::GetInstance()->RemoveAll(true);
}

/// Runs frames until the bull is in the state, for at most ten seconds of frames.
bool FramesUntil(test::HordeFrameWorld& horde, const RobotAvatarHordeBullBehavior& bull, int32_t state) {
    for (int32_t frame = 0; frame < 600 && bull.state() != state; ++frame) {
        horde.Frame();
    }
    return bull.state() == state;
}

TEST(HordePhysicsTest, ABullMarksItsTargetChargesPushesThePlayerAwayAndRestsUnderItsStars) {
    test::HordeFrameWorld horde;
    const auto speeds = New<RobotAvatarWorldSpeedBundle>();
    horde.player->AddBehavior(speeds);
    const Ref<RobotAvatar> snail = horde.Spawn(Catalog::SNAIL_01, 100, 0);
    const auto bull = As<RobotAvatarHordeBullBehavior>(snail->GetBehaviorByType(BehaviorType::BEHAVIOR_HORDE_MOVEMENT));
    ASSERT_TRUE(bull);
    ASSERT_TRUE(FramesUntil(horde, *bull, RobotAvatarHordeBullBehavior::STATE_LOCKING_ON));
    EXPECT_TRUE(bull->marker()->drawn()) << "the ring marks the target while the bull locks on";
    EXPECT_NEAR(bull->marker()->x(), 0, 1) << "at the player's spot";
    EXPECT_FALSE(bull->stars()->parent());

    const double healthBefore = horde.player->pGameModeData->Health;
    ASSERT_TRUE(FramesUntil(horde, *bull, RobotAvatarHordeBullBehavior::STATE_RESTING));
    EXPECT_LT(horde.player->pGameModeData->Health, healthBefore) << "the impact hurts";
    const Vec3& push = speeds->pForceBehavior->push();
    EXPECT_LT(push.x, -100) << "the player is thrown away from the bull, which charged from +x";
    EXPECT_FALSE(bull->marker()->drawn()) << "the ring goes with the charge";
    EXPECT_TRUE(bull->stars()->parent()) << "the dazed bull wears its stars";

    ASSERT_TRUE(FramesUntil(horde, *bull, RobotAvatarHordeBullBehavior::STATE_LOCKING_ON));
    EXPECT_FALSE(bull->stars()->parent()) << "and sheds them when it picks its next target";
}

TEST(HordePhysicsTest, AnEnemyStepsAtItsKindsPaceAndARagingBossGrowsItsBodyAndSlowsItsStride) {
    test::HordeFrameWorld horde;
    const Ref<RobotAvatar> boss = horde.Spawn(Catalog::DUCK_BOSS, 200, 0);
    horde.Frames(2);
    ASSERT_TRUE(boss->pIsReady && boss->pChassis && boss->pChassis->pAnimationController);
    const MeshAnimationController& stride = *boss->pChassis->pAnimationController;
    EXPECT_NEAR(stride.GetFrameSpeed(), horde.Enemy(Catalog::DUCK_BOSS)->pWalkSpeedMultiplier, 1e-9)
        << "the chassis steps at the kind's walking pace";
    const auto body = As<SphereCollider>(boss->collider);
    ASSERT_TRUE(body);
    const double calmRadius = body->radius;

    boss->pGameModeData->Health = boss->pGameModeData->MaxHealth * 0.4;
    horde.Frames(60);
    const auto rage =
        As<RobotAvatarHordeEnragedBehavior>(boss->GetBehaviorByType(BehaviorType::BEHAVIOR_HORDE_ENRAGED));
    ASSERT_TRUE(rage && rage->enraged());
    EXPECT_DOUBLE_EQ(rage->scale(), 4) << "the duck boss grows from twice to four times the size";
    EXPECT_DOUBLE_EQ(body->radius, calmRadius * 4) << "its body in the horde's world grows with it";
    EXPECT_NEAR(stride.GetFrameSpeed(), 0.25, 1e-9) << "and its stride slows as it grows";
}

/// Twenty enemies of four kinds chase, dodge, jump, charge, strike and shoot, while a hundred shots fly: once the
/// battle has warmed up, its frames allocate nothing.
TEST(HordePhysicsTest, AHordeFrameWithTwentyEnemiesAndAHundredShotsAllocatesNothing) {
    test::HordeFrameWorld horde;
    horde.SpawnRing({Catalog::DUCK_01, Catalog::DUCK_02, Catalog::CROC_02, Catalog::SNAIL_01}, 20, 300);
    auto frame = [&horde] {
        horde.KeepShotsInFlight(100);
        horde.Frame();
    };
    // Enough damage numbers at once for the most hits that twenty enemies land together.
    for (int32_t number = 0; number < 48; ++number) {
        horde.scene->pDamageNotificationDisplayer->ShowDamage(1);
    }
    // Long enough for the pools of shots, blasts and damage numbers to reach the most that this battle holds.
    for (int32_t warm = 0; warm < 2400; ++warm) {
        frame();
    }
    const int64_t before = test::CountedAllocationsOnThisThread();
    for (int32_t steady = 0; steady < 180; ++steady) {
        frame();
    }
    EXPECT_EQ(test::CountedAllocationsOnThisThread() - before, 0);
    EXPECT_EQ(horde.enemies().size(), 20u);
    // Each frame starts with a hundred shots; a few may strike in the last one.
    EXPECT_GE(horde.scene->pFakeProjectiles->projectilesInFlight(), 90);
}

}  // namespace
}  // namespace tl
