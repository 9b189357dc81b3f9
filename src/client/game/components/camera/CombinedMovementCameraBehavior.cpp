/*
 * Moves a camera on a sphere around a shared lock point. Inputs never move the camera themselves:
 * they change target values, which clampTargets keeps within the limits, and OnUpdate eases the
 * current values and the lock point towards them before place writes the camera. Heading is
 * measured from +z towards +x and a positive pitch looks up, both in radians. The look-around
 * angles are kept apart from the orbit, so they turn the view without moving the eye. OnInitialize
 * has to find the camera first, since OnUpdate does nothing without one.
 */
#include "client/game/components/camera/CombinedMovementCameraBehavior.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "client/config/OSConfig.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Input3D.h"
#include "platform/frame/StageController.h"
#include "platform/stage/KeyCode.h"
#include "platform/stage/StageEvent.h"

namespace tl {
namespace {

constexpr double DEGREES_TO_RADIANS = std::numbers::pi / 180.0;
// Length of one reference frame, about 16.7 ms; a step of 50 ms therefore counts as 3 frames of
// panning.
constexpr double FRAME_MS = 1000.0 / CombinedMovementCameraBehavior::REFERENCE_FPS;
/// Further than this between two frames is a jump of the clock, counted as one frame.
constexpr double MAX_FRAMES_A_STEP = 4;
constexpr double MIN_DISTANCE = 1;
/// The look-around turn stays within this of the orbit's own direction.
constexpr double MAX_LOOK_AROUND = 0.6;

// Letters of the pan keys.
constexpr uint32_t KEY_A = 65;
constexpr uint32_t KEY_D = 68;
constexpr uint32_t KEY_Q = 81;
constexpr uint32_t KEY_S = 83;
constexpr uint32_t KEY_W = 87;
constexpr uint32_t KEY_Z = 90;

// Any non-zero keyboard setting counts as AZERTY; without a user or settings the QWERTY letters
// apply. readKeys asks on each call, so a changed setting acts at once.
bool AzertyKeys() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Settings && user->Settings->KeyboardSetType != 0;
}

}  // namespace

// The lock point is shared with the caller and OnUpdate writes to it; a null one is replaced by a
// private one. The joystick is a plain pointer that is not owned, so it must stay valid until
// OnDispose clears it.
CombinedMovementCameraBehavior::CombinedMovementCameraBehavior(Ref<CameraLockPoint> lockPoint, double farLimitSquared,
                                                               double nearLimitSquared, double maxPitch,
                                                               double minPitch, Ref<BallSignal> rotationBall,
                                                               Ref<BallSignal> scrollWheel,
                                                               const VirtualJoystickMovementResult* joystick)
    : Behavior(BehaviorType::BEHAVIOR_CAMERA_COMBINED),
      mLockPoint(lockPoint ? std::move(lockPoint) : New<CameraLockPoint>()), mFarLimitSquared(farLimitSquared),
      mNearLimitSquared(nearLimitSquared), mMaxPitch(maxPitch), mMinPitch(minPitch),
      mRotationBall(std::move(rotationBall)), mScrollWheel(std::move(scrollWheel)), mJoystick(joystick) {}

// Without a configuration the keys and the joystick do not pan and the height has no bounds, while
// turning falls back to 1 degree per unit and zooming to factors of 0.9 and 1.1.
void CombinedMovementCameraBehavior::ConfigureStateVariables(const Ref<CombinedMovementBehaviorConfiguration>& config) {
    mConfig = config;
}

// Gives the lock point as it stands now, part of the way through its easing, not the target it is
// heading for.
Vec3& CombinedMovementCameraBehavior::GetOrigin(Vec3& out) const {
    out.copy(mLockPoint->point);
    return out;
}

