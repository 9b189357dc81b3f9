#include "client/app/NextFrameNoClosure.h"

#include <algorithm>

#include "platform/frame/StageController.h"

namespace tl {
namespace {

bool NextFrameListContains(const std::vector<Ref<INextFrameListener>>& list, const Ref<INextFrameListener>& listener) {
    return std::find(list.begin(), list.end(), listener) != list.end();
}

}  // namespace

NextFrameNoClosure& NextFrameNoClosure::Instance() {
    static auto* instance = new Ref<NextFrameNoClosure>(New<NextFrameNoClosure>());
    return **instance;
}

void NextFrameNoClosure::Execute(const Ref<INextFrameListener>& listener, bool addAtTheEnd) {
    Instance().execute(listener, addAtTheEnd);
}

void NextFrameNoClosure::Unregister(const Ref<INextFrameListener>& listener) {
    Instance().unregister(listener);
}

void NextFrameNoClosure::execute(const Ref<INextFrameListener>& listener, bool addAtTheEnd) {
    if (!listener) {
        return;
    }
    std::vector<Ref<INextFrameListener>>& target = mDispatching ? mFollowing : mPending;
    if (NextFrameListContains(target, listener)) {
        return;
    }
    if (addAtTheEnd) {
        target.push_back(listener);
    } else {
        target.insert(target.begin(), listener);
    }
    if (!mDispatching && !mRunning) {
        mRunning = true;
        if (const Ref<EnterFrameListenerHandlerNoClosure>& dispatcher =
                StageController::getInstance()->enterFrameNoClosure()) {
            dispatcher->add(Ref<IEnterFrameListener>(this));
        }
    }
}

void NextFrameNoClosure::unregister(const Ref<INextFrameListener>& listener) {
    if (!listener) {
        return;
    }
    auto pending = std::find(mPending.begin(), mPending.end(), listener);
    if (pending != mPending.end()) {
        *pending = nullptr;  // the list keeps its length until the pass replaces it
    }
    auto following = std::find(mFollowing.begin(), mFollowing.end(), listener);
    if (following != mFollowing.end()) {
        mFollowing.erase(following);
    }
}

void NextFrameNoClosure::onEnterFrame(double) {
    Ref<NextFrameNoClosure> self(this);
    mDispatching = true;
    const size_t length = mPending.size();
    for (size_t index = length; index-- > 0;) {
        if (index >= mPending.size()) {
            continue;
        }
        Ref<INextFrameListener> listener = mPending[index];
        if (listener) {
            listener->onNextFrame();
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
