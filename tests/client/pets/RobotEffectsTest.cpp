// The timed effects that a social item puts on a robot: each shows while it runs and leaves the robot as it was,
// both at its end and when it is cleared early.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarFlyingBaseBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarCheerBehavior.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/socialitems/ZozozaVadmRobotEffectBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmRoomEffectBehaviors.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr double FRAME_MS = 50;
// With frames of 50 ms, an effect of 200 ms covers four frames.
constexpr double SHORT_EFFECT_MS = 200;

Ref<ZozozaVadmCatalogItemValueObject> UserEffect(const char* id) {
    auto item = New<ZozozaVadmCatalogItemValueObject>();
    item->Id = id;
    item->Category = "user_effect";
    return item;
}

// The result is a moment on the connection's clock, not a duration. It is worked out anew at each
// call, so build the effect right after asking for it.
double SoonAfterNow() {
    return SFSConnection::GetLocalUtcTime() + SHORT_EFFECT_MS;
}

/// A GPU context state for the effects' particles, which wait for it; the catalogue of particles may be loaded by
/// another test of the program.
class ParticleContext {
public:
    // Whether a context was there is read before the body sets one, so mOwn is true only if this
    // object made the context.
    ParticleContext() : mOwn(!ApplicationStateHandler::context) {
        if (mOwn) {
            ApplicationStateHandler::context = New<Context3DHandler>();
        }
    }
    // Only a context made here is taken away again. One that was already there stays for whoever
    // set it.
    ~ParticleContext() {
        if (mOwn) {
            ApplicationStateHandler::context = nullptr;
        }
    }

private:
    bool mOwn;
};

/// Runs the robot's frames until the short effect is over, and a few more.
void RunPastTheEnd(const Ref<RobotAvatar>& robot) {
    // The bound is 200 + 4 * 50 = 400, so the loop gives eight frames: four for the effect and
    // four after it. Nothing waits in real time, so the tests rely on the effect ending by the
    // milliseconds passed to Update.
    for (double elapsed = 0; elapsed < SHORT_EFFECT_MS + 4 * FRAME_MS; elapsed += FRAME_MS) {
        robot->Update(0, FRAME_MS);
    }
}

TEST(RobotEffectsTest, AFlyingDiscLightensTheRobotWhileItRunsAndTakesItsFlightAwayAtTheEnd) {
    const Ref<RobotAvatar> robot = New<RobotAvatar>();
    const auto disc = New<ZozozaVadmFlyingDiscBehavior>(UserEffect("social_flying_disc"), SoonAfterNow());
    robot->AddBehavior(disc);
    // No frame has run yet, so adding the disc has to give the robot its flying behaviour at once.
    const auto flight = As<RobotAvatarFlyingBaseBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLYING));
    ASSERT_TRUE(flight) << "the pet's watcher knows a ride by this behaviour";
    ASSERT_TRUE(flight->disc());
    EXPECT_EQ(flight->disc()->parent(), Ref<Pivot3D>(robot)) << "the disc rides under the robot";
    // The combined multiplier equals the disc's alone because nothing else changes this new
    // robot's gravity.
    EXPECT_DOUBLE_EQ(robot->pGravityData.CombinedGravityMultiplier(), RobotAvatarFlyingBaseBehavior::DISC_GRAVITY);

    RunPastTheEnd(robot);
    EXPECT_TRUE(disc->isDisposed());
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLYING));
    // A multiplier of 1 is normal gravity. The disc's share has to go together with the flying
    // behaviour, or the robot would stay light without a disc.
    EXPECT_DOUBLE_EQ(robot->pGravityData.CombinedGravityMultiplier(), 1);
    robot->Dispose();
}

TEST(RobotEffectsTest, AFlyingDiscLeavesARobotThatAlreadyFliesOnItsOwnDisc) {
    const Ref<RobotAvatar> robot = New<RobotAvatar>();
    // The robot's own flight has to be added before the social disc, since the case is about an
    // effect that meets a flying behaviour already in place.
    const auto own = New<RobotAvatarFlyingBaseBehavior>();
    robot->AddBehavior(own);
    robot->AddBehavior(New<ZozozaVadmFlyingDiscBehavior>(UserEffect("social_flying_disc"), SoonAfterNow()));
    RunPastTheEnd(robot);
    // The comparison is by object, not by type: a new flying behaviour put in place of the robot's
    // own would fail here.
    EXPECT_EQ(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLYING), Ref<Behavior>(own));
    // The value shows two things: the ended effect did not set gravity back to 1, and the disc's
    // factor was not applied a second time on top of the robot's own.
    EXPECT_DOUBLE_EQ(robot->pGravityData.CombinedGravityMultiplier(), RobotAvatarFlyingBaseBehavior::DISC_GRAVITY);
    robot->Dispose();
}

TEST(RobotEffectsTest, SpeedBootsSpeedTheRobotUpUntilTheyEndOrAreCleared) {
    // Declared before the robots, the context is destroyed after them, so the boots' particles
    // have it for their whole life.
    const ParticleContext context;
    // Both ways out have to undo the speed: being removed early, without a single frame, and
    // running out of time.
    for (const bool cleared : {false, true}) {
        const Ref<RobotAvatar> robot = New<RobotAvatar>();
        // Another multiplier is set first, so that the boots have something to combine with. On a
        // robot at 1, an effect that overwrote the value instead of multiplying it would go
        // unnoticed.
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
        // The expected value is 0.5, not 1: only the boots' factor is taken out, and the slowing
        // under water stays.
        EXPECT_DOUBLE_EQ(robot->pMovementData.pMovementMultiplier, 0.5) << (cleared ? "cleared" : "ended");
        robot->Dispose();
    }
}

