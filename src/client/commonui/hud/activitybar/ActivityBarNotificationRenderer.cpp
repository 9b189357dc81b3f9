/*
 * Decides which notifications get a bubble and shows one bubble at a time. A table maps
 * notification types to text keys; IsCompatibleWithCurrentContext adds the rules for room
 * invitations. OpenNotification closes the bubble that is up, builds the new one and starts its
 * clock, which Update runs down. Timeout, CloseNotification, a join press and a newer bubble all
 * end in closeShown, which removes the bubble and runs the caller's callback once.
 */
#include "client/commonui/hud/activitybar/ActivityBarNotificationRenderer.h"

#include <string_view>

#include "base/Log.h"
#include "client/commonui/hud/activitybar/NotificationVMR.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/TryToJoinOthersGameProcess.h"
#include "client/social/IFriend.h"
#include "client/social/INotification.h"
#include "client/utils/BindWeak.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr std::string_view BUBBLE_CHAT_MESSAGE = "ChatMessage";
constexpr std::string_view BUBBLE_CHAT_MESSAGE_V2 = "ChatMessageV2";
constexpr std::string_view BUBBLE_FRIEND_REQUEST = "relationshipRequestCreatedEvent";
constexpr std::string_view BUBBLE_ROOM_INVITE = NotificationVMR::TYPE_ROOM_INVITE;

/// The text of each kind of bubble, with the friend's name for "{0}".
struct BubbleText {
    std::string_view type;
    const char* key;
};

// A type has a bubble exactly when it has a row here: HasRenderer and TextFor both look it up
// through BubbleKey, which compares the whole type, case included.
constexpr BubbleText BUBBLE_TEXTS[] = {
    {BUBBLE_CHAT_MESSAGE, "KT_ACTIVITY_CHAT"},
    {BUBBLE_CHAT_MESSAGE_V2, "KT_ACTIVITY_CHAT"},
    {BUBBLE_FRIEND_REQUEST, "KT_ACTIVITY_FRIEND_REQUEST"},
    {BUBBLE_ROOM_INVITE, "KT_ACTIVITY_ROOM_INVITE"},
};

const char* BubbleKey(std::string_view type) {
    for (const BubbleText& entry : BUBBLE_TEXTS) {
        if (entry.type == type) {
            return entry.key;
        }
    }
    return nullptr;
}

/// The room of an invitation, or null for every other notification.
Ref<GameInstanceAggregate> InvitedRoom(const Ref<INotification>& notification) {
    const Ref<NotificationVMR> game = notification ? As<NotificationVMR>(Ref<Object>(notification)) : nullptr;
    return game ? game->room() : nullptr;
}

/// What an invitation names the room by: its world's name, else its game mode's.
std::string RoomTitle(const Ref<GameInstanceAggregate>& room) {
    // A world keeps the name its maker gave it; a home made for a player keeps its default name's text key.
    if (room->levelName() && !room->levelName()->empty()) {
        return localize(*room->levelName());
    }
    const Ref<GameModeCatalogItemValueObject> mode =
        CatalogsModel::pGameModeCatalog ? CatalogsModel::pGameModeCatalog->GetValueObject(room->gameMode()) : nullptr;
    // Empty when the catalog or the mode is not there; the bubble's text then gets an empty room
    // name.
    return mode ? localize(mode->Name) : std::string();
}

/// Whether the player is in that room already.
bool IsInRoom(const Ref<GameInstanceAggregate>& room) {
    // Any link of this chain may be null, and then no room counts as the current one.
    const Ref<GameInstanceAggregate> current = UserSessionHelper::pGame && UserSessionHelper::pGame->pLevel
                                                   ? UserSessionHelper::pGame->pLevel->pAggregate
                                                   : nullptr;
    // Compared by uuid, since two aggregate objects can stand for the same room.
    return current && current->uuid() == room->uuid();
}

}  // namespace

// A bubble.

ActivityBarNotificationBubble::ActivityBarNotificationBubble(const Ref<IFriend>& profile, const std::string& text,
                                                             Callback<void()> onJoin)
    : mProfile(profile), mText(text), mOnJoin(std::move(onJoin)) {}

void ActivityBarNotificationBubble::OnComponentsCreated() {
    if (const Ref<TextField> field = GetComponentByName<TextField>("notification_text")) {
        field->setText(mText);
    }
    mJoinButton = GetComponentByName<BaseButton>("join_button");
    // Null in a layout without the button; resourceId picks the layout by whether mOnJoin is set.
    if (mJoinButton) {
        mJoinButton->triggeredSignal()->add(BindWeak(this, &ActivityBarNotificationBubble::onJoinPressed));
    }
}

void ActivityBarNotificationBubble::onJoinPressed(const Ref<BaseButton>& /*button*/) {
    // Taken out before the call, so a second press does nothing. The local callback also keeps the
    // captured room alive while joining removes this bubble.
    if (const Callback<void()> join = std::exchange(mOnJoin, nullptr)) {
        join();
    }
}

