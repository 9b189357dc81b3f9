#pragma once

#include <cstdint>

#include "base/Value.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

/// One notification area: it shows toasts over its layer, at most a number at a time, and queues the rest.
class GameNotificationsDisplayer final : public virtual Object {
public:
    GameNotificationsDisplayer(const Ref<DisplayObjectContainer>& layer, int32_t maxVisible);

    void Enqueue(const Value& notification);
    /// Drops the shown, arriving and queued notifications.
    void Clean();
    void Update(double time, double deltaTime);

private:
    Weak<DisplayObjectContainer> mLayer;
    int32_t mMaxVisible;
};

}  // namespace tl
