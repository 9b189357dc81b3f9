/*
 * Moves the main camera in two ways: a smooth turn on the spot that runs in the late pass, and an
 * instant placement around a target. The turn records its start in onExecute, blends the looked-at
 * point in LateUpdate and finishes on the frame that reaches the end. The placement does all its
 * work in onExecute. Both take the camera when they are constructed and keep pointers to the
 * caller's points, which must stay alive until the step executes.
 */
#include "client/game/components/worlditems/handlers/intro/IntroCameraProcesses.h"

#include <cmath>

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr double RADIANS_PER_DEGREE = 0.017453292519943295;
const Vec3 WORLD_UP(0, 1, 0);
// Scratch vectors shared by the steps here; each use fills them first, so no value may be expected
// to last between calls.
Vec3 CAMERA_FORWARD;
Vec3 CAMERA_RIGHT;

/// `v` turned by `degrees` about a unit axis (Rodrigues' formula).
Vec3 Rotated(const Vec3& v, const Vec3& axis, double degrees) {
    const double angle = degrees * RADIANS_PER_DEGREE;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    Vec3 cross;
    cross.cross(axis, v);
    // The share of v along the axis, which the turn must leave unchanged; the axis has to be of
    // unit length for this to hold.
    const double along = axis.dot(v) * (1 - c);
    return Vec3(v.x * c + cross.x * s + axis.x * along, v.y * c + cross.y * s + axis.y * along,
                v.z * c + cross.z * s + axis.z * along);
}

/// Swings the camera about an axis through `pivot`: its position orbits and its facing turns with it.
void Orbit(CustomCamera3D& camera, const Vec3& pivot, const Vec3& axis, double degrees) {
    Vec3 at;
    camera.getPosition(at, false);
    const Vec3 offset = Rotated(Vec3(at.x - pivot.x, at.y - pivot.y, at.z - pivot.z), axis, degrees);
    camera.setPosition(pivot.x + offset.x, pivot.y + offset.y, pivot.z + offset.z, false);
    // Turning by the same angle as the offset keeps the pivot at the same place in the view.
    camera.rotateAxis(degrees, axis, false);
}

}  // namespace

IntroProcessCameraLookAt::IntroProcessCameraLookAt(const Vec3& point, double duration)
    : mCamera(GlobalData::GetInstance()->camera()), mTarget(&point), mDuration(duration) {}

void IntroProcessCameraLookAt::onExecute() {
    if (!mCamera) {
        Finish();
        return;
    }
    mAnimating = true;
    mStartTime = DeltaTime::GetTime();
    Vec3 at;
    mCamera->getPosition(at, false);
    mCamera->getDir(CAMERA_FORWARD, false);
    // A point straight ahead stands for the current facing, so the turn begins without a jump:
    // from (0, 0, 0) facing +z it is (0, 0, 50). The scaling changes the scratch vector in place.
    mStartLookAt.copy(at).addEqual(CAMERA_FORWARD.scaleEqual(START_LOOK_AT_OFFSET_FORWARDS));
    mEndLookAt.copy(*mTarget);
}

void IntroProcessCameraLookAt::LateUpdate(double time, double /*deltaTime*/) {
    if (!mAnimating) {
        return;
    }
    // A zero duration skips the division and goes straight to the end point.
    const double t = mDuration != 0 ? (time - mStartTime) / mDuration : 1;
    if (mDuration != 0 && t < 1) {
        // Halfway through, t and s are both 0.5 and the camera looks at the midpoint of the two
        // points; the easing is slow at both ends.
        const double s = Utils::SmootherStep(0, 1, t);
        mCamera->lookAt(mStartLookAt.x * (1 - s) + mEndLookAt.x * s, mStartLookAt.y * (1 - s) + mEndLookAt.y * s,
                        mStartLookAt.z * (1 - s) + mEndLookAt.z * s);
        return;
    }
    mCamera->lookAt(mEndLookAt.x, mEndLookAt.y, mEndLookAt.z);
    mAnimating = false;
    Finish();
}

void IntroProcessCameraLookAt::dispose() {
    BaseEnqueableProcess::dispose();
    mAnimating = false;
    mCamera = nullptr;
}

IntroProcessCameraSetup::IntroProcessCameraSetup(const Vec3& target, const Vec3& lookAt, double offsetYaw,
                                                 double offsetPitch, double offsetDistance, double cameraYaw,
                                                 double cameraPitch)
    : mCamera(GlobalData::GetInstance()->camera()), mTarget(&target), mLookAt(&lookAt), mOffsetYaw(offsetYaw),
      mOffsetPitch(offsetPitch), mOffsetDistance(offsetDistance), mCameraYaw(cameraYaw), mCameraPitch(cameraPitch) {}

void IntroProcessCameraSetup::onExecute() {
    if (mCamera) {
        const Vec3& target = *mTarget;
        Vec3 away(mLookAt->x - target.x, mLookAt->y - target.y, mLookAt->z - target.z);
        // Only the direction to the look-at point counts, not its distance: target (0, 0, 0),
        // look-at (0, 0, 10) and distance 5 put the camera at (0, 0, 5), facing back to the
        // target.
        away.normalize(away).scaleEqual(mOffsetDistance);
        mCamera->setPosition(target.x + away.x, target.y + away.y, target.z + away.z, false);
        mCamera->lookAt(target.x, target.y, target.z);
        mCamera->getRight(CAMERA_RIGHT, false);
        Orbit(*mCamera, target, CAMERA_RIGHT, mOffsetPitch);
        Orbit(*mCamera, target, WORLD_UP, mOffsetYaw);
        // The yaw orbit has turned the camera, so its right axis is read again; the old one would
        // tilt it sideways.
        mCamera->getRight(CAMERA_RIGHT, false);
        mCamera->rotateAxis(mCameraPitch, CAMERA_RIGHT, false);
        mCamera->rotateAxis(mCameraYaw, WORLD_UP, false);
    }
    Finish();
}

}  // namespace tl
