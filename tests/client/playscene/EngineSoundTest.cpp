/*
 * A robot's engine sounds are driven here by state changes of its animation, with short generated
 * tones in place of real recordings. The fixture puts the sounds on a chassis record, gives the
 * robot the animation and engine behaviours, and dispatches states by hand. Each frame updates the
 * robot and then the shared sound handler. The tests then ask the engine which loops it holds,
 * including after a sound has ended by itself.
 */
#include <gtest/gtest.h>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarEngineSoundBehavior.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/sound/SoundFixture.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

using State = RobotAvatarAnimationBehavior;

/// Another player's robot on a chassis whose engine sounds are tones, with its animation's state changes.
class EngineSoundTest : public test::SoundTest {
protected:
    // The chassis, the user data and the listener are all in place before the behaviours are
    // added, because the engine takes its sounds from the chassis. No start sound is set for
    // driving forward, while the sideways move gets one of 30 ms.
    void SetUp() override {
        SoundTest::SetUp();
        Sound3DHandler::GetInstance()->setListener(listener);
        skin->pIdleLoopSoundConfig = MakeSound("sound.vehicle.test.test_idle", 1, 4, Tone(400));
        skin->pMoveForwardLoopSoundConfig = MakeSound("sound.vehicle.test.test_move", 1, 4, Tone(400));
        skin->pMoveSideSoundEnterConfig = MakeSound("sound.vehicle.test.test_enter_side_move", 1, 4, Tone(30));
        skin->pMoveSideSoundLoopConfig = MakeSound("sound.vehicle.test.test_side_move", 1, 4, Tone(400));
        robot->pChassisCatalogItem = skin;
        robot->pGameModeData = New<GameModeUserData>();
        robot->pGameModeData->State = 1;
        robot->AddBehavior(animation);
        robot->AddBehavior(engine);
        frame();
    }
    void TearDown() override {
        // The robot goes first so that its engine can let go of its sounds while the handler still
        // has them. The handler is shared by the whole program, so its sounds and listener are
        // cleared for the next test.
        robot->Dispose();
        Sound3DHandler::GetInstance()->Clean();
        Sound3DHandler::GetInstance()->setListener(nullptr);
        SoundTest::TearDown();
    }
    void frame() {
        robot->Update(0, 16);
        robot->LateUpdate(0, 16);
        Sound3DHandler::GetInstance()->Update(0, 16);
    }
    // Dispatching the signal directly lets a test choose any state without the movement that would
    // normally lead to it.
    void enter(const RobotAvatarAnimationState& state) { animation->stateChanged()->dispatch(&state); }

    Ref<Pivot3D> listener = New<Pivot3D>();
    Ref<BodySkinCatalogItemValueObject> skin = New<BodySkinCatalogItemValueObject>();
    Ref<RobotAvatar> robot = New<RobotAvatar>();
    Ref<RobotAvatarAnimationBehavior> animation = New<RobotAvatarAnimationBehavior>();
    Ref<RobotAvatarEngineSoundBehavior> engine = New<RobotAvatarEngineSoundBehavior>();
};

TEST_F(EngineSoundTest, DrivingWithoutAStartSoundLoopsAtOnceAndIdlingTwiceKeepsOneIdle) {
    enter(State::STATE_IDLE);
    ASSERT_TRUE(engine->playsIdle());
    // The total is compared before and after the second idle state: an equal number means that the
    // running idle loop was kept and no second one was laid over it.
    const int32_t sounds = static_cast<int32_t>(Sound3DHandler::GetInstance()->sounds().size());
    enter(State::STATE_IDLE_02);
    EXPECT_EQ(static_cast<int32_t>(Sound3DHandler::GetInstance()->sounds().size()), sounds);
    enter(State::STATE_DRIVING);
    EXPECT_TRUE(engine->playsForward());
    EXPECT_FALSE(engine->playsIdle());
}

TEST_F(EngineSoundTest, TheEngineIsMutedInTheAirAndSilentWhenDead) {
    enter(State::STATE_DRIVING_LOOP);
    robot->pMovementData.pOnFloor = false;
    frame();
    // Off the floor the engine must still hold its forward loop; being muted is not the same as
    // being stopped, and the loop goes on after landing.
    ASSERT_TRUE(engine->playsForward());
    robot->pMovementData.pOnFloor = true;
    frame();
    EXPECT_TRUE(engine->playsForward());
    robot->pGameModeData->State = RobotAvatarEngineSoundBehavior::DEAD_STATE;
    frame();
    EXPECT_FALSE(engine->playsForward());
    // Entering idle while dead must not start a loop either, so death blocks new sounds as well as
    // ending the current one.
    enter(State::STATE_IDLE);
    frame();
    EXPECT_FALSE(engine->playsIdle());
}

TEST_F(EngineSoundTest, AStartSoundThatEndedIsNoLongerHeldThoughItsHandleServesAgain) {
    enter(State::STATE_LEFT_STRAFE);
    ASSERT_TRUE(engine->playsSideways());
    // The 30 ms start ends by itself; its pooled handle goes back and may carry the next sound.
    for (int32_t step = 0; step < 10; ++step) {
        // Ten rounds of 20 ms render 200 ms, far beyond the 30 ms of the start sound, and each
        // frame gives the handler and the engine a chance to notice its end.
        RenderFor(20);
        frame();
    }
    Ref<Sound3D> other = Sound3DHandler::GetInstance()->Play(skin->pIdleLoopSoundConfig, true, 0, 0, 0);
    ASSERT_TRUE(other);
    EXPECT_FALSE(engine->playsSideways());
    // The state change makes the engine stop what it holds. Had it kept the old handle, it would
    // now stop the sound that was started for someone else.
    enter(State::STATE_IDLE);
    EXPECT_FALSE(other->disposed()) << "the engine stopped a sound that is not its own";
    other->Dispose();
}

}  // namespace
}  // namespace tl
