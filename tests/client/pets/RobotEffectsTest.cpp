// The timed effects that a social item puts on a robot: each shows while it runs and leaves the robot as it was,
// both at its end and when it is cleared early.
#include <gtest/gtest.h>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarFlyingBaseBehavior.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/socialitems/ZozozaVadmRobotEffectBehaviors.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr double FRAME_MS = 50;
constexpr double SHORT_EFFECT_MS = 200;

Ref<ZozozaVadmCatalogItemValueObject> UserEffect(const char* id) {
    auto item = New<ZozozaVadmCatalogItemValueObject>();
    item->Id = id;
    item->Category = "user_effect";
    return item;
}

double SoonAfterNow() {
    return SFSConnection::GetLocalUtcTime() + SHORT_EFFECT_MS;
}

/// Runs the robot's frames until the short effect is over, and a few more.
void RunPastTheEnd(const Ref<RobotAvatar>& robot) {
    for (double elapsed = 0; elapsed < SHORT_EFFECT_MS + 4 * FRAME_MS; elapsed += FRAME_MS) {
        robot->Update(0, FRAME_MS);
    }
}

TEST(RobotEffectsTest, AFlyingDiscLightensTheRobotWhileItRunsAndTakesItsFlightAwayAtTheEnd) {
    const Ref<RobotAvatar> robot = New<RobotAvatar>();
    const auto disc = New<ZozozaVadmFlyingDiscBehavior>(UserEffect("social_flying_disc"), SoonAfterNow());
    robot->AddBehavior(disc);
    const auto flight = As<RobotAvatarFlyingBaseBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLYING));
    ASSERT_TRUE(flight) << "the pet's watcher knows a ride by this behaviour";
    ASSERT_TRUE(flight->disc());
    EXPECT_EQ(flight->disc()->parent(), Ref<Pivot3D>(robot)) << "the disc rides under the robot";
    EXPECT_DOUBLE_EQ(robot->pGravityData.CombinedGravityMultiplier(), RobotAvatarFlyingBaseBehavior::DISC_GRAVITY);

    RunPastTheEnd(robot);
    EXPECT_TRUE(disc->isDisposed());
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLYING));
    EXPECT_DOUBLE_EQ(robot->pGravityData.CombinedGravityMultiplier(), 1);
    robot->Dispose();
}

TEST(RobotEffectsTest, AFlyingDiscLeavesARobotThatAlreadyFliesOnItsOwnDisc) {
    const Ref<RobotAvatar> robot = New<RobotAvatar>();
    const auto own = New<RobotAvatarFlyingBaseBehavior>();
    robot->AddBehavior(own);
    robot->AddBehavior(New<ZozozaVadmFlyingDiscBehavior>(UserEffect("social_flying_disc"), SoonAfterNow()));
    RunPastTheEnd(robot);
    EXPECT_EQ(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLYING), Ref<Behavior>(own));
    EXPECT_DOUBLE_EQ(robot->pGravityData.CombinedGravityMultiplier(), RobotAvatarFlyingBaseBehavior::DISC_GRAVITY);
    robot->Dispose();
}

TEST(RobotEffectsTest, SpeedBootsSpeedTheRobotUpUntilTheyEndOrAreCleared) {
    for (const bool cleared : {false, true}) {
        const Ref<RobotAvatar> robot = New<RobotAvatar>();
        robot->pMovementData.SetMovementMultiplier(RobotAvatarMovementData::MULTIPLIER_UNDERWATER, 0.5);
        const auto boots = New<ZozozaVadmSpeedBehavior>(UserEffect("social_speed_boots"), SoonAfterNow());
        robot->AddBehavior(boots);
        EXPECT_DOUBLE_EQ(robot->pMovementData.pMovementMultiplier, 0.5 * ZozozaVadmSpeedBehavior::SPEED_MULTIPLIER)
            << "the boots add to what else slows the robot";
        if (cleared) {
            robot->RemoveBehavior(boots);
        } else {
            RunPastTheEnd(robot);
        }
        EXPECT_TRUE(boots->isDisposed());
        EXPECT_DOUBLE_EQ(robot->pMovementData.pMovementMultiplier, 0.5) << (cleared ? "cleared" : "ended");
        robot->Dispose();
    }
}

TEST(RobotEffectsTest, ASmokeBombHidesTheRobotAgainstCameraChangesAndBringsItBack) {
    const Ref<RobotAvatar> robot = New<RobotAvatar>();
    const auto bomb = New<ZozozaVadmSmokeBombBehavior>(UserEffect("social_smoke_bomb"), SoonAfterNow());
    robot->AddBehavior(bomb);
    EXPECT_TRUE(bomb->hidden());
    EXPECT_TRUE(robot->avoidRendering());
    robot->SetRenderingState(true);
    EXPECT_TRUE(robot->avoidRendering()) << "a camera change does not bring it out of its smoke";

    RunPastTheEnd(robot);
    EXPECT_TRUE(bomb->isDisposed());
    EXPECT_FALSE(robot->avoidRendering());
    robot->SetRenderingState(false);
    EXPECT_TRUE(robot->avoidRendering()) << "the robot's rendering is free again";
    robot->Dispose();
}

}  // namespace
}  // namespace tl
