/*
 * Runs one owner's states as a switchable set. ChangeState exits the current state, looks up the
 * next in the id map and enters it, then dispatches the change signal if it has listeners. Update
 * and LateUpdate forward the frame to the current state, or to every registered state in ascending
 * id order when simultaneous updating is on. Dispose ends with the signal cleared, which
 * ChangeState tolerates.
 */
#include "client/managers/scene/SceneStateManager.h"

#include <utility>
#include <vector>

namespace tl {

SceneStateManager::SceneStateManager() : pStateChanged(New<CustomSignal<>>()) {}

void SceneStateManager::RegisterState(const Ref<SceneState>& state, int32_t id) {
    mStates[id] = state;
}

Ref<SceneState> SceneStateManager::GetState(int32_t id) const {
    auto found = mStates.find(id);
    return found == mStates.end() ? nullptr : found->second;
}

void SceneStateManager::ChangeState(int32_t id) {
    if (id == pCurrentStateId) {
        return;
    }
    // Holds a reference to the manager, so it outlives the call even if a state's callback drops
    // the last outside one.
    Ref<SceneStateManager> self(this);
    // The id changes first, so that the old state's Exit already sees where the owner is going.
    pCurrentStateId = id;
    if (Ref<SceneState> old = pCurrentState) {
        old->Exit();
    }
    // An id with no registered state leaves the current state null: nothing is entered, yet the
    // signal still goes out.
    pCurrentState = GetState(id);
    if (Ref<SceneState> entered = pCurrentState) {
        entered->Enter();
    }
    if (Ref<CustomSignal<>> signal = pStateChanged; signal && signal->count() > 0) {
        signal->dispatch();
    }
}

void SceneStateManager::Update(double time, double deltaTime) {
    Ref<SceneStateManager> self(this);
    if (!pSimultaneousUpdate) {
        if (Ref<SceneState> state = pCurrentState) {
            state->Update(time, deltaTime);
        }
        return;
    }
    collectStates();
    for (size_t index = 0; index < mWalk.size(); ++index) {
        // The local reference keeps the state alive during its own update, even if that call
        // refills the walk list.
        Ref<SceneState> state = mWalk[index];
        state->Update(time, deltaTime);
    }
}

void SceneStateManager::LateUpdate(double time, double deltaTime) {
    Ref<SceneStateManager> self(this);
    if (!pSimultaneousUpdate) {
        if (Ref<SceneState> state = pCurrentState) {
            state->LateUpdate(time, deltaTime);
        }
        return;
    }
    collectStates();
    for (size_t index = 0; index < mWalk.size(); ++index) {
        Ref<SceneState> state = mWalk[index];
        state->LateUpdate(time, deltaTime);
    }
}

void SceneStateManager::collectStates() {
    mWalk.clear();
    for (const auto& [id, state] : mStates) {
        if (state) {
            mWalk.push_back(state);
        }
    }
}

void SceneStateManager::Dispose() {
    Ref<SceneStateManager> self(this);
    if (Ref<SceneState> current = std::exchange(pCurrentState, nullptr)) {
        current->Exit();
    }
    // The map is emptied before the states are disposed, so a state that registers or looks up
    // others meanwhile cannot disturb this loop.
    std::map<int32_t, Ref<SceneState>> states = std::move(mStates);
    mStates.clear();
    for (const auto& [id, state] : states) {
        if (state) {
            state->Dispose();
        }
    }
    if (Ref<CustomSignal<>> signal = std::exchange(pStateChanged, nullptr)) {
        signal->dispose();
    }
}

}  // namespace tl
