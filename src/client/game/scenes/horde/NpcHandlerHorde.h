#pragma once

#include "base/math/Vec3.h"
#include "client/game/scenes/battlebase/NpcHandlerBase.h"

namespace tl {

class BoxCollider;
class Collider;
class HordeScene;
class HordeWaveEnemy;
class Physics3D;

/// The computer-controlled robots of the horde: each enemy is set up from its kind's record with the behaviours of
/// its kind, and the guide is made unbreakable. The enemies' bodies move in a small physics world of their own, on a
/// floor that stands where the scene's spawn circle is, rather than in the arena's voxels.
class NpcHandlerHorde final : public NpcHandlerBase {
public:
    static constexpr int32_t PHYS_COLLIDER_GROUP = 2;
    static constexpr int32_t GUIDE_PARAM = 20;
    static constexpr int32_t GUIDE_LEVEL = 190;
    static constexpr double GUIDE_HEALTH = 2147483647;
    static constexpr const char* GUIDE_NAME = "Vuve Didido";
    /// The floor: a box this wide and deep, this high, its centre this far down, with this grip.
    static constexpr double FLOOR_EXTENT = 2000;
    static constexpr double FLOOR_HEIGHT = 100;
    static constexpr double FLOOR_CENTRE_Y = -34;
    static constexpr double FLOOR_FRICTION = 0.8;
    static constexpr double MS_PER_SECOND = 1000;
    /// How fast a body on the floor loses its horizontal speed, a share a second for each unit of grip between the
    /// two: what keeps the enemies' pushes from adding up without end, whatever the frame rate. Velocities are
    /// world units a second, and a frame's step lasts as long as the frame.
    static constexpr double FLOOR_DRAG_PER_GRIP = 5.1;

    explicit NpcHandlerHorde(const Ref<HordeScene>& scene);

    /// Puts the floor under the spawn circle's centre.
    void SetFloorPhysicsPos(double x, double z);
    const Vec3& floorPosition() const;
    /// Removes the blasted, then moves the enemies' bodies by one step and their robots after them.
    void Update(double time, double deltaTime) override;
    void Dispose() override;

    /// The world without gravity in which the enemies' bodies move; the behaviours pull them down themselves.
    Ref<Physics3D> pPhys;

protected:
    /// `param` is the enemy's kind record, or the guide's 20.
    void OnNpcAdded(const Ref<RobotAvatar>& npc, const Value& param) override;

private:
    void addEnemyBehaviors(const Ref<RobotAvatar>& npc, const Ref<HordeWaveEnemy>& enemy);
    void addGuideBehaviors(const Ref<RobotAvatar>& npc);
    void stepPhysics(double deltaTime);
    void dragOnFloor(Collider& body, double deltaTime) const;

    Weak<HordeScene> mHorde;
    Ref<BoxCollider> mFloor;
};

}  // namespace tl
