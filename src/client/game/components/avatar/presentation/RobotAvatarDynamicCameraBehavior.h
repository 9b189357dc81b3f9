#pragma once

#include "base/Callback.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class BasePlayerCameraBehavior;
class CameraController;
class InputScheme;
class RobotAvatar;

/// Keeps the play scene's player camera on the own robot: first or third person as the player's setting says,
/// carrying the pitch over from one camera to the next, and hiding the robot in first person.
class RobotAvatarDynamicCameraBehavior final : public Behavior {
public:
    RobotAvatarDynamicCameraBehavior();

    /// Makes the camera match the setting; `forceReset` rebuilds it even when it matches.
    void SetRequiredCamera(bool forceReset = false);
    /// Takes the player camera away, keeping its pitch for the next one.
    void RemoveCameraBehavior();
    void ForceFirstPerson();
    void ForceThirdPerson();

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void onCameraBehaviorChanged(const Ref<Behavior>& behavior, bool added);
    void addCamera(bool firstPerson);
    bool currentIsFirstPerson() const;

    Ref<BasePlayerCameraBehavior> mCurrentCamera;
    double mLastPitch;
    Weak<CameraController> mCameraController;
    Weak<InputScheme> mInputScheme;
    Weak<RobotAvatar> mRobot;
    Callback<void(Ref<Behavior>, bool)> mChangedCallback;
};

}  // namespace tl
