/*
 * Plays a hop on a badge's content: OnUpdate waits while Idle, makes a random draw at the end of
 * each wait, and either waits again or goes through Bouncing back to Idle. Height and scale are
 * reckoned from the resting values that OnComponentsCreated reads from the layout, so nothing
 * moves before it has run. Sleeping stops the cycle until setSleep or setVisible puts it back to
 * Idle.
 */
#include "client/commonui/ui/NotificationIcon.h"

#include "base/Random.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/utils/easing/Easing.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

// The fineness of the draw in [0, 1) that decides whether the icon bounces.
constexpr double DRAW_STEPS = 1000;

}  // namespace

void NotificationIcon::OnComponentsCreated() {
    mContent = GetComponentByName<DisplayObject>("content");
    mText = GetComponentByName<TextField>("icon_text");
    if (mContent) {
        mHomeY = mContent->y();
        mHomeScale = mContent->scaleX();
    }
    if (mText && mPendingText) {
        mText->setText(*mPendingText);
    }
}

void NotificationIcon::setText(const std::string& text) {
    mPendingText = text;
    if (mText) {
        mText->setText(text);
    }
}

void NotificationIcon::setSleep(bool value) {
    mSleep = value;
    mState = value ? State::Sleeping : State::Idle;
    mWaited = 0;
    goHome();
}

void NotificationIcon::setVisible(bool value) {
    DynamicSprite::setVisible(value);
    mWaited = 0;
    // Showing the badge does not wake one that was put to sleep.
    mState = value && !mSleep ? State::Idle : State::Sleeping;
}

void NotificationIcon::goHome() {
    if (mContent) {
        mContent->setY(mHomeY);
        mContent->setScale(mHomeScale);
    }
}

void NotificationIcon::startBounce() {
    goHome();
    mState = State::Bouncing;
    mBounceMs = 0;
}

void NotificationIcon::OnUpdate(double /*time*/, double deltaTime) {
    if (!mContent) {
        return;
    }
    if (mState == State::Idle) {
        mWaited += deltaTime;
        if (mWaited >= IDLE_MS) {
            mWaited = 0;
            // A draw of 0.65 is above BOUNCE_CHANCE and bounces; one of 0.2 starts another wait.
            if (RandomCustom::NumberBetween(0, DRAW_STEPS - 1) / DRAW_STEPS > BOUNCE_CHANCE) {
                startBounce();
            }
        }
        return;
    }
    if (mState != State::Bouncing) {
        return;
    }
    mBounceMs += deltaTime;
    const double scale = ApplicationStateHandler::ScreenMinScale();
    // The top is a smaller y: a home of 50 and a screen scale of 2 give 50 - 20 * 2 = 10.
    const double topY = mHomeY - RISE * scale;
    const double topScale = mHomeScale + SWELL;
    if (mBounceMs < STEP_MS) {
        mContent->setY(Easing::Quintic.Out(0, mBounceMs, mHomeY, topY, STEP_MS));
        mContent->setScale(Easing::Quintic.Out(0, mBounceMs, mHomeScale, topScale, STEP_MS));
    } else if (mBounceMs < 2 * STEP_MS) {
        // The fall has a clock of its own: 300 ms into the bounce it is at 50 of its 250 ms.
        const double into = mBounceMs - STEP_MS;
        mContent->setY(Easing::Bounce.Out(0, into, topY, mHomeY, STEP_MS));
        mContent->setScale(Easing::Bounce.Out(0, into, topScale, mHomeScale, STEP_MS));
    } else {
        goHome();
        mState = State::Idle;
    }
}

}  // namespace tl
