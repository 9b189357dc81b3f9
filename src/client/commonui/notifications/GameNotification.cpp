/*
 * Runs a toast from its message to its return to the list. ParseMessage stores the message and
 * Show asks for the entrance, which happens at once or, if the layout is not built yet, on the
 * frame after it is. The entrance then reads the message, measures the row and starts an
 * animation, in that order, since each step uses what the one before it set. When the animation
 * completes, the toast hides itself, restores its starting state and goes back to its list. As
 * toasts are reused, release clears the state that belongs to one message.
 */
#include "client/commonui/notifications/GameNotification.h"

#include <algorithm>
#include <utility>

#include "client/app/NextFrameNoClosure.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/notifications/GameNotificationsDisplayer.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Added to the row's width for a side toast's background. A background starting at x 0 then
// reaches half an inset past the row, which matches the half inset left before the row once
// HIDDEN_MARGIN_SHARE has moved the toast left.
constexpr double ROW_MARGIN_SHARE = 1.5;
// The share of the row's inset that a side toast keeps off the screen's left edge.
constexpr double HIDDEN_MARGIN_SHARE = 0.5;
// Room for a text's outline beyond its glyphs, and the gap between the row's items, in reference pixels.
constexpr double TEXT_MARGIN = 4;
constexpr double ROW_GAP = 8;
// A temporary width for measuring a text, wide enough that ordinary texts stay on one line; it is
// not multiplied by the layout scale.
constexpr double UNWRAPPED_WIDTH = 4096;

}  // namespace

const std::vector<std::string>& GameNotification::DEPENDENCIES() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Each id is prefix, name and suffix: "battle_notification_generic" becomes
    // "jsonsprite.battle.notifications.battle_notification_generic_json_sprite", which must equal
    // the LAYOUT of the class that wears it.
    static const std::vector<std::string> layouts = [] {
        std::vector<std::string> ids;
        for (const char* name :
             {"battle_notification_kill", "battle_notification_kill_himself", "battle_notification_left_room",
              "battle_notification_level_up", "battle_notification_nemesis", "battle_notification_revenge",
              "battle_notification_score_changed", "battle_notification_coins_pickup",
              "battle_notification_social_item_placed", "battle_notification_collectible_pickup",
              "battle_notification_collectible_threshold", "battle_notification_generic",
              "battle_notification_material_pickup"}) {
            ids.push_back(std::string(BATTLE_LAYOUT_PREFIX) + name + "_json_sprite");
        }
        for (const char* name : {"parkour_notification_round_completed", "parkour_notification_new_record"}) {
            ids.push_back(std::string(PARKOUR_LAYOUT_PREFIX) + name + "_json_sprite");
        }
        return ids;
    }();
    return layouts;
}

void GameNotification::ParseMessage(const Value& message) {
    mMessage = message;
}

void GameNotification::Show() {
    // Remembered even when the layout is not built, because OnComponentsCreated looks at it to
    // decide whether an entrance is due.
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
    // Checked again because the toast may have entered, or been given back, between the scheduling
    // and this frame.
    if (mShowRequested && !mEntered) {
        enter();
    }
}

void GameNotification::enter() {
    // Without a message nothing is shown, and mEntered stays false, so a later Show can still
    // enter.
    if (mMessage.isNull()) {
        return;
    }
    mEntered = true;
    // Texts and pictures come first because their widths decide the row's width; RecalculateSize
    // then sets the start and end positions that OnShow animates between.
    OnParseMessage(mMessage);
    RecalculateSize();
    OnShow();
}

void GameNotification::Release() {
    // Holds a reference of its own, so the toast outlives this call even if the list drops its
    // last one. If the list is already gone, nothing is handed back.
    Ref<GameNotification> self(this);
    if (const Ref<GameNotificationsDisplayer> list = pNotificationDisplayer.lock()) {
        list->Release(self);
    }
}

// Not to be confused with Release: that one hands the toast to its list, while this one wipes it
// for reuse or disposal. Unregistering keeps an entrance scheduled for the old message from firing
// on the next one.
void GameNotification::release() {
    mMessage = Value();
    mShownNames.clear();
    mShowRequested = false;
    mEntered = false;
    NextFrameNoClosure::Unregister(Ref<INextFrameListener>(this));
    disposeAnimation();
}

void GameNotification::disposeAnimation() {
    // The member is emptied first and the completion callback removed before disposal, so a
    // cancelled animation cannot run onEnded and send the toast back early.
    if (Ref<TweenTimeline> running = std::exchange(mAnimation, nullptr)) {
        running->OnComplete(nullptr);
        running->Dispose();
    }
}

