/*
 * Passes creation changes from the global signals on to one cached row, which it holds weakly.
 * Each handler first locks the row through providerOrUnsubscribe; if the row is gone, the listener
 * leaves the signals instead of passing the change on. Subscribe and Unsubscribe are guarded by
 * one flag, so repeated calls have no further effect.
 */
#include "client/commonui/ui/browser/configuration/provider/BrowserContentChangeListener.h"

#include "client/commonui/ui/browser/configuration/provider/BrowserServerContentDataProvider.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

BrowserContentChangeListener::BrowserContentChangeListener(const Ref<BrowserServerContentDataProvider>& provider)
    : mProvider(provider) {}

void BrowserContentChangeListener::Subscribe() {
    if (mSubscribed) {
        return;
    }
    mSubscribed = true;
    UserContentCacheUpdater::ContentChanged->add(Bind(this, &BrowserContentChangeListener::onChanged));
    UserContentCacheUpdater::ContentDeleted->add(Bind(this, &BrowserContentChangeListener::onDeleted));
    GameAction::CONTENT_NAME_CHANGED->Register(Bind(this, &BrowserContentChangeListener::onRenamed));
}

void BrowserContentChangeListener::Unsubscribe() {
    if (!mSubscribed) {
        return;
    }
    mSubscribed = false;
    // Keeps the listener alive until all three removals have run, even if one of them drops the
    // last other reference.
    Ref<BrowserContentChangeListener> self(this);
    UserContentCacheUpdater::ContentChanged->remove(Bind(this, &BrowserContentChangeListener::onChanged));
    UserContentCacheUpdater::ContentDeleted->remove(Bind(this, &BrowserContentChangeListener::onDeleted));
    GameAction::CONTENT_NAME_CHANGED->Unregister(Bind(this, &BrowserContentChangeListener::onRenamed));
}

// The returned reference also keeps the row alive while the handler calls into it. Unsubscribing
// here happens while a signal is calling its listeners.
Ref<BrowserServerContentDataProvider> BrowserContentChangeListener::providerOrUnsubscribe() {
    Ref<BrowserServerContentDataProvider> provider = mProvider.lock();
    if (!provider) {
        Unsubscribe();
    }
    return provider;
}

void BrowserContentChangeListener::onChanged(const Ref<UserContentValueObject>& content) {
    if (Ref<BrowserServerContentDataProvider> provider = providerOrUnsubscribe()) {
        provider->OnContentChanged(content);
    }
}

void BrowserContentChangeListener::onDeleted(const Ref<UserContentValueObject>& content) {
    if (Ref<BrowserServerContentDataProvider> provider = providerOrUnsubscribe()) {
        provider->OnContentDeleted(content);
    }
}

void BrowserContentChangeListener::onRenamed(const Ref<GameAction>& /*action*/, const Value& params) {
    if (Ref<BrowserServerContentDataProvider> provider = providerOrUnsubscribe()) {
        // The action carries its creation as a plain Value; the row ignores a null one.
        provider->OnContentRenamed(params.asObjectOf<UserContentValueObject>());
    }
}

}  // namespace tl
