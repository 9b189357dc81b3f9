/*
 * Chained setters describe a camera flight, and each update then poses the camera along it until
 * the duration has passed. The clock starts with the first update, not with construction, so a
 * flight can be prepared ahead of time. The end keeps a fixed order: behaviours on, callback, then
 * removal from the owner, so the callback can still change what was switched on.
 */
#include "client/game/components/camera/CameraTweenToBehavior.h"

#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

CameraTweenToBehavior::CameraTweenToBehavior()
    : Behavior(BehaviorType::BEHAVIOR_CAMERA_TWEEN_TO), mEasing(&EasingFunctionQuintic::InOut) {}

CameraTweenToBehavior& CameraTweenToBehavior::From(const Vec3& position, const Vec3& lookAt) {
    mFromPosition = position;
    mFromLookAt = lookAt;
    return *this;
}

CameraTweenToBehavior& CameraTweenToBehavior::To(const Vec3& position, const Vec3& lookAt) {
    mToPosition = position;
    mToLookAt = lookAt;
    return *this;
}

CameraTweenToBehavior& CameraTweenToBehavior::SetTime(double duration) {
    mDuration = duration;
    return *this;
}

CameraTweenToBehavior& CameraTweenToBehavior::SetEasing(EasingCurve easing) {
    mEasing = easing;
    return *this;
}

CameraTweenToBehavior& CameraTweenToBehavior::SetCallback(const Callback<void()>& callback) {
    mCallback = callback;
    return *this;
}

CameraTweenToBehavior& CameraTweenToBehavior::SetBehaviorsActive(bool active) {
    mBehaviorsActive = active;
    return *this;
}

void CameraTweenToBehavior::OnInitialize() {
    if (auto controller = As<CameraController>(gameObject())) {
        mCamera = controller->camera();
    }
}

void CameraTweenToBehavior::OnUpdate(double time, double /*deltaTime*/) {
    // A negative start means not started; the first update therefore has an elapsed time of 0.
    if (mStartTime < 0) {
        mStartTime = time;
    }
    const double elapsed = time - mStartTime;
    // Clamped so that the last frame doesn't overshoot: with a start of 500 and a duration of
    // 2000, a frame at 2510 is posed as 2500.
    const double at = std::min(time, mStartTime + mDuration);
    auto ease = [&](double from, double to) {
        return mEasing(mStartTime, at, from, to, mDuration);
    };
    if (mCamera) {
        Utils::KorvanePlaceAndLookAt(mCamera, ease(mFromPosition.x, mToPosition.x),
                                     ease(mFromPosition.y, mToPosition.y), ease(mFromPosition.z, mToPosition.z),
                                     ease(mFromLookAt.x, mToLookAt.x), ease(mFromLookAt.y, mToLookAt.y),
                                     ease(mFromLookAt.z, mToLookAt.z));
    }
    if (elapsed < mDuration) {
        return;
    }
    // The callback or the removal may drop the other references, so this object and its owner are
    // both held until the method returns.
    Ref<CameraTweenToBehavior> self(this);
    Ref<GameObject> owner = gameObject();
    if (mBehaviorsActive && owner) {
        owner->SetActiveAllBehaviors(true);
    }
    // Taken out of the member first, so it runs once and survives a disposal that it triggers
    // itself, since OnDispose clears mCallback.
    if (Callback<void()> callback = std::exchange(mCallback, Callback<void()>())) {
        callback();
    }
    if (owner) {
        owner->RemoveBehavior(self, true);
    } else {
        Dispose();
    }
}

void CameraTweenToBehavior::OnDispose() {
    mCallback = Callback<void()>();
    mCamera = nullptr;
}

}  // namespace tl
