#pragma once

#include <optional>

#include "base/math/Vec3.h"
#include "client/game/scenes/game/states/GameSceneBaseState.h"

namespace tl {

class CustomCamera3D;
class SoundConfig;

/// The round has just ended: the robots stop, the winner is announced and the camera is pulled ever more firmly
/// onto a circle round the winner, where it turns; the mode's music follows a few seconds later.
class GameSceneEndState : public GameSceneBaseState {
public:
    static constexpr double MUSIC_DELAY = 5000;
    static constexpr double CAMERA_HEIGHT_OFFSET = 100;
    static constexpr double CAMERA_DISTANCE = 150;
    static constexpr double CAMERA_ROTATION_SPEED = 1.04;
    static constexpr double CAMERA_EULER_ANGLE_X = 25;
    static constexpr double WINNER_DELAY = 1000;

    using GameSceneBaseState::GameSceneBaseState;

    /// Where the orbiting camera aims to be at `elapsed` ms: its target on the circle and the share of the way
    /// there that it covers this update.
    struct OrbitStep {
        Vec3 target;
        double share = 0;
        double yaw = 0;
    };
    static OrbitStep OrbitAt(const Vec3& winner, double initialAngle, double elapsed);

    const std::optional<Vec3>& winnerPosition() const { return mWinnerPosition; }

protected:
    void OnEnter() override;
    void OnUpdate(double time, double deltaTime) override;
    /// Played on entry, and started by the music player after `MUSIC_DELAY`; none in the base.
    virtual Ref<SoundConfig> endSound() const { return nullptr; }
    virtual Ref<SoundConfig> postSound() const { return nullptr; }
    /// The mode's work while the end camera is set up.
    virtual void OnPrepare() {}

private:
    void setUpCamera();
    Vec3 findWinnerPosition() const;

    bool mScoreboardMusicStarted = false;
    Ref<CustomCamera3D> mCamera;
    std::optional<Vec3> mWinnerPosition;
    double mInitialAngle = 0;
};

}  // namespace tl
