/*
 * Pulls the camera back towards a centre with a springy velocity that is carried over between
 * updates and fades by friction.
 */
#include "client/game/components/camera/SphereClampCameraBehavior.h"

#include <utility>

#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

SphereClampCameraBehavior::SphereClampCameraBehavior(Ref<CameraLockPoint> lockPoint, Ref<CameraLockPoint> center,
                                                     double allowedDistance)
    : Behavior(BehaviorType::BEHAVIOR_CAMERA_SPHERE_CLAMP), mLockPoint(std::move(lockPoint)),
      mCenter(center ? std::move(center) : New<CameraLockPoint>()), mAllowedDistance(allowedDistance) {}

void SphereClampCameraBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    const auto controller = As<CameraController>(gameObject());
    const Ref<CustomCamera3D> camera = controller ? controller->camera() : nullptr;
    if (!camera) {
        return;
    }
    Vec3& position = HELPER_POS;
    camera->getPosition(position, false);
    // Levelling the centre with the camera makes the distance a horizontal one, so the camera's
    // height stays free.
    mCenter->point.y = position.y;
    Vec3& toCenter = HELPER_DIR;
    toCenter.sub(mCenter->point, position);
    const double distance = toCenter.length();
    if (distance > 0) {
        toCenter.scaleEqual(1 / distance);
    }
    if (distance > mAllowedDistance) {
        // Outside the limit the velocity is set anew from the excess, not added to: 10 units too
        // far give 0.8 per update.
        mVelocity.scale(toCenter, (distance - mAllowedDistance) * ELASTICITY);
    }
    if (mVelocity.x == 0 && mVelocity.y == 0 && mVelocity.z == 0) {
        return;
    }
    position.addEqual(mVelocity);
    if (mLockPoint) {
        // The lock point takes the same step, so its offset from the camera stays.
        mLockPoint->point.addEqual(mVelocity);
    }
    mVelocity.scaleEqual(FRICTION);
    camera->setPosition(position.x, position.y, position.z, false);
    // Friction alone would just approach zero, so a velocity shorter than 0.1 is cut to a stop.
    if (mVelocity.dot(mVelocity) < ZERO_LENGTH_BUFFER_SQUARED) {
        mVelocity.init(0, 0, 0);
    }
}

}  // namespace tl
