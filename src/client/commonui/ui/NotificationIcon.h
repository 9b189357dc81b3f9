#pragma once

#include <optional>
#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class DisplayObject;
class TextField;

/// The small badge with a count, which bounces now and then to draw the eye.
class NotificationIcon final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "notification_icon_json_sprite";
    static constexpr double IDLE_MS = 2000;
    static constexpr double STEP_MS = 250;
    /// Seven bounces in ten waits.
    static constexpr double BOUNCE_CHANCE = 0.3;
    static constexpr double RISE = 20;  // times the screen's smaller scale
    static constexpr double SWELL = 0.2;

    enum class State { Idle, Bouncing, Sleeping };

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void setText(const std::string& text);
    void setSleep(bool value);
    bool sleep() const { return mSleep; }
    void setVisible(bool value) override;
    State state() const { return mState; }
    const Ref<DisplayObject>& content() const { return mContent; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;

private:
    void startBounce();
    void goHome();

    Ref<DisplayObject> mContent;
    Ref<TextField> mText;
    /// A count given before the layout was built; until one is given, the badge shows its layout's own mark.
    std::optional<std::string> mPendingText;
    double mHomeY = 0;
    double mHomeScale = 1;
    State mState = State::Idle;
    double mWaited = 0;
    double mBounceMs = 0;
    bool mSleep = false;
};

}  // namespace tl
