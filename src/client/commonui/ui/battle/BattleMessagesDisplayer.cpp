/*
 * Plays queued banner messages one at a time. Enqueue stores a message and asks for a next-frame
 * call; onNextFrame takes the front message, fills the text fields and starts a timeline of two
 * fades; onMessageEnded asks for another frame if more messages wait. mAnimation is set from the
 * start of a timeline until it completes or ResetQueue drops it, and mNextFramePending keeps the
 * displayer registered for at most one frame call at a time.
 */
#include "client/commonui/ui/battle/BattleMessagesDisplayer.h"

#include <utility>

#include "client/app/NextFrameNoClosure.h"
#include "client/managers/sound/Soma.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

BattleMessagesDisplayer::BattleMessagesDisplayer(const Ref<TextField>& title, const Ref<TextField>& message,
                                                 const Ref<DisplayObject>& container)
    : mTitle(title), mMessage(message), mContainer(container) {
    for (const Ref<TextField>& field : {mTitle, mMessage}) {
        if (field) {
            field->setVisible(false);
        }
    }
}

void BattleMessagesDisplayer::Enqueue(const Ref<EnqueuedMessage>& message) {
    if (!message) {
        return;
    }
    mQueue.push_back(message);
    // While a message plays, onMessageEnded makes the request instead; asking here would start a
    // second timeline on the same container.
    if (!mAnimation) {
        requestNextFrame();
    }
}

void BattleMessagesDisplayer::requestNextFrame() {
    if (!mNextFramePending) {
        mNextFramePending = true;
        NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
    }
}

void BattleMessagesDisplayer::cancelNextFrame() {
    if (mNextFramePending) {
        mNextFramePending = false;
        NextFrameNoClosure::Unregister(Ref<INextFrameListener>(this));
    }
}

void BattleMessagesDisplayer::onNextFrame() {
    // Cleared before the early return, so that a later Enqueue can register again.
    mNextFramePending = false;
    if (mQueue.empty() || !mContainer) {
        return;
    }
    const Ref<EnqueuedMessage> next = std::move(mQueue.front());
    mQueue.pop_front();
    // A text field shows exactly while its text is not empty.
    if (mTitle) {
        mTitle->setHtmlText(next->pTitle.value_or(""));
        // A missing title counts as an empty one, which also wipes the text of the message before.
        mTitle->setVisible(!next->pTitle.value_or("").empty());
    }
    if (mMessage) {
        mMessage->setHtmlText(next->pMessage.value_or(""));
        mMessage->setVisible(!next->pMessage.value_or("").empty());
    }
    if (next->pSoundConfig) {
        Soma::GetInstance()->PlaySound(next->pSoundConfig);
    }
    const Ref<Object> target(mContainer);
    Ref<TweenTimeline> sequence = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    // With the default times a message lasts 500 + 750 + 500 = 1750 from first to last alpha
    // change.
    sequence->Append(
        Ref<ITweenable>(TweenAlpha::Create()->Tween(target, 0, 1, next->pTweenTimeIn, EasingFunctionLinear::Lerp)));
    // The hold is the fade-out's delay.
    sequence->Append(Ref<ITweenable>(
        TweenAlpha::Create()->Tween(target, 1, 0, next->pTweenTimeOut, EasingFunctionLinear::Lerp, next->pTime)));
    // mAnimation owns the timeline and the timeline owns this callback, so a strong reference here
    // would close a cycle.
    Weak<BattleMessagesDisplayer> weak(Ref<BattleMessagesDisplayer>(this));
    sequence->OnComplete([weak](const Value&) {
        if (Ref<BattleMessagesDisplayer> banner = weak.lock()) {
            banner->onMessageEnded();
        }
    });
    // The new text is already in place, so the container turns transparent before the fade starts;
    // otherwise the first message could flash at full alpha.
    mContainer->setAlpha(0);
    mAnimation = sequence;
    sequence->Start();
}

void BattleMessagesDisplayer::onMessageEnded() {
    mAnimation = nullptr;
    if (!mQueue.empty()) {
        requestNextFrame();
    } else {
        cancelNextFrame();
    }
}

void BattleMessagesDisplayer::ResetQueue() {
    cancelNextFrame();
    mQueue.clear();
    if (Ref<TweenTimeline> running = std::exchange(mAnimation, nullptr)) {
        // The callback goes first, so that disposing the timeline cannot lead into onMessageEnded.
        running->OnComplete(nullptr);
        running->Dispose();
    }
    if (mContainer) {
        mContainer->setAlpha(0);
    }
}

void BattleMessagesDisplayer::Dispose() {
    // Must precede the clearing of mContainer, whose alpha it sets to 0.
    ResetQueue();
    mTitle = nullptr;
    mMessage = nullptr;
    mContainer = nullptr;
}

}  // namespace tl
