/*
 * Takes a picture of the player beside the guide and shows it in a popup, whose closing leads to
 * the lobby. Execution works out where camera and player belong, saves the player's pose and
 * starts the snapshot. The snapshot's two callbacks do the rest: onEffectShown puts the player in
 * place, and onPicture puts them back and opens the popup.
 */
#include "client/game/components/worlditems/handlers/base/BaseTutorialProcessSelfie.h"

#include <numbers>
#include <utility>

#include "base/math/FastMath.h"
#include "client/commonui/popups/TrainingCompletedPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/process/specific/snapshot/ProcessSelfieSnapshot.h"
#include "engine3d/Pivot3D.h"
#include "platform/image/Bitmap.h"

namespace tl {

BaseTutorialProcessSelfie::BaseTutorialProcessSelfie(const Ref<RobotAvatar>& guide, const Ref<RobotAvatar>& player)
    : mAnchor(guide), mPlayer(player), mScene(GameScene::current()) {}

void BaseTutorialProcessSelfie::onExecute() {
    const Ref<GameScene> scene = mScene.lock();
    if (scene && scene->pCameraController) {
        // This step does not switch the controller on again, as it ends by leaving the scene.
        scene->pCameraController->setActive(false);
    }
    Vec3 guide;
    Vec3 facing;
    Vec3 right;
    if (mAnchor) {
        mAnchor->getPosition(guide, false);
        mAnchor->getDir(facing, false);
        mAnchor->getRight(right, false);
    }
    mCameraSpot = Vec3(guide.x + facing.x * CAMERA_FORWARD, guide.y + facing.y * CAMERA_FORWARD + CAMERA_RISE,
                       guide.z + facing.z * CAMERA_FORWARD);
    if (mPlayer) {
        // Read with the same flag that onPicture passes when restoring; the two must match, while
        // the selfie spots use the other one.
        mPlayer->getPosition(mSavedPosition, true);
        mPlayer->getDir(mSavedDirection, true);
    }
    // The guide's height is kept, whatever the y of its right vector.
    mPlayerSpot = Vec3(guide.x + right.x * PLAYER_RIGHT, guide.y, guide.z + right.z * PLAYER_RIGHT);
    // Seen from the camera, a player straight along +z gives 90 - 90 = 0, and one along +x gives 0
    // - 90 = -90.
    const double yaw =
        FastMath::Atan2(mPlayerSpot.z - mCameraSpot.z, mPlayerSpot.x - mCameraSpot.x) * 180 / std::numbers::pi - 90;
    auto cameraNode = New<Pivot3D>("selfie_camera");
    cameraNode->setPosition(mCameraSpot.x, mCameraSpot.y, mCameraSpot.z);
    cameraNode->setRotation(0, CAMERA_YAW_OFFSET - yaw, 0);
    auto lens = New<Pivot3D>(ProcessSelfieSnapshot::LENS_NAME);
    lens->setRotation(LENS_TILT_DOWN, 0, 0);
    cameraNode->addChild(lens);
    mSnapshot = New<ProcessSelfieSnapshot>(cameraNode, Bind(this, &BaseTutorialProcessSelfie::onPicture),
                                           Bind(this, &BaseTutorialProcessSelfie::onEffectShown));
    mSnapshot->execute(nullptr);
}

void BaseTutorialProcessSelfie::onEffectShown() {
    if (!mPlayer) {
        return;
    }
    // Has to be read before rendering is switched on, or a hidden player would count as visible
    // and not be hidden again.
    mPlayerWasHidden = !mPlayer->visible();
    mPlayer->SetRenderingState(true);
    mPlayer->setPosition(mPlayerSpot.x, mPlayerSpot.y, mPlayerSpot.z, false);
    // Aiming at the player's own height turns the robot to the camera without tilting it.
    mPlayer->lookAt(mCameraSpot.x, mPlayerSpot.y, mCameraSpot.z);
}

void BaseTutorialProcessSelfie::onPicture(const Ref<Bitmap>& picture) {
    // Keeps the step alive while it drops the snapshot that is calling it.
    Ref<BaseTutorialProcessSelfie> self(this);
    mSnapshot = nullptr;
    if (mPlayer) {
        if (mPlayerWasHidden) {
            mPlayer->SetRenderingState(false);
        }
        mPlayer->setPosition(mSavedPosition.x, mSavedPosition.y, mSavedPosition.z, true);
        mPlayer->setOrientation(mSavedDirection);
        mPlayer->TryToEnableAlphaRendering(false);
    }
    TrainingCompletedPopup::OpenWith(picture, Bind(this, &BaseTutorialProcessSelfie::OnPopupClosed));
}

void BaseTutorialProcessSelfie::OnPopupClosed() {
    // Finish may release the step, so this reference holds it until the scene change has been
    // requested.
    Ref<BaseTutorialProcessSelfie> self(this);
    Finish();
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

void BaseTutorialProcessSelfie::dispose() {
    // Disposal before the picture arrives also ends the running snapshot.
    if (Ref<ProcessSelfieSnapshot> snapshot = std::exchange(mSnapshot, nullptr)) {
        snapshot->dispose();
    }
    mAnchor = nullptr;
    mPlayer = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