// Derives heading, pitch and distance from where the camera already stands relative to the lock
// point, so taking over causes no jump unless a limit is exceeded.
void CombinedMovementCameraBehavior::OnInitialize() {
    if (const auto controller = As<CameraController>(gameObject())) {
        mCamera = controller->camera();
    }
    mTargetLockPoint.copy(mLockPoint->point);
    mPlacedLockPoint.copy(mLockPoint->point);
    if (mCamera) {
        Vec3 position;
        mCamera->getPosition(position, false);
        Vec3 forward;
        forward.sub(mLockPoint->point, position);
        const double length = forward.length();
        mDistance = std::max(length, MIN_DISTANCE);
        // A camera exactly on the lock point has no direction, and dividing by its length would
        // give NaN; the angles then keep their values.
        if (length > 0) {
            forward.scaleEqual(1 / length);
            mHeading = std::atan2(forward.x, forward.z);
            // Rounding can push a unit vector's y slightly past 1, where asin returns NaN.
            mPitch = std::asin(std::clamp(forward.y, -1.0, 1.0));
        }
    }
    mTargetHeading = mHeading;
    mTargetPitch = mPitch;
    mTargetDistance = mDistance;
    clampTargets();
    // Pitch and distance start at their limited values, so the first frames do not ease in from
    // outside the limits.
    mPitch = mTargetPitch;
    mDistance = mTargetDistance;
    // Recorded on the first initialisation only, so ResetValues still returns to the first view if
    // the behaviour is initialised again.
    if (!mStartKnown) {
        mStartKnown = true;
        mStartHeading = mTargetHeading;
        mStartPitch = mTargetPitch;
        mStartDistance = mTargetDistance;
    }
    if (mRotationBall) {
        mRotationBall->add(Bind(this, &CombinedMovementCameraBehavior::onBall));
    }
    if (mScrollWheel) {
        mScrollWheel->add(Bind(this, &CombinedMovementCameraBehavior::onWheel));
    }
    const Ref<StageController>& stage = StageController::getInstance();
    if (stage) {
        stage->mouseRightDown()->add(Bind(this, &CombinedMovementCameraBehavior::onRightDown));
        stage->mouseRightUp()->add(Bind(this, &CombinedMovementCameraBehavior::onRightUp));
        stage->mouseMiddleDown()->add(Bind(this, &CombinedMovementCameraBehavior::onMiddleDown));
        stage->mouseMiddleUp()->add(Bind(this, &CombinedMovementCameraBehavior::onMiddleUp));
        stage->mouseMove()->add(Bind(this, &CombinedMovementCameraBehavior::onMouseMove));
        stage->mouseWheel()->add(Bind(this, &CombinedMovementCameraBehavior::onMouseWheel));
    }
}

// Removes each handler added by OnInitialize; a new subscription there needs its counterpart here,
// or the signal would keep calling a behaviour that has let go of its camera.
void CombinedMovementCameraBehavior::OnDispose() {
    if (mRotationBall) {
        mRotationBall->remove(Bind(this, &CombinedMovementCameraBehavior::onBall));
    }
    if (mScrollWheel) {
        mScrollWheel->remove(Bind(this, &CombinedMovementCameraBehavior::onWheel));
    }
    if (const Ref<StageController>& stage = StageController::getInstance()) {
        stage->mouseRightDown()->remove(Bind(this, &CombinedMovementCameraBehavior::onRightDown));
        stage->mouseRightUp()->remove(Bind(this, &CombinedMovementCameraBehavior::onRightUp));
        stage->mouseMiddleDown()->remove(Bind(this, &CombinedMovementCameraBehavior::onMiddleDown));
        stage->mouseMiddleUp()->remove(Bind(this, &CombinedMovementCameraBehavior::onMiddleUp));
        stage->mouseMove()->remove(Bind(this, &CombinedMovementCameraBehavior::onMouseMove));
        stage->mouseWheel()->remove(Bind(this, &CombinedMovementCameraBehavior::onMouseWheel));
    }
    mRotationBall = nullptr;
    mScrollWheel = nullptr;
    mJoystick = nullptr;
    mCamera = nullptr;
    mConfig = nullptr;
}

// Only the targets go back, so the orbit eases home over the next frames, while the look-around
// turn is dropped at once. The lock point stays where it was panned to.
void CombinedMovementCameraBehavior::ResetValues() {
    mTargetHeading = mStartHeading;
    mTargetPitch = mStartPitch;
    mTargetDistance = mStartDistance;
    mLookYaw = 0;
    mLookPitch = 0;
    clampTargets();
}

// Inputs.

void CombinedMovementCameraBehavior::Rotate(double dx, double dy) {
    const double speed = (mConfig ? mConfig->pRotationSpeed : 1) * DEGREES_TO_RADIANS;
    mTargetHeading += dx * speed;
    // Stage y grows downwards, so dragging down lowers the pitch. At a speed of 0.5, a drag of 20
    // units turns by 10 degrees.
    mTargetPitch -= dy * speed;
    clampTargets();
}

void CombinedMovementCameraBehavior::LookAround(double dx, double dy) {
    const double speed = (mConfig ? mConfig->pLookAroundSpeed : 1) * DEGREES_TO_RADIANS;
    // The sum itself is limited, not each step, so reversing the drag at the limit takes effect
    // immediately.
    mLookYaw = std::clamp(mLookYaw + dx * speed, -MAX_LOOK_AROUND, MAX_LOOK_AROUND);
    mLookPitch = std::clamp(mLookPitch - dy * speed, -MAX_LOOK_AROUND, MAX_LOOK_AROUND);
}