TEST(RobotEffectsTest, ASmokeBombHidesTheRobotAgainstCameraChangesAndBringsItBack) {
    const ParticleContext context;
    const Ref<RobotAvatar> robot = New<RobotAvatar>();
    const auto bomb = New<ZozozaVadmSmokeBombBehavior>(UserEffect("social_smoke_bomb"), SoonAfterNow());
    robot->AddBehavior(bomb);
    EXPECT_TRUE(bomb->hidden());
    EXPECT_TRUE(robot->avoidRendering());
    // This asks for the robot to be drawn, as a camera change may do while the smoke lasts. The
    // bomb's hold has to win over it.
    robot->SetRenderingState(true);
    EXPECT_TRUE(robot->avoidRendering()) << "a camera change does not bring it out of its smoke";

    RunPastTheEnd(robot);
    EXPECT_TRUE(bomb->isDisposed());
    EXPECT_FALSE(robot->avoidRendering());
    // The opposite request is used after the end, because the robot is drawn by now: only a change
    // to hidden proves that such calls take effect again.
    robot->SetRenderingState(false);
    EXPECT_TRUE(robot->avoidRendering()) << "the robot's rendering is free again";
    robot->Dispose();
}

TEST(RobotEffectsTest, ACheerBouncesTheRobotAndLeavesItsShapeAsItWasAndASecondCheerStartsAgain) {
    const ParticleContext context;
    const Ref<RobotAvatar> robot = New<RobotAvatar>();
    robot->AddBehavior(New<RobotAvatarCheerBehavior>());
    // The search for the peak starts at 1, the scale of a robot at rest.
    double tallest = 1;
    double elapsed = 0;
    // Steps of 10 ms, a fifth of a frame, sample the bounce finely enough not to jump over its
    // peak. Only half the cheer is run, so the first one is still going when the second is added.
    for (; elapsed < RobotAvatarCheerBehavior::CHEER_MS / 2.0; elapsed += FRAME_MS / 5) {
        robot->Update(0, FRAME_MS / 5);
        // The test updates the scale data itself after each frame, so that the scale read next
        // includes that frame's stretch.
        robot->pScaleData.Update();
        tallest = std::max(tallest, robot->pScaleData.pDynamicScaleY);
    }
    // Half the stretch is enough to pass, since the samples need not hit the exact top of a
    // bounce.
    EXPECT_GT(tallest, 1 + RobotAvatarCheerBehavior::STRETCH / 2) << "the robot stretches up as it bounces";
    robot->AddBehavior(New<RobotAvatarCheerBehavior>());
    // The cheer is looked up by its type and not kept from the call above, so the test holds
    // whether the running cheer is renewed or replaced.
    const auto cheer = As<RobotAvatarCheerBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CHEER));
    ASSERT_TRUE(cheer);
    // No frame runs between adding the cheer and this check, so the whole time has to be left,
    // exactly.
    EXPECT_EQ(cheer->remaining(), RobotAvatarCheerBehavior::CHEER_MS) << "the second cheer starts the bounces again";

    // The count starts again from zero. Because the bound is included, the frames add up to more
    // than the cheer's length plus one frame, whatever that length is.
    for (elapsed = 0; elapsed <= RobotAvatarCheerBehavior::CHEER_MS + FRAME_MS; elapsed += FRAME_MS) {
        robot->Update(0, FRAME_MS);
    }
    // One more update after the cheer is gone brings the scale to its resting value before it is
    // compared.
    robot->pScaleData.Update();
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CHEER));
    EXPECT_DOUBLE_EQ(robot->pScaleData.pDynamicScaleY, 1);
    EXPECT_DOUBLE_EQ(robot->pScaleData.pDynamicScaleX, 1);
    robot->Dispose();
}

TEST(RobotEffectsTest, TheRoomsLowGravityHoldsOnTheDrivenRobotOnlyWhileTheRoomKeepsApplyingIt) {
    const Ref<RobotAvatar> robot = New<RobotAvatar>();
    for (int frame = 0; frame < 10; ++frame) {
        // The hold is renewed before each frame. Ten renewals still have to give ROOM_GRAVITY
        // itself: were each one to multiply again, the second frame would already show its square.
        ZozozaVadmRoomGravityBehavior::HoldOn(robot);
        robot->Update(0, FRAME_MS);
        EXPECT_DOUBLE_EQ(robot->pGravityData.CombinedGravityMultiplier(), ZozozaVadmRoomGravityBehavior::ROOM_GRAVITY);
    }
    // No HoldOn is called from here on, so the last hold runs out by itself. The frames add up to
    // more than HOLD_MS plus one frame.
    for (double elapsed = 0; elapsed <= ZozozaVadmRoomGravityBehavior::HOLD_MS + FRAME_MS; elapsed += FRAME_MS) {
        robot->Update(0, FRAME_MS);
    }
    EXPECT_DOUBLE_EQ(robot->pGravityData.CombinedGravityMultiplier(), 1) << "the room's effect ended: normal again";
    robot->Dispose();
}

}  // namespace
}  // namespace tl
