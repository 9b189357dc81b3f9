#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "client/game/components/objects/Behavior.h"

namespace tl {

/// The behaviours of one game object, at most one per type id, walked from the last added to the first; a removal
/// during a walk empties its slot, which is compacted after the object's late pass. A behaviour found to have no
/// hook of its own for a pass is passed over in that pass from then on, without being read.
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
    /// The passes in which a slot's behaviour is found to have nothing of its own to do.
    static constexpr uint8_t NO_OWN_UPDATE = 1;
    static constexpr uint8_t NO_OWN_LATE_UPDATE = 2;

    /// Walks the slots from the last to the first, calling `pass` on each active behaviour that has a hook of its
    /// own for it (`emptyHook` names the pass).
    template <class Pass>
    void walk(uint8_t emptyHook, Pass pass);
    void takeOut(size_t index);
    /// Holds the behaviours of a list taken away while a walk runs until it ends.
    void parkWhileWalking(std::vector<Ref<Behavior>>& behaviors);
    void removeAt(size_t index, bool dispose);
    void noteChanged() { mRevision = NextRevision(); }
    static uint64_t NextRevision();

    std::vector<Ref<Behavior>> mBehaviors;
    /// Per slot of `mBehaviors`, the passes that its behaviour has nothing to do in (`NO_OWN_UPDATE`,
    /// `NO_OWN_LATE_UPDATE`), beside each other so that the walks read the behaviours that act alone.
    std::vector<uint8_t> mEmptyHooks;
    /// The behaviours taken out while a walk runs, held until it ends, so that the walk reaches the behaviours by
    /// plain pointers while the one running may take itself or the others out.
    std::vector<Ref<Behavior>> mParked;
    std::unordered_map<int32_t, Ref<Behavior>> mBehaviorsPerType;
    uint64_t mRevision = NextRevision();
    bool mDirty = false;
    bool mIsUpdating = false;
};

}  // namespace tl
