#include "client/commonui/notifications/GameNotification.h"

#include <algorithm>
#include <utility>

#include "client/app/NextFrameNoClosure.h"
#include "client/commonui/notifications/GameNotificationsDisplayer.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr double ROW_MARGIN_SHARE = 1.5;

}  // namespace

const std::vector<std::string>& GameNotification::DEPENDENCIES() {
    static const std::vector<std::string> layouts = {
        "jsonsprite.battle.notifications.battle_notification_generic_json_sprite",
        "jsonsprite.battle.notifications.battle_notification_level_up_json_sprite",
        "jsonsprite.battle.notifications.battle_notification_left_room_json_sprite",
    };
    return layouts;
}

void GameNotification::ParseMessage(const Value& message) {
    mMessage = message;
}

void GameNotification::Show() {
    mShowRequested = true;
    if (hasBeenCreated()) {
        enter();
    }
}

void GameNotification::OnComponentsCreated() {
    touchable = false;
    setVisible(false);
    if (mShowRequested && !mEntered) {
        // Built after the request: the entrance waits for the next frame.
        NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
    }
}

void GameNotification::onNextFrame() {
    if (mShowRequested && !mEntered) {
        enter();
    }
}

void GameNotification::enter() {
    if (mMessage.isNull()) {
        return;
    }
    mEntered = true;
    OnParseMessage(mMessage);
    RecalculateSize();
    OnShow();
}

void GameNotification::Release() {
    Ref<GameNotification> self(this);
    if (const Ref<GameNotificationsDisplayer> list = pNotificationDisplayer.lock()) {
        list->Release(self);
    }
}

void GameNotification::release() {
    mMessage = Value();
    mShowRequested = false;
    mEntered = false;
    NextFrameNoClosure::Unregister(Ref<INextFrameListener>(this));
    disposeAnimation();
}

void GameNotification::disposeAnimation() {
    if (Ref<TweenTimeline> running = std::exchange(mAnimation, nullptr)) {
        running->OnComplete(nullptr);
        running->Dispose();
    }
}

void GameNotification::OnDispose() {
    release();
    DynamicSprite::OnDispose();
}

// Resizable toasts.

void GameNotificationResizable::OnComponentsCreated() {
    mContent = GetComponentByName<DisplayObject>("content_list");
    mBackground = GetComponentByName<DisplayObject>("notification_background");
    mFinalX = 0;
    GameNotification::OnComponentsCreated();
}

void GameNotificationResizable::RecalculateSize() {
    double rowWidth = 0;
    if (const auto row = As<DisplayObjectContainer>(mContent)) {
        double right = 0;
        for (int32_t index = 0; index < row->pNumChildren; ++index) {
            const Ref<DisplayObject> child = row->getChildAt(index);
            if (!child || !child->visible()) {
                continue;
            }
            const auto text = As<TextField>(child);
            const double width = text ? text->realTextWidth() : child->width();
            right = std::max(right, child->x() + width);
        }
        rowWidth = right;
    }
    const double rowX = mContent ? mContent->x() : 0;
    if (mBackground) {
        mBackground->setWidth(rowWidth + ROW_MARGIN_SHARE * rowX);
    }
    mStartX = -rowWidth;
    mFinalX = -0.5 * rowX;
    if (bottom() && mBackground) {
        setPivotX(mBackground->width() / 2);
        mStartX = 0;
        mFinalX = 0;
    }
}

void GameNotificationResizable::SlideIn() {
    disposeAnimation();
    const Ref<Object> self(this);
    mAnimation = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    Ref<TweenTimeline> entrance = TweenTimeline::Create()->SetPrepare(false);
    entrance->Append(
        Ref<ITweenable>(TweenX::Create()->Tween(self, mStartX, mFinalX, SIDE_SLIDE_MS, EasingFunctionBack::Out)));
    entrance->Append(Ref<ITweenable>(TweenAlpha::Create()->Tween(self, 0, 1, SIDE_FADE_MS)));
    mAnimation->Append(Ref<ITweenable>(entrance));
    mAnimation->Append(Ref<ITweenable>(TweenAlpha::Create()->Tween(self, 1, 0, SIDE_FADE_MS, nullptr, HOLD_MS)));
    mAnimation->OnComplete(
        [weak = Weak<GameNotificationResizable>(Ref<GameNotificationResizable>(this))](const Value&) {
            if (Ref<GameNotificationResizable> toast = weak.lock()) {
                toast->onEnded();
            }
        });
    setVisible(true);
    setAlpha(0);
    setX(mStartX);
    setY(0);
    mAnimation->Start();
}

void GameNotificationResizable::GrowIn() {
    disposeAnimation();
    const Ref<Object> self(this);
    mAnimation = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    Ref<TweenTimeline> entrance = TweenTimeline::Create()->SetPrepare(false);
    entrance->Append(
        Ref<ITweenable>(TweenScaleX::Create()->Tween(self, BOTTOM_START_SCALE, 1, GROW_MS, EasingFunctionBack::Out)));
    entrance->Append(
        Ref<ITweenable>(TweenScaleY::Create()->Tween(self, BOTTOM_START_SCALE, 1, GROW_MS, EasingFunctionBack::Out)));
    entrance->Append(Ref<ITweenable>(TweenAlpha::Create()->Tween(self, 0, 1, SIDE_FADE_MS)));
    mAnimation->Append(Ref<ITweenable>(entrance));
    mAnimation->Append(Ref<ITweenable>(TweenAlpha::Create()->Tween(self, 1, 0, SIDE_FADE_MS, nullptr, HOLD_MS)));
    mAnimation->OnComplete(
        [weak = Weak<GameNotificationResizable>(Ref<GameNotificationResizable>(this))](const Value&) {
            if (Ref<GameNotificationResizable> toast = weak.lock()) {
                toast->onEnded();
            }
        });
    setVisible(true);
    setAlpha(0);
    setScale(BOTTOM_START_SCALE);
    mAnimation->Start();
}

void GameNotificationResizable::onEnded() {
    mAnimation = nullptr;
    setVisible(false);
    setAlpha(0);
    setX(mStartX);
    setY(0);
    if (bottom()) {
        setScale(BOTTOM_START_SCALE);
    }
    Release();
}

}  // namespace tl
