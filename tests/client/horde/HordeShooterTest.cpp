#include <gtest/gtest.h>

#include <cmath>

#include "client/game/components/avatar/behaviors/horde/RobotAvatarHordeCombatBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/horde/HordeFrameWorld.h"
#include "engine3d/Collider.h"

namespace tl {
namespace {

using Catalog = HordeWaveCatalog;
using Shooter = RobotAvatarHordeShootBehavior;

/// Every shooter shares one sampling clock for the whole program: each test starts well after the last one's.
double FreshTime() {
    static double start = 1e7;
    start += 1e6;
    return start;
}

/// A player who drives, with a body whose velocity the test sets.
struct DrivingPlayer {
    explicit DrivingPlayer(test::HordeFrameWorld& world) : horde(world), body(New<SphereCollider>(5)) {
        horde.time = FreshTime();
        horde.player->collider = body;
        // The throttle is the test's: no interpolation of a remote robot's speed overrides it.
        horde.player->RemoveBehaviorByType(BehaviorType::BEHAVIOR_INTERPOLATOR);
        horde.player->lookAt(0, test::HordeFrameWorld::FLOOR_Y, 100);
    }

    /// Frames in which the player holds the throttle at `speed`, as the input does each frame.
    void Frames(int32_t count, double speed) {
        for (int32_t frame = 0; frame < count; ++frame) {
            horde.player->pMovementData.pForwardSpeed = speed;
            horde.Frame();
        }
    }

    test::HordeFrameWorld& horde;
    Ref<Collider> body;
};

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(HordeShooterTest, APlayerDrivingIntoAWallIsAimedAtAlongTheWayTheyFaceAndStillHit) {
    test::HordeFrameWorld horde;
    DrivingPlayer driving(horde);
    // Held at a wall: the wheels turn, the body does not move.
    driving.body->linearVelocity = Vec3(0, 0, 0);
    horde.Spawn(Catalog::SKELETON_02, 0, 160);
    driving.Frames(300, 1);
    const Vec3& way = Shooter::targetDirection();
    ASSERT_TRUE(Finite(way)) << way.toString();
    EXPECT_NEAR(way.z, 1, 1e-6) << "the player faces along z";
    EXPECT_NEAR(way.x, 0, 1e-6);
    EXPECT_LT(horde.player->pGameModeData->Health, test::HordeFrameWorld::PLAYER_HEALTH)
        << "shots aimed at a number, not at NaN, reach the player";
}

TEST(HordeShooterTest, AMovingPlayerIsAimedAtAlongTheirVelocityAndAStandingOneByAFadingWay) {
    test::HordeFrameWorld horde;
    DrivingPlayer driving(horde);
    // Sliding sideways while facing along z: the shots lead along the slide.
    driving.body->linearVelocity = Vec3(3, 0, 0);
    horde.Spawn(Catalog::SKELETON_02, 0, 160);
    driving.Frames(300, 1);
    EXPECT_NEAR(Shooter::targetDirection().x, 1, 1e-6);
    EXPECT_NEAR(Shooter::targetDirection().z, 0, 1e-6);
    // Standing, the remembered way fades by a tenth at each sampling.
    driving.Frames(30, 0);
    EXPECT_GT(Shooter::targetDirection().x, 0);
    EXPECT_LT(Shooter::targetDirection().x, 0.9);
}

}  // namespace
}  // namespace tl
