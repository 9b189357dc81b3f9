#include "client/commonui/tooltips/UserActivityTooltip.h"

#include "base/NotBuiltYet.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/utils/pools/GlobalPool.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

namespace {

/// Owner ids of this value and below are the game's own characters.
constexpr int32_t LAST_CHARACTER_ID = -1;
/// Characters' speech shows at any distance.
constexpr double CHARACTER_DISTANCE = 2147483647;
constexpr int32_t TYPING_DOTS = 3;
constexpr double TYPING_DOT_SIZE = 8;
constexpr double TYPING_PILL_WIDTH = 56;
constexpr double TYPING_PILL_HEIGHT = 28;
constexpr uint32_t TYPING_PILL_COLOR = 0x359EF8;
constexpr uint32_t TYPING_DOT_COLOR = 0xFFFFFF;

}  // namespace

UserActivityTooltip::UserActivityTooltip(const Ref<Pivot3D>& pivot, int32_t ownerId)
    : BaseTooltip(pivot), mOwnerId(ownerId) {}

void UserActivityTooltip::OnConstructed() {
    BaseTooltip::OnConstructed();
    GlobalPool::TextBubblesPool().precreate(PRECREATED_BUBBLES);
    mMessages = New<Sprite>();
    addChild(mMessages);
}

void UserActivityTooltip::ShowMessage(const std::string& message, bool isSystemMessage) {
    setActivity(NO_ACTIVITY);
    mQueuedActivity = NO_ACTIVITY;
    pMinVisibilityDistance = mOwnerId <= LAST_CHARACTER_ID ? CHARACTER_DISTANCE : BUBBLES_DISTANCE;
    Ref<UserTextBubbleTooltip> bubble = GlobalPool::TextBubblesPool().instantiate();
    const bool character = mOwnerId <= LAST_CHARACTER_ID;
    bubble->SetData(false, character, DeltaTime::pLastTime, message.empty() ? " " : message, isSystemMessage);
    bubble->setY(0);
    mMessages->addChild(bubble);
    mBubbles.push_back(bubble);
    restack();
}

void UserActivityTooltip::restack() {
    double offset = 0;
    for (size_t index = mBubbles.size(); index-- > 0;) {
        const Ref<UserTextBubbleTooltip>& bubble = mBubbles[index];
        bubble->setIsLast(index + 1 == mBubbles.size());
        bubble->MoveTo(offset);
        offset -= bubble->MaxHeight();
    }
}

void UserActivityTooltip::ShowActivity(int32_t activityId) {
    if (activityId < 0) {
        return;
    }
    mQueuedActivity = activityId;
    if (mBubbles.empty()) {
        setActivity(activityId);
    }
}

void UserActivityTooltip::setActivity(int32_t code) {
    mQueuedActivity = NO_ACTIVITY;
    if (mTyping) {
        mTyping->setVisible(false);
    }
    mActivity = NO_ACTIVITY;
    if (code == ACTIVITY_TYPING) {
        buildTypingDots();
        mTyping->setVisible(true);
        mTypingCycle = 0;
        mActivity = code;
        pMinVisibilityDistance = TYPING_DISTANCE;
    } else if (code > 0) {
        NotBuiltYet("the sleeping and browsing icons over robots");
    }
}

bool UserActivityTooltip::typingShown() const {
    return mTyping && mTyping->visible();
}

void UserActivityTooltip::buildTypingDots() {
    if (mTyping) {
        return;
    }
    mTyping = New<Sprite>();
    auto pill = New<Quad>(TYPING_PILL_WIDTH, TYPING_PILL_HEIGHT, TYPING_PILL_COLOR);
    pill->setX(-TYPING_PILL_WIDTH / 2);
    pill->setY(-TYPING_PILL_HEIGHT);
    mTyping->addChild(pill);
    for (int32_t index = 0; index < TYPING_DOTS; ++index) {
        auto dot = New<Quad>(TYPING_DOT_SIZE, TYPING_DOT_SIZE, TYPING_DOT_COLOR);
        dot->setX(-TYPING_PILL_WIDTH / 2 + TYPING_DOT_SIZE + index * 2 * TYPING_DOT_SIZE);
        dot->setY(-TYPING_PILL_HEIGHT / 2 - TYPING_DOT_SIZE / 2);
        mTyping->addChild(dot);
        mDots.push_back(dot);
    }
    mTyping->setVisible(false);
    addChild(mTyping);
}

void UserActivityTooltip::updateTypingDots(double delta) {
    if (!typingShown()) {
        return;
    }
    // One cycle: each dot rises and falls back, the next 100 ms after the one before.
    const double cycle = 2 * TYPING_DOT_STEP_MS + (TYPING_DOTS - 1) * TYPING_DOT_STAGGER_MS;
    mTypingCycle += delta;
    if (mTypingCycle >= cycle) {
        mTypingCycle = 0;
    }
    for (int32_t index = 0; index < static_cast<int32_t>(mDots.size()); ++index) {
        const double local = mTypingCycle - index * TYPING_DOT_STAGGER_MS;
        double lift = 0;
        if (local > 0 && local < TYPING_DOT_STEP_MS) {
            lift = TYPING_DOT_RISE * local / TYPING_DOT_STEP_MS;
        } else if (local >= TYPING_DOT_STEP_MS && local < 2 * TYPING_DOT_STEP_MS) {
            lift = TYPING_DOT_RISE * (2 - local / TYPING_DOT_STEP_MS);
        }
        mDots[static_cast<size_t>(index)]->setY(-TYPING_PILL_HEIGHT / 2 - TYPING_DOT_SIZE / 2 - lift);
    }
}

void UserActivityTooltip::SetActivityVisible(bool value) {
    canBeTouchable = value;
}

void UserActivityTooltip::releaseBubble(const Ref<UserTextBubbleTooltip>& bubble) {
    bubble->removeFromParent();
    GlobalPool::TextBubblesPool().release(bubble);
}

void UserActivityTooltip::OnInnerUpdate(double time, double delta) {
    updateTypingDots(delta);
    if (mBubbles.empty() && mQueuedActivity != NO_ACTIVITY) {
        setActivity(mQueuedActivity);
    }
    bool finished = false;
    for (const Ref<UserTextBubbleTooltip>& bubble : mBubbles) {
        bubble->Update(time, delta);
        finished = finished || bubble->isFinished(time);
    }
    if (!finished) {
        return;
    }
    std::erase_if(mBubbles, [&](const Ref<UserTextBubbleTooltip>& bubble) {
        if (!bubble->isFinished(time)) {
            return false;
        }
        releaseBubble(bubble);
        return true;
    });
    restack();
    if (mBubbles.empty() && mQueuedActivity != NO_ACTIVITY) {
        setActivity(mQueuedActivity);
    }
}

void UserActivityTooltip::Clean() {
    for (const Ref<UserTextBubbleTooltip>& bubble : mBubbles) {
        releaseBubble(bubble);
    }
    mBubbles.clear();
}

void UserActivityTooltip::OnDispose() {
    Clean();
    mMessages = nullptr;
    mDots.clear();
    mTyping = nullptr;
    BaseTooltip::OnDispose();
}

}  // namespace tl
