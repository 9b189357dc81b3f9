#pragma once

#include <cstdint>
#include <vector>

#include "base/GenericPool.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class BasePlayerCameraBehavior;

/// One running shake: its id, its size in world units and the milliseconds it has left.
class CameraShakeInfo final : public virtual Object {
public:
    int32_t id = 0;
    double amount = 0;
    double duration = 0;
};

/// Jolts the view: while any shake runs, the player camera gets a random offset each frame, sized by the largest
/// running amount. Shakes end by themselves or by the id that starting them returned.
class CameraShakeBehavior final : public Behavior {
public:
    static constexpr double SHAKE_AMOUNT_HIT = 0.5;
    static constexpr double SHAKE_AMOUNT_BOOSTER_CRASH = 5;
    static constexpr int32_t NO_SHAKE = -1;

    CameraShakeBehavior();

    /// Starts a shake of `duration` milliseconds and returns its id; -1 after disposal.
    int32_t Shake(double amount, double duration);
    /// Ends every running shake with that id.
    void ResetById(int32_t id);
    void Reset() override;
    /// Looks the player camera up again, after a new one was installed.
    void LoadCameraBehaviors();
    bool active() const { return mActive; }
    int32_t runningCount() const { return static_cast<int32_t>(mActiveShakes.size()); }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    static inline int32_t mIdCounter = 0;

    bool mActive = false;
    Ref<BasePlayerCameraBehavior> mCameraBehavior;
    std::vector<Ref<CameraShakeInfo>> mActiveShakes;
    GenericPool<CameraShakeInfo> mShakePool;
};

}  // namespace tl
