/*
 * Enters a small play scene with the own robot and checks which player camera the robot's binding
 * puts on the scene's camera controller, when the pitch survives a change of camera and when the
 * robot is hidden. The tests write the user's first-person setting or call the binding, then read
 * the outcome from the controller instead of trusting the binding. A new setting is written before
 * the call that applies it, such as SetCameraType or SetRequiredCamera. The setting and the
 * scene's player switch are reached through static state, so TearDown puts both back.
 */
#include <gtest/gtest.h>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarDynamicCameraBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarPostRenderBehavior.h"
#include "client/game/components/camera/BasePlayerCameraBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/camera/FirstPersonCameraBehavior.h"
#include "client/game/components/camera/ThirdPersonCameraBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/input/InputScheme.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

using test::PlaygroundScene;
using test::PlaySceneWorld;

constexpr int32_t GROUND = 3;
/// What one frame of the camera's vertical input adds to the pitch in these tests.
constexpr double PITCH_STEP = 10;

/// The own robot of a play scene with its camera binding, and the player cameras it puts on the scene's camera.
class PlayerCameraTest : public testing::Test {
protected:
    // A missing GPU is a failure here, not a skip: GTEST_FAIL returns from SetUp, and googletest
    // then leaves out the test body.
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        // This has to be set before the scene is entered, because InitScene3D reads it while
        // building. Without it no player is added, and with the player would go the input scheme
        // and the user models that the tests write to.
        PlaygroundScene::WITH_PLAYER = true;
        scene = test::EnterPlayground(world, test::FlatMeadow(GROUND - 1));
        // EnterPlayground gives up after 20 frames and returns whatever playground is current, so
        // a null scene is possible and is caught before its members are used.
        ASSERT_TRUE(scene && scene->pMainUserRobot && scene->pCameraController);
        robot = scene->pMainUserRobot;
        binding = As<RobotAvatarDynamicCameraBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_DYNAMIC));
        ASSERT_TRUE(binding);
    }
    // googletest calls this even when SetUp failed early, so the user models may not exist yet and
    // are tested first.
    void TearDown() override {
        if (GameModels::pUser && GameModels::pUser->Settings) {
            GameModels::pUser->Settings->UsingFirstPersonMode = false;
        }
        PlaygroundScene::WITH_PLAYER = false;
    }

    // Looks the camera up afresh on each call, since a change of mode can put another object on
    // the controller. The result is null while no base camera is there.
    Ref<BasePlayerCameraBehavior> camera() const {
        return As<BasePlayerCameraBehavior>(
            scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE));
    }
    // The mode is told by the class of the camera in place and not by the setting, so a test can
    // notice when the two disagree.
    bool firstPerson() const { return static_cast<bool>(As<FirstPersonCameraBehavior>(camera())); }
    bool thirdPerson() const { return static_cast<bool>(As<ThirdPersonCameraBehavior>(camera())); }
    void useFirstPerson(bool value) { GameModels::pUser->Settings->UsingFirstPersonMode = value; }

    /// Turns the camera up by one step of vertical input, as a player's mouse does.
    void pitchUp() {
        // The input is written by hand for a single frame while the scheme is switched off. It
        // goes back to 0 before the scheme returns, so that later frames do not add to the pitch.
        scene->pInputScheme->Deactivate();
        scene->pInputScheme->pCameraVertical = PITCH_STEP;
        world.frame();
        scene->pInputScheme->pCameraVertical = 0;
        scene->pInputScheme->Activate();
    }

    // Declared first and so destroyed last, after the references to the scene, the robot and the
    // binding below have been let go.
    PlaySceneWorld world;
    Ref<PlaygroundScene> scene;
    Ref<RobotAvatar> robot;
    Ref<RobotAvatarDynamicCameraBehavior> binding;
};

