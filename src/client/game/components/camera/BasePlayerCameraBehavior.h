#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

class CustomCamera3D;
class InputScheme;
class Pivot3D;
class RobotAvatar;

/// The common base of the two player cameras: it follows the own robot's heading, turns the pitch by the input's
/// vertical camera value within its limits, and takes the offsets that shakes give it for one frame.
class BasePlayerCameraBehavior : public Behavior {
public:
    static constexpr double DEFAULT_PITCH = 16;
    /// The view is turned this far about the camera's own X axis after the pivot rotation.
    static constexpr double PITCH_FIX = -16;
    static constexpr double PITCH_LIMIT = 89.9;
    static constexpr double MAX_PITCH = PITCH_LIMIT - PITCH_FIX;
    static constexpr double MIN_PITCH = -PITCH_LIMIT - PITCH_FIX;

    BasePlayerCameraBehavior(const Ref<RobotAvatar>& robotAvatar, const Ref<InputScheme>& inputScheme,
                             double pitch = DEFAULT_PITCH);

    virtual void ResetToDefaultValues();
    /// Adds to the offset that the camera's next placement takes and then forgets.
    void AddOffset(double x, double y, double z);
    double GetCurrentPitch() const { return mPitch; }
    const Vec3& offset() const { return mOffset; }

protected:
    void OnInitialize() override;
    void OnDispose() override;
    /// The pitch rule: the input's vertical value turns it, clamped; on mobile each drag delta is used once.
    void UpdatePitch();
    /// The robot's world rotation turned by the pitch about its own X axis.
    Vec3& ComposePivotRotation(Vec3& out);
    /// Puts the camera at a world point with the pivot rotation, turned by the pitch fix.
    void PlaceCamera(const Vec3& position, const Vec3& pivotRotation);
    void ClearOffset() { mOffset.init(0, 0, 0); }

    Ref<CustomCamera3D> mCamera;
    Ref<RobotAvatar> mRobotAvatar;
    Ref<InputScheme> mInputScheme;
    bool mIsMobile;
    double mPitch;
    Vec3 mOffset;
    Ref<Pivot3D> mHelperPivot;
};

}  // namespace tl
