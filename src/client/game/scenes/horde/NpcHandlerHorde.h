#pragma once

#include "base/math/Vec3.h"
#include "client/game/scenes/battlebase/NpcHandlerBase.h"

namespace tl {

class HordeScene;
class HordeWaveEnemy;

/// The computer-controlled robots of the horde: each enemy is set up from its kind's record with the behaviours of
/// its kind, and the guide is made unbreakable. The enemies move over the arena's floor, which stands where the
/// scene's spawn circle is.
class NpcHandlerHorde final : public NpcHandlerBase {
public:
    static constexpr int32_t PHYS_COLLIDER_GROUP = 2;
    static constexpr int32_t GUIDE_PARAM = 20;
    static constexpr int32_t GUIDE_LEVEL = 190;
    static constexpr double GUIDE_HEALTH = 2147483647;
    static constexpr const char* GUIDE_NAME = "Vuve Didido";

    explicit NpcHandlerHorde(const Ref<HordeScene>& scene);

    /// Puts the floor under the spawn circle's centre.
    void SetFloorPhysicsPos(double x, double z);
    const Vec3& floorPosition() const { return mFloor; }

protected:
    /// `param` is the enemy's kind record, or the guide's 20.
    void OnNpcAdded(const Ref<RobotAvatar>& npc, const Value& param) override;

private:
    void addEnemyBehaviors(const Ref<RobotAvatar>& npc, const Ref<HordeWaveEnemy>& enemy);
    void addGuideBehaviors(const Ref<RobotAvatar>& npc);

    Weak<HordeScene> mHorde;
    Vec3 mFloor{0, -34, 0};
};

}  // namespace tl