// The bubbles.

ActivityBarNotificationRenderer::ActivityBarNotificationRenderer(const Ref<Sprite>& container)
    : mContainer(container) {}

bool ActivityBarNotificationRenderer::HasRenderer(const std::string& type) const {
    return BubbleKey(type) != nullptr;
}

// Every bubble fits wherever the bar shows, but for an invitation without a room or into the room the player is in.
bool ActivityBarNotificationRenderer::IsCompatibleWithCurrentContext(const Ref<INotification>& notification) const {
    if (!notification || !HasRenderer(notification->type)) {
        return false;
    }
    if (notification->type != BUBBLE_ROOM_INVITE) {
        return true;
    }
    // An invitation is judged at the moment of asking: the same one fits while the player is
    // elsewhere and no longer fits once they are in its room.
    const Ref<GameInstanceAggregate> room = InvitedRoom(notification);
    return room && !IsInRoom(room);
}

std::string ActivityBarNotificationRenderer::TextFor(const Ref<INotification>& notification,
                                                     const Ref<IFriend>& profile) {
    const char* key = BubbleKey(notification->type);
    if (!key) {
        return std::string();
    }
    const Ref<GameInstanceAggregate> room = InvitedRoom(notification);
    // The friend's name is the first parameter and the room's title the second, empty for a bubble
    // without a room.
    return localizeWithParams(key, {profile->nameOrFallbackString(), room ? RoomTitle(room) : std::string()});
}

void ActivityBarNotificationRenderer::OpenNotification(const Ref<INotification>& notification,
                                                       const Ref<IFriend>& profile, const Point& point,
                                                       const Callback<void()>& onClosed) {
    // Runs the former bubble's callback before any state of the new one is set.
    closeShown();
    if (!notification || !profile || !mContainer) {
        // With nothing to show the callback runs at once, so a caller waiting for the bubble to
        // close is not left waiting.
        if (onClosed) {
            onClosed();
        }
        return;
    }
    const Ref<GameInstanceAggregate> room = InvitedRoom(notification);
    Callback<void()> onJoin;
    if (room) {
        // Holds this object weakly: it owns the bubble, which owns the callback, and a strong
        // reference would close a cycle that keeps them all alive.
        onJoin = Callback<void()>(
            [weak = Weak<ActivityBarNotificationRenderer>(Ref<ActivityBarNotificationRenderer>(this)), room] {
                if (const Ref<ActivityBarNotificationRenderer> bubbles = weak.lock()) {
                    bubbles->joinRoom(room);
                }
            });
    }
    mShown = New<ActivityBarNotificationBubble>(profile, TextFor(notification, profile), std::move(onJoin));
    // The room, not the notification's type, decides the longer time, just as it decides the join
    // button.
    mShownLimitMs = room ? INVITE_SHOWN_MS : SHOWN_MS;
    LogInfo("activity bar: the bubble of a {} from {}", notification->type, profile->profileId());
    // The point comes in stage coordinates, while the bubble is placed in those of its container.
    const Point local = mContainer->globalToLocal(point);
    mShown->setX(local.x);
    mShown->setY(local.y);
    mContainer->addChild(mShown);
    // Set only after closeShown above, which would otherwise have taken and run this callback for
    // the former bubble.
    mOnClosed = onClosed;
    mShownMs = 0;
}

void ActivityBarNotificationRenderer::CloseNotification(const std::string& profileId) {
    if (mShown && mShown->profile() && mShown->profile()->profileId() == profileId) {
        closeShown();
    }
}

void ActivityBarNotificationRenderer::joinRoom(const Ref<GameInstanceAggregate>& room) {
    // The closing callback may release the last outside reference to this object.
    Ref<ActivityBarNotificationRenderer> self(this);
    closeShown();
    New<TryToJoinOthersGameProcess>(room);
}

void ActivityBarNotificationRenderer::closeShown() {
    // Both members are emptied before the callback runs, so one that opens the next bubble does
    // not have it cleared here. With nothing shown and no callback stored this does nothing.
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
    // Checked once per update, so a bubble lasts up to a frame longer: with frames of 16 ms, 5000
    // ms end at the 313th, at 5008.
    if (mShownMs >= mShownLimitMs) {
        closeShown();
    }
}

void ActivityBarNotificationRenderer::Dispose() {
    // Unlike closeShown, this drops the callback without running it. With the container gone, a
    // later OpenNotification shows nothing and only runs its callback.
    if (const Ref<ActivityBarNotificationBubble> bubble = std::exchange(mShown, nullptr)) {
        bubble->removeFromParent(true);
    }
    mOnClosed = nullptr;
    mContainer = nullptr;
}

}  // namespace tl
