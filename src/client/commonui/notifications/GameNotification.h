#pragma once

#include <cstdint>
#include <string>

#include "base/Value.h"
#include "client/app/INextFrameListener.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class DisplayObjectList;
class GameNotificationsDisplayer;
class TweenTimeline;

/// The base of the toasts of play: a short-lived notice that a notification list shows, which reads its message
/// (a plain key/value object that its class's `CreateMessage` builds), animates itself in, stays, fades out and
/// hands itself back to its list. Toasts are pooled by class and reused.
class GameNotification : public DynamicSprite, public INextFrameListener {
public:
    static constexpr const char* MESSAGE_PARAM_TYPE = "type";
    static constexpr const char* MESSAGE_PARAM_USER = "user";
    static constexpr const char* MESSAGE_PARAM_USER_2 = "user_2";
    static constexpr const char* MESSAGE_PARAM_REASON_TEXT = "reason";
    static constexpr const char* MESSAGE_PARAM_ICON = "icon";
    static constexpr const char* MESSAGE_PARAM_VALUE = "value";
    static constexpr const char* MESSAGE_PARAM_DURATION = "duration";

    static constexpr int32_t NOTIFICATION_TYPE_LEFT_ROOM = 2;
    static constexpr int32_t NOTIFICATION_TYPE_LEVEL_UP = 4;
    static constexpr int32_t NOTIFICATION_TYPE_COINS_PICK_UP = 8;
    static constexpr int32_t NOTIFICATION_TYPE_GENERIC = 14;

    static constexpr double SIDE_SLIDE_MS = 400;
    static constexpr double SIDE_FADE_MS = 250;
    static constexpr double HOLD_MS = 2500;
    static constexpr double GROW_MS = 400;
    static constexpr double BOTTOM_START_SCALE = 0.1;

    /// The layouts of the toasts, for the scenes that show them to preload.
    static const std::vector<std::string>& DEPENDENCIES();

    /// Stores the message; the toast reads it when it enters.
    void ParseMessage(const Value& message);
    /// Enters now when the layout is built, else as soon as it is.
    void Show();
    void onNextFrame() override;
    /// Pool hooks: giving a toast back drops its message and a pending entrance.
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

    Ref<TweenTimeline> mAnimation;

private:
    void enter();

    Value mMessage;
    bool mShowRequested = false;
    bool mEntered = false;
};

/// A toast whose background stretches behind a row of its content, entering from the side or growing from the
/// middle of the bottom list.
class GameNotificationResizable : public GameNotification {
protected:
    void OnComponentsCreated() override;
    void RecalculateSize() override;
    /// The side entrance: slide in and fade in, hold, fade out.
    void SlideIn();
    /// The bottom entrance: grow and fade in, hold, fade out.
    void GrowIn();
    virtual bool bottom() const { return false; }

    Ref<DisplayObject> mContent;
    Ref<DisplayObject> mBackground;
    double mStartX = 0;
    double mFinalX = 0;

private:
    void onEnded();
};

}  // namespace tl
