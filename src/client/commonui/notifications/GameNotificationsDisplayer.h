#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "base/ClassOf.h"
#include "base/Value.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

class GameNotification;

/// One notification area: it shows toasts over its layer, at most a number at a time, newest at the top, each new
/// one pushing the older ones down in a 500 ms slide; messages that find the list full wait in a queue.
class GameNotificationsDisplayer final : public virtual Object {
public:
    static constexpr double MOVEMENT_DURATION = 500;
    static constexpr double PADDING = 15;
    static constexpr double NO_TIME = -1;

    GameNotificationsDisplayer(const Ref<DisplayObjectContainer>& layer, int32_t maxVisible = 4);

    /// The toast class of each notification type, by type.
    static const std::array<ClassOf<GameNotification>, 16>& CLASS_PER_TYPE();

    /// Shows a message now or queues it; a type without a toast class is dropped.
    void EnqueueNotification(const Value& notification);
    /// A finished toast leaves the list and lets one queued message through.
    void Release(const Ref<GameNotification>& toast);
    /// Drops the shown, arriving and queued toasts and ends the slide.
    void CleanAll();
    void Update(double time, double deltaTime);
    void Hide();
    void Show();

    /// The toast class of a notification type; empty for a type outside the table.
    static ClassOf<GameNotification> ClassOfType(int32_t type);

    int32_t shownCount() const { return static_cast<int32_t>(mShown.size()); }
    int32_t waitingCount() const { return static_cast<int32_t>(mWaiting.size()); }
    int32_t queuedCount() const { return static_cast<int32_t>(mQueue.size()); }
    const std::vector<Ref<GameNotification>>& shown() const { return mShown; }

private:
    void add(const Ref<GameNotification>& toast);
    void placeFirst(const Ref<GameNotification>& toast);
    void startSlide(const Ref<GameNotification>& next, double startTime, double gapScale);
    void giveBack(const Ref<GameNotification>& toast);
    Ref<GameNotification> take(const ClassOf<GameNotification>& toastClass);

    Weak<DisplayObjectContainer> mLayer;
    int32_t mMaxVisible;
    double mSlideOffset = 0;
    double mSlideStart = NO_TIME;
    double mPreviousTime = NO_TIME;
    bool mSliding = false;
    std::vector<Ref<GameNotification>> mWaiting;
    std::vector<Ref<GameNotification>> mShown;
    std::deque<Value> mQueue;
    std::map<std::string, std::vector<Ref<GameNotification>>> mPools;
};

}  // namespace tl
