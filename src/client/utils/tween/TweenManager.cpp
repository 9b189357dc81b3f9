/*
 * Keeps one shared list of running tweens and steps them all from a single call per pass.
 * Unregistering during a pass blanks the slot, so the indexes the loop still has to visit stay
 * valid.
 */
#include "client/utils/tween/TweenManager.h"

#include <algorithm>

namespace tl {

const Ref<TweenManager>& TweenManager::GetInstance() {
    static const Ref<TweenManager> instance = New<TweenManager>();
    return instance;
}

void TweenManager::Register(const Ref<ITweenable>& tween) {
    if (!tween || std::find(mTweens.begin(), mTweens.end(), tween) != mTweens.end()) {
        return;
    }
    mTweens.push_back(tween);
}

// A null argument matches nothing, although blanked slots also hold null.
void TweenManager::Unregister(const ITweenable* tween) {
    for (auto& slot : mTweens) {
        if (slot.get() == tween && tween) {
            slot = nullptr;
            mHasEmptySlots = true;
            return;
        }
    }
}

void TweenManager::Update(double time, double deltaTime) {
    Ref<TweenManager> self(this);
    for (auto index = static_cast<int64_t>(mTweens.size()) - 1; index >= 0; --index) {
        // This reference keeps the tween alive through its own update, even if it unregisters
        // itself there. Indexing also survives a reallocation when an update registers another
        // tween.
        Ref<ITweenable> tween = mTweens[static_cast<size_t>(index)];
        if (tween) {
            tween->Update(time, deltaTime);
        }
    }
    if (mHasEmptySlots) {
        CleanReferences();
    }
}

void TweenManager::CleanReferences() {
    std::erase_if(mTweens, [](const Ref<ITweenable>& tween) { return !tween; });
    mHasEmptySlots = false;
}

int32_t TweenManager::activeCount() const {
    return static_cast<int32_t>(std::count_if(mTweens.begin(), mTweens.end(), [](const auto& t) { return bool(t); }));
}

}  // namespace tl
