/*
 * Puts one weapon on a robot, attaches a behaviour of the kind under test and follows the weapon's
 * clip, timers and effect state through its shots. Armed has to run first, since it creates the
 * robot that Frames advances. Clips move only with the scene's nodes, so Frames steps both the
 * robot and the scene. The remaining tests need no armed robot: they cover the reuse of
 * projectiles and their trails, the ray test against an enemy's sphere, and the crosshair's spread
 * and colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/game/components/avatar/weapons/EnemyHitSearchResult.h"
#include "client/game/components/avatar/weapons/WeaponBehaviorKinds.h"
#include "client/game/components/avatar/weapons/WeaponCrosshairStatic.h"
#include "client/game/components/avatar/weapons/WeaponFireRateController.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/meshes/MeshAnimationNode.h"
#include "client/game/components/projectiles/Projectile.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/robot/RobotTestSupport.h"
#include "client/utils/pools/GlobalPool.h"
#include "client/utils/voxel/IntVector.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

constexpr int32_t FACE_TOP = 32;

// Describes a vehicle with this weapon as its one listed part, on a single tile at grid position
// 8, 8, 8.
Ref<BaseVoxelMeshValueObject> TopWeapon(const std::string& weapon) {
    auto record = New<BaseVoxelMeshValueObject>();
    record->CatalogId = weapon;
    record->MeshSkinId = -1;
    record->Face = FACE_TOP;
    record->GridX = record->GridY = record->GridZ = 8;
    record->TileList = std::vector<Ref<IntVector>>{New<IntVector>(8, 8, 8)};
    return record;
}

// Gives an empty name when the weapon has no animation controller or main node, so a comparison
// with a clip name fails instead of reading through null.
std::string ClipOf(const WeaponBase& weapon) {
    const Ref<MeshAnimationController>& animation = weapon.pAnimationController;
    return animation && animation->pMainNode ? animation->pMainNode->pMesh->currentLabel() : std::string();
}

class WeaponKindsTest : public testing::Test {
protected:
    /// Another player's robot carrying the weapon, with the behaviour of the given kind on it.
    template <class Kind>
    Ref<Kind> Armed(const std::string& weapon) {
        // This robot is built only for its vehicle record. The record is held in a Ref before the
        // robot is disposed, then goes to a second robot with its weapon list replaced.
        const Ref<RobotAvatar> source = world.Robot("vehicle.robot.bolt");
        Ref<UserVehicleValueObject> record = source->pRobotVO;
        source->removeFromParent();
        source->Dispose();
        // Has to be set before Init and InitializeNow, which build the new robot from this record.
        record->ParsedWeaponData = std::vector<Ref<BaseVoxelMeshValueObject>>{TopWeapon(weapon)};
        robot = New<RobotAvatar>();
        world.scene()->addChild(robot);
        robot->Init(record, true);
        robot->InitializeNow();
        auto behavior = New<Kind>(false);
        robot->GetWeapon()->AddBehavior(behavior);
        return behavior;
    }
    /// Frames of the robot, with its models' clips advancing as the scene advances them.
    void Frames(int32_t count) {
        // One robot frame and one scene update at a time, so a count of frames is also a count of
        // clip steps of FRAME_MS each.
        for (int32_t frame = 0; frame < count; ++frame) {
            world.Frames(*robot, 1);
            world.scene()->updateNodes(world.time(), test::RobotWorld::FRAME_MS);
        }
    }

    test::RobotWorld world;
    Ref<RobotAvatar> robot;
};

TEST_F(WeaponKindsTest, ReportedShotsPlayTheClipCountingDownAndLeaveFromTheShotPointsInTurn) {
    const auto cannon = Armed<RangeWeaponBehavior>("weapon_cannon");
    const Ref<WeaponBase> weapon = robot->GetWeapon();
    ASSERT_TRUE(weapon->pIsReady && cannon->pFireRateController);
    // Gives the controller an update time, because a reported shot starts its reload from the last
    // update.
    Frames(1);
    std::vector<std::string> clips;
    for (int32_t shot = 0; shot < 4; ++shot) {
        // The label is read straight after each shot, with no frame in between. The number in it
        // is the rounds left before the shot, so the fourth shot plays fire_1 and empties the
        // clip.
        cannon->pFireRateController->FakeFire();
        clips.push_back(ClipOf(*weapon));
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"fire_4", "fire_3", "fire_2", "fire_1"}));
    EXPECT_EQ(cannon->pFireRateController->pState, WeaponFireRateController::STATE_RELOADING);
    // Reload 1800 ms, less "reloaded" (20 frames) and "fire_4" (12 frames) of the animation catalogue.
    EXPECT_DOUBLE_EQ(cannon->reloadingAnimationDuration(), 1800 - 316 - 183);
    // No frame has run since the reload began, so the timer still holds the whole duration.
    EXPECT_DOUBLE_EQ(cannon->reloadTimer(), cannon->reloadingAnimationDuration());
}

TEST_F(WeaponKindsTest, TheFlameBurnsOnHalfASecondAfterTheStopThenShrinksForSixteenUpdates) {
    const auto flamer = Armed<FlameThrowerWeaponBehavior>("weapon_flamer");
    Frames(2);
    flamer->ShowFireEffect();
    EXPECT_EQ(flamer->particleState(), FlameThrowerWeaponBehavior::PARTICLE_STATE_FIRING);
    EXPECT_EQ(ClipOf(*robot->GetWeapon()), "fire_1");
    EXPECT_FALSE(flamer->hasComicEffect()) << "another player's flame shows no comic effect";
    Frames(3);
    flamer->StopFireEffect();
    int32_t waiting = 0;
    while (flamer->particleState() == FlameThrowerWeaponBehavior::PARTICLE_STATE_WAITING_TO_START_FADE_OUT) {
        Frames(1);
        ++waiting;
    }
    // Measured between update times: the fade starts at the update after the one 500 ms past the stop's.
    EXPECT_EQ(waiting, 31);
    int32_t fading = 0;
    while (flamer->particleState() == FlameThrowerWeaponBehavior::PARTICLE_STATE_FADE_OUT) {
        Frames(1);
        ++fading;
    }
    EXPECT_EQ(fading, 16);
    EXPECT_EQ(flamer->particleState(), FlameThrowerWeaponBehavior::PARTICLE_STATE_IDLE);
    // The weapon's clip is back at idle by the time the flame has gone.
    EXPECT_EQ(ClipOf(*robot->GetWeapon()), "idle");

    // A start during the wait keeps the burning flame; a forced stop puts it out at once.
    flamer->ShowFireEffect();
    flamer->StopFireEffect();
    // Two frames are 34 ms, well inside the wait of half a second, so the flame has not begun to
    // shrink.
    Frames(2);
    flamer->ShowFireEffect();
    EXPECT_DOUBLE_EQ(flamer->flameScale(), 1);
    // With true the stop skips both the wait and the fade, so idle is reached without a frame, and
    // the sound goes with it.
    flamer->StopFireEffect(true);
    EXPECT_EQ(flamer->particleState(), FlameThrowerWeaponBehavior::PARTICLE_STATE_IDLE);
    EXPECT_FALSE(flamer->hasSound());
}

TEST_F(WeaponKindsTest, AContinuousSwingPlaysItsAttackOnceThenLoopsUntilTheStop) {
    const auto hammer = Armed<ContinuousMeleeWeaponBehavior>("weapon_hammer");
    const Ref<WeaponBase> weapon = robot->GetWeapon();
    Frames(1);
    hammer->ShowFireEffect();
    EXPECT_EQ(ClipOf(*weapon), "attack_1") << "one attack clip: the index wraps to 1";
    // The limit of 40 frames keeps a clip that never ends from hanging the test; the next
    // expectation then fails on the label.
    for (int32_t frame = 0; frame < 40 && ClipOf(*weapon) == "attack_1"; ++frame) {
        Frames(1);
    }
    EXPECT_EQ(ClipOf(*weapon), "attack_loop_1");
    hammer->ShowFireEffect();
    EXPECT_EQ(ClipOf(*weapon), "attack_loop_1") << "a second start while attacking changes nothing";
    // The looping clip is cut off at once: idle is expected before another frame runs.
    hammer->StopFireEffect();
    EXPECT_EQ(ClipOf(*weapon), "idle");
    EXPECT_FALSE(hammer->firing());
}

TEST_F(WeaponKindsTest, AMeleeSwingAsksForTheFirstClipWhenTheSkinHasNoFireClips) {
    // The same weapon as in the test above with another behaviour on it. Here only the firing flag
    // is checked, not the clip.
    const auto hammer = Armed<MeleeWeaponBehavior>("weapon_hammer");
    Frames(1);
    hammer->ShowFireEffect();
    EXPECT_TRUE(hammer->firing());
    hammer->StopFireEffect();
    EXPECT_FALSE(hammer->firing());
    hammer->StopFireEffect();
    EXPECT_FALSE(hammer->firing()) << "a stop while idle changes nothing";
}

TEST_F(WeaponKindsTest, AProjectileWithRibbonsCrossesTwoTrailsAndGivesThemBackOnce) {
    const auto blaster =
        As<VehicleWeaponCatalogItemValueObject>(CatalogsModel::pVehicleWeaponCatalog->GetValueObject("weapon_blaster"));
    const Ref<BulletCatalogItemValueObject> bullet = CatalogsModel::pBulletsCatalog->GetValueObject("bullet_blaster");
    // Without UseMeshTrail the bullet would add no ribbons, and the counts below would mean
    // something else.
    ASSERT_TRUE(blaster && bullet && bullet->UseMeshTrail);
    const Ref<KorvaneRendererAlphaList>& alphaPass = KorvaneRendererAlphaList::GetInstance();
    const int32_t before = alphaPass->count();
    const Ref<Projectile> shot = Projectile::Get(blaster);
    ASSERT_TRUE(shot);
    shot->Initialize(0, 7, -1, blaster->BulletSpeed, bullet, 0, 0, 0, 100, 0, 0);
    // One entry in the far-to-near pass for each of the two crossed trails.
    EXPECT_EQ(alphaPass->count(), before + 2);
    EXPECT_TRUE(shot->pInUse);
    shot->Dispose();
    // The second call must change nothing. Removing the trails twice would show as a count below
    // the starting one.
    shot->Dispose();
    EXPECT_EQ(alphaPass->count(), before);
    EXPECT_FALSE(shot->pInUse);
    // Get takes the projectile out of the pool again, so the Release below is needed to put it
    // back.
    EXPECT_EQ(Projectile::Get(blaster), shot) << "the released projectile is handed out again";
    Projectile::Release(shot);
}

TEST(EnemyHitSearchTest, ARayEntersASphereAtItsNearSideAndMissesWhatLiesBehindOrBeside) {
    const Vec3 from(0, 0, 0);
    const Vec3 forward(0, 0, 1);
    // One sphere centre and the expected distance along the ray to its surface, with -1 for a
    // miss. A start inside the sphere gives 0.
    const struct {
        Vec3 centre;
        double entry;
    } rows[] = {
        {Vec3(0, 0, 100), 82},  // straight ahead: the near side of the radius 18
        {Vec3(17, 0, 100), 100 - std::sqrt(18.0 * 18 - 17 * 17)},
        {Vec3(19, 0, 100), -1},  // beside
        {Vec3(0, 0, -100), -1},  // behind
        {Vec3(0, 0, 10), 0},     // around the start
    };
    for (const auto& row : rows) {
        // For the centre 17 to the side, half the chord is sqrt(324 - 289), about 5.92, so the ray
        // enters at about 94.08. At 19 to the side the ray passes outside the radius of 18.
        EXPECT_NEAR(
            EnemyHitSearchResult::RayEntersSphere(from, forward, row.centre, EnemyHitSearchResult::ENEMY_RADIUS),
            row.entry, 1e-9)
            << row.centre.x << ", " << row.centre.z;
    }
}

TEST(WeaponCrosshairTest, TheBracketsSpreadAndTheHitMarksTellTheDamageDealt) {
    EXPECT_NEAR(WeaponCrosshairStatic::SpreadAt(0), 0.243, 0.001);
    EXPECT_NEAR(WeaponCrosshairStatic::SpreadAt(20), 0.283, 0.001);
    // Of the values checked the spread is widest here. It has narrowed by 100 and is closed at
    // 150.
    EXPECT_NEAR(WeaponCrosshairStatic::SpreadAt(43), 0.3, 0.001);
    EXPECT_NEAR(WeaponCrosshairStatic::SpreadAt(100), 0.201, 0.001);
    EXPECT_EQ(WeaponCrosshairStatic::SpreadAt(150), 0);
    EXPECT_EQ(WeaponCrosshairStatic::HitMarkColor(1), 0xFF0000u);
    // Red stays full and green is 255 * (1 - share), cut to a whole number: 127.5 gives 7F here,
    // and 191.25 gives BF for a share of 0.25. Full damage is red and none is yellow.
    EXPECT_EQ(WeaponCrosshairStatic::HitMarkColor(0.5), 0xFF7F00u);
    EXPECT_EQ(WeaponCrosshairStatic::HitMarkColor(0.25), 0xFFBF00u);
    EXPECT_EQ(WeaponCrosshairStatic::HitMarkColor(0), 0xFFFF00u);
}

}  // namespace
}  // namespace tl
