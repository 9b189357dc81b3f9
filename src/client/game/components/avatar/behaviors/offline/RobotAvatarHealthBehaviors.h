#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class BaseMeshParticleSpawner;
class BattleBaseScene;
class CameraShakeBehavior;
class RobotAvatar;
class RobotAvatarStatusColorEffectBehavior;

/// Watches the health of a robot in an offline battle, where nothing announces a hit: once a frame it compares the
/// robot's health, cut to a whole number, with the value it saw last and reports the difference.
class RobotAvatarHealthBehavior : public Behavior {
public:
    explicit RobotAvatarHealthBehavior(int32_t type) : Behavior(type) {}

    /// Takes the current health as the last seen one, without a report.
    void Reset() override;
    int32_t lastSeenHealth() const { return mLastHealth; }

protected:
    /// Told each change of whole health; negative for a loss.
    virtual void OnHealthChanged(int32_t /*difference*/) {}
    void OnUpdate(double time, double deltaTime) override;

    Ref<RobotAvatar> robot() const { return mRobot.lock(); }

private:
    /// The robot's health as a whole number; 0 for a robot without a record.
    int32_t currentHealth() const;

    Weak<RobotAvatar> mRobot;
    int32_t mLastHealth = 0;
    bool mWatching = false;
};

/// The player's own robot in the battle training: a loss flashes the robot, shakes the camera and throws debris.
class RobotAvatarPlayerHealthBehavior : public RobotAvatarHealthBehavior {
public:
    static constexpr double SHAKE_DURATION = 300;
    static constexpr int32_t DEBRIS_COUNT = 10;
    static constexpr int32_t DEBRIS_RISE = 10;
    static constexpr int32_t DEBRIS_PARAM = 4;

    RobotAvatarPlayerHealthBehavior();

protected:
    void OnInitialize() override;
    void OnDeactivated() override;
    void OnDispose() override;
    void OnHealthChanged(int32_t difference) override;

private:
    void throwDebris(const RobotAvatar& robot);

    Ref<RobotAvatarStatusColorEffectBehavior> mStatusColor;
    Ref<CameraShakeBehavior> mCameraShake;
    Ref<BaseMeshParticleSpawner> mDebris;
};

/// The player's own robot in the horde: besides the reactions to a loss, the statistics and the health bar follow
/// every change, and the first fall to 0 or below ends the attempt.
class RobotAvatarHordePlayerHealthBehavior final : public RobotAvatarPlayerHealthBehavior {
public:
    /// The horde's state when the player is blasted.
    static constexpr int32_t GAME_OVER_STATE = 5;
    static constexpr int32_t TIMES_UP_STATE = 4;
    static constexpr double EXPLOSION_SOUND_RADIUS = 400;
    static constexpr double EXPLOSION_RISE = 16;

    RobotAvatarHordePlayerHealthBehavior() = default;

    /// Also makes the player alive again, for a new attempt.
    void Reset() override;
    bool alive() const { return mAlive; }

protected:
    void OnInitialize() override;
    void OnHealthChanged(int32_t difference) override;

private:
    void blast(const Ref<RobotAvatar>& robot);

    Weak<BattleBaseScene> mScene;
    bool mAlive = true;
};

/// What a death report of a computer-controlled robot carries. One record serves every report and is rewritten for
/// each, so listeners read it during the dispatch and keep nothing of it.
class BattleNpcDeath final : public virtual Object {
public:
    /// The record of the report that is being dispatched.
    static const Ref<BattleNpcDeath>& Shared();

    Ref<RobotAvatar> npc;
    /// Whether the robot leaves the battle.
    bool remove = false;
};

/// A computer-controlled robot of an offline battle: a fall to 0 or below marks it blasted and reports its death
/// game-wide (`BATTLE_NPC_DIED`), with whether it is to leave the battle.
class RobotAvatarNpcHealthBehavior final : public RobotAvatarHealthBehavior {
public:
    static constexpr int32_t STATE_BLASTED = 2;

    explicit RobotAvatarNpcHealthBehavior(bool canBeDestroyed);

    /// The game id of the robot whose shot or blow reached this robot last; 0 until then.
    int32_t pLastAttacker = 0;
    bool canBeDestroyed() const { return mCanBeDestroyed; }

protected:
    void OnHealthChanged(int32_t difference) override;

private:
    void reportDeath(const Ref<RobotAvatar>& robot);

    Ref<RobotAvatarStatusColorEffectBehavior> mStatusColor;
    bool mStatusColorLooked = false;
    bool mCanBeDestroyed;
};

}  // namespace tl
