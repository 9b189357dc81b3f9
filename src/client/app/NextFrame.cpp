#include "client/app/NextFrame.h"

#include <algorithm>

#include "platform/frame/StageController.h"

namespace tl {

NextFrame& NextFrame::Instance() {
    static auto* instance = new Ref<NextFrame>(New<NextFrame>());
    return **instance;
}

void NextFrame::Execute(const Callback<void()>& function, bool addAtTheEnd) {
    NextFrame& self = Instance();
    if (!function) {
        return;
    }
    std::vector<Callback<void()>>& target = self.mDispatching ? self.mFollowing : self.mPending;
    if (std::find(target.begin(), target.end(), function) != target.end()) {
        return;
    }
    if (addAtTheEnd) {
        target.push_back(function);
    } else {
        target.insert(target.begin(), function);
    }
    if (!self.mDispatching && !self.mRunning) {
        self.mRunning = true;
        if (const Ref<EnterFrameListenerHandlerNoClosure>& dispatcher =
                StageController::getInstance()->enterFrameNoClosure()) {
            dispatcher->add(Ref<IEnterFrameListener>(&self));
        }
    }
}

void NextFrame::Unregister(const Callback<void()>& function) {
    NextFrame& self = Instance();
    if (!function) {
        return;
    }
    auto pending = std::find(self.mPending.begin(), self.mPending.end(), function);
    if (pending != self.mPending.end()) {
        *pending = nullptr;
    }
    auto following = std::find(self.mFollowing.begin(), self.mFollowing.end(), function);
    if (following != self.mFollowing.end()) {
        self.mFollowing.erase(following);
    }
}

void NextFrame::onEnterFrame(double) {
    Ref<NextFrame> keep(this);
    mDispatching = true;
    const size_t length = mPending.size();
    for (size_t index = length; index-- > 0;) {
        if (index >= mPending.size()) {
            continue;
        }
        Callback<void()> function = mPending[index];
        if (function) {
            function();
        }
    }
    mDispatching = false;
    mSwap.assign(mFollowing.begin(), mFollowing.end());
    mPending.swap(mSwap);
    mSwap.clear();
    mFollowing.clear();
    if (mPending.empty()) {
        mRunning = false;
        if (const Ref<EnterFrameListenerHandlerNoClosure>& dispatcher =
                StageController::getInstance()->enterFrameNoClosure()) {
            dispatcher->remove(Ref<IEnterFrameListener>(this));
        }
    }
}

}  // namespace tl