void CombinedMovementCameraBehavior::Zoom(double notches) {
    // NaN or infinity would spoil the distance for good, as each later zoom multiplies the earlier
    // result.
    if (notches == 0 || !std::isfinite(notches)) {
        return;
    }
    const double inFactor = mConfig ? mConfig->pZoomInMultiplier : 0.9;
    const double outFactor = mConfig ? mConfig->pZoomOutMultiplier : 1.1;
    // Multiplying keeps the zoom proportional at any range: with the fallback factors, one notch
    // in takes 100 to 90 and one notch out takes it to 110. Fractional notches work too.
    mTargetDistance *= std::pow(notches > 0 ? inFactor : outFactor, std::abs(notches));
    clampTargets();
}

void CombinedMovementCameraBehavior::RaiseBy(double amount) {
    if (!std::isfinite(amount)) {
        return;
    }
    mTargetLockPoint.y += amount;
    clampTargets();
}

void CombinedMovementCameraBehavior::onBall(double x, double y) {
    // The ball reports its vertical drag negated.
    Rotate(x, -y);
}

void CombinedMovementCameraBehavior::onWheel(double /*x*/, double y) {
    // The wheel moves the camera up for a negative value.
    RaiseBy(-y);
}

// Storing the press position makes the first move of the drag count from here rather than from an
// older pointer position.
void CombinedMovementCameraBehavior::onRightDown(const StageEvent& event) {
    mRightDrag = true;
    mLastMouseX = event.stageX;
    mLastMouseY = event.stageY;
}

void CombinedMovementCameraBehavior::onRightUp(const StageEvent& /*event*/) {
    mRightDrag = false;
}

void CombinedMovementCameraBehavior::onMiddleDown(const StageEvent& event) {
    mMiddleDrag = true;
    mLastMouseX = event.stageX;
    mLastMouseY = event.stageY;
}

void CombinedMovementCameraBehavior::onMiddleUp(const StageEvent& /*event*/) {
    mMiddleDrag = false;
}

void CombinedMovementCameraBehavior::onMouseMove(const StageEvent& event) {
    const double dx = event.stageX - mLastMouseX;
    const double dy = event.stageY - mLastMouseY;
    // Updated even while inactive or not dragging, so that the next drag does not begin with the
    // whole distance travelled meanwhile.
    mLastMouseX = event.stageX;
    mLastMouseY = event.stageY;
    if (!pActive) {
        return;
    }
    // With both buttons held, the right one wins.
    if (mRightDrag) {
        Rotate(dx, dy);
    } else if (mMiddleDrag) {
        LookAround(dx, dy);
    }
}

void CombinedMovementCameraBehavior::onMouseWheel(const StageEvent& event) {
    if (pActive) {
        Zoom(event.delta);
    }
}

// The frame.

void CombinedMovementCameraBehavior::readKeys(double frames) {
    // The lock stops only the keys and the joystick; turning, zooming and RaiseBy go on working.
    if (mPanningLocked || !mConfig) {
        return;
    }
    double forward = 0;
    double sideways = 0;
    const bool azerty = AzertyKeys();
    const uint32_t up = azerty ? KEY_Z : KEY_W;
    const uint32_t left = azerty ? KEY_Q : KEY_A;
    if (Input3D::keyDown(KeyCode::UP) || Input3D::keyDown(up)) {
        forward += 1;
    }
    if (Input3D::keyDown(KeyCode::DOWN) || Input3D::keyDown(KEY_S)) {
        forward -= 1;
    }
    if (Input3D::keyDown(KeyCode::LEFT) || Input3D::keyDown(left)) {
        sideways -= 1;
    }
    if (Input3D::keyDown(KeyCode::RIGHT) || Input3D::keyDown(KEY_D)) {
        sideways += 1;
    }
    double speedX = mConfig->pPanSpeedXKeyboard;
    double speedZ = mConfig->pPanSpeedZKeyboard;
    // A joystick that is off centre replaces the keys, directions and speeds alike, instead of
    // adding to them.
    if (mJoystick && (mJoystick->fixedX != 0 || mJoystick->fixedY != 0)) {
        sideways = mJoystick->fixedX;
        forward = mJoystick->fixedY;
        speedX = mConfig->pPanSpeedXMobile;
        speedZ = mConfig->pPanSpeedZMobile;
    }
    if (forward == 0 && sideways == 0) {
        return;
    }
    double scale = frames;
    if (mConfig->pUseRotationDistance && mConfig->pRotatePointDist > 0) {
        // Far from the lock point the same pan covers less of the view, so the speed grows with
        // the distance.
        scale *= mDistance / mConfig->pRotatePointDist;
    }
    const double sinH = std::sin(mHeading);
    const double cosH = std::cos(mHeading);
    // Forward on the ground is (sin, cos) of the heading and right is (cos, -sin). At heading 0,
    // forward adds to z and right adds to x; at 90 degrees, forward adds to x and right takes from
    // z.
    mTargetLockPoint.x += (sinH * forward * speedZ + cosH * sideways * speedX) * scale;
    mTargetLockPoint.z += (cosH * forward * speedZ - sinH * sideways * speedX) * scale;
    clampTargets();
}

