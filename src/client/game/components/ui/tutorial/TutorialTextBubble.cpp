/*
 * Shows a hint in a bubble whose layout arrives some time after construction. Until
 * OnComponentsCreated has found the named parts, ShowTutorial only stores the hint and setTailUp
 * only stores the side; both are applied once the layout is there. After that each hint stops the
 * running animation, fills the parts and starts a new timeline. Parts that the layout lacks are
 * skipped.
 */
#include "client/game/components/ui/tutorial/TutorialTextBubble.h"

#include <cmath>
#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

TutorialTextBubble::TutorialTextBubble() {
    touchable = false;
}

void TutorialTextBubble::OnComponentsCreated() {
    mContent = GetComponentByName<Sprite>("content");
    mMessage = GetComponentByName<TextField>("anchor_message_text");
    mName = GetComponentByName<TextField>("anchor_name_text");
    mSnapshot = GetComponentByName<DynamicImage>("anchor_snapshot");
    mTail = GetComponentByName<DisplayObject>("bubble_tail");
    const Ref<DisplayObject> body = GetComponentByName<DisplayObject>("bubble_background");
    if (mTail && body) {
        mTailDownY = mTail->y();
        // With a tail at y 100 and a body from 0 to 110, the overlap is 10. Turned up, the tail is
        // placed at y 10 and mirrored, so it again covers 10 units of the body before it leaves
        // the edge.
        mTailOverlap = body->y() + body->height() - mTail->y();
    }
    // Measured before the content is moved below, so that shift does not enter into the pivot.
    const Rectangle size = getBounds(this);
    setPivotX(size.width / 2);
    setPivotY(size.height);
    if (mContent) {
        mContent->setX(0);
        mContent->setY(CONTENT_Y * ApplicationStateHandler::ScreenMinScale());
    }
    // Has to be set before the waiting hint is shown, or ShowTutorial would merely store it again.
    mReady = true;
    placeTail();
    // The waiting hint is cleared in either case, but shown only if the bubble is still on a
    // parent.
    if (Ref<TutorialCatalogItemValueObject> pending = std::exchange(mPending, nullptr); pending && parent()) {
        ShowTutorial(pending);
    }
}

void TutorialTextBubble::setTailUp(bool up) {
    mTailUp = up;
    placeTail();
}

void TutorialTextBubble::placeTail() {
    if (!mTail) {
        return;
    }
    // Mirrored over the upper edge, the tail reaches as far into the body as it does from below.
    mTail->setScaleY(mTailUp ? -1 : 1);
    mTail->setY(mTailUp ? mTailOverlap : mTailDownY);
}

void TutorialTextBubble::ShowTutorial(const Ref<TutorialCatalogItemValueObject>& vo) {
    if (!vo) {
        return;
    }
    if (!mReady) {
        mPending = vo;
        return;
    }
    // Stopped before filling, so the old timeline cannot change the alpha values that fill sets to
    // 0.
    stopAnimation();
    fill(*vo);
    if (!mContent || !mMessage) {
        return;
    }
    // NAN stands for no idle time and also covers game parameters that are not there yet.
    const double idle = CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pTutorialStepIdleTime : NAN;
    mAnimation = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    // The parts follow each other: the content takes the first 250 ms and the message the next
    // 250.
    mAnimation->AppendTwo(Ref<ITweenable>(TweenAlpha::Create()->Tween(Ref<Object>(mContent), 0, 1, FADE_IN_MS)),
                          Ref<ITweenable>(TweenAlpha::Create()->Tween(Ref<Object>(mMessage), 0, 1, FADE_IN_MS)));
    // Without an idle time the hint stays until an action ends it, and so does its bubble.
    if (!std::isnan(idle)) {
        mAnimation->Append(Ref<ITweenable>(TweenTimeline::Create()->Wait(idle)));
        mAnimation->Append(Ref<ITweenable>(TweenAlpha::Create()->Tween(Ref<Object>(mContent), 1, 0, FADE_OUT_MS)));
    }
    mAnimation->OnComplete(Callback<void(const Value&)>(Bind(this, &TutorialTextBubble::onAnimationComplete)));
    mAnimation->Start();
}

void TutorialTextBubble::fill(const TutorialCatalogItemValueObject& vo) {
    std::string message = vo.Text ? localize(*vo.Text) : std::string();
    // Covers both a hint without text and a text that localizes to nothing; the field then gets a
    // single space.
    if (message.empty()) {
        message = " ";
    }
    if (mMessage) {
        mMessage->setHtmlText("");
        mMessage->setHtmlText(message);
        // The message fades in second, so without this the new text would already stand at full
        // strength while the content appears.
        mMessage->setAlpha(0);
    }
    if (mContent) {
        mContent->setAlpha(0);
    }
    if (mSnapshot) {
        if (vo.Thumbnail) {
            mSnapshot->setVisible(true);
            mSnapshot->Load(*vo.Thumbnail);
        } else {
            // Hidden, so that the picture of an earlier hint does not stay beside this one.
            mSnapshot->setVisible(false);
        }
    }
    if (mName) {
        // A hint without a sender empties the field, which would otherwise keep the previous name.
        mName->setText(vo.Sender.value_or(std::string()));
    }
}

void TutorialTextBubble::onAnimationComplete() {
    // Only the timeline is let go; the bubble stays on its parent until Hide takes it off.
    mAnimation = nullptr;
}

void TutorialTextBubble::stopAnimation() {
    if (Ref<TweenTimeline> animation = std::exchange(mAnimation, nullptr)) {
        animation->Dispose();
    }
}

void TutorialTextBubble::Hide() {
    // Dropped so that a layout that finishes loading after this has no hint left to show.
    mPending = nullptr;
    removeFromParent();
    stopAnimation();
}

void TutorialTextBubble::OnDispose() {
    // The timeline's callback is bound to this bubble, so it is stopped before the base class
    // takes the bubble apart.
    stopAnimation();
    mPending = nullptr;
    DynamicSprite::OnDispose();
}

}  // namespace tl
