/*
 * Drives the typing, sleeping and browsing indicators that live in one tooltip's layout. Each
 * displayer looks up its parts by name and hides its container when built; Initialize then colours
 * the mark and shows it, Update animates the typing dots, and Reset hides the mark again. The
 * parts belong to the layout, so two displayers of the same type act on the same parts, and the
 * outgoing one must be reset before the next is initialized.
 */
#include "client/commonui/tooltips/UserActivityDisplayers.h"

#include <algorithm>

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/online/connections/sfs/extension/chat/PlayerActivities.h"

namespace tl {
namespace {

// The order is the order in which the dots bounce, and DOT_COUNT must match the number of names
// because it sets the length of a phase.
constexpr const char* TYPING_DOTS[] = {"activity_typing", "activity_typing_1", "activity_typing_2"};
constexpr int32_t DOT_COUNT = 3;

struct BrowsingIcon {
    int32_t activity;
    const char* icon;
};
// Plain browsing is not listed here, so it takes the fallback icon, as does a code of some other
// kind.
constexpr BrowsingIcon BROWSING_ICONS[] = {
    {PlayerActivities::READING_MESSAGES, "activity_messages_icon"},
    {PlayerActivities::VOTING, "activity_voting_icon"},
    {PlayerActivities::WHEEL_OF_FORTUNE, "activity_wheel_icon"},
};
constexpr const char* BROWSING_ICON = "activity_browsing_icon";

void SetShown(const Ref<DisplayObject>& object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

}  // namespace

// The base.

UserActivityDisplayer::UserActivityDisplayer(const Ref<PlovetteJSONSprite>& tooltip) : mTooltip(tooltip) {}

void UserActivityDisplayer::Initialize(int32_t index, bool vip) {
    // The mark is coloured only when both parts were found, but OnInitialize runs regardless. The
    // membership is taken only here, so a later change shows at the next Initialize.
    if (mBackground && mArrow) {
        mBackground->Load(vip ? VIP_BACKGROUND : BACKGROUND);
        mArrow->Load(vip ? VIP_ARROW : ARROW);
    }
    OnInitialize(index);
}

void UserActivityDisplayer::SetVisible(bool value) {
    if (const Ref<PlovetteJSONSprite> owner = tooltip()) {
        owner->setVisible(value);
        owner->touchable = value;
    }
}

void UserActivityDisplayer::Dispose() {
    mBackground = nullptr;
    mArrow = nullptr;
}

// Typing.

UserTypingActivityDisplayer::UserTypingActivityDisplayer(const Ref<PlovetteJSONSprite>& tooltip)
    : UserActivityDisplayer(tooltip) {
    pMinVisibleDistance = TYPING_VISIBLE_DISTANCE;
    mContainer = tooltip->GetComponentByName<DisplayObject>("typing_container");
    mBackground = tooltip->GetComponentByName<DynamicScale9Image>("typing_color_background");
    mArrow = tooltip->GetComponentByName<DynamicImage>("typing_arrow");
    for (const char* name : TYPING_DOTS) {
        if (const Ref<DisplayObject> dot = tooltip->GetComponentByName<DisplayObject>(name)) {
            mDots.push_back(dot);
        }
    }
    // The first dot's height serves as the resting line of all dots.
    mBaseY = mDots.empty() ? 0 : mDots.front()->y();
    SetShown(mContainer, false);
}

void UserTypingActivityDisplayer::OnInitialize(int32_t) {
    SetShown(mContainer, true);
    mCycleTime = 0;
}

bool UserTypingActivityDisplayer::shown() const {
    return mContainer && mContainer->visible();
}

// With steps of 200 and a stagger of 100, a phase lasts 400 ms. Dot 1 at 200 ms has run 100 of its
// 200 ms and stands at base + 5; at 600 ms it is halfway back, at the same place.
double UserTypingActivityDisplayer::dotY(int32_t dot, double cycleTime) const {
    // Each phase moves every dot over 200 ms, the next one 100 ms after the one before.
    const double phase = DOT_STEP_MS + (DOT_COUNT - 1) * DOT_STAGGER_MS;
    const bool back = cycleTime >= phase;
    const double local = (back ? cycleTime - phase : cycleTime) - dot * DOT_STAGGER_MS;
    // The clamp keeps a dot at its start until its turn and at its end afterwards: dot 2 at 400 ms
    // gives -200, so it stays fully out until 600 ms.
    const double done = std::clamp(local / DOT_STEP_MS, 0.0, 1.0);
    const double away = back ? 1 - done : done;
    return mBaseY + DOT_RISE * away;
}

void UserTypingActivityDisplayer::Update(double, double deltaTime) {
    if (!shown()) {
        return;
    }
    const double cycle = 2 * (DOT_STEP_MS + (DOT_COUNT - 1) * DOT_STAGGER_MS);
    mCycleTime += deltaTime;
    if (mCycleTime >= cycle) {
        // All dots are back at the base by 800 ms, so restarting from zero begins from rest; the
        // excess time is dropped.
        mCycleTime = 0;
    }
    for (int32_t index = 0; index < static_cast<int32_t>(mDots.size()); ++index) {
        mDots[static_cast<size_t>(index)]->setY(dotY(index, mCycleTime));
    }
}

void UserTypingActivityDisplayer::Reset() {
    SetShown(mContainer, false);
    for (const Ref<DisplayObject>& dot : mDots) {
        dot->setY(mBaseY);
    }
}

void UserTypingActivityDisplayer::Dispose() {
    mDots.clear();
    mContainer = nullptr;
    UserActivityDisplayer::Dispose();
}

// Sleeping.

UserSleepingActivityDisplayer::UserSleepingActivityDisplayer(const Ref<PlovetteJSONSprite>& tooltip)
    : UserActivityDisplayer(tooltip) {
    mContainer = tooltip->GetComponentByName<DisplayObject>("sleeping_container");
    mBackground = tooltip->GetComponentByName<DynamicScale9Image>("sleeping_color_background");
    mArrow = tooltip->GetComponentByName<DynamicImage>("sleeping_arrow");
    SetShown(mContainer, false);
}

void UserSleepingActivityDisplayer::OnInitialize(int32_t) {
    SetShown(mContainer, true);
}

void UserSleepingActivityDisplayer::Reset() {
    SetShown(mContainer, false);
}

// Browsing.

UserActivityBrowsingDisplayer::UserActivityBrowsingDisplayer(const Ref<PlovetteJSONSprite>& tooltip)
    : UserActivityDisplayer(tooltip) {
    mContainer = tooltip->GetComponentByName<DisplayObject>("browsing_container");
    mBackground = tooltip->GetComponentByName<DynamicScale9Image>("browsing_color_background");
    mArrow = tooltip->GetComponentByName<DynamicImage>("browsing_arrow");
    mIcon = tooltip->GetComponentByName<DynamicImage>("browsing_icon");
    SetShown(mContainer, false);
}

const char* UserActivityBrowsingDisplayer::IconOf(int32_t index) {
    const int32_t main = PlayerActivities::GetMainActivity(index);
    for (const BrowsingIcon& entry : BROWSING_ICONS) {
        if (entry.activity == main) {
            return entry.icon;
        }
    }
    return BROWSING_ICON;
}

void UserActivityBrowsingDisplayer::OnInitialize(int32_t index) {
    if (mIcon) {
        mIcon->Load(IconOf(index));
    }
    SetShown(mContainer, true);
}

void UserActivityBrowsingDisplayer::Reset() {
    SetShown(mContainer, false);
}

}  // namespace tl
