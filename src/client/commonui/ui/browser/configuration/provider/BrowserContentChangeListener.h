#pragma once

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class BrowserServerContentDataProvider;
class GameAction;
class UserContentValueObject;

/// Hears the changes to creations on behalf of a cached server row, holding the row weakly: a configuration that
/// nobody keeps frees its rows, and the listener then takes itself off the signals at the next change.
class BrowserContentChangeListener final : public virtual Object {
public:
    explicit BrowserContentChangeListener(const Ref<BrowserServerContentDataProvider>& provider);

    void Subscribe();
    void Unsubscribe();

private:
    void onChanged(const Ref<UserContentValueObject>& content);
    void onDeleted(const Ref<UserContentValueObject>& content);
    void onRenamed(const Ref<GameAction>& action, const Value& params);
    Ref<BrowserServerContentDataProvider> providerOrUnsubscribe();

    Weak<BrowserServerContentDataProvider> mProvider;
    bool mSubscribed = false;
};

}  // namespace tl