// Call this after any change to a target. The minimum pitch must not exceed the maximum, because
// std::clamp has no defined result otherwise.
void CombinedMovementCameraBehavior::clampTargets() {
    mTargetPitch = std::clamp(mTargetPitch, mMinPitch, mMaxPitch);
    // A limit of 0 or less means none was given: the nearest distance is then 1 and the farthest
    // is whatever the target already is. The squared limits 100 and 2500 keep the distance from 10
    // to 50.
    const double nearest = mNearLimitSquared > 0 ? std::sqrt(mNearLimitSquared) : MIN_DISTANCE;
    const double farthest = mFarLimitSquared > 0 ? std::sqrt(mFarLimitSquared) : std::max(nearest, mTargetDistance);
    mTargetDistance =
        std::clamp(std::isfinite(mTargetDistance) ? mTargetDistance : nearest, nearest, std::max(nearest, farthest));
    if (mConfig) {
        mTargetLockPoint.y = std::clamp(mTargetLockPoint.y, mConfig->pEditorLowerBound,
                                        std::max(mConfig->pEditorLowerBound, mConfig->pEditorUpperBound));
        // Pulls the target back onto the lock point, which cancels any panning just added while
        // leaving the height free.
        if (mConfig->pRotateAroundOrigin) {
            mTargetLockPoint.x = mLockPoint->point.x;
            mTargetLockPoint.z = mLockPoint->point.z;
        }
    }
}

void CombinedMovementCameraBehavior::OnUpdate(double /*time*/, double deltaTime) {
    if (!mCamera) {
        return;
    }
    // Bounds the panning of one step: a gap of 500 ms would be 30 frames but counts as 4, and a
    // negative one counts as 0.
    const double frames = std::clamp(deltaTime / FRAME_MS, 0.0, MAX_FRAMES_A_STEP);
    readKeys(frames);
    // The clamp and the editor may have moved the lock point since the last frame; the target follows them.
    mTargetLockPoint.x += mLockPoint->point.x - mPlacedLockPoint.x;
    // Shifting the target by the outside movement keeps a pan in progress: if the lock point is
    // moved from 10 to 14 while the target is 12, the target becomes 16 and 2 units are still to
    // go.
    mTargetLockPoint.z += mLockPoint->point.z - mPlacedLockPoint.z;
    // Each update closes a quarter of the remaining gap: 10 becomes 7.5, then 5.625.
    mHeading += (mTargetHeading - mHeading) * EASING;
    mPitch += (mTargetPitch - mPitch) * EASING;
    mDistance += (mTargetDistance - mDistance) * EASING;
    Vec3& lock = mLockPoint->point;
    lock.x += (mTargetLockPoint.x - lock.x) * EASING;
    lock.y += (mTargetLockPoint.y - lock.y) * EASING;
    lock.z += (mTargetLockPoint.z - lock.z) * EASING;
    place();
}

// Steps back from the lock point against the viewing direction. With heading 0, pitch -30 degrees,
// distance 10 and the lock point at the origin, the eye lands at about (0, 5, -8.66), above and
// behind it.
void CombinedMovementCameraBehavior::place() {
    const Vec3& lock = mLockPoint->point;
    const double cosP = std::cos(mPitch);
    const double x = lock.x - cosP * std::sin(mHeading) * mDistance;
    const double y = lock.y - std::sin(mPitch) * mDistance;
    const double z = lock.z - cosP * std::cos(mHeading) * mDistance;
    const double lookHeading = mHeading + mLookYaw;
    const double lookPitch = std::clamp(mPitch + mLookPitch, mMinPitch - MAX_LOOK_AROUND, mMaxPitch + MAX_LOOK_AROUND);
    const double cosL = std::cos(lookPitch);
    // Without a look-around turn the point looked at is the lock point itself.
    Utils::KorvanePlaceAndLookAt(mCamera, x, y, z, x + cosL * std::sin(lookHeading) * mDistance,
                                 y + std::sin(lookPitch) * mDistance, z + cosL * std::cos(lookHeading) * mDistance);
    // Must come after the easing, so that the next OnUpdate takes only movement made by others for
    // an outside change.
    mPlacedLockPoint.copy(lock);
}

}  // namespace tl