void GameNotification::OnDispose() {
    release();
    DynamicSprite::OnDispose();
}

// Texts, pictures and names.

void GameNotification::SetText(const char* name, const std::string& text) {
    if (const Ref<TextField> field = GetComponentByName<TextField>(name)) {
        field->setText(text);
    }
}

void GameNotification::SetPicture(const char* name, const std::string& viewId) {
    if (const Ref<DynamicImage> picture = GetComponentByName<DynamicImage>(name)) {
        picture->setVisible(!viewId.empty());
        if (!viewId.empty()) {
            picture->Load(viewId);
        }
    }
}

// White is set on each call because a reused field may still have the VIP colour of an earlier
// player. The name is shown at once; the membership request only follows when there is a profile
// and a social handler.
void GameNotification::ShowPlayerName(const Ref<TextField>& field, const Ref<GameModeUserData>& user) {
    if (!field) {
        return;
    }
    // Names are shown as plain text, never as markup, whatever a player chose.
    field->setColor(NAME_COLOR);
    field->setText(user ? user->Name().value_or("") : std::string());
    const Ref<IFriend> profile = user ? user->profile() : nullptr;
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    if (!profile || !social || !social->handler()) {
        return;
    }
    // Recorded before the request, so that even an answer given immediately finds the name to
    // colour.
    mShownNames.push_back({field, profile->profileId()});
    social->handler()->LoadVipForUser(
        profile, Callback<void(const Ref<IFriend>&)>(
                     [weak = Weak<GameNotification>(Ref<GameNotification>(this))](const Ref<IFriend>& answered) {
                         if (Ref<GameNotification> toast = weak.lock()) {
                             toast->onMembershipLoaded(answered);
                         }
                     }));
}

void GameNotification::onMembershipLoaded(const Ref<IFriend>& profile) {
    // A toast given back or disposed meanwhile has no names left, so a late answer changes nothing.
    if (!profile || !profile->membership().isVip()) {
        return;
    }
    // Goes through the whole list, since one toast can show several names and the same player may
    // stand in more than one field.
    for (const ShownName& shown : mShownNames) {
        if (shown.profileId == profile->profileId()) {
            shown.field->setColor(VIP_NAME_COLOR);
        }
    }
}

// Resizable toasts.

void GameNotificationResizable::OnComponentsCreated() {
    mContent = GetComponentByName<DisplayObject>("content_list");
    mBackground = GetComponentByName<DisplayObject>("notification_background");
    mFinalX = 0;
    GameNotification::OnComponentsCreated();
}

void GameNotificationResizable::RecalculateSize() {
    // For example, with a row 200 wide at x 20, hiddenX is 10: a side toast slides from -200 to
    // -10 and its background is 200 + 30 = 230 wide. For a bottom toast the margin is 10, so the
    // background starts at 10, is 220 wide, and the pivot lands at 10 + 110 = 120, the middle of
    // the row.
    const auto row = As<DisplayObjectContainer>(mContent);
    const double rowWidth = row ? layRowOut(*row) : 0;
    const double rowX = mContent ? mContent->x() : 0;
    const double hiddenX = HIDDEN_MARGIN_SHARE * rowX;
    mStartX = -rowWidth;
    mFinalX = -hiddenX;
    if (!mBackground) {
        return;
    }
    if (!bottom()) {
        mBackground->setWidth(rowWidth + ROW_MARGIN_SHARE * rowX);
        return;
    }
    // Both ends of a bottom toast show: its background starts where a side toast's shows from, and leaves as much
    // after the row as before it, so that the row stands in the middle of the pill.
    const double margin = rowX - hiddenX;
    mBackground->setX(hiddenX);
    mBackground->setWidth(rowWidth + 2 * margin);
    // Scaling happens around the pivot, so GrowIn opens the pill from its middle; both x positions
    // are 0 because a bottom toast does not slide.
    setPivotX(hiddenX + mBackground->width() / 2);
    mStartX = 0;
    mFinalX = 0;
}

