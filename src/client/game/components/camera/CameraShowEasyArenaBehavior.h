#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class CustomCamera3D;
class Pivot3D;
class ThirdPersonCameraBehavior;

/// The easy world editor's overview: a flight from the player camera out to a held pose, a short hold, and a
/// flight back in to wherever the player camera wants to be; then the controller's behaviours run again.
class CameraShowEasyArenaBehavior final : public Behavior {
public:
    static constexpr int32_t STATE_OUT = 0;
    static constexpr int32_t STATE_HOLD = 1;
    static constexpr int32_t STATE_IN = 2;
    static constexpr double PITCH_FIX = -8;
    static constexpr double DURATION_OUT = 2000;
    static constexpr int32_t DURATION_HOLD = 250;
    static constexpr double DURATION_IN = 1000;
    /// The player camera's look-at point lies this far along its view.
    static constexpr double LOOK_DISTANCE = 100;

    /// The hold pose is copied: the world editor builds it in locals that are gone before the flight starts.
    CameraShowEasyArenaBehavior(const Vec3& holdPosition, const Vec3& holdLookAt);

    int32_t phase() const { return mPhase; }
    int32_t holdCounter() const { return mHoldCounter; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    /// The point the player camera's pose looks at, from the target its third-person camera computed last.
    Vec3& PlayerLookAt(Vec3& out);
    void Pose(double time, const Vec3& fromPosition, const Vec3& toPosition, const Vec3& fromLookAt,
              const Vec3& toLookAt, double fromPitch, double toPitch, double duration);
    void Finish();

    Vec3 mHoldPosition;
    Vec3 mHoldLookAt;
    Vec3 mStartPosition;
    Vec3 mStartLookAt;
    Vec3 mEndLookAt;
    int32_t mPhase = STATE_OUT;
    double mPhaseStart = 0;
    double mPhaseEnd = 0;
    int32_t mHoldCounter = DURATION_HOLD;
    Ref<CustomCamera3D> mCamera;
    Ref<ThirdPersonCameraBehavior> mThirdPerson;
    Ref<Pivot3D> mLookHelper;
};

}  // namespace tl
