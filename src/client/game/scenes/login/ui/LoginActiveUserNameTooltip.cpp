/*
 * Shows an active user's name, flag, VIP badge and colours in a tag over that user's robot, and
 * passes a tap on to the login state to select the robot. User data and layout parts may arrive in
 * either order; apply runs once both are there. The fade and the vertical shift are separate
 * tweens, each replaced by its successor. The tag reaches the state through a weak reference and
 * copes with its absence, and OnDispose undoes the keyboard, next-frame and button registrations.
 */
#include "client/game/scenes/login/ui/LoginActiveUserNameTooltip.h"

#include <utility>

#include "client/app/NextFrame.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/KeyboardState.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/VipBadgeDisplayer.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/states/LoginStateLoginWithUsers.h"
#include "client/game/scenes/login/ui/LoginBaseDisplayer.h"
#include "client/managers/crossproduct/CrossProductDataActiveUser.h"
#include "client/social/ApplicationId.h"
#include "client/social/Friend.h"
#include "client/utils/tween/PropertyTweens.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

void SetVisible(const Ref<DisplayObject>& object, bool value) {
    if (object) {
        object->setVisible(value);
    }
}

/// A vertical offset of the tag in points of the reference screen, on this screen.
double OnScreen(double offset) {
    // With a screen scale of 0.5, an offset of 40 becomes 20.
    return offset * ApplicationStateHandler::ScreenMinScale();
}

}  // namespace

LoginActiveUserNameTooltip::LoginActiveUserNameTooltip(const Ref<Pivot3D>& pivot,
                                                       const Ref<LoginStateLoginWithUsers>& state)
    : BaseTooltip(pivot), mState(state) {
    touchable = true;
    mScaleBasedOnDistance = true;
}

void LoginActiveUserNameTooltip::OnComponentsCreated() {
    // Centred over its robot, and at rest until a soft keyboard comes up.
    setPivotX(width() / 2);
    setPivotY(OnScreen(REST_OFFSET));
    if (const Ref<BaseButton> button = GetComponentByName<BaseButton>("tooltip_button")) {
        button->triggeredSignal()->add(Bind(this, &LoginActiveUserNameTooltip::onTapped));
    }
    if (mUser) {
        apply();
    }
    if (const Ref<KeyboardState>& keyboard = ApplicationStateHandler::keyboard) {
        mKeyboardChanged = Bind(this, &LoginActiveUserNameTooltip::onKeyboardChanged);
        keyboard->RegisterOnActivation(mKeyboardChanged);
        keyboard->RegisterOnDeactivation(mKeyboardChanged);
    }
}

void LoginActiveUserNameTooltip::SetData(const Ref<CrossProductDataActiveUser>& user) {
    mUser = user;
    // A call that comes too early only stores the user, and OnComponentsCreated applies it later.
    // A null user leaves the shown contents unchanged.
    if (mUser && hasBeenCreated()) {
        apply();
    }
}

// Needs a non-null mUser, which both callers check. The name goes into the small and the big field
// alike, since UpdateFlag decides which container is seen.
void LoginActiveUserNameTooltip::apply() {
    // A name is the player's own typing: plain text, never markup.
    for (const char* name : {"item_name", "big_item_name"}) {
        if (const Ref<TextField> field = GetComponentByName<TextField>(name)) {
            field->setText(mUser->UserName.value_or(""));
        }
    }
    if (const Ref<DynamicImage> flag = GetComponentByName<DynamicImage>("flag"); flag && mUser->Country) {
        flag->Load(LoginBaseDisplayer::FLAG_PREFIX + *mUser->Country);
    }
    applyColours(VipTierConstants::IsValid(mUser->VipTier));
    for (const char* name : {"vip_icon", "big_vip_icon"}) {
        if (const Ref<VipBadgeDisplayer> badge = GetComponentByName<VipBadgeDisplayer>(name)) {
            // A tier that is not valid is passed as none, in step with the ordinary colours chosen
            // above.
            badge->ShowTier(VipTierConstants::IsValid(mUser->VipTier) ? mUser->VipTier : std::nullopt);
        }
    }
    SetVisible(GetComponentByName<DisplayObject>("snapshot_container"), showsSnapshot());
    UpdateFlag();
}

// True only when the user's last application has a readable game id other than this game's own. An
// application without such an id counts as no snapshot.
bool LoginActiveUserNameTooltip::showsSnapshot() const {
    if (!mUser || !mUser->LastApp) {
        return false;
    }
    const std::optional<std::string> game = ApplicationId::GetHumanReadableGameId(*mUser->LastApp);
    return game && *game != OWN_GAME_ID;
}

void LoginActiveUserNameTooltip::applyColours(bool vip) {
    mFillTop = vip ? VIP_FILL_TOP : FILL_TOP;
    const uint32_t bottom = vip ? VIP_FILL_BOTTOM : FILL_BOTTOM;
    mFrameColour = vip ? VIP_FRAME : FRAME;
    const uint32_t corners[4] = {mFillTop, mFillTop, bottom, bottom};
    for (const char* name : {"background_image", "big_background_image"}) {
        if (const Ref<DisplayObject> fill = GetComponentByName<DisplayObject>(name)) {
            fill->setColor(bottom);
            fill->setVertexColorValues(corners);
        }
    }
    for (const char* name : {"background_frame", "big_background_frame"}) {
        if (const Ref<DisplayObject> frame = GetComponentByName<DisplayObject>(name)) {
            frame->setColor(mFrameColour);
        }
    }
}

