#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/ClassOf.h"
#include "base/GenericPool.h"
#include "base/Value.h"

namespace tl {

class BasePopup;
class BasePopupTransition;
class EnqueuedPopup;

/// A chain of popup requests shown one at a time: each is requested only once no popup at all is on screen or
/// requested. It ends when it runs out of requests.
class PopupQueueHandler final : public IDisposable {
public:
    PopupQueueHandler();

    /// Appends a request; ignored once the handler has ended.
    void AddPopup(const ClassOf<BasePopup>& popupClass,
                  const ClassOf<BasePopupTransition>& transitionClass = ClassOf<BasePopupTransition>(),
                  const Value& params = Value(), int32_t layer = 0, int32_t dock = 0);
    /// Requests the first queued popup, or ends the handler when none is left.
    void ShowNext();
    bool hasQueue() const { return mQueue.has_value(); }
    void Dispose() override;

private:
    void OnPopupExited();
    void StopListening();

    std::optional<std::vector<Ref<EnqueuedPopup>>> mQueue;
    bool mListening = false;
};

}  // namespace tl
