#include "client/commonui/tooltips/UserActivityTooltip.h"

#include "base/NotBuiltYet.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/utils/pools/GlobalPool.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

namespace {

/// Owner ids of this value and below are the game's own characters.
constexpr int32_t LAST_CHARACTER_ID = -1;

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
    mActivity = activityId;
    if (activityId > 0) {
        NotBuiltYet("activity icons over robots");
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
    BaseTooltip::OnDispose();
}

}  // namespace tl
