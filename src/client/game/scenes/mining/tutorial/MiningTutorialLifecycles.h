#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class LavaStateData;
class LavaSurgeHandler;
class MiningTutorialCommandHandler;

/// The own robot's life in the mining training, which the room keeps online: its health, its death and, 2000 ms
/// later, its return at a spawn point with full health, unhurt for 3000 ms.
class MiningTutorialRobotLifecycle final : public virtual Object {
public:
    static constexpr int32_t MAX_HEALTH = 2000;
    static constexpr int32_t STATE_PLAYING = 1;
    static constexpr int32_t STATE_DEAD = 2;
    static constexpr int32_t STATE_RESPAWNED = 4;
    static constexpr int32_t DEAD_MS = 2000;
    static constexpr int32_t RESPAWNED_MS = 3000;
    static constexpr int32_t NEVER = 2147483647;

    explicit MiningTutorialRobotLifecycle(const Ref<MiningTutorialCommandHandler>& server);

    /// Damage counts only while the robot plays.
    void ApplyDamage(int32_t amount);
    void Update(double time, double deltaTime);

    int32_t health() const { return mHealth; }
    int32_t state() const { return mState; }
    bool pAlive = true;

private:
    void changeState(int32_t state, int32_t timer);

    Weak<MiningTutorialCommandHandler> mServer;
    int32_t mHealth = MAX_HEALTH;
    int32_t mState = STATE_PLAYING;
    int32_t mStateTimer = 0;
};

/// The training's lava surge, which the script orders: a warning, a rise to its peak, then a recession back below
/// where it rested; the lava handler shows it as the room's orders online.
class MiningTutorialLavaLifecycle final : public virtual Object {
public:
    static constexpr int32_t START_HEIGHT = 1621;
    static constexpr int32_t PEAK_HEIGHT = 1784;
    static constexpr int32_t RECEDE_HEIGHT = 1500;
    static constexpr int32_t NEVER = 2147483647;

    explicit MiningTutorialLavaLifecycle(const Ref<LavaSurgeHandler>& lava);

    void ShowSurgeWarning();
    void RiseSurge(int32_t time);
    void RecedeSurge(int32_t time);
    void Update(double time, double deltaTime);
    /// The lava as it lies when the training starts: dormant at its resting height.
    static Ref<LavaStateData> GetLavaStateData();

    int32_t state() const { return mState; }

private:
    void order(int32_t state, int32_t height, int32_t time);

    Weak<LavaSurgeHandler> mLava;
    int32_t mState = 0;
    int32_t mTimer = NEVER;
};

}  // namespace tl
