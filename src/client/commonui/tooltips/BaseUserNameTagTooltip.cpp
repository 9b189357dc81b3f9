#include "client/commonui/tooltips/BaseUserNameTagTooltip.h"

#include <utility>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/commonui/ui/DisplayObjectEffects.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/tooltips/TooltipDistanceConstants.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "engine3d/Pivot3D.h"
#include "fingrelcustom/core/GestureState.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr double NAME_PADDING = 10;
constexpr double LEVEL_ROOM = 20;
constexpr double FRAME_MARGIN = 15;
// The level's disc sits in the room that the level adds, centred between the frame's left edge and the name.
constexpr double LEVEL_CENTRE = (LEVEL_ROOM + FRAME_MARGIN) / 2;

}  // namespace

BaseUserNameTagTooltip::BaseUserNameTagTooltip(const Ref<Pivot3D>& anchor) : BaseTooltip(anchor) {
    pAutoTouchable = false;
    pMinVisibilityDistance = MIN_VISIBILITY_DISTANCE;
}

double BaseUserNameTagTooltip::screenScale() const {
    return layoutScale();
}

void BaseUserNameTagTooltip::OnComponentsCreated() {
    mFrame = GetComponentByName<DynamicScale9Image>("background_frame");
    mFill = GetComponentByName<DynamicScale9Image>("background_fill");
    mFarHit = GetComponentByName<DisplayObject>("far_info_hit");
    mNearContainer = GetComponentByName<DisplayObject>("near_info_container");
    mInfoText = GetComponentByName<TextField>("info_text");
    mLevelText = GetComponentByName<TextField>("user_level_text");
    mLevelBadge = GetComponentByName<DisplayObject>("user_level_badge");
    mNearFrame = GetComponentByName<DynamicScale9Image>("near_info_frame");
    mNearRim = mNearFrame && mFill ? mFill->x() - mNearFrame->x() : 0;
    mNearText = GetComponentByName<TextField>("near_info_text");
    mScaleContainer = GetComponentByName<DisplayObject>("scale_container");
    for (const Ref<DisplayObject>& faded : {mNearContainer, Ref<DisplayObject>(mNearText)}) {
        if (faded) {
            faded->setAlpha(0);
        }
    }
    if (const Ref<TextField>& name = mInfoText ? mInfoText : mNearText) {
        name->listener = Ref<ITextFieldListener>(this);
    }
    // The layout may be generated again: the earlier effects and gesture go first.
    if (Ref<DisplayObjectEffects> previous = std::exchange(mPressEffects, nullptr)) {
        previous->Dispose();
    }
    if (Ref<TapGesture> previous = std::exchange(mTap, nullptr)) {
        previous->dispose();
    }
    setPivotX(forceWidth() / 2);
    mTap = New<TapGesture>(Ref<Object>(this));
    // The press shows as the finger lands; the gesture's possible state comes back only after each tap has ended.
    mTap->tapStarted()->add(Bind(this, &BaseUserNameTagTooltip::onTapStarted));
    mTap->gestureStateChangeSignal()->add(Bind(this, &BaseUserNameTagTooltip::onTapState));
    mTap->gestureRecognizedSignal()->add(Bind(this, &BaseUserNameTagTooltip::onTapped));
    if (mScaleContainer) {
        mPressEffects = New<DisplayObjectEffects>(mScaleContainer);
        mPressEffects->setShrinkScale(PRESSED_SCALE);
    }
    const Ref<GameScene> scene = GameScene::current();
    mOwnRobot = scene ? Weak<RobotAvatar>(scene->pMainUserRobot) : Weak<RobotAvatar>();
    if (!mOwnRobot.lock()) {
        Settle();
        return;
    }
    mNear = ownRobotNear();
    const double alpha = mNear ? 1 : 0;
    for (const Ref<DisplayObject>& faded : {mNearContainer, Ref<DisplayObject>(mNearText)}) {
        if (faded) {
            faded->setAlpha(alpha);
        }
    }
    if (mNearContainer) {
        mNearContainer->touchable = mNear;
    }
    if (!mNear && mFarHit) {
        moveTapTo(mFarHit);
    }
    Settle();
}

bool BaseUserNameTagTooltip::ownRobotNear() const {
    const Ref<RobotAvatar> own = mOwnRobot.lock();
    if (!own || !own->parent() || !pPivot) {
        return false;
    }
    Vec3 anchor;
    pPivot->getPosition(anchor, false);
    const Vec3 at = own->position();
    const double dx = at.x - anchor.x;
    const double dy = at.y - anchor.y;
    const double dz = at.z - anchor.z;
    return dx * dx + dy * dy + dz * dz < TooltipDistanceConstants::BUTTON_HIDING_DISTANCE;
}

void BaseUserNameTagTooltip::OnInnerUpdate(double /*time*/, double /*delta*/) {
    if (ownRobotNear()) {
        Trigger();
    } else {
        Untrigger();
    }
}

void BaseUserNameTagTooltip::moveTapTo(const Ref<DisplayObject>& target) {
    if (mTap && target) {
        mTap->setTarget(Ref<Object>(target));
    }
}

