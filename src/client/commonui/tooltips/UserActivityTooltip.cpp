/*
 * Runs the speech and the activity marks over one robot, with a mark giving way to bubbles.
 * ShowMessage drops the current activity, takes a bubble from the shared pool and restacks the
 * column; ShowActivity starts a mark at once or leaves it queued while bubbles are up.
 * OnInnerUpdate ages the bubbles, returns finished ones to the pool, starts the queued activity
 * when the last is gone and then moves the content clear of other tooltips on the anchor. Starting
 * a bubble or a mark also sets how far away the tooltip can be seen.
 */
#include "client/commonui/tooltips/UserActivityTooltip.h"

#include <algorithm>

#include "client/app/DeltaTime.h"
#include "client/commonui/tooltips/UserActivityDisplayers.h"
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/connections/sfs/extension/chat/PlayerActivities.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/pools/GlobalPool.h"
#include "engine3d/Pivot3D.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

namespace {

/// Owner ids of this value and below are the game's own characters.
constexpr int32_t LAST_CHARACTER_ID = -1;
/// Characters' speech shows at any distance.
constexpr double CHARACTER_DISTANCE = 2147483647;
constexpr double NOTHING_TO_SHOW = 0;
/// The tooltip's anchor hangs from the robot a few nodes down.
constexpr int32_t ROBOT_SEARCH_DEPTH = 4;
/// The browsing kinds, each with a displayer of its own.
constexpr int32_t BROWSING_KINDS[] = {PlayerActivities::BROWSING, PlayerActivities::READING_MESSAGES,
                                      PlayerActivities::VOTING, PlayerActivities::WHEEL_OF_FORTUNE};

// The search looks at the anchor itself and at up to three ancestors, and gives null when no robot
// is among them.
Ref<RobotAvatar> RobotOf(const Ref<Pivot3D>& anchor) {
    Ref<Pivot3D> node = anchor;
    for (int32_t depth = 0; node && depth < ROBOT_SEARCH_DEPTH; ++depth) {
        if (const auto robot = As<RobotAvatar>(node)) {
            return robot;
        }
        node = node->parent();
    }
    return nullptr;
}

}  // namespace

UserActivityTooltip::UserActivityTooltip(const Ref<Pivot3D>& pivot, int32_t ownerId)
    : BaseTooltip(pivot), mOwnerId(ownerId), mNonPlayer(ownerId <= LAST_CHARACTER_ID) {}

void UserActivityTooltip::OnConstructed() {
    GlobalPool::TextBubblesPool().precreate(PRECREATED_BUBBLES);
    // Bubbles have a place before the layout is built; it moves into the layout's container then.
    mMessages = New<Sprite>();
    addChild(mMessages);
    touchable = false;
    mCheckLineOfSight = true;
    pMinVisibilityDistance = NOTHING_TO_SHOW;
    BaseTooltip::OnConstructed();
}

void UserActivityTooltip::OnComponentsCreated() {
    BaseTooltip::OnComponentsCreated();
    if (const auto container = GetComponentByName<DisplayObjectContainer>("messages_container")) {
        container->addChild(mMessages);
    } else {
        addChild(mMessages);
    }
    const Ref<RobotAvatar> robot = RobotOf(pPivot);
    const Ref<UserModel>& user = GameModels::pUser;
    const bool own = robot && robot->pGameModeData && user && robot->pGameModeData->ActorId == user->ActorId;
    // Y grows downward, so a negative offset stands above the anchor: with a layout scale of 0.5,
    // the mark of another's robot sits at -31.
    mContentY = (own ? OWN_CONTENT_Y : OTHERS_CONTENT_Y) * layoutScale();
    mContent = GetComponentByName<DisplayObject>("content");
    if (mContent) {
        mContent->setY(indicatorY());
    }
    // Membership and displayers come before the replay below, which needs the displayer and takes
    // its colour from mVip.
    if (robot) {
        followMembership(robot);
    }
    createDisplayers();
    if (mActivity != NO_ACTIVITY) {
        // Shown before the layout was built: now it has its indicator.
        setActivity(mActivity);
    }
}

// Displayers keep only a weak reference to the tooltip, so storing them here makes no ownership
// cycle. The browsing kinds each get an object, but all four work on the same layout parts.
void UserActivityTooltip::createDisplayers() {
    const Ref<PlovetteJSONSprite> self(this);
    mDisplayers[PlayerActivities::TYPING] = New<UserTypingActivityDisplayer>(self);
    mDisplayers[PlayerActivities::SLEEPING] = New<UserSleepingActivityDisplayer>(self);
    for (int32_t kind : BROWSING_KINDS) {
        mDisplayers[kind] = New<UserActivityBrowsingDisplayer>(self);
    }
}