TEST_F(PlayerCameraTest, TheSettingChoosesTheCameraWhichKeepsThePitchAndOnlyFirstPersonHidesTheRobot) {
    ASSERT_TRUE(thirdPerson());
    EXPECT_FALSE(robot->avoidRendering());
    EXPECT_DOUBLE_EQ(camera()->GetCurrentPitch(), BasePlayerCameraBehavior::DEFAULT_PITCH);
    pitchUp();
    const double pitch = camera()->GetCurrentPitch();
    // The pitch must have left its default, or the later checks would also pass for a camera that
    // simply starts at the default.
    ASSERT_NE(pitch, BasePlayerCameraBehavior::DEFAULT_PITCH) << "the input did not reach the camera";

    useFirstPerson(true);
    scene->SetCameraType(true);
    EXPECT_TRUE(firstPerson());
    EXPECT_TRUE(robot->avoidRendering()) << "in first person the own robot is not drawn";
    EXPECT_DOUBLE_EQ(camera()->GetCurrentPitch(), pitch);

    // A camera that already matches the setting stays; a forced reset makes it again.
    const Ref<BasePlayerCameraBehavior> made = camera();
    binding->SetRequiredCamera();
    EXPECT_EQ(camera(), made);
    binding->SetRequiredCamera(true);
    EXPECT_NE(camera(), made);
    EXPECT_TRUE(firstPerson());

    useFirstPerson(false);
    // No force is needed this time: the camera in place is a first-person one and no longer
    // matches the setting, so it is replaced.
    binding->SetRequiredCamera();
    EXPECT_TRUE(thirdPerson());
    EXPECT_FALSE(robot->avoidRendering());
    EXPECT_DOUBLE_EQ(camera()->GetCurrentPitch(), pitch);
}

TEST_F(PlayerCameraTest, TakingTheCameraAwayDrawsTheRobotAtItsDefaultAlphaAndTheNextCameraTakesTheStoredPitch) {
    auto fading = As<RobotAvatarPostRenderBaseBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_POST_RENDER));
    ASSERT_TRUE(fading) << "the own robot fades near the camera";
    pitchUp();
    const double pitch = camera()->GetCurrentPitch();
    // Writes an alpha by hand, so that the check after the removal shows it being replaced by the
    // default.
    fading->UpdateRobotAlpha(0.3);

    binding->RemoveCameraBehavior();
    EXPECT_FALSE(camera());
    EXPECT_DOUBLE_EQ(fading->pLastAlpha, fading->GetDefaultAlpha());
    binding->SetRequiredCamera();
    ASSERT_TRUE(thirdPerson());
    EXPECT_DOUBLE_EQ(camera()->GetCurrentPitch(), pitch);

    // A camera that somebody else takes away is forgotten without its pitch: the next one has the one stored before.
    pitchUp();
    // The live camera has now had two steps of input while the stored pitch holds one. Only
    // because they differ can the last check tell which of them the next camera was given.
    ASSERT_NE(camera()->GetCurrentPitch(), pitch);
    scene->pCameraController->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE);
    binding->SetRequiredCamera();
    ASSERT_TRUE(camera());
    EXPECT_DOUBLE_EQ(camera()->GetCurrentPitch(), pitch);
}

TEST_F(PlayerCameraTest, ThePhotoModeForcesFirstPersonWhateverTheSettingAndItsEndReturnsToTheSettingsCamera) {
    // Fetched before any change of camera so that its identity can be compared afterwards. It may
    // be null, hence the condition further down.
    const auto shake =
        As<CameraShakeBehavior>(scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE));
    // This test never writes the setting, so first person comes from the forced call alone, and
    // SetRequiredCamera later goes back to the setting's third person.
    binding->ForceFirstPerson();
    ASSERT_TRUE(firstPerson());
    EXPECT_TRUE(robot->avoidRendering());
    pitchUp();
    const double photoPitch = camera()->GetCurrentPitch();
    const Ref<BasePlayerCameraBehavior> photoCamera = camera();
    binding->ForceFirstPerson();
    EXPECT_EQ(camera(), photoCamera) << "already in first person: nothing changes";

    binding->SetRequiredCamera();
    ASSERT_TRUE(thirdPerson());
    EXPECT_FALSE(robot->avoidRendering());
    EXPECT_DOUBLE_EQ(camera()->GetCurrentPitch(), photoPitch);
    if (shake) {
        EXPECT_EQ(shake, scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE))
            << "the shake stays and follows the new camera";
    }

    // Without a shake on the controller a new camera is only added.
    scene->pCameraController->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE);
    binding->ForceFirstPerson();
    EXPECT_TRUE(firstPerson());
    // Forcing works in both directions, and neither change brings the removed shake back.
    binding->ForceThirdPerson();
    EXPECT_TRUE(thirdPerson());
    EXPECT_FALSE(scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE));
}

}  // namespace
}  // namespace tl
