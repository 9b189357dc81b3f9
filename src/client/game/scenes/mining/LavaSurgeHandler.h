#pragma once

#include <cstdint>

#include "base/Object.h"
#include "base/Ref.h"

namespace tl {

class MiningScene;

/// The mine's lava: the arena's water surface, which the room raises in surges and lowers again. The handler keeps
/// the height shown, in world units, and moves it smoothly (slow at both ends) to each height the room orders over
/// the time the room gives.
class LavaSurgeHandler final : public virtual Object {
public:
    static constexpr int32_t STATE_DORMANT = 0;
    static constexpr int32_t STATE_ACTIVATING = 1;
    static constexpr int32_t STATE_RISING = 2;
    static constexpr int32_t STATE_AT_PEAK = 3;
    static constexpr int32_t STATE_RECEDING = 4;
    static constexpr double WARNING_SHAKE_AMOUNT = 3;
    static constexpr double WARNING_SHAKE_MS = 5000;
    /// The height shown before the first order.
    static constexpr int32_t START_HEIGHT = 10;

    explicit LavaSurgeHandler(const Ref<MiningScene>& scene);

    /// A new order: the movement starts again from the height shown.
    void SetState(int32_t state, int32_t height, int32_t durationMs);
    /// Restores a known lava state: a rise or a recession joined half-way goes on from where its clock stands.
    void Initialize(int32_t state, int32_t height, int32_t targetHeight, int32_t durationMs,
                    int32_t timeSinceStartMs = 0);
    void Update(double time, double deltaTime);
    /// Asks the room where the lava stands ("gls") and restores that state; an unanswered question changes nothing.
    void ReloadFromServer();
    void Dispose();

    /// The surge's state that the room announced last.
    int32_t state() const { return mState; }

    /// The surface height now shown, world units.
    int32_t pCurrentHeight = START_HEIGHT;

private:
    /// A surge is announced: the ground rumbles, the alarm sounds and the HUD warns.
    void warn();
    /// The lava goes down again: the HUD says so and stops warning.
    void allClear();
    void Level(int32_t height);

    Weak<MiningScene> mScene;
    int32_t mState = STATE_DORMANT;
    int32_t mStartHeight = START_HEIGHT;
    int32_t mRequestedHeight = START_HEIGHT;
    double mDistance = 0;
    int32_t mElapsedMs = 0;
    int32_t mDurationMs = 0;
};

}  // namespace tl
