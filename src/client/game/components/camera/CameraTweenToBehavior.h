#pragma once

#include "base/Callback.h"
#include "client/game/components/objects/Behavior.h"
#include "client/utils/easing/Easing.h"

namespace tl {

class CustomCamera3D;

/// An eased flight of the camera from one position and look-at point to another, then an optional callback;
/// at its end it switches the controller's other behaviours on again unless told not to.
class CameraTweenToBehavior final : public Behavior {
public:
    static constexpr double DEFAULT_DURATION = 2000;

    CameraTweenToBehavior();

    CameraTweenToBehavior& From(const Vec3& position, const Vec3& lookAt);
    CameraTweenToBehavior& To(const Vec3& position, const Vec3& lookAt);
    CameraTweenToBehavior& SetTime(double duration);
    CameraTweenToBehavior& SetEasing(EasingCurve easing);
    CameraTweenToBehavior& SetCallback(const Callback<void()>& callback);
    CameraTweenToBehavior& SetBehaviorsActive(bool active);

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<CustomCamera3D> mCamera;
    Vec3 mFromPosition;
    Vec3 mFromLookAt;
    Vec3 mToPosition;
    Vec3 mToLookAt;
    double mStartTime = -1;
    double mDuration = DEFAULT_DURATION;
    EasingCurve mEasing;
    Callback<void()> mCallback;
    bool mBehaviorsActive = true;
};

}  // namespace tl
