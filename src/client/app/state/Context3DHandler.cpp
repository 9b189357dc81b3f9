/*
 * Runs work at once when the GPU context is ready and otherwise queues it as functions, listeners
 * or textures. The first queued item puts the handler on the frame dispatcher, where a periodic
 * check waits for readiness. Then callWhenReady leaves the dispatcher and empties the queues:
 * functions first, then listeners, then textures. Withdrawing the last waiting item also ends the
 * frame subscription.
 */
#include "client/app/state/Context3DHandler.h"

#include <algorithm>
#include <utility>

#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "platform/frame/StageController.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

bool Context3DHandler::IsReady() const {
    // Before the application state exists the client counts as active, so only the layer decides.
    const bool active = !ApplicationStateHandler::app || ApplicationStateHandler::app->isActivated;
    const Ref<Plovette>& layer = Plovette::current();
    return active && layer && layer->contextValid();
}

void Context3DHandler::RegisterAndCall(const Callback<void()>& f) {
    if (!f) {
        return;
    }
    if (IsReady()) {
        f();
        return;
    }
    mCalls->add(f);
    subscribe();
}

void Context3DHandler::RegisterAndCallNoClosure(const Ref<IContext3DListener>& listener) {
    if (!listener) {
        return;
    }
    if (IsReady()) {
        listener->OnContext3DReady();
        return;
    }
    // During a walk new listeners go to a separate list, because mListeners is cleared when the
    // walk ends and would lose them.
    std::vector<Ref<IContext3DListener>>& target = mDispatching ? mArrivals : mListeners;
    if (std::find(target.begin(), target.end(), listener) == target.end()) {
        target.push_back(listener);
    }
    subscribe();
}

void Context3DHandler::Unregister(const Callback<void()>& f) {
    mCalls->remove(f);
    unsubscribeWhenIdle();
}

void Context3DHandler::UnregisterNoClosure(const Ref<IContext3DListener>& listener) {
    auto found = std::find(mListeners.begin(), mListeners.end(), listener);
    if (found != mListeners.end()) {
        // Erasing during the backward walk would shift entries under its index: with A, B, C and B
        // being called at index 1, erasing A moves B to index 0 and B would be called twice.
        if (mDispatching) {
            *found = nullptr;  // the running walk skips it
        } else {
            mListeners.erase(found);
        }
    }
    auto arrival = std::find(mArrivals.begin(), mArrivals.end(), listener);
    if (arrival != mArrivals.end()) {
        mArrivals.erase(arrival);
    }
    unsubscribeWhenIdle();
}

void Context3DHandler::DisposeTexture(const Ref<Texture>& texture) {
    if (!texture) {
        return;
    }
    if (IsReady()) {
        texture->dispose();
        return;
    }
    mTextures.push_back(texture);
    subscribe();
}

void Context3DHandler::onEnterFrame(double elapsed) {
    // With frames of 200 ms the sum runs 200, 400, 600, so the third frame checks. The sum then
    // restarts from 0, and the surplus 100 ms is not carried over.
    mAccumulated += elapsed;
    if (mAccumulated < CHECK_PERIOD_MS) {
        return;
    }
    mAccumulated = 0;
    if (IsReady()) {
        callWhenReady();
    }
}

void Context3DHandler::callWhenReady() {
    Ref<Context3DHandler> self(this);
    // The subscription ends before any work runs, so work that registers again while the context
    // is not ready can subscribe anew.
    if (mSubscribed) {
        mSubscribed = false;
        StageController::getInstance()->enterFrameNoClosure()->remove(Ref<IEnterFrameListener>(this));
    }
    mDispatching = true;
    // The signal is swapped for an empty one first, so functions queued during the dispatch wait
    // in the new signal for a later check.
    Ref<CustomSignal<>> calls = std::exchange(mCalls, New<CustomSignal<>>());
    calls->dispatch();
    // Goes from the last registered to the first; the test comes before the decrement, so the
    // unsigned index ends cleanly at 0.
    for (size_t index = mListeners.size(); index-- > 0;) {
        if (index >= mListeners.size()) {
            continue;
        }
        if (Ref<IContext3DListener> listener = mListeners[index]) {
            listener->OnContext3DReady();
        }
    }
    mListeners.clear();
    mDispatching = false;
    std::vector<Ref<IContext3DListener>> arrivals = std::move(mArrivals);
    mArrivals.clear();
    for (size_t index = arrivals.size(); index-- > 0;) {
        arrivals[index]->OnContext3DReady();
    }
    std::vector<Ref<Texture>> textures = std::move(mTextures);
    mTextures.clear();
    for (size_t index = textures.size(); index-- > 0;) {
        textures[index]->dispose();
    }
}

void Context3DHandler::subscribe() {
    if (mSubscribed) {
        return;
    }
    if (const Ref<EnterFrameListenerHandlerNoClosure>& dispatcher =
            StageController::getInstance()->enterFrameNoClosure()) {
        // `has` covers the case where `add` returns false although the handler is already on the
        // dispatcher. Without a dispatcher the flag stays false, and the next registration tries
        // again.
        mSubscribed =
            dispatcher->add(Ref<IEnterFrameListener>(this)) || dispatcher->has(Ref<IEnterFrameListener>(this));
    }
}

void Context3DHandler::unsubscribeWhenIdle() {
    if (!mSubscribed || !mCalls->isEmpty() || !mListeners.empty() || !mTextures.empty()) {
        return;
    }
    mSubscribed = false;
    if (const Ref<EnterFrameListenerHandlerNoClosure>& dispatcher =
            StageController::getInstance()->enterFrameNoClosure()) {
        dispatcher->remove(Ref<IEnterFrameListener>(this));
    }
}

}  // namespace tl