// The VIP look.

void UserActivityTooltip::followMembership(const Ref<RobotAvatar>& robot) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<GameModeUserData>& record = robot->pGameModeData;
    if (record && user && record->ActorId == user->ActorId) {
        onOwnMembershipChanged();
        if (user->Vip && user->Vip->Changed) {
            // The handler stays registered so that a membership change during play reaches later
            // bubbles; OnDispose removes it.
            mOnOwnMembershipChanged = Bind(this, &UserActivityTooltip::onOwnMembershipChanged);
            user->Vip->Changed->add(mOnOwnMembershipChanged);
        }
        return;
    }
    const Ref<IFriend> profile = record ? record->profile() : nullptr;
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    if (!profile || !social || !social->handler()) {
        return;
    }
    // The id is stored before the request so that onMembershipLoaded can match an answer, even one
    // that arrives during the call.
    mProfileId = profile->profileId();
    social->handler()->LoadVipForUser(
        profile, Callback<void(const Ref<IFriend>&)>(
                     [weak = Weak<UserActivityTooltip>(Ref<UserActivityTooltip>(this))](const Ref<IFriend>& answered) {
                         if (Ref<UserActivityTooltip> tooltip = weak.lock()) {
                             tooltip->onMembershipLoaded(answered);
                         }
                     }));
}

void UserActivityTooltip::onOwnMembershipChanged() {
    const Ref<UserModel>& user = GameModels::pUser;
    mVip = user && user->Vip && user->Vip->IsVip();
}

void UserActivityTooltip::onMembershipLoaded(const Ref<IFriend>& profile) {
    // Only later bubbles and marks take the new look; those already on show keep the colours they
    // were given.
    if (!mDisposed && profile && profile->profileId() == mProfileId) {
        mVip = profile->membership().isVip();
    }
}

// Bubbles.

std::optional<Rectangle> UserActivityTooltip::readingBox() {
    if (mBubbles.empty() || !mMessages) {
        return std::nullopt;
    }
    return mMessages->getBounds(nullptr);
}

void UserActivityTooltip::StandAboveTags(const std::vector<Ref<BaseTooltip>>& tooltips) {
    const double reach = tagsReach(tooltips);
    if (reach == mTagsReach) {
        return;
    }
    mTagsReach = reach;
    if (mMessages) {
        mMessages->setY(-reach);
    }
    if (mContent) {
        mContent->setY(indicatorY());
    }
}

double UserActivityTooltip::indicatorY() const {
    // Up is negative, so the minimum is the higher place: with a reach of 50, a mark at -62 stays
    // while one at 32 moves to -50.
    return mTagsReach > 0 ? std::min(mContentY, -mTagsReach) : mContentY;
}

double UserActivityTooltip::tagsReach(const std::vector<Ref<BaseTooltip>>& tooltips) const {
    double reach = 0;
    if (!pPivot) {
        return reach;
    }
    for (const Ref<BaseTooltip>& tooltip : tooltips) {
        if (tooltip.get() == this || tooltip->pPivot != pPivot || tooltip->pDistanceToCamera == -1) {
            continue;
        }
        // A tooltip's layout starts at its top; its pivot is the point that stands on the anchor.
        reach = std::max(reach, tooltip->pivotY() * tooltip->scaleY());
    }
    // The reach is turned into this tooltip's own units: a pivot of 60 at a scale of 0.5 reaches
    // 30, which is 50 at an own scale of 0.6. A scale of zero is kept out of the division.
    return scaleY() > 0 ? reach / scaleY() : reach;
}

void UserActivityTooltip::ShowMessage(const std::string& message, bool isSystemMessage) {
    if (mDisposed) {
        return;
    }
    // setActivity also clears the queue and can set the distance to zero, so it must run before
    // the distance is set below. An activity queued earlier is dropped by a new message.
    setActivity(NO_ACTIVITY);
    pMinVisibilityDistance = mNonPlayer ? CHARACTER_DISTANCE : BUBBLES_DISTANCE;
    Ref<UserTextBubbleTooltip> bubble = GlobalPool::TextBubblesPool().instantiate();
    bubble->SetData(mVip, mNonPlayer, DeltaTime::pLastTime, message.empty() ? " " : message, isSystemMessage);
    bubble->setY(0);
    // Its height is known once its text is laid out, which may come after it is stacked: the older ones then make
    // room.
    bubble->pHeightChanged = [weak = Weak<UserActivityTooltip>(Ref<UserActivityTooltip>(this))] {
        if (const Ref<UserActivityTooltip> tooltip = weak.lock()) {
            tooltip->restack();
        }
    };
    mMessages->addChild(bubble);
    mBubbles.push_back(bubble);
    restack();
}