// The small container shows when the state reports differing countries, the big one otherwise or
// when the state is gone, so the two are not shown together. The state is asked afresh at each
// call.
void LoginActiveUserNameTooltip::UpdateFlag() {
    const Ref<LoginStateLoginWithUsers> state = mState.lock();
    mShowsFlag = state && state->HasAnyDifferentCountry();
    SetVisible(GetComponentByName<DisplayObject>("small_item_name_container"), mShowsFlag);
    SetVisible(GetComponentByName<DisplayObject>("big_item_name_container"), !mShowsFlag);
}

void LoginActiveUserNameTooltip::onTapped(const Ref<BaseButton>&) {
    const Ref<LoginStateLoginWithUsers> state = mState.lock();
    if (state && mUser && enabled()) {
        // A missing name or country goes on as an empty string.
        state->SelectRobotByData(mUser->UserName.value_or(""), mUser->Country.value_or(""));
    }
}

void LoginActiveUserNameTooltip::Disable() {
    // A repeated call ends here and leaves the running fade alone.
    if (!mShow) {
        return;
    }
    // It stops following its robot at once, and fades out where it stands.
    mShow = false;
    touchable = false;
    fadeTo(0, true);
}

void LoginActiveUserNameTooltip::OnEnabled() {
    setVisible(true);
    touchable = true;
    fadeTo(1, false);
}

// Starts from the present opacity, so Disable and OnEnabled can interrupt each other without a
// jump. The old tween is disposed first, so that two fades do not compete for one opacity.
void LoginActiveUserNameTooltip::fadeTo(double alpha, bool hideAtEnd) {
    if (mFade) {
        mFade->Dispose();
    }
    mFade = TweenAlpha::Create()->Tween(Ref<Object>(this), this->alpha(), alpha, FADE_MS);
    mFade->OnComplete(
        [weak = Weak<LoginActiveUserNameTooltip>(Ref<LoginActiveUserNameTooltip>(this)), hideAtEnd](const Value&) {
            // The weak reference keeps the tween from holding the tag alive, so the tag may be
            // gone by now.
            if (Ref<LoginActiveUserNameTooltip> tag = weak.lock()) {
                tag->mFade = nullptr;
                if (hideAtEnd) {
                    tag->setVisible(false);
                }
            }
        });
    mFade->Start();
}

void LoginActiveUserNameTooltip::onKeyboardChanged() {
    // Several keyboard changes before the next frame lead to a single move. placeForKeyboard reads
    // the keyboard's state when it runs, so the latest one counts.
    if (!mPlacePending) {
        mPlacePending = true;
        NextFrame::Execute(Bind(this, &LoginActiveUserNameTooltip::placeForKeyboard));
    }
}

void LoginActiveUserNameTooltip::placeForKeyboard() {
    mPlacePending = false;
    const Ref<LoginStateLoginWithUsers> state = mState.lock();
    const bool keyboardUp = ApplicationStateHandler::keyboard && ApplicationStateHandler::keyboard->pActivated;
    // Only the tag on the selected robot's own pivot shifts for the keyboard; the others, and this
    // one once the keyboard is down, go to the rest offset.
    const bool mine = state && state->pSelected && state->pSelected->pToolTipPivot.get() == pPivot.get();
    double target = REST_OFFSET;
    if (keyboardUp && mine) {
        target = OSConfig::IsAndroid() ? KEYBOARD_OFFSET_ANDROID : KEYBOARD_OFFSET;
    }
    if (mOffset) {
        mOffset->Dispose();
    }
    mOffset =
        TweenProperty::Create()->SetProperty("pivotY")->Tween(Ref<Object>(this), pivotY(), OnScreen(target), OFFSET_MS);
    mOffset->Start();
}

void LoginActiveUserNameTooltip::OnDispose() {
    for (Ref<TweenBase>* tween : {&mFade, &mOffset}) {
        // The field is emptied before its tween is disposed, so nothing called from Dispose finds
        // the old tween there.
        if (Ref<TweenBase> running = std::exchange(*tween, nullptr)) {
            running->Dispose();
        }
    }
    // A move still queued for the next frame must not run on a disposed tag.
    NextFrame::Unregister(Bind(this, &LoginActiveUserNameTooltip::placeForKeyboard));
    if (const Ref<KeyboardState>& keyboard = ApplicationStateHandler::keyboard; keyboard && mKeyboardChanged) {
        keyboard->UnregisterOnActivation(mKeyboardChanged);
        keyboard->UnregisterOnDeactivation(mKeyboardChanged);
    }
    mKeyboardChanged = nullptr;
    if (const Ref<BaseButton> button = GetComponentByName<BaseButton>("tooltip_button")) {
        button->triggeredSignal()->remove(Bind(this, &LoginActiveUserNameTooltip::onTapped));
    }
    BaseTooltip::OnDispose();
}

}  // namespace tl
