#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Value.h"
#include "client/app/INextFrameListener.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class DisplayObject;
class DisplayObjectContainer;
class GameModeUserData;
class GameNotificationsDisplayer;
class IFriend;
class ITweenable;
class TextField;
class TweenTimeline;

/// The base of the toasts of play: a short-lived notice that a notification list shows, which reads its message
/// (a plain key/value object that its class's `CreateMessage` builds), animates itself in, stays, fades out and
/// hands itself back to its list. Toasts are pooled by class and reused.
class GameNotification : public DynamicSprite, public INextFrameListener {
public:
    static constexpr const char* MESSAGE_PARAM_TYPE = "type";
    static constexpr const char* MESSAGE_PARAM_USER = "user";
    static constexpr const char* MESSAGE_PARAM_USER_2 = "user_2";
    static constexpr const char* MESSAGE_PARAM_WEAPON = "weapon";
    static constexpr const char* MESSAGE_PARAM_SOCIAL_ITEM = "social_item";
    static constexpr const char* MESSAGE_PARAM_REASON_TEXT = "reason";
    static constexpr const char* MESSAGE_PARAM_ICON = "icon";
    static constexpr const char* MESSAGE_PARAM_VALUE = "value";
    static constexpr const char* MESSAGE_PARAM_COLLECTIBLE_TYPE = "collectible";
    static constexpr const char* MESSAGE_PARAM_DURATION = "duration";

    static constexpr int32_t NOTIFICATION_TYPE_KILL = 0;
    static constexpr int32_t NOTIFICATION_TYPE_KILL_HIMSELF = 1;
    static constexpr int32_t NOTIFICATION_TYPE_LEFT_ROOM = 2;
    static constexpr int32_t NOTIFICATION_TYPE_JOIN_ROOM = 3;
    static constexpr int32_t NOTIFICATION_TYPE_LEVEL_UP = 4;
    static constexpr int32_t NOTIFICATION_TYPE_NEMESIS = 5;
    static constexpr int32_t NOTIFICATION_TYPE_REVENGE = 6;
    static constexpr int32_t NOTIFICATION_TYPE_SCORE_CHANGED = 7;
    static constexpr int32_t NOTIFICATION_TYPE_COINS_PICK_UP = 8;
    static constexpr int32_t NOTIFICATION_TYPE_PARKOUR_ROUND_COMPLETED = 9;
    static constexpr int32_t NOTIFICATION_TYPE_PARKOUR_NEW_RECORD = 10;
    static constexpr int32_t NOTIFICATION_TYPE_SOCIAL_ITEM_PLACED = 11;
    static constexpr int32_t NOTIFICATION_TYPE_COLLECTIBLE_PICKUP = 12;
    static constexpr int32_t NOTIFICATION_TYPE_COLLECTIBLE_THRESHOLD = 13;
    static constexpr int32_t NOTIFICATION_TYPE_GENERIC = 14;
    static constexpr int32_t NOTIFICATION_TYPE_MATERIAL_PICKUP = 15;

    static constexpr const char* BATTLE_LAYOUT_PREFIX = "jsonsprite.battle.notifications.";
    static constexpr const char* PARKOUR_LAYOUT_PREFIX = "jsonsprite.parkour.notifications.";

    static constexpr double SIDE_SLIDE_MS = 400;
    static constexpr double SIDE_FADE_MS = 250;
    static constexpr double HOLD_MS = 2500;
    static constexpr double GROW_MS = 400;
    static constexpr double BOTTOM_START_SCALE = 0.1;
    static constexpr uint32_t NAME_COLOR = 0xFFFFFF;
    static constexpr uint32_t VIP_NAME_COLOR = 0xEDEA05;

    /// The layouts of the toasts, for the scenes that show them to preload.
    static const std::vector<std::string>& DEPENDENCIES();

    /// Stores the message; the toast reads it when it enters.
    void ParseMessage(const Value& message);
    /// Enters now when the layout is built, else as soon as it is.
    void Show();
    void onNextFrame() override;
    /// Pool hooks: giving a toast back drops its message, its names and a pending entrance.
    void initialize() {}
    void release();

    Weak<GameNotificationsDisplayer> pNotificationDisplayer;
    double pStartY = 0;
    bool entered() const { return mEntered; }

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

    virtual void OnParseMessage(const Value& /*message*/) {}
    virtual void RecalculateSize() {}
    virtual void OnShow() {}
    /// Ends the toast: back to its list, which gives it back to its pool.
    void Release();
    void disposeAnimation();

    /// Shows a player's name as plain text in white, turning it to the VIP colour when the platform answers that
    /// the player is VIP; an answer that comes after the toast moved on to another player changes nothing.
    void ShowPlayerName(const Ref<TextField>& field, const Ref<GameModeUserData>& user);
    /// Fills a text field found by name; nothing when the layout has none.
    void SetText(const char* name, const std::string& text);
    /// Loads an image's view id into a picture found by name, hiding it for an empty id.
    void SetPicture(const char* name, const std::string& viewId);

    Ref<TweenTimeline> mAnimation;

private:
    struct ShownName {
        Ref<TextField> field;
        std::string profileId;
    };

    void enter();
    void onMembershipLoaded(const Ref<IFriend>& profile);

    Value mMessage;
    std::vector<ShownName> mShownNames;
    bool mShowRequested = false;
    bool mEntered = false;
};

/// A toast whose background stretches behind a row of its content, entering from the side or growing from the
/// middle of the bottom list.
class GameNotificationResizable : public GameNotification {
protected:
    void OnComponentsCreated() override;
    void RecalculateSize() override;
    /// The side entrance: slide in and fade in, then `afterEntrance` (such as a pop), hold, fade out.
    void SlideIn(double holdMs = HOLD_MS, const Ref<ITweenable>& afterEntrance = nullptr);
    /// The bottom entrance: grow and fade in, hold, fade out.
    void GrowIn();
    /// Replaces the running animation by a fade-out, after which the toast ends.
    void FadeOutNow();
    virtual bool bottom() const { return false; }
    /// Puts the toast back as it was before its entrance.
    virtual void OnEnded() {}

    Ref<DisplayObject> mContent;
    Ref<DisplayObject> mBackground;
    double mStartX = 0;
    double mFinalX = 0;

private:
    /// Places the row's visible items side by side; its width.
    double layRowOut(DisplayObjectContainer& row);
    /// Runs the entrance, the steps after it, the hold and the fade-out in turn, and ends the toast after them.
    void play(const std::vector<Ref<ITweenable>>& steps);
    void onEnded();
};

/// The base of the toasts of the bottom list: they grow from the middle of the screen's bottom.
class GameNotificationBottom : public GameNotificationResizable {
protected:
    void OnShow() override { GrowIn(); }
    bool bottom() const override { return true; }
};

}  // namespace tl
