#pragma once

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class BattleBaseScene;
class CustomCamera3D;
class Pivot3D;
class RobotAvatar;
class VoxelRayCastResult;

/// The camera's flight, after the own robot was blasted, to a framing of the robot that blasted it (or of the own
/// robot, for a self-blast or a killer who has left): the view swings to the killer first, then the camera travels,
/// in about four seconds, and then follows a moving killer until the own robot respawns. Voxels in the way zoom the
/// camera towards the subject. The flight never ends by itself.
class KillCamBehavior final : public Behavior {
public:
    static constexpr double ANIM_DURATION = 4;
    static constexpr double TARGET_OFFSET_HEIGHT = 14;
    static constexpr double CAM_OFFSET_HEIGHT = 9;
    static constexpr double END_TARGET_DISTANCE = 27;
    static constexpr double END_Y_ANGLE_OFFSET = 25;
    static constexpr double MIN_CAM_Y = 9;
    static constexpr double MAX_ZOOM_SPEED = 0.065;
    static constexpr double ZOOM_SPEED_DAMPENING = 0.97;
    static constexpr double ZOOM_SPEED_STOPPING = 0.95;
    static constexpr double ZOOM_LEVEL_DAMPENING = 0.98;

    KillCamBehavior(const Ref<RobotAvatar>& ownRobot, const Ref<BattleBaseScene>& battleScene);

    /// The flight's weights of the camera position and of the look-at point, `seconds` after its start.
    static double PositionWeight(double seconds);
    static double LookAtWeight(double seconds);

    /// Starts the flight from where the camera is, towards a framing of `killer`; `phase` changes nothing.
    void SetupAnimation(const Ref<RobotAvatar>& victim, const Ref<Pivot3D>& killer, int32_t phase = 0);
    /// The fixed end framing around the own robot.
    void SetupAnimationEnding();
    /// The end framing around another robot, on the side that faces the camera now.
    void UpdateAnimationEnding();
    void Animate(double time, double deltaTime);
    /// Ends the kill cam and gives the player camera back.
    void StopAnimation();

    bool playing() const { return mPlaying; }
    const Vec3& cameraEnd() const { return mCameraEnd; }
    const Vec3& lookAtEnd() const { return mLookAtEnd; }
    const Vec3& lookAt() const { return mLookAt; }
    double zoomLevel() const { return mZoomLevel; }

    Weak<BattleBaseScene> pBattleScene;

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    /// Keeps voxels from hiding the subject: the camera comes closer while the line to it is blocked.
    void zoomPastVoxels(Vec3& camera);
    bool remoteKillerAlive() const;

    Weak<RobotAvatar> mOwnRobot;
    Weak<Pivot3D> mKillerNode;
    Weak<RobotAvatar> mKillerAvatar;
    bool mRemoteKiller = false;
    Ref<CustomCamera3D> mUserCamera;
    double mStartTime = 0;
    bool mPlaying = false;
    Vec3 mCameraStart;
    Vec3 mCameraEnd;
    Vec3 mLookAtStart;
    Vec3 mLookAtEnd;
    Vec3 mLookAt;
    double mZoomSpeed = 0;
    double mZoomLevel = 1;
};

}  // namespace tl
