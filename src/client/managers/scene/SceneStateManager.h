#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/CustomSignal.h"
#include "client/managers/scene/SceneState.h"

namespace tl {

/// The states of one owner, keyed by the owner's integer ids, and the switch between them.
class SceneStateManager final : public virtual Object {
public:
    static constexpr int32_t NO_STATE_ID = -999;

    SceneStateManager();

    /// Maps the id to the state, replacing the one registered under it before.
    void RegisterState(const Ref<SceneState>& state, int32_t id);
    /// The state under the id, or null.
    Ref<SceneState> GetState(int32_t id) const;
    /// Leaves the current state and enters the one under `id`; a change to the current id does nothing.
    void ChangeState(int32_t id);
    /// To the current state, or to every state while `pSimultaneousUpdate` is set.
    void Update(double time, double deltaTime);
    void LateUpdate(double time, double deltaTime);
    /// Exits the current state, disposes every state and the change signal.
    void Dispose();

    Ref<SceneState> pCurrentState;
    int32_t pCurrentStateId = NO_STATE_ID;
    bool pSimultaneousUpdate = false;
    /// Dispatched after every change, once the new state has entered.
    Ref<CustomSignal<>> pStateChanged;

private:
    // The states of one simultaneous walk, in a list kept between frames so that a walk allocates nothing.
    void collectStates();

    std::map<int32_t, Ref<SceneState>> mStates;
    std::vector<Ref<SceneState>> mWalk;
};

}  // namespace tl
