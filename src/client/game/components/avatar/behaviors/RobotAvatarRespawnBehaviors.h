#pragma once

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class Arena;
class Pivot3D;
class WorldItemBehavior;

/// The introduction's respawn: a robot that falls far below the world is put on the last spawn point it reached,
/// or at the start of the introduction, facing the guide character or the introduction's latest event.
class RobotAvatarRespawnCheckPointBehavior final : public Behavior {
public:
    /// The height in world units below which the robot is respawned.
    static constexpr double RESPAWN_HEIGHT = -150;
    /// The trigger id of the introduction's first event item, where it starts.
    static constexpr const char* WELCOME_TRIGGER_ID = "intro_event_welcome";

    RobotAvatarRespawnCheckPointBehavior() : Behavior(BehaviorType::BEHAVIOR_RESPAWN_AT_CHECK_POINT) {}

    /// Puts the robot on its checkpoint's cell; with neither a reached spawn point nor a welcome item it stays.
    void Respawn();

protected:
    void OnInitialize() override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<WorldItemBehavior> respawnItem(const Arena& arena) const;
    /// What the robot faces after a respawn: the guide, the latest event reached, or the guide's nearest mark.
    Ref<Pivot3D> facingTarget(const Arena& arena, const WorldItemBehavior& respawnItem) const;
    Ref<WorldItemBehavior> latestEventOfChain(const Arena& arena, const Ref<WorldItemBehavior>& welcome) const;

    Weak<Arena> mArena;
};

/// Where nothing else brings the own robot back (rooms where it is not playing, scenes without a server), a robot
/// that falls far below the world is put back on the last place it stood on.
class RobotAvatarRespawnLastPositionBehavior final : public Behavior {
public:
    /// The height in world units below which the robot is put back.
    static constexpr double RESPAWN_HEIGHT = -150;

    RobotAvatarRespawnLastPositionBehavior() : Behavior(BehaviorType::BEHAVIOR_RESPAWN_LAST_VALID_POSITION) {}

protected:
    void OnLateUpdate(double time, double deltaTime) override;

private:
    Vec3 mLastValidPosition;
    double mLastValidHeading = 0;
    bool mHasValidPosition = false;
};

}  // namespace tl
