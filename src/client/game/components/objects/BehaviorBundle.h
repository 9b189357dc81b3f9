#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "client/game/components/objects/Behavior.h"

namespace tl {

/// The behaviours of one game object, at most one per type id, walked from the last added to the first; a removal
/// during a walk empties its slot, which is compacted after the object's late pass.
class BehaviorBundle final : public Behavior {
public:
    static constexpr int32_t BEHAVIOR_BUNDLE = 1000;

    BehaviorBundle() : Behavior(BEHAVIOR_BUNDLE) {}

    void AddBehavior(const Ref<Behavior>& behavior);
    void RemoveBehavior(const Ref<Behavior>& behavior, bool dispose = true);
    void RemoveBehaviorByType(int32_t type, bool dispose = true);
    /// Removes, from the last slot to the first, every behaviour that `match` accepts.
    void RemoveBehaviorsMatching(bool (*match)(const Behavior& behavior, int32_t uniqueId), bool dispose = true);
    void RemoveAllBehaviors(bool dispose = true);
    Ref<Behavior> GetBehaviorByType(int32_t type) const;
    void ResetByType(int32_t type);
    void Reset() override;
    /// Drops the slots emptied during this frame's walks.
    void PostUpdate();
    void Activate(int32_t reason = NO_REASON) override;
    void Deactivate(int32_t reason = NO_REASON) override;
    const std::vector<Ref<Behavior>>& behaviors() const { return mBehaviors; }
    /// Changes whenever a behaviour is added or removed, and differs between bundles, so that a behaviour looked up
    /// by type can be held until it does (`HeldBehavior`).
    uint64_t revision() const { return mRevision; }
    const std::unordered_map<int32_t, Ref<Behavior>>& behaviorsByType() const { return mBehaviorsPerType; }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    template <class Pass>
    void walk(Pass pass);
    void takeOut(size_t index);
    void removeAt(size_t index, bool dispose);
    void noteChanged() { mRevision = NextRevision(); }
    static uint64_t NextRevision();

    std::vector<Ref<Behavior>> mBehaviors;
    std::unordered_map<int32_t, Ref<Behavior>> mBehaviorsPerType;
    uint64_t mRevision = NextRevision();
    bool mDirty = false;
    bool mIsUpdating = false;
};

}  // namespace tl