void BaseUserNameTagTooltip::fadeNearContent(double alpha) {
    if (Ref<TweenTimeline> running = std::exchange(mFade, nullptr)) {
        running->Dispose();
    }
    mFade = TweenTimeline::Create()->SetPrepare(false);
    Settle();
    for (const Ref<DisplayObject>& faded : {mNearContainer, Ref<DisplayObject>(mNearText)}) {
        if (faded) {
            mFade->Append(
                Ref<ITweenable>(TweenAlpha::Create()->Tween(Ref<Object>(faded), faded->alpha(), alpha, FADE_MS)));
        }
    }
    Weak<BaseUserNameTagTooltip> weak(Ref<BaseUserNameTagTooltip>(this));
    const TweenTimeline* fade = mFade.get();
    mFade->OnComplete([weak, fade](const Value&) {
        const Ref<BaseUserNameTagTooltip> tag = weak.lock();
        if (tag && tag->mFade.get() == fade) {
            tag->mFade = nullptr;
            tag->Settle();
        }
    });
    mFade->Start();
}

void BaseUserNameTagTooltip::DrawFlattened() {
    mDrawsFlattened = true;
    setFlattenedAsLeaves(true);
}

void BaseUserNameTagTooltip::Settle() {
    if (!mDrawsFlattened) {
        return;
    }
    if (mFade || mPressed) {
        unflatten();
    } else {
        flatten();
    }
}

void BaseUserNameTagTooltip::Trigger() {
    if (mNear) {
        return;
    }
    moveTapTo(Ref<DisplayObject>(this));
    if (mNearContainer) {
        mNearContainer->touchable = true;
    }
    mNear = true;
    fadeNearContent(1);
    OnTriggered();
}

void BaseUserNameTagTooltip::Untrigger() {
    if (!mNear) {
        return;
    }
    if (mFarHit) {
        moveTapTo(mFarHit);
    }
    if (mNearContainer) {
        mNearContainer->touchable = false;
    }
    mNear = false;
    fadeNearContent(0);
    OnUntriggered();
}

// Pressing and tapping.

void BaseUserNameTagTooltip::onTapStarted() {
    mPressed = true;
    Settle();
    if (mPressEffects) {
        mPressEffects->Shrink();
    }
}

void BaseUserNameTagTooltip::onTapState(const Ref<Gesture>& gesture) {
    const GestureState* state = &gesture->state();
    if (state == &GestureState::FAILED || state == &GestureState::CANCELLED || state == &GestureState::ENDED) {
        resetPress();
    }
}

void BaseUserNameTagTooltip::onTapped(const Ref<Gesture>&) {
    resetPress();
    OnExecuteShortcut();
}

void BaseUserNameTagTooltip::resetPress() {
    if (mPressEffects) {
        mPressEffects->StopShrink();
    }
    if (mScaleContainer) {
        mScaleContainer->setScale(1);
        mScaleContainer->setX(0);
        mScaleContainer->setY(0);
    }
    mPressed = false;
    Settle();
}

// The background around the name.

Rectangle BaseUserNameTagTooltip::NameBounds() const {
    const Ref<TextField>& name = mInfoText ? mInfoText : mNearText;
    if (!name) {
        return Rectangle();
    }
    const double width = name->realTextWidth();
    const double left = name->x() + (name->width() - width) / 2;
    return Rectangle{left, name->y(), width, name->height()};
}

void BaseUserNameTagTooltip::onSizeChange(TextField& /*textField*/, double /*newWidth*/, double /*newHeight*/) {
    LayoutBackground();
}

void BaseUserNameTagTooltip::LayoutBackground() {
    const double s = screenScale();
    Rectangle bounds = NameBounds();
    double width = bounds.width + NAME_PADDING * s;
    if (mFarHit) {
        mFarHit->setX(bounds.x);
        mFarHit->setWidth(bounds.width);
    }
    if (mLevelText) {
        PlaceLevel(bounds.x - LEVEL_CENTRE * s);
        width += LEVEL_ROOM * s;
        bounds.x -= LEVEL_ROOM * s;
    }
    FitBackground(bounds.x, width);
}

void BaseUserNameTagTooltip::FitBackground(double left, double width) {
    const double margin = FRAME_MARGIN * screenScale();
    SizeBackground(left - margin, width + margin);
    setPivotX(left + width / 2);
    ForceTagWidth(width + margin);
    Settle();
}

void BaseUserNameTagTooltip::ForceTagWidth(double width) {
    setForceWidth(width);
    if (mPressEffects) {
        mPressEffects->setForceWidth(width);
        mPressEffects->setForceHeight(forceHeight());
    }
}

void BaseUserNameTagTooltip::PlaceLevel(double centre) {
    for (const Ref<DisplayObject>& part : {mLevelBadge, Ref<DisplayObject>(mLevelText)}) {
        if (part) {
            part->setX(centre - part->width() / 2);
        }
    }
}

void BaseUserNameTagTooltip::SizeBackground(double x, double width) {
    for (const Ref<DynamicScale9Image>& part : {mFrame, mFill}) {
        if (part) {
            part->setX(x);
            part->setWidth(width);
        }
    }
    // The near rim keeps its margin round the frame as the frame follows the name.
    if (mNearFrame) {
        mNearFrame->setX(x - mNearRim);
        mNearFrame->setWidth(width + 2 * mNearRim);
    }
}

void BaseUserNameTagTooltip::OnDispose() {
    if (Ref<TapGesture> tap = std::exchange(mTap, nullptr)) {
        tap->dispose();
    }
    if (Ref<TweenTimeline> fade = std::exchange(mFade, nullptr)) {
        fade->Dispose();
    }
    if (Ref<DisplayObjectEffects> effects = std::exchange(mPressEffects, nullptr)) {
        effects->Dispose();
    }
    mOwnRobot = nullptr;
    BaseTooltip::OnDispose();
}

}  // namespace tl