// Works from the newest bubble, which sits at 0, to the oldest, each lifted by the heights of
// those below it. Heights of 30, 20 and 40, oldest first, give offsets of -60, -40 and 0.
void UserActivityTooltip::restack() {
    double offset = 0;
    for (size_t index = mBubbles.size(); index-- > 0;) {
        const Ref<UserTextBubbleTooltip>& bubble = mBubbles[index];
        bubble->setIsLast(index + 1 == mBubbles.size());
        bubble->MoveTo(offset);
        offset -= bubble->MaxHeight();
    }
}

void UserActivityTooltip::releaseBubble(const Ref<UserTextBubbleTooltip>& bubble) {
    // The callback is cut before the bubble returns to the pool, or its next use could restack
    // this tooltip.
    bubble->pHeightChanged = nullptr;
    bubble->removeFromParent();
    GlobalPool::TextBubblesPool().release(bubble);
}

void UserActivityTooltip::Clean() {
    for (const Ref<UserTextBubbleTooltip>& bubble : mBubbles) {
        releaseBubble(bubble);
    }
    mBubbles.clear();
}

// Activities.

void UserActivityTooltip::ShowActivity(int32_t activityId) {
    if (mDisposed || activityId < 0) {
        return;
    }
    mQueuedActivity = activityId;
    if (mBubbles.empty()) {
        setActivity(activityId);
    }
}

void UserActivityTooltip::setActivity(int32_t code) {
    // The old displayer is reset before the new one is initialized, because two browsing kinds
    // share a container and a later reset would hide the new mark.
    if (mCurrent) {
        mCurrent->Reset();
        pMinVisibilityDistance = NOTHING_TO_SHOW;
    }
    mCurrent = nullptr;
    mActivity = NO_ACTIVITY;
    if (code >= 0) {
        if (const auto found = mDisplayers.find(PlayerActivities::GetMainActivity(code)); found != mDisplayers.end()) {
            mCurrent = found->second;
            mCurrent->Initialize(code, mVip);
            pMinVisibilityDistance = mCurrent->pMinVisibleDistance;
        }
        // Before the layout is built there is no displayer to find, so the code is kept for
        // OnComponentsCreated to replay; afterwards a code without a displayer leaves no activity.
        if (mCurrent || !hasBeenCreated()) {
            mActivity = code;
        }
    }
    mQueuedActivity = NO_ACTIVITY;
}

bool UserActivityTooltip::typingShown() const {
    const auto typing = As<UserTypingActivityDisplayer>(mCurrent);
    return typing && typing->shown();
}

void UserActivityTooltip::SetActivityVisible(bool value) {
    canBeTouchable = value;
    if (mCurrent) {
        mCurrent->SetVisible(value);
    }
}

void UserActivityTooltip::OnInnerUpdate(double time, double delta) {
    if (mCurrent) {
        mCurrent->Update(time, delta);
    }
    // Walking backwards keeps the remaining indices valid when a finished bubble is erased, and
    // the copied reference keeps the bubble alive meanwhile.
    for (size_t index = mBubbles.size(); index-- > 0;) {
        const Ref<UserTextBubbleTooltip> bubble = mBubbles[index];
        bubble->Update(time, delta);
        if (bubble->isFinished(time)) {
            releaseBubble(bubble);
            mBubbles.erase(mBubbles.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    if (mQueuedActivity != NO_ACTIVITY && mBubbles.empty()) {
        setActivity(mQueuedActivity);
    }
    canBeTouchable = mCurrent != nullptr;
    StandAboveTags(TooltipManager::GetInstance()->tooltips());
}

void UserActivityTooltip::OnDispose() {
    // Set first so that late messages, activities and membership answers are ignored from here on.
    mDisposed = true;
    if (mOnOwnMembershipChanged && GameModels::pUser && GameModels::pUser->Vip && GameModels::pUser->Vip->Changed) {
        GameModels::pUser->Vip->Changed->remove(mOnOwnMembershipChanged);
    }
    mOnOwnMembershipChanged = nullptr;
    Clean();
    for (auto& [kind, displayer] : mDisplayers) {
        displayer->Dispose();
    }
    mDisplayers.clear();
    mCurrent = nullptr;
    mMessages = nullptr;
    BaseTooltip::OnDispose();
}

}  // namespace tl
