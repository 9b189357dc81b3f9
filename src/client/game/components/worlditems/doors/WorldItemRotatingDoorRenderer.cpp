/*
 * Swings a hinge node at constant speed between its rest yaw and the open angle. Activating and
 * deactivating only move the target, so a door can turn back in mid-swing; update does the turning
 * and needs enable to have noted the rest yaw first.
 */
#include "client/game/components/worlditems/doors/WorldItemRotatingDoorRenderer.h"

#include <algorithm>

#include "engine3d/Pivot3D.h"

namespace tl {

WorldItemRotatingDoorRenderer::WorldItemRotatingDoorRenderer(const Ref<Pivot3D>& hinge) : mHinge(hinge) {}

void WorldItemRotatingDoorRenderer::enable() {
    if (!mHinge) {
        return;
    }
    Vec3 rotation;
    mHinge->getRotation(rotation);
    mRestYaw = rotation.y;
    mAngle = 0;
    mTargetAngle = 0;
    mEnabled = true;
}

void WorldItemRotatingDoorRenderer::activate() {
    mTargetAngle = OPEN_ANGLE;
}

void WorldItemRotatingDoorRenderer::deactivate() {
    mTargetAngle = 0;
}

void WorldItemRotatingDoorRenderer::update(double deltaTime) {
    if (!mEnabled || mAngle == mTargetAngle) {
        return;
    }
    const double step = SWING_SPEED * std::max(0.0, deltaTime);
    // A full swing takes 90 / 0.3 = 300 ms. A 16 ms frame turns 4.8 degrees, and from 88 the clamp
    // stops at exactly 90, so the equality test above ends the motion.
    mAngle = mAngle < mTargetAngle ? std::min(mTargetAngle, mAngle + step) : std::max(mTargetAngle, mAngle - step);
    applyAngle();
}

void WorldItemRotatingDoorRenderer::dispose() {
    mEnabled = false;
    mHinge = nullptr;
}

void WorldItemRotatingDoorRenderer::applyAngle() {
    if (!mHinge) {
        return;
    }
    Vec3 rotation;
    mHinge->getRotation(rotation);
    mHinge->setRotation(rotation.x, mRestYaw + mAngle, rotation.z);
}

}  // namespace tl
