/*
 * Gives the player cameras their shared steps: UpdatePitch changes the pitch from the input,
 * ComposePivotRotation combines it with the robot's rotation, and PlaceCamera applies a finished
 * position and rotation to the camera. The pitch is stored without PITCH_FIX, which is added only
 * when the camera is placed.
 */
#include "client/game/components/camera/BasePlayerCameraBehavior.h"

#include <algorithm>

#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/input/InputScheme.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

BasePlayerCameraBehavior::BasePlayerCameraBehavior(const Ref<RobotAvatar>& robotAvatar,
                                                   const Ref<InputScheme>& inputScheme, double pitch)
    : Behavior(BehaviorType::BEHAVIOR_CAMERA_BASE), mRobotAvatar(robotAvatar), mInputScheme(inputScheme),
      mIsMobile(OSConfig::IsMobile()), mPitch(pitch), mHelperPivot(New<Pivot3D>("camera_helper")) {}

void BasePlayerCameraBehavior::OnInitialize() {
    if (auto controller = As<CameraController>(gameObject())) {
        mCamera = controller->camera();
    }
}

void BasePlayerCameraBehavior::ResetToDefaultValues() {
    mPitch = DEFAULT_PITCH;
}

void BasePlayerCameraBehavior::AddOffset(double x, double y, double z) {
    mOffset.x += x;
    mOffset.y += y;
    mOffset.z += z;
}

void BasePlayerCameraBehavior::UpdatePitch() {
    if (!mInputScheme || mInputScheme->pCameraVertical == 0) {
        return;
    }
    mPitch += mInputScheme->pCameraVertical;
    if (mIsMobile) {
        // Clearing the value uses up the drag; otherwise the same delta would turn the view again
        // in the next frame. Elsewhere the value stays and keeps turning the pitch.
        mInputScheme->pCameraVertical = 0;
    }
    // The limits are -73.9 and 105.9, which become -89.9 and 89.9 once PITCH_FIX is added, just
    // short of vertical.
    mPitch = std::clamp(mPitch, MIN_PITCH, MAX_PITCH);
}

Vec3& BasePlayerCameraBehavior::ComposePivotRotation(Vec3& out) {
    mRobotAvatar->getRotation(out);
    mHelperPivot->setRotation(out.x, out.y, out.z);
    mHelperPivot->rotateX(mPitch);
    return mHelperPivot->getRotation(out);
}

void BasePlayerCameraBehavior::PlaceCamera(const Vec3& position, const Vec3& pivotRotation) {
    if (!mCamera) {
        return;
    }
    mCamera->setPosition(position.x, position.y, position.z, false);
    mCamera->setRotation(pivotRotation.x, pivotRotation.y, pivotRotation.z);
    // At the default pitch of 16 this gives 16 - 16 = 0, a view level with the robot's heading.
    mCamera->rotateX(PITCH_FIX);
}

void BasePlayerCameraBehavior::OnDispose() {
    mCamera = nullptr;
    mRobotAvatar = nullptr;
    mInputScheme = nullptr;
}

}  // namespace tl
