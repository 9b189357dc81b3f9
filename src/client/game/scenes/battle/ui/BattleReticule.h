#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class BaseRemoteRobotController;
class DynamicImage;
class RobotAvatar;
class Sprite;

/// The aim ring in the middle of the screen: white while it points at nothing, green while another player's robot
/// lies within it.
class BattleReticule final : public virtual Object {
public:
    static constexpr const char* RING_PICTURE = "battle_reticule_ring";
    static constexpr double RING_SIZE = 112;
    static constexpr uint32_t IDLE_COLOR = 0xFFFFFF;
    static constexpr uint32_t ENEMY_COLOR = 0x4CE05A;
    /// A robot counts as this wide round its centre, and as this high above its floor point.
    static constexpr double ROBOT_RADIUS = 20;
    static constexpr double ROBOT_CENTRE_HEIGHT = 16;
    /// Robots farther than this are out of reach of every weapon.
    static constexpr double MAX_DISTANCE = 1600;

    /// The roster whose robots by server user id it looks at, which the HUD shares.
    explicit BattleReticule(const Ref<BaseRemoteRobotController>& robots);

    Ref<Sprite> pReticuleContainer;

    /// The own robot, which is never an enemy.
    void InitReferences(const Ref<RobotAvatar>& ownRobot);
    void setVisible(bool visible);
    bool visible() const;
    /// Whether the ring is over an enemy since the last update.
    bool overEnemy() const { return mOverEnemy; }
    void Update(double time, double deltaTime);
    void Dispose();

    /// Whether a robot at a screen point and view depth lies within a ring of `ringRadius` pixels round
    /// (centreX, centreY), given the camera's focal length in pixels.
    static bool IsWithinRing(double screenX, double screenY, double depth, double centreX, double centreY,
                             double ringRadius, double focalLength);

private:
    bool findEnemyInRing() const;

    Weak<BaseRemoteRobotController> mRobots;
    Weak<RobotAvatar> mOwnRobot;
    Ref<DynamicImage> mRing;
    bool mOverEnemy = false;
};

}  // namespace tl
