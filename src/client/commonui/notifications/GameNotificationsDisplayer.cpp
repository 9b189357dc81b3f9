/*
 * Turns message values into toasts and moves them through one area. A message either stays in
 * mQueue or becomes a toast taken from mPools, which goes straight into mShown when that is empty
 * and otherwise waits in mWaiting while the older toasts slide down. Update drives the toasts and
 * the slide, and at the slide's end it places one waiting toast at the top and starts the next
 * slide if more are waiting. Release returns a finished toast to its pool and gives one queued
 * message another try.
 */
#include "client/commonui/notifications/GameNotificationsDisplayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/notifications/BattleNotifications.h"
#include "client/commonui/notifications/GameNotification.h"
#include "client/commonui/notifications/GameNotificationGeneric.h"
#include "client/commonui/notifications/GameNotificationLevelUp.h"
#include "client/commonui/notifications/GameNotificationPickups.h"
#include "client/commonui/notifications/GameNotificationZozozaVadmPlaced.h"
#include "client/commonui/notifications/ParkourNotifications.h"

namespace tl {
namespace {

double HeightScale() {
    return ApplicationStateHandler::screen ? ApplicationStateHandler::screen->scale.height : 1;
}

}  // namespace

GameNotificationsDisplayer::GameNotificationsDisplayer(const Ref<DisplayObjectContainer>& layer, int32_t maxVisible)
    : mLayer(layer), mMaxVisible(maxVisible) {}

const std::array<ClassOf<GameNotification>, 16>& GameNotificationsDisplayer::CLASS_PER_TYPE() {
    using Toast = ClassOf<GameNotification>;
    // The position is the type number, so the order must follow the NOTIFICATION_TYPE values: type
    // 11 gives GameNotificationZozozaVadmPlaced.
    static const std::array<Toast, 16> classes = {
        Toast::Of<BattleNotificationKill>(),
        Toast::Of<BattleNotificationKillHimself>(),
        Toast::Of<GameNotificationLeftRoom>(),
        Toast::Of<GameNotificationJoinRoom>(),
        Toast::Of<GameNotificationLevelUp>(),
        Toast::Of<BattleNotificationNemesis>(),
        Toast::Of<BattleNotificationRevenge>(),
        Toast::Of<BattleNotificationScoreChanged>(),
        Toast::Of<GameNotificationCoinsPickup>(),
        Toast::Of<ParkourNotificationRoundCompleted>(),
        Toast::Of<ParkourNotificationNewRecord>(),
        Toast::Of<GameNotificationZozozaVadmPlaced>(),
        Toast::Of<GameNotificationCollectiblePickup>(),
        Toast::Of<GameNotificationCollectibleThreshold>(),
        Toast::Of<GameNotificationGeneric>(),
        Toast::Of<GameNotificationMaterialPickup>(),
    };
    return classes;
}

ClassOf<GameNotification> GameNotificationsDisplayer::ClassOfType(int32_t type) {
    const auto& classes = CLASS_PER_TYPE();
    // The type comes out of a message, so -1 or 16 gives the empty class instead of reading
    // outside the table.
    if (type < 0 || type >= static_cast<int32_t>(classes.size())) {
        return ClassOf<GameNotification>();
    }
    return classes[static_cast<size_t>(type)];
}

void GameNotificationsDisplayer::EnqueueNotification(const Value& notification) {
    // Waiting toasts count too, since they will take a place once the slide ends: with 4 allowed,
    // 3 shown and 1 waiting send the next message to the queue.
    if (shownCount() + waitingCount() >= mMaxVisible) {
        mQueue.push_back(notification);
        return;
    }
    const ClassOf<GameNotification> toastClass =
        ClassOfType(notification.get(GameNotification::MESSAGE_PARAM_TYPE).asInt());
    if (!toastClass) {
        return;
    }
    Ref<GameNotification> toast = take(toastClass);
    toast->pNotificationDisplayer = Ref<GameNotificationsDisplayer>(this);
    toast->ParseMessage(notification);
    add(toast);
}

Ref<GameNotification> GameNotificationsDisplayer::take(const ClassOf<GameNotification>& toastClass) {
    // Pools are keyed by class name. giveBack files a toast under className(), so the two names
    // must match for it to be reused. Only a pooled toast is initialized here; a new one comes
    // straight from create().
    std::vector<Ref<GameNotification>>& pool = mPools[std::string(toastClass.name())];
    if (pool.empty()) {
        return toastClass.create();
    }
    Ref<GameNotification> toast = std::move(pool.back());
    pool.pop_back();
    toast->initialize();
    return toast;
}

void GameNotificationsDisplayer::giveBack(const Ref<GameNotification>& toast) {
    toast->removeFromParent();
    toast->release();
    mPools[toast->className()].push_back(toast);
}

void GameNotificationsDisplayer::placeFirst(const Ref<GameNotification>& toast) {
    toast->setY(0);
    toast->Show();
    mShown.push_back(toast);
    // The layer is held weakly; once it is gone the toast is still listed but attached to nothing.
    if (const Ref<DisplayObjectContainer> layer = mLayer.lock()) {
        layer->addChild(toast);
    }
}

void GameNotificationsDisplayer::add(const Ref<GameNotification>& toast) {
    if (mShown.empty()) {
        placeFirst(toast);
        return;
    }
    // If a slide is already running, its end picks this toast up from mWaiting, so no second slide
    // is started over the first.
    mWaiting.push_back(toast);
    if (!mSliding) {
        startSlide(toast, mPreviousTime, HeightScale());
    }
}

void GameNotificationsDisplayer::startSlide(const Ref<GameNotification>& next, double startTime, double gapScale) {
    mSliding = true;
    mSlideStart = startTime;
    // A forced height wins over the measured one. With a height of 85, PADDING 15 and a scale of
    // 1, the shown toasts move down by 100.
    const double height = next->forceHeight() > 0 ? next->forceHeight() : next->height();
    mSlideOffset = height + PADDING * gapScale;
    for (const Ref<GameNotification>& shown : mShown) {
        shown->pStartY = shown->y();
    }
}

void GameNotificationsDisplayer::Update(double time, double deltaTime) {
    Ref<GameNotificationsDisplayer> self(this);
    // Release erases from mShown, so the loop runs over a copy that stays valid if a toast leaves
    // during its own update. The self reference keeps the displayer alive until the end of the
    // method.
    const std::vector<Ref<GameNotification>> shown = mShown;
    for (auto toast = shown.rbegin(); toast != shown.rend(); ++toast) {
        (*toast)->Update(time, deltaTime);
    }
    if (mSliding) {
        if (mSlideStart == NO_TIME) {
            // A slide asked for before the list's first update starts with it.
            mSlideStart = time;
        }
        const double elapsed = time - mSlideStart;
        const double fraction = std::min(1.0, std::max(0.0, elapsed / MOVEMENT_DURATION));
        // The curve starts slowly and ends fast: with an offset of 100, halfway gives 100 * 2^-5,
        // about 3, and the end gives 100 * 2^0 = 100. Zero elapsed time is handled apart because
        // the curve would already give 100 / 1024 there.
        const double distance = elapsed <= 0 ? 0 : mSlideOffset * std::pow(2, 10 * (fraction - 1));
        for (const Ref<GameNotification>& toast : mShown) {
            toast->setY(toast->pStartY + distance);
        }
        if (fraction >= 1) {
            mSliding = false;
            mSlideStart = NO_TIME;
            for (const Ref<GameNotification>& toast : mShown) {
                toast->setY(toast->pStartY + mSlideOffset);
            }
            if (!mWaiting.empty()) {
                const Ref<GameNotification> first = mWaiting.front();
                mWaiting.erase(mWaiting.begin());
                placeFirst(first);
                if (!mWaiting.empty()) {
                    startSlide(mWaiting.front(), time, ApplicationStateHandler::ScreenMinScale());
                }
            }
        }
    }
    mPreviousTime = time;
}

void GameNotificationsDisplayer::Release(const Ref<GameNotification>& toast) {
    if (auto found = std::find(mShown.begin(), mShown.end(), toast); found != mShown.end()) {
        mShown.erase(found);
        giveBack(toast);
    }
    if (!mQueue.empty()) {
        // The message leaves the queue before its retry, since EnqueueNotification appends it
        // again at the back if the list is still full.
        const Value next = mQueue.front();
        mQueue.pop_front();
        EnqueueNotification(next);
    }
}

void GameNotificationsDisplayer::CleanAll() {
    for (const std::vector<Ref<GameNotification>>* list : {&mShown, &mWaiting}) {
        for (const Ref<GameNotification>& toast : *list) {
            giveBack(toast);
        }
    }
    mShown.clear();
    mWaiting.clear();
    mQueue.clear();
    mSliding = false;
    mSlideStart = NO_TIME;
}

void GameNotificationsDisplayer::Hide() {
    if (const Ref<DisplayObjectContainer> layer = mLayer.lock()) {
        layer->setVisible(false);
    }
}

void GameNotificationsDisplayer::Show() {
    if (const Ref<DisplayObjectContainer> layer = mLayer.lock()) {
        layer->setVisible(true);
    }
}

}  // namespace tl
