/*
 * Keeps one behaviour per type id and drives them each frame, the latest added first. The list
 * gives the order, the map answers lookups by type, and `mEmptyHooks` runs parallel to the list,
 * so both must grow, shrink and shift together. A removal during a walk only empties its slot and
 * parks the reference; `PostUpdate` closes the gaps afterwards and must not run inside a walk,
 * since it shifts indexes.
 */
#include "client/game/components/objects/BehaviorBundle.h"

#include "client/game/components/objects/GameObject.h"

namespace tl {

void BehaviorBundle::AddBehavior(const Ref<Behavior>& behavior) {
    if (!behavior || mDisposed) {
        return;
    }
    // A type id already present is never replaced: the newcomer is at most copied from, when both
    // are renewable, and is not initialized.
    if (auto present = mBehaviorsPerType.find(behavior->pUniqueId); present != mBehaviorsPerType.end()) {
        const auto renewable = As<RenewableBehavior>(present->second);
        if (renewable && As<RenewableBehavior>(behavior)) {
            renewable->CopyFrom(behavior);
        }
        return;
    }
    mBehaviorsPerType.emplace(behavior->pUniqueId, behavior);
    mBehaviors.push_back(behavior);
    mEmptyHooks.push_back(0);
    noteChanged();
    // Comes last, so that hooks run by `Initialize` already find the behaviour in the list and by
    // type, and can remove it again.
    behavior->Initialize(gameObject());
}

void BehaviorBundle::takeOut(size_t index) {
    // Erasing here would shift the indexes a running walk relies on, and dropping the reference
    // could destroy the behaviour whose hook is still executing.
    if (mIsUpdating) {
        mParked.push_back(std::move(mBehaviors[index]));
        mBehaviors[index] = nullptr;
        mDirty = true;
    } else {
        mBehaviors.erase(mBehaviors.begin() + static_cast<std::ptrdiff_t>(index));
        mEmptyHooks.erase(mEmptyHooks.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void BehaviorBundle::RemoveBehavior(const Ref<Behavior>& behavior, bool dispose) {
    if (!behavior || mDisposed) {
        return;
    }
    for (size_t index = 0; index < mBehaviors.size(); ++index) {
        if (mBehaviors[index].get() == behavior.get()) {
            removeAt(index, dispose);
            return;
        }
    }
}

void BehaviorBundle::removeAt(size_t index, bool dispose) {
    // This copy keeps the behaviour alive for `OnRemoved` and `Dispose`, after the list and the
    // map have let go of it.
    Ref<Behavior> removed = mBehaviors[index];
    takeOut(index);
    if (auto entry = mBehaviorsPerType.find(removed->pUniqueId);
        entry != mBehaviorsPerType.end() && entry->second.get() == removed.get()) {
        mBehaviorsPerType.erase(entry);
    }
    noteChanged();
    removed->OnRemoved();
    if (dispose) {
        removed->Dispose();
    }
}

void BehaviorBundle::RemoveBehaviorsMatching(bool (*match)(const Behavior& behavior, int32_t uniqueId), bool dispose) {
    if (mDisposed) {
        return;
    }
    for (size_t index = mBehaviors.size(); index-- > 0;) {
        // The hooks run by `removeAt` may remove further behaviours, so the index is checked
        // against the current size again.
        if (index < mBehaviors.size() && mBehaviors[index] && match(*mBehaviors[index], 0)) {
            removeAt(index, dispose);
        }
    }
}

void BehaviorBundle::RemoveBehaviorByType(int32_t type, bool dispose) {
    if (Ref<Behavior> behavior = GetBehaviorByType(type)) {
        RemoveBehavior(behavior, dispose);
    }
}

void BehaviorBundle::RemoveAllBehaviors(bool dispose) {
    // The list is taken away first, so hooks see it empty, while map entries go one at a time:
    // during `OnRemoved` the older behaviours can still be found by type.
    std::vector<Ref<Behavior>> behaviors = std::move(mBehaviors);
    mBehaviors.clear();
    mEmptyHooks.clear();
    noteChanged();
    for (size_t index = behaviors.size(); index-- > 0;) {
        if (Ref<Behavior> behavior = behaviors[index]) {
            mBehaviorsPerType.erase(behavior->pUniqueId);
            behavior->OnRemoved();
            if (dispose) {
                behavior->Dispose();
            }
        }
    }
    mDirty = false;
    parkWhileWalking(behaviors);
}

// `walk` holds only a raw pointer to the running behaviour, so the references must outlive the
// caller's local vector. Outside a walk nothing is parked and they end with that vector.
void BehaviorBundle::parkWhileWalking(std::vector<Ref<Behavior>>& behaviors) {
    if (mIsUpdating) {
        for (Ref<Behavior>& behavior : behaviors) {
            if (behavior) {
                mParked.push_back(std::move(behavior));
            }
        }
    }
}

// The counter is shared by all bundles, so no two changes get the same number; the first is 1.
uint64_t BehaviorBundle::NextRevision() {
    static uint64_t revisions = 0;
    return ++revisions;
}

Ref<Behavior> BehaviorBundle::GetBehaviorByType(int32_t type) const {
    auto found = mBehaviorsPerType.find(type);
    return found == mBehaviorsPerType.end() ? nullptr : found->second;
}

void BehaviorBundle::ResetByType(int32_t type) {
    if (Ref<Behavior> behavior = GetBehaviorByType(type)) {
        behavior->Reset();
    }
}

void BehaviorBundle::Reset() {
    for (size_t index = mBehaviors.size(); index-- > 0;) {
        if (Ref<Behavior> behavior = mBehaviors[index]) {
            behavior->Reset();
        }
    }
}

// Going backwards, a behaviour appended by a hook lands above the current index and waits for the
// next walk. A nested walk leaves the flag and the parked references to the outermost one, which
// may still be using them.
template <class Pass>
void BehaviorBundle::walk(uint8_t emptyHook, Pass pass) {
    Ref<BehaviorBundle> self(this);
    const bool outer = !mIsUpdating;
    mIsUpdating = true;
    for (size_t index = mBehaviors.size(); index-- > 0;) {
        if (index >= mBehaviors.size() || (mEmptyHooks[index] & emptyHook) != 0) {
            continue;
        }
        // Whatever is taken out meanwhile is parked until the walk ends, the behaviour running now included.
        if (Behavior* behavior = mBehaviors[index].get(); behavior && behavior->pActive) {
            // An overridden hook does not touch this mark, so a value left from an earlier call
            // could be mistaken for an empty hook. An inactive behaviour is not called and so
            // never gets marked by mistake.
            Behavior::sEmptyHookOf = nullptr;
            pass(*behavior);
            // The slot may have been emptied, or the list taken away, meanwhile.
            if (behavior->reachedEmptyHook() && index < mBehaviors.size() && mBehaviors[index].get() == behavior) {
                mEmptyHooks[index] |= emptyHook;
            }
        }
        if (mDisposed || !pActive) {
            break;
        }
    }
    if (outer) {
        mIsUpdating = false;
        mParked.clear();
    }
}

void BehaviorBundle::OnUpdate(double time, double deltaTime) {
    // A behaviour with an empty `OnUpdate` still gets its `OnLateInitialize`, because `Update`
    // runs that before the hook that marks it.
    walk(NO_OWN_UPDATE, [&](Behavior& behavior) { behavior.Update(time, deltaTime); });
}

void BehaviorBundle::OnLateUpdate(double time, double deltaTime) {
    walk(NO_OWN_LATE_UPDATE, [&](Behavior& behavior) { behavior.LateUpdate(time, deltaTime); });
}

void BehaviorBundle::PostUpdate() {
    if (!mDirty) {
        return;
    }
    // Slots A, null, C become A, C: C moves from index 2 to 1 together with its flags, `kept` ends
    // at 2 and the tail is cut off.
    size_t kept = 0;
    for (size_t index = 0; index < mBehaviors.size(); ++index) {
        if (!mBehaviors[index]) {
            continue;
        }
        if (kept != index) {
            mBehaviors[kept] = std::move(mBehaviors[index]);
            mEmptyHooks[kept] = mEmptyHooks[index];
        }
        ++kept;
    }
    mBehaviors.resize(kept);
    mEmptyHooks.resize(kept);
    mDirty = false;
}

// Passes the reason to the behaviours present now and leaves the bundle's own `pActive` alone; one
// added later does not receive it.
void BehaviorBundle::Activate(int32_t reason) {
    for (size_t index = mBehaviors.size(); index-- > 0;) {
        if (Ref<Behavior> behavior = mBehaviors[index]) {
            behavior->Activate(reason);
        }
    }
}

void BehaviorBundle::Deactivate(int32_t reason) {
    for (size_t index = mBehaviors.size(); index-- > 0;) {
        if (Ref<Behavior> behavior = mBehaviors[index]) {
            behavior->Deactivate(reason);
        }
    }
}

void BehaviorBundle::OnDispose() {
    noteChanged();
    std::vector<Ref<Behavior>> behaviors = std::move(mBehaviors);
    // Goes oldest first and, unlike removal, without `OnRemoved`; the map is cleared only after
    // every behaviour has been disposed.
    for (const Ref<Behavior>& behavior : behaviors) {
        if (behavior) {
            behavior->Dispose();
        }
    }
    mBehaviors.clear();
    mEmptyHooks.clear();
    mBehaviorsPerType.clear();
    parkWhileWalking(behaviors);
}

}  // namespace tl
