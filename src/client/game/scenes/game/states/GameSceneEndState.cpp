/*
 * Ends a round: it stops the robots, queues the winner message, plays the end sound and takes over
 * the camera to circle the winner. OnEnter does the one-time work and finishes with setUpCamera,
 * which stores the camera, its starting angle and the winner's position. OnUpdate then starts the
 * later music once and moves the camera along the path that OrbitAt computes from the time since
 * the state was entered.
 */
#include "client/game/scenes/game/states/GameSceneEndState.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/commonui/camera/CameraModePicturePopup.h"
#include "client/commonui/camera/PictureFilterEffectsPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarDynamicCameraBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraWaterBehavior.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/states/GameSceneMessage.h"
#include "client/input/InputSchemeView.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Collider.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr double DEGREES_TO_RADIANS = 0.017453292519943295;
constexpr double RADIANS_TO_DEGREES = 57.29577951308232;
constexpr double HALF_TURN_DEGREES = 180;
constexpr double MS_TO_SECONDS = 0.001;
/// The pull starts a tenth of a second in, so that the first update already moves the camera.
constexpr double PULL_LEAD = 0.1;

}  // namespace

// A pure function of its arguments: the angle is in radians, elapsed in ms and the resulting yaw
// in degrees. The radius grows with the share, so the target starts near the point above the
// winner and moves outwards. At 400 ms the smoothing input is 0.4 + 0.1 = 0.5; from 900 ms on it
// is held at 1 and the radius stays at CAMERA_DISTANCE.
GameSceneEndState::OrbitStep GameSceneEndState::OrbitAt(const Vec3& winner, double initialAngle, double elapsed) {
    const double seconds = elapsed * MS_TO_SECONDS;
    const double angle = initialAngle + CAMERA_ROTATION_SPEED * seconds;
    const double share = Utils::SmootherStep(0, 1, std::min(seconds + PULL_LEAD, 1.0));
    const double radius = CAMERA_DISTANCE * share;
    OrbitStep step;
    step.target.init(winner.x + std::sin(angle) * radius, winner.y + CAMERA_HEIGHT_OFFSET,
                     winner.z + std::cos(angle) * radius);
    step.share = share;
    // The camera stands at this angle as seen from the winner, so it has to turn half a circle to
    // look back: at angle 0 it is on the +z side with a yaw of 180.
    step.yaw = angle * RADIANS_TO_DEGREES + HALF_TURN_DEGREES;
    return step;
}

void GameSceneEndState::OnEnter() {
    const Ref<GameScene> owner = scene();
    if (!owner) {
        return;
    }
    owner->HideSocialItemsHud();
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    popups->RemoveByClass(ClassOf<BasePopup>::Of<PictureFilterEffectsPopup>());
    popups->RemoveByClass(ClassOf<BasePopup>::Of<CameraModePicturePopup>());
    if (owner->pMainUserRobot) {
        owner->pMainUserRobot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE);
    }
    if (const Ref<BaseRemoteRobotController>& roster = owner->pRemoteRobotController) {
        // Walks a copy of the list, so that the loop stays valid if deactivating a robot changes
        // the roster.
        for (const Ref<RobotAvatar>& robot : std::vector<Ref<RobotAvatar>>(roster->pAvatarList)) {
            robot->setActive(false);
            if (const Ref<Collider>& body = robot->collider) {
                body->linearVelocity.init(0, 0, 0);
                body->angularVelocity.init(0, 0, 0);
            }
        }
    }
    // The ranking for this message is read when it shows, whereas the camera's winner is looked up
    // now, in setUpCamera.
    QueueMessage(WINNER_DELAY, GameSceneMessage::TYPE_WINNER);
    mScoreboardMusicStarted = false;
    mStateChangeTime = DeltaTime::pLastTime;
    if (const Ref<SoundConfig> sound = endSound()) {
        Soma::GetInstance()->PlaySound(sound);
    }
    if (owner->pDropManager) {
        owner->pDropManager->ClearDrops();
    }
    setUpCamera();
}

// Expects a living scene, which OnEnter has checked. The heading is read before the camera
// behaviours are removed, so the orbit starts from the view the player last had.
void GameSceneEndState::setUpCamera() {
    const Ref<GameScene> owner = scene();
    mCamera = owner->pCamera;
    mInitialAngle = 0;
    if (mCamera) {
        Vec3 rotation;
        mCamera->getRotation(rotation);
        // The reverse of the half turn in OrbitAt, so the heading does not jump: a yaw of 30 gives
        // an angle of 210 degrees, and OrbitAt turns that into 390, which is 30 again.
        mInitialAngle = (rotation.y + HALF_TURN_DEGREES) * DEGREES_TO_RADIANS;
    }
    if (const Ref<RobotAvatar>& own = owner->pMainUserRobot) {
        own->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE);
        if (const auto binding =
                As<RobotAvatarDynamicCameraBehavior>(own->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_DYNAMIC))) {
            binding->RemoveCameraBehavior();
        }
        own->SetRenderingState(true);
    }
    if (owner->pCameraController) {
        // OnUpdate writes the camera's position and rotation itself, and a following behaviour
        // left in place would compete with it. Only the water behaviour is added back.
        owner->pCameraController->RemoveAllBehaviors();
        owner->pCameraController->AddBehavior(New<CameraWaterBehavior>(owner->pArena));
    }
    OnPrepare();
    owner->HideInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
    // Read once, after OnPrepare, so the orbit keeps a fixed centre even if the robot moves later.
    mWinnerPosition = findWinnerPosition();
}

// Takes the robot whose owner id equals the actor id of the first in the ranking. With no roster,
// an empty ranking or no robot for the winner, it falls back to the player's own robot, and
// without that to a default Vec3.
Vec3 GameSceneEndState::findWinnerPosition() const {
    const Ref<GameScene> owner = scene();
    const Ref<BaseRemoteRobotController>& roster = owner->pRemoteRobotController;
    if (roster) {
        const std::vector<Ref<GameModeUserData>> ranking = roster->GetGameUsersSortByGameMode(owner->gameMode());
        if (!ranking.empty()) {
            const int32_t winner = ranking.front()->ActorId;
            for (const Ref<RobotAvatar>& robot : roster->pAvatarList) {
                if (robot->pRobotVO && robot->pRobotVO->OwnerId == winner) {
                    return robot->position();
                }
            }
        }
    }
    return owner->pMainUserRobot ? owner->pMainUserRobot->position() : Vec3();
}

void GameSceneEndState::OnUpdate(double time, double /*deltaTime*/) {
    const double elapsed = time - mStateChangeTime;
    if (!mScoreboardMusicStarted && elapsed > MUSIC_DELAY) {
        // Set before the sound and the player are looked up, so a missing one is not tried again
        // on later updates.
        mScoreboardMusicStarted = true;
        const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer;
        if (const Ref<SoundConfig> sound = postSound(); sound && music) {
            music->Play(sound);
        }
    }
    if (!mCamera || !mWinnerPosition) {
        return;
    }
    const OrbitStep step = OrbitAt(*mWinnerPosition, mInitialAngle, elapsed);
    Vec3 at;
    mCamera->getPosition(at);
    // Covers the given share of the distance still left: 10 units away with a share of 0.5, the
    // camera moves 5. Once the share reaches 1 it sits exactly on the moving target.
    mCamera->setPosition(at.x + (step.target.x - at.x) * step.share, at.y + (step.target.y - at.y) * step.share,
                         at.z + (step.target.z - at.z) * step.share);
    mCamera->setRotation(CAMERA_EULER_ANGLE_X, step.yaw, 0);
}

}  // namespace tl
