/*
 * Checks how a robot looks and sounds while it moves, jumps, is hit, speaks or wears a costume.
 * The animation tests share a fixture that owns an off-screen world: they set movement data or
 * fire the robot's signals, step frames of 17 ms, and read back the state the animation behaviour
 * has reached. The activity tests need no world; they attach the speech behaviour to a bare robot
 * and question it directly, or step the robot with times of their own. The last test asks the
 * sound table alone, which has to be initialised before it is asked for a sound.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "RobotTestSupport.h"
#include "client/commonui/tooltips/UserActivityTooltip.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivitySounds.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/meshes/MeshAnimationNode.h"
#include "client/game/components/socialitems/ZozozaVadmCostumeBehaviors.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/MeshAnimationCatalogItemCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

using Animation = RobotAvatarAnimationBehavior;

// GoogleTest builds a new fixture for each test, so each one starts with a fresh world. The test
// body's own references to robots are released before the fixture destroys that world.
class RobotAnimationTest : public testing::Test {
protected:
    /// A built-in robot with its animation behaviour, standing still for a first frame.
    Ref<Animation> Animate(const Ref<RobotAvatar>& robot) {
        auto animation = New<Animation>();
        robot->AddBehavior(animation);
        // The behaviour has taken its first state by the time this returns, so a listener added
        // afterwards hears only later changes.
        world.Frames(*robot, 1);
        return animation;
    }

    // The speeds stay in the movement data after the call, so a later `Frames` without a new
    // `Drive` goes on with the same movement.
    void Drive(RobotAvatar& robot, double forward, double strafe, int32_t frames) {
        robot.pMovementData.pForwardSpeed = forward;
        robot.pMovementData.pStrafeSpeed = strafe;
        world.Frames(robot, frames);
    }

    test::RobotWorld world;
};

TEST_F(RobotAnimationTest, ARobotIdlesThenDrivesIntoTheLoopAndBackToIdle) {
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.bolt");
    const Ref<Animation> animation = Animate(robot);
    EXPECT_EQ(animation->currentState(), &Animation::STATE_IDLE);
    Drive(*robot, 1, 0, 1);
    EXPECT_EQ(animation->currentState(), &Animation::STATE_DRIVING);
    // "drive" is 12 frames at 60 a second: 183 ms.
    Drive(*robot, 1, 0, 11);
    // Eleven further frames of 17 ms make 187 ms, just past the 183 ms of the starting clip, so
    // the loop has taken over.
    EXPECT_EQ(animation->currentState(), &Animation::STATE_DRIVING_LOOP);
    // Thirty frames are 510 ms, long enough to be in the reversing loop and not in a clip that
    // leads to it.
    Drive(*robot, -1, 0, 30);
    EXPECT_EQ(animation->currentState(), &Animation::STATE_DRIVE_BACK_LOOP) << "the chassis has the reversing clips";
    // A single frame is enough: stopping does not wait for the running loop to reach its end.
    Drive(*robot, 0, 0, 1);
    EXPECT_EQ(animation->currentState(), &Animation::STATE_IDLE);
    // The state alone would not show that the mesh follows it, so the label the chassis mesh is
    // playing is checked as well.
    EXPECT_EQ(robot->pChassis->pAnimationController->pMainNode->pMesh->currentLabel(), "idle");
}

TEST_F(RobotAnimationTest, JumpsAndHitsPlayOutBeforeTheMovementDecides) {
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.chomp");
    const Ref<Animation> animation = Animate(robot);
    std::vector<int32_t> heard;
    // Added after the first frame, so the idle state the robot began in is missing from the list
    // compared at the end.
    animation->stateChanged()->add([&](const RobotAvatarAnimationState* state) { heard.push_back(state->id); });
    robot->jump()->dispatch();
    EXPECT_EQ(animation->currentState(), &Animation::STATE_JUMP) << "strafing 0 plays the plain jump";
    // The flag is up as soon as the signal is dispatched; no frame has run in between.
    EXPECT_TRUE(robot->pMovementData.pIsJumpingServerFlag);
    // A hit replaces the jump at once, although the jump clip has not played out.
    robot->damaged()->dispatch();
    EXPECT_EQ(animation->currentState(), &Animation::STATE_HIT);
    // Ten frames are 170 ms, still inside the hit clip, so the forward speed has no effect on the
    // state yet.
    Drive(*robot, 1, 0, 10);
    EXPECT_EQ(animation->currentState(), &Animation::STATE_HIT) << "the hit clip plays out first";
    // Now 510 ms have passed since the hit. The clip is over, the movement decides again, and the
    // jump flag has been lowered too.
    Drive(*robot, 1, 0, 20);
    EXPECT_EQ(animation->currentState(), &Animation::STATE_DRIVING);
    EXPECT_FALSE(robot->pMovementData.pIsJumpingServerFlag);
    // The ids in the order they were entered: jump 30, hit 10, driving 20. The jump is not resumed
    // after the hit, or 30 would appear twice.
    EXPECT_EQ(heard, (std::vector<int32_t>{30, 10, 20}));
}

TEST_F(RobotAnimationTest, ARobotOffTheFloorShowsItsJumpUntilItHasStoodTwoFrames) {
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.tinker");
    // The rest of the test depends on this setting of the chassis, so it stops here if the
    // catalogue no longer has it.
    ASSERT_TRUE(robot->pChassisCatalogItem->AnimateOnlyOnFloor);
    const Ref<Animation> animation = Animate(robot);
    // No jump signal is sent here: being off the floor is enough to bring up the jump state and
    // its flag.
    robot->pMovementData.pOnFloor = false;
    world.Frames(*robot, 1);
    EXPECT_EQ(animation->currentState(), &Animation::STATE_JUMP);
    EXPECT_TRUE(robot->pMovementData.pIsJumpingServerFlag);
    robot->pMovementData.pOnFloor = true;
    robot->pMovementData.pWasOnFloor = false;
    // Thirty frames, or 510 ms, with `pWasOnFloor` held false show that time on its own does not
    // end the jump. Both floor flags have to be set.
    world.Frames(*robot, 30);
    EXPECT_TRUE(robot->pMovementData.pIsJumpingServerFlag) << "one floor frame is not yet standing";
    robot->pMovementData.pWasOnFloor = true;
    world.Frames(*robot, 1);
    EXPECT_FALSE(robot->pMovementData.pIsJumpingServerFlag);
    EXPECT_EQ(animation->currentState(), &Animation::STATE_IDLE);
}

TEST_F(RobotAnimationTest, WithoutStrafeClipsAStrafeKeepsTheClipAndEqualSpeedsCountAsStrafing) {
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.pengu");
    const Ref<Animation> animation = Animate(robot);
    Drive(*robot, 1, 0, 30);
    EXPECT_EQ(animation->currentState(), &Animation::STATE_DRIVING_LOOP);
    // Forward and strafe are both 1, the tie that counts as strafing. This chassis has no clip for
    // it, so the loop already running is kept.
    Drive(*robot, 1, 1, 10);
    EXPECT_EQ(animation->currentState(), &Animation::STATE_DRIVING_LOOP);
    // Here the strafe clearly outweighs the forward speed, 1 against 0.2, and points the other
    // way. The result is the same for either side.
    Drive(*robot, 0.2, -1, 10);
    EXPECT_EQ(animation->currentState(), &Animation::STATE_DRIVING_LOOP);
}

TEST_F(RobotAnimationTest, AChassisChangeStartsTheNewChassisAtIdle) {
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.sparky");
    const Ref<Animation> animation = Animate(robot);
    Drive(*robot, 1, 0, 30);
    // The swap happens in the middle of the driving loop, so a state carried over from the old
    // chassis would show up in the next check.
    robot->ChangeChassis(As<BodySkinCatalogItemValueObject>(
        CatalogsModel::pBodySkinsCatalog->GetSkinForItem("body_legs", UserVehicleValueObject::NO_SKIN)));
    Drive(*robot, 0, 0, 1);
    EXPECT_EQ(animation->currentState(), &Animation::STATE_IDLE);
    // A duration counts the steps between frames: 12 frames have 11 steps of 1000/60 ms, which is
    // 183.3 and is cut to 183.
    EXPECT_EQ(Animation::ClipDuration(*CatalogsModel::pMeshAnimationsCatalog->GetAnimationsFor("chassis_legs")->at(1)),
              183);
}

TEST(RobotActivityTest, ALineRocksTheBodyForALengthThatFollowsTheLineAndLeavesItsRollAsItWas) {
    // The size is the duration divided by 1750, up to 1 for the longest line. The shortest line
    // departs from that: 450/1750 would be about 0.257, but 4/14, about 0.286, is expected.
    const struct {
        std::string line;
        double duration;
        double size;
    } cases[] = {{"hiya", 450, 4.0 / 14},
                 {"hello", 580, 580.0 / 1750},
                 {"hey there", 1100, 1100.0 / 1750},
                 {"what a lovely day!", 1750, 1}};
    for (const auto& sample : cases) {
        auto robot = New<RobotAvatar>();
        // The body carries the name the behaviour defines for it and is in place before the
        // behaviour is added.
        auto body = New<Pivot3D>(std::string(RobotAvatarActivityBehavior::PIVOT_NAME));
        robot->addChild(body);
        // A starting roll other than zero tells a roll that is restored from one that is merely
        // reset to 0.
        body->setRotation(0, 0, 10);
        auto activity = New<RobotAvatarActivityBehavior>(7);
        robot->AddBehavior(activity);
        // The clock is set before the line is shown, so that the rocking starts at the same 1000
        // ms as the loop below.
        DeltaTime::pLastTime = 1000;
        activity->ShowMessage(sample.line);
        EXPECT_EQ(activity->rockDuration(), sample.duration) << sample.line;
        EXPECT_NEAR(activity->rockSize(), sample.size, 1e-12) << sample.line;
        double largest = 0;
        // The extra 40 ms are more than two steps of 17, so at least one update falls after the
        // rocking has ended. For 450 ms the last update is at 1476, past the end at 1450.
        for (double time = 1000; time <= 1000 + sample.duration + 40; time += 17) {
            robot->Update(time, 17);
            Vec3 rotation;
            largest = std::max(largest, std::abs(body->getRotation(rotation).z - 10));
        }
        // The lower bound catches a body that never moves, which would pass both the upper bound
        // and the final check.
        EXPECT_GT(largest, 1) << sample.line;
        EXPECT_LE(largest, RobotAvatarActivityBehavior::ANIMATION_MAX_ANGLE + 1e-9);
        Vec3 rotation;
        EXPECT_NEAR(body->getRotation(rotation).z, 10, 1e-9) << "the roll comes back to what it was";
    }
}

TEST(RobotActivityTest, LinesStackInTheRobotsSpeechTooltipUntilItIsCleaned) {
    auto robot = New<RobotAvatar>();
    auto activity = New<RobotAvatarActivityBehavior>(7);
    robot->AddBehavior(activity);
    const Ref<UserActivityTooltip>& bubble = activity->bubble();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->pPivot, robot->pToolTipPivot);
    activity->ShowMessage("hello there");
    activity->ShowMessage("");
    // The empty line counts as a message too.
    EXPECT_EQ(bubble->messageCount(), 2);
    activity->Clean();
    // Cleaning takes the messages out but leaves the tooltip itself in place; it is let go when
    // the robot is disposed.
    EXPECT_EQ(bubble->messageCount(), 0);
    robot->Dispose();
    EXPECT_FALSE(activity->bubble());
}

TEST(RobotActivityTest, AnActivityIsShownOnceAndNegativeOnesAreIgnored) {
    auto robot = New<RobotAvatar>();
    auto activity = New<RobotAvatarActivityBehavior>(7);
    robot->AddBehavior(activity);
    activity->ShowActivity(3);
    // The negative activity is dropped without overwriting the 3 that is remembered.
    activity->ShowActivity(-1);
    EXPECT_EQ(activity->previousActivity(), 3);
    // This goes through the robot, which passes the change on to its behaviour.
    robot->UpdateActivity(RobotAvatar::ACTIVITY_PHOTO_MODE_CLOSED);
    EXPECT_EQ(activity->previousActivity(), RobotAvatar::ACTIVITY_NONE) << "closing photo mode shows no activity";
}

// A robot in another robot's shape speaks with the voice its costume names, even for a line sent without one; a
// costume that names none speaks with the chat voice.
TEST(RobotActivityTest, ARobotInACostumeSpeaksEveryLineWithTheCostumesVoice) {
    using Sounds = RobotAvatarActivitySounds;
    const struct {
        const char* costume;
        // Two levels keep three cases apart: an empty outer value means no costume, an empty inner
        // value a costume that names no voice, and a number the voice it names. The last case
        // therefore needs an empty `std::optional<int32_t>`, since `std::nullopt` would mean no
        // costume.
        std::optional<std::optional<int32_t>> voice;
        int32_t sent;
        int32_t heard;
    } cases[] = {
        {"bare robot, silent line", std::nullopt, Sounds::EXPRESSION_NONE, Sounds::EXPRESSION_NONE},
        {"bare robot, laughing", std::nullopt, Sounds::EXPRESSION_LAUGH, Sounds::EXPRESSION_LAUGH},
        {"quacking costume, silent line", Sounds::EXPRESSION_QUACK, Sounds::EXPRESSION_NONE, Sounds::EXPRESSION_QUACK},
        {"quacking costume, laughing", Sounds::EXPRESSION_QUACK, Sounds::EXPRESSION_LAUGH, Sounds::EXPRESSION_QUACK},
        {"costume without a voice", std::optional<int32_t>(), Sounds::EXPRESSION_NONE, Sounds::EXPRESSION_CHAT}};
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.costume);
        auto robot = New<RobotAvatar>();
        auto activity = New<RobotAvatarActivityBehavior>(7);
        robot->AddBehavior(activity);
        if (sample.voice) {
            auto item = New<ZozozaVadmCatalogItemValueObject>();
            // Without a voice the property is left unset rather than given a placeholder number.
            if (*sample.voice) {
                item->SetPropertyAsNumber(ZozozaVadmTransformToRobotEffectBehavior::EXPRESSION_PROPERTY,
                                          **sample.voice);
            }
            robot->AddBehavior(New<ZozozaVadmTransformToRobotEffectBehavior>(item, 1e15));
        }
        EXPECT_EQ(activity->voiceExpression(sample.sent), sample.heard);
        robot->Dispose();
    }
}

TEST(RobotActivityTest, VoicesNeverRepeatInARowAndANamedVoiceHasThreeTakes) {
    RobotAvatarActivitySounds::Init();
    Ref<SoundConfig> previous;
    // Each pick is compared only with the one before it; a sound may return after another has been
    // played.
    for (int32_t pick = 0; pick < 60; ++pick) {
        const Ref<SoundConfig> sound = RobotAvatarActivitySounds::GetSound(RobotAvatarActivitySounds::EXPRESSION_CHAT);
        ASSERT_TRUE(sound);
        EXPECT_NE(sound, previous);
        previous = sound;
    }
    const Ref<SoundConfig> first = RobotAvatarActivitySounds::GetSound(RobotAvatarActivitySounds::EXPRESSION_AMAZE);
    const Ref<SoundConfig> second = RobotAvatarActivitySounds::GetSound(RobotAvatarActivitySounds::EXPRESSION_AMAZE);
    EXPECT_NE(first, second);
    // The third pick may not repeat the second, and it is the first again, so this expression
    // alternates between two sounds.
    EXPECT_EQ(RobotAvatarActivitySounds::GetSound(RobotAvatarActivitySounds::EXPRESSION_AMAZE), first);
    EXPECT_EQ(RobotAvatarActivitySounds::GetSound(RobotAvatarActivitySounds::EXPRESSION_NONE), nullptr);

    std::set<std::string> takes;
    for (int32_t pick = 0; pick < 60; ++pick) {
        takes.insert(RobotAvatarActivitySounds::GetSoundFromVoice("robo")->pPath);
    }
    // Comparing whole sets fails both when a take never comes up in the sixty picks and when an
    // unexpected one does.
    EXPECT_EQ(takes, (std::set<std::string>{"sound.voices.voice_type_robo_1", "sound.voices.voice_type_robo_2",
                                            "sound.voices.voice_type_robo_3"}));
}

}  // namespace
}  // namespace tl
