#pragma once

#include "base/Ref.h"

namespace tl {

class PopupQueueHandler;

/// Create-and-rate: the player's creation against another player's, for everyone to vote on.
class CreateRateMainPopup final {
public:
    /// Appends the popup, on layer 0, to a queue of popups.
    static void AddToPopupQueue(const Ref<PopupQueueHandler>& queue);
    /// Queues the popup on layer 0 with the default transition.
    static void Open();
};

}  // namespace tl