double GameNotificationResizable::layRowOut(DisplayObjectContainer& row) {
    // Texts take the width of what they say, so that names of any length sit between the pictures.
    const double gap = ROW_GAP * layoutScale();
    double x = 0;
    for (int32_t index = 0; index < row.pNumChildren; ++index) {
        const Ref<DisplayObject> child = row.getChildAt(index);
        const auto picture = As<DynamicImage>(child);
        // A picture on its way is hidden until it arrives, but keeps its place.
        const bool loading = picture && picture->currentResourceId() && !picture->currentResourceId()->empty();
        if (!child || (!child->visible() && !loading)) {
            continue;
        }
        if (const auto text = As<TextField>(child)) {
            // Measured on one line: the width the text has now would wrap it.
            text->setWidth(UNWRAPPED_WIDTH);
            // An empty text gets width 0 but still counts as an item, so the gap after it remains.
            text->setWidth(text->text().empty() ? 0 : text->realTextWidth() + TEXT_MARGIN * layoutScale());
        }
        child->setX(x);
        // A forced width wins over the current one, which for a picture still loading need not be
        // its final size. Items 30 and 100 wide at scale 1 go to x 0 and 38, leaving x at 146;
        // without the last gap the row is 138 wide.
        x += (picture && picture->forceWidth() > 0 ? picture->forceWidth() : child->width()) + gap;
    }
    return x > 0 ? x - gap : 0;
}

// Needs the positions from RecalculateSize. The back easing runs slightly past mFinalX before
// settling.
void GameNotificationResizable::SlideIn(double holdMs, const Ref<ITweenable>& afterEntrance) {
    const Ref<Object> self(this);
    Ref<TweenTimeline> entrance = TweenTimeline::Create()->SetPrepare(false);
    entrance->Append(
        Ref<ITweenable>(TweenX::Create()->Tween(self, mStartX, mFinalX, SIDE_SLIDE_MS, EasingFunctionBack::Out)));
    entrance->Append(Ref<ITweenable>(TweenAlpha::Create()->Tween(self, 0, 1, SIDE_FADE_MS)));
    std::vector<Ref<ITweenable>> steps = {Ref<ITweenable>(entrance)};
    if (afterEntrance) {
        steps.push_back(afterEntrance);
    }
    // The hold is the delay of the fade-out, so it starts counting after the entrance and
    // afterEntrance have finished.
    steps.push_back(Ref<ITweenable>(TweenAlpha::Create()->Tween(self, 1, 0, SIDE_FADE_MS, nullptr, holdMs)));
    // Set by hand before play, which makes the toast visible before the timeline starts; otherwise
    // it could flash in its final state.
    setAlpha(0);
    setX(mStartX);
    setY(0);
    play(steps);
}

void GameNotificationResizable::GrowIn() {
    const Ref<Object> self(this);
    Ref<TweenTimeline> entrance = TweenTimeline::Create()->SetPrepare(false);
    for (const Ref<PropertyTween>& scale :
         {Ref<PropertyTween>(TweenScaleX::Create()), Ref<PropertyTween>(TweenScaleY::Create())}) {
        entrance->Append(Ref<ITweenable>(scale->Tween(self, BOTTOM_START_SCALE, 1, GROW_MS, EasingFunctionBack::Out)));
    }
    entrance->Append(Ref<ITweenable>(TweenAlpha::Create()->Tween(self, 0, 1, SIDE_FADE_MS)));
    setAlpha(0);
    setScale(BOTTOM_START_SCALE);
    play({Ref<ITweenable>(entrance),
          Ref<ITweenable>(TweenAlpha::Create()->Tween(self, 1, 0, SIDE_FADE_MS, nullptr, HOLD_MS))});
}

void GameNotificationResizable::FadeOutNow() {
    // Starts from the current alpha, so a toast caught halfway through its fade-in does not jump
    // to full opacity first.
    play({Ref<ITweenable>(TweenAlpha::Create()->Tween(Ref<Object>(this), alpha(), 0, SIDE_FADE_MS))});
}

void GameNotificationResizable::play(const std::vector<Ref<ITweenable>>& steps) {
    // Only one animation may drive the toast, and the old one must go before mAnimation is
    // overwritten.
    disposeAnimation();
    mAnimation = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    mAnimation->Append(steps);
    // The callback holds the toast weakly, so it does not keep it alive and does nothing once it
    // is gone.
    mAnimation->OnComplete(
        [weak = Weak<GameNotificationResizable>(Ref<GameNotificationResizable>(this))](const Value&) {
            if (Ref<GameNotificationResizable> toast = weak.lock()) {
                toast->onEnded();
            }
        });
    setVisible(true);
    mAnimation->Start();
}

// Release comes last: the list may pool the toast for another message, so its position, scale and
// the subclass's own changes must be restored before that.
void GameNotificationResizable::onEnded() {
    mAnimation = nullptr;
    setVisible(false);
    setAlpha(0);
    setX(mStartX);
    setY(0);
    if (bottom()) {
        setScale(BOTTOM_START_SCALE);
    }
    OnEnded();
    Release();
}

}  // namespace tl
