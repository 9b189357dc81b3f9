#pragma once

#include "base/math/Vec3.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class CustomCamera3D;

/// A script step that hands the camera back to the player camera: it puts the player's camera behaviours back and
/// then blends, in the late pass, from the cut-scene pose to where the player camera puts the camera each frame.
class BaseProcessCameraReturn : public BaseEnqueableProcess {
public:
    static constexpr double DEFAULT_DURATION = 750;

    explicit BaseProcessCameraReturn(double duration = DEFAULT_DURATION);

    void LateUpdate(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;
    /// Gives the own robot its player camera back and the controller its shake and water behaviours.
    virtual void AddCameraBehaviors();
    /// Switches the own robot's fading near the camera back on, then finishes.
    void FinishReturn();

private:
    Ref<CustomCamera3D> mCamera;
    bool mAnimating = false;
    double mStartTime = 0;
    double mDuration;
    Vec3 mStartPosition;
    Vec3 mStartFacing;
};

}  // namespace tl
