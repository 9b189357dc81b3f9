/*
 * Advances an angle on each update and places the camera 500 above the centre and one unit to its
 * side, looking down at it.
 */
#include "client/game/components/camera/LimboCameraBehavior.h"

#include <cmath>

#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

LimboCameraBehavior::LimboCameraBehavior(double x, double y, double z)
    : Behavior(BehaviorType::BEHAVIOR_CAMERA_LIMBO), mCentre(x, y, z) {}

void LimboCameraBehavior::OnInitialize() {
    if (auto controller = As<CameraController>(gameObject())) {
        mCamera = controller->camera();
    }
}

void LimboCameraBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    // One full turn takes 2 pi / 0.001, or about 6283 updates.
    mAngle += RAD_VEL;
    if (mCamera) {
        // The one-unit offset keeps the line of sight off the exact vertical and gives the view a
        // heading that turns with the angle.
        Utils::KorvanePlaceAndLookAt(mCamera, mCentre.x + std::cos(mAngle), mCentre.y + DISTANCE,
                                     mCentre.z + std::sin(mAngle), mCentre.x, mCentre.y, mCentre.z);
    }
}

void LimboCameraBehavior::OnDispose() {
    mCamera = nullptr;
}

}  // namespace tl
