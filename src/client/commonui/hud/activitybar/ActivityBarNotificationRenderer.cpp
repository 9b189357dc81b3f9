#include "client/commonui/hud/activitybar/ActivityBarNotificationRenderer.h"

#include <string_view>

#include "client/managers/localization/Localize.h"
#include "client/social/IFriend.h"
#include "client/social/INotification.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr std::string_view BUBBLE_CHAT_MESSAGE = "ChatMessage";
constexpr std::string_view BUBBLE_CHAT_MESSAGE_V2 = "ChatMessageV2";
constexpr std::string_view BUBBLE_FRIEND_REQUEST = "relationshipRequestCreatedEvent";

/// The text of each kind of bubble, with the friend's name for "{0}".
struct BubbleText {
    std::string_view type;
    const char* key;
};

constexpr BubbleText BUBBLE_TEXTS[] = {
    {BUBBLE_CHAT_MESSAGE, "KT_ACTIVITY_CHAT"},
    {BUBBLE_CHAT_MESSAGE_V2, "KT_ACTIVITY_CHAT"},
    {BUBBLE_FRIEND_REQUEST, "KT_ACTIVITY_FRIEND_REQUEST"},
};

const char* BubbleKey(std::string_view type) {
    for (const BubbleText& entry : BUBBLE_TEXTS) {
        if (entry.type == type) {
            return entry.key;
        }
    }
    return nullptr;
}

}  // namespace

// A bubble.

ActivityBarNotificationBubble::ActivityBarNotificationBubble(const Ref<IFriend>& profile, const std::string& text)
    : mProfile(profile), mText(text) {}

void ActivityBarNotificationBubble::OnComponentsCreated() {
    if (const Ref<TextField> field = GetComponentByName<TextField>("notification_text")) {
        field->setText(mText);
    }
}

// The bubbles.

ActivityBarNotificationRenderer::ActivityBarNotificationRenderer(const Ref<Sprite>& container)
    : mContainer(container) {}

bool ActivityBarNotificationRenderer::HasRenderer(const std::string& type) const {
    return BubbleKey(type) != nullptr;
}

// Every bubble that the bar has fits wherever the bar shows.
bool ActivityBarNotificationRenderer::IsCompatibleWithCurrentContext(const Ref<INotification>& notification) const {
    return notification && HasRenderer(notification->type);
}

std::string ActivityBarNotificationRenderer::TextFor(const Ref<INotification>& notification,
                                                     const Ref<IFriend>& profile) {
    const char* key = BubbleKey(notification->type);
    return key ? localizeWithParams(key, {profile->nameOrFallbackString()}) : std::string();
}

void ActivityBarNotificationRenderer::OpenNotification(const Ref<INotification>& notification,
                                                       const Ref<IFriend>& profile, const Point& point,
                                                       const Callback<void()>& onClosed) {
    closeShown();
    if (!notification || !profile || !mContainer) {
        if (onClosed) {
            onClosed();
        }
        return;
    }
    mShown = New<ActivityBarNotificationBubble>(profile, TextFor(notification, profile));
    const Point local = mContainer->globalToLocal(point);
    mShown->setX(local.x);
    mShown->setY(local.y);
    mContainer->addChild(mShown);
    mOnClosed = onClosed;
    mShownMs = 0;
}

void ActivityBarNotificationRenderer::CloseNotification(const std::string& profileId) {
    if (mShown && mShown->profile() && mShown->profile()->profileId() == profileId) {
        closeShown();
    }
}

void ActivityBarNotificationRenderer::closeShown() {
    if (const Ref<ActivityBarNotificationBubble> bubble = std::exchange(mShown, nullptr)) {
        bubble->removeFromParent(true);
    }
    if (const Callback<void()> closed = std::exchange(mOnClosed, nullptr)) {
        closed();
    }
}

void ActivityBarNotificationRenderer::Update(double /*time*/, double deltaTime) {
    if (!mShown) {
        return;
    }
    mShownMs += deltaTime;
    if (mShownMs >= SHOWN_MS) {
        closeShown();
    }
}

void ActivityBarNotificationRenderer::Dispose() {
    if (const Ref<ActivityBarNotificationBubble> bubble = std::exchange(mShown, nullptr)) {
        bubble->removeFromParent(true);
    }
    mOnClosed = nullptr;
    mContainer = nullptr;
}

}  // namespace tl
