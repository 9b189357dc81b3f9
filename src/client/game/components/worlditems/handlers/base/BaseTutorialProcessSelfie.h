#pragma once

#include "base/math/Vec3.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class Bitmap;
class GameScene;
class ProcessSelfieSnapshot;
class RobotAvatar;

/// The closing step of a training: a photo of the guide and the player's robot side by side, the
/// training-completed popup with that photo, and then the way back to the lobby. A subclass prepares the scene in
/// its `onExecute` before calling the base, and dispatches its mode's end action in `OnPopupClosed` before it.
class BaseTutorialProcessSelfie : public BaseEnqueableProcess {
public:
    /// Where the photo is taken from: in front of the guide along its facing, and above it.
    static constexpr double CAMERA_FORWARD = 30;
    static constexpr double CAMERA_RISE = 28;
    /// The player's robot stands this far to the guide's right.
    static constexpr double PLAYER_RIGHT = 15;
    /// The camera turns this many degrees past the line to the player, so that both fit the picture.
    static constexpr double CAMERA_YAW_OFFSET = 13;
    /// How far its lens looks down, in degrees: a lens held level above two robots' heads would show their heads
    /// at the picture's lower edge and the sky above them.
    static constexpr double LENS_TILT_DOWN = 25;

    BaseTutorialProcessSelfie(const Ref<RobotAvatar>& guide, const Ref<RobotAvatar>& player);

    void dispose() override;

protected:
    void onExecute() override;
    /// Finishes the step and changes to the lobby.
    virtual void OnPopupClosed();

    Ref<RobotAvatar> mAnchor;
    Ref<RobotAvatar> mPlayer;

private:
    void onEffectShown();
    void onPicture(const Ref<Bitmap>& picture);

    Ref<ProcessSelfieSnapshot> mSnapshot;
    Weak<GameScene> mScene;
    Vec3 mPlayerSpot;
    Vec3 mCameraSpot;
    bool mPlayerWasHidden = false;
    Vec3 mSavedPosition;
    Vec3 mSavedDirection;
};

}  // namespace tl
