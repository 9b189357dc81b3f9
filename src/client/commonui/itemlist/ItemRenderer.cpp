/*
 * Carries a list cell through binding, pressing, tapping, flattening and disposal. SetData takes a
 * record, thaws flattened content and passes the data to OnSetData; Clean undoes the binding. The
 * tap gesture reports to the cell itself: its start shrinks the cell, its recognition restores the
 * look and runs OnItemTap, and an end, cancel or failure only restores the look. Placing and
 * pressing share the home position in mOriginalX and mOriginalY, around which the shrink is
 * centred. Tweens and the flatten request outlast the call that starts them, so OnDispose ends
 * them.
 */
#include "client/commonui/itemlist/ItemRenderer.h"

#include <algorithm>
#include <utility>

#include "client/app/NextFrameNoClosure.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/buttons/DynamicButton.h"
#include "client/commonui/ui/DisplayObjectEffects.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/tween/PropertyTweens.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Scale9Image.h"

namespace tl {

namespace {

constexpr const char* ITEM_RENDERER_FLATTEN_CONTAINER = "flatten_container";
constexpr const char* ITEM_RENDERER_UNLOCK_BACKGROUND = "unlock_background";
constexpr uint32_t ITEM_RENDERER_UNLOCK_COLOR = 0xFFFFFF;

}  // namespace

ItemRenderer::ItemRenderer() : mClickSound(SoundConfig::DEFAULT_BUTTON_CLICK()) {}

void ItemRenderer::OnConstructed() {
    DynamicSprite::OnConstructed();
    pEffects = New<DisplayObjectEffects>(Ref<DisplayObject>(this));
    mItemTapGesture = New<TapGesture>(Ref<Object>(this));
    const double minScale = ApplicationStateHandler::ScreenMinScale();
    // Holds until OnComponentsCreated sets a slop from the cell's size; at a screen scale of 0.5
    // it is 30.
    mItemTapGesture->setSlop(UNSCALED_TAP_SLOP * minScale);
    mItemTapGesture->listener = Ref<IGestureListener>(this);
}

void ItemRenderer::RegisterForDeactivationAtScroll(const Ref<BaseButton>& button) {
    // Null is accepted because the button factories below pass on whatever the base class returns,
    // and a repeated button is kept once.
    if (!button ||
        std::find(mDeactivatedAtScroll.begin(), mDeactivatedAtScroll.end(), button) != mDeactivatedAtScroll.end()) {
        return;
    }
    mDeactivatedAtScroll.push_back(button);
}

void ItemRenderer::OnScrollStarted() {
    for (const Ref<BaseButton>& button : mDeactivatedAtScroll) {
        button->CancelTapGesture();
    }
}

// This and the next two factories enrol each button the layout makes, so that a subclass need not
// register them for the scroll cancel.
Ref<DynamicButton> ItemRenderer::CreateButton(const Value& node) {
    Ref<DynamicButton> button = DynamicSprite::CreateButton(node);
    RegisterForDeactivationAtScroll(button);
    return button;
}

Ref<DynamicScale9Button> ItemRenderer::Create9ScaleButton(const Value& node) {
    Ref<DynamicScale9Button> button = DynamicSprite::Create9ScaleButton(node);
    RegisterForDeactivationAtScroll(button);
    return button;
}

Ref<ComposedScale9Button> ItemRenderer::CreateComposed9ScaleButton(const Value& node) {
    Ref<ComposedScale9Button> button = DynamicSprite::CreateComposed9ScaleButton(node);
    RegisterForDeactivationAtScroll(button);
    return button;
}

void ItemRenderer::setForceWidth(double value) {
    DynamicSprite::setForceWidth(value);
    // There are no effects before OnConstructed or after OnDispose; a size set then reaches only
    // the sprite.
    if (pEffects) {
        pEffects->setForceWidth(value);
    }
}

void ItemRenderer::setForceHeight(double value) {
    DynamicSprite::setForceHeight(value);
    if (pEffects) {
        pEffects->setForceHeight(value);
    }
}

void ItemRenderer::setClickSoundId(const std::string& id) {
    mClickSound = SoundConfig::GetFromId(id);
}

void ItemRenderer::OnComponentsCreated() {
    if (mItemTapGesture) {
        // Half the longer side: a cell of 200 by 80 gets a slop of 100.
        mItemTapGesture->setSlop(std::max(forceWidth(), forceHeight()) * 0.5);
    }
    mFlattenContainer = GetComponentByName<Sprite>(ITEM_RENDERER_FLATTEN_CONTAINER);
    mUnlockBackground = GetComponentByName<Scale9Image>(ITEM_RENDERER_UNLOCK_BACKGROUND);
    if (mUnlockBackground) {
        mUnlockBackground->setAvoidBounds(true);
    }
    // Runs last, so subclasses find the flatten container and the unlock background already looked
    // up.
    OnInnerComponentsCreated();
}

// Shows the highlight and arms HandleUnlock; in a layout without an unlock background the flag
// stays false and both calls do nothing.
void ItemRenderer::SetUnlock() {
    if (!mUnlockBackground) {
        return;
    }
    mUnlock = true;
    mUnlockBackground->setVisible(true);
    mUnlockBackground->setAlpha(1);
    mUnlockBackground->setColor(ITEM_RENDERER_UNLOCK_COLOR);
}

void ItemRenderer::HandleUnlock(double duration, double delay) {
    if (!mUnlock || !mUnlockBackground) {
        return;
    }
    // Taps stay off through the delay and the fade, until onUnlockFadeComplete turns them on
    // again.
    setTapEnable(false);
    mUnlockBackground->setAlpha(1);
    mUnlockBackground->setColor(ITEM_RENDERER_UNLOCK_COLOR);
    // An earlier fade still running would drive the same alpha as the new one.
    if (mUnlockedTween) {
        mUnlockedTween->Dispose();
    }
    mUnlockedTween = TweenAlpha::Create();
    mUnlockedTween->Tween(Ref<Object>(mUnlockBackground), 1, 0, duration, nullptr, delay);
    // The cell owns the tween and the tween its callback, so a strong reference here would form a
    // cycle.
    mUnlockedTween->OnComplete([self = Weak<ItemRenderer>(this)](const Value&) {
        if (Ref<ItemRenderer> cell = self.lock()) {
            cell->onUnlockFadeComplete();
        }
    });
    mUnlockedTween->Start();
    // One SetUnlock pays for one fade; a further call returns early until the cell is armed again.
    mUnlock = false;
}

void ItemRenderer::onUnlockFadeComplete() {
    setTapEnable(true);
    mUnlockedTween = nullptr;
}

void ItemRenderer::setTapEnable(bool value) {
    if (mItemTapGesture) {
        mItemTapGesture->setEnabled(value);
    }
}

bool ItemRenderer::tapEnable() const {
    return mItemTapGesture && mItemTapGesture->enabled();
}

// Compares in stage space with the cell's bounds grown on all four sides: a cell at x 100 with
// width 200 accepts taps from 50 to 350.
bool ItemRenderer::tapIsNearCell(const Gesture& gesture) {
    PlovetteStage* onStage = stage();
    Rectangle area = getBounds(onStage ? static_cast<DisplayObject*>(onStage) : nullptr);
    area.x -= MAX_DRAG_DIST;
    area.y -= MAX_DRAG_DIST;
    area.width += 2 * MAX_DRAG_DIST;
    area.height += 2 * MAX_DRAG_DIST;
    return area.contains(gesture.locationX, gesture.locationY);
}

void ItemRenderer::OnItemTap(Gesture* gesture) {
    if (gesture && !tapIsNearCell(*gesture)) {
        return;
    }
    // The hook or the callback may drop the last outside reference to this cell, which is still
    // used below.
    Ref<ItemRenderer> keepAlive(this);
    OnInnerTap();
    if (pItemClick) {
        // Called through a copy, since the callback may dispose the cell or replace pItemClick
        // while it runs.
        ItemClick click = pItemClick;
        click(keepAlive);
    }
    GameAction::ITEM_RENDERER_CLICKED->DispatchWithParams(Value(keepAlive));
    if (mClickSound) {
        Soma::GetInstance()->PlaySound(mClickSound);
    }
}

void ItemRenderer::FakeTap() {
    OnInnerTap();
}

// The lock lasts until SetData next binds a record; a call that SetData skips leaves it in place.
void ItemRenderer::LockRenderer() {
    mLocked = true;
    OnRendererLocked();
}

void ItemRenderer::SetData(const Ref<ItemListItemInfo>& record, bool force) {
    // Compares the record, not its data, so changed data in the bound record needs `force`, as
    // RefreshData passes.
    if (record == pItemInfo && !force) {
        return;
    }
    pItemInfo = record;
    pData = record ? record->pData : Value();
    // Unlocking and thawing come before OnSetData, so that the hook changes live content and may
    // lock or freeze the cell again.
    mLocked = false;
    unfreeze();
    OnSetData(pData);
}

void ItemRenderer::RefreshData() {
    if (pItemInfo) {
        SetData(pItemInfo, true);
    }
}

void ItemRenderer::FreezeExternally() {
    freeze();
}

// Flattening waits for the next frame, so changes made later in this one are still included.
// Repeated calls share one request, and a layout without a flatten container ignores them.
void ItemRenderer::freeze() {
    if (!mFlattenContainer || mFreezeScheduled) {
        return;
    }
    mFreezeScheduled = true;
    NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
}

void ItemRenderer::unfreeze() {
    if (!mFlattenContainer) {
        return;
    }
    // A request left pending would flatten the content again on the next frame, just after it was
    // thawed.
    if (mFreezeScheduled) {
        mFreezeScheduled = false;
        NextFrameNoClosure::Unregister(Ref<INextFrameListener>(this));
    }
    mFlattenContainer->unflatten();
}

void ItemRenderer::onNextFrame() {
    mFreezeScheduled = false;
    if (mFlattenContainer) {
        mFlattenContainer->flatten();
    }
}

void ItemRenderer::Clean() {
    // With the record forgotten, a later SetData with the same one binds it again instead of
    // returning early. OnClean runs after this and no longer sees the record or data.
    pItemInfo = nullptr;
    pData = Value();
    if (mFlattenContainer) {
        mFlattenContainer->setFilter(nullptr);
    }
    OnClean();
}

void ItemRenderer::onGestureStarted() {
    pressLook();
}

void ItemRenderer::onGestureRecognized(Gesture& /*gesture*/, const GestureState& /*newState*/,
                                       const GestureState& /*oldState*/) {
    // The cell is back at full size and in its home position before the tap callbacks run, as they
    // may move or dispose it.
    releaseLook();
    OnItemTap();
}

void ItemRenderer::onGestureEnded(Gesture& /*gesture*/, const GestureState& /*newState*/,
                                  const GestureState& /*oldState*/) {
    releaseLook();
}

void ItemRenderer::onGestureCancelled(Gesture& /*gesture*/, const GestureState& /*newState*/,
                                      const GestureState& /*oldState*/) {
    releaseLook();
}

void ItemRenderer::onGestureFailed(Gesture& /*gesture*/, const GestureState& /*newState*/,
                                   const GestureState& /*oldState*/) {
    releaseLook();
}

void ItemRenderer::onGestureStateChange(Gesture&, const GestureState&, const GestureState&) {}
void ItemRenderer::onGesturePossible(Gesture&, const GestureState&, const GestureState&) {}
void ItemRenderer::onGestureBegan(Gesture&, const GestureState&, const GestureState&) {}
void ItemRenderer::onGestureChanged(Gesture&, const GestureState&, const GestureState&) {}

void ItemRenderer::pressLook() {
    stopPressTween();
    if (pEffects) {
        pEffects->StopAll();
    }
    if (mScaleWhenDown == 1) {
        return;
    }
    // The position at the press becomes the home from which recentrePressed measures and to which
    // releaseLook returns.
    mOriginalX = x();
    mOriginalY = y();
    mPressTween = Tween2DScale::Create();
    mPressTween->Tween(Ref<Object>(this), scaleX(), mScaleWhenDown, PRESS_DURATION, EasingFunctionLinear::Lerp);
    mPressTween->OnUpdate([self = Weak<ItemRenderer>(this)] {
        if (Ref<ItemRenderer> cell = self.lock()) {
            cell->recentrePressed();
        }
    });
    mPressTween->OnComplete([self = Weak<ItemRenderer>(this)](const Value&) {
        if (Ref<ItemRenderer> cell = self.lock()) {
            cell->onPressTweenComplete();
        }
    });
    mPressTween->Start();
}

void ItemRenderer::recentrePressed() {
    // Written past the x and y setters, so that the home position stays where the list put the cell.
    const double shrink = (1 - scaleX()) * 0.5;
    // Half of the lost size goes on each side: at scale 0.9 a width of 200 loses 20, so x moves by
    // 10.
    DynamicSprite::setX(mOriginalX + shrink * forceWidth());
    DynamicSprite::setY(mOriginalY + shrink * forceHeight());
}

void ItemRenderer::onPressTweenComplete() {
    // From here on releaseLook recognises the press by the scale alone.
    mPressTween = nullptr;
    setScale(mScaleWhenDown);
    recentrePressed();
}

void ItemRenderer::stopPressTween() {
    if (Ref<Tween2DScale> tween = std::exchange(mPressTween, nullptr)) {
        tween->Dispose();
    }
}

void ItemRenderer::releaseLook() {
    // Read before stopPressTween clears the tween. Both tests are needed: a tween just started may
    // still be at scale 1, and a finished one is null.
    const bool wasPressed = mPressTween || scaleX() != 1;
    stopPressTween();
    if (!wasPressed) {
        return;
    }
    setScale(1);
    DynamicSprite::setX(mOriginalX);
    DynamicSprite::setY(mOriginalY);
}

void ItemRenderer::setX(double value) {
    // A cell moved while pressed therefore returns to its new place on release, not to the old
    // one.
    mOriginalX = value;
    DynamicSprite::setX(value);
}

void ItemRenderer::setY(double value) {
    mOriginalY = value;
    DynamicSprite::setY(value);
}

void ItemRenderer::OnUpdate(double time, double deltaTime) {
    if (pEffects) {
        pEffects->Update(time, deltaTime);
    }
}

void ItemRenderer::OnDispose() {
    DynamicSprite::OnDispose();
    // Called before the fields below are emptied, so a subclass can still read its record, data
    // and list here.
    OnInnerDispose();
    // Withdraws the pending flatten, so that onNextFrame is not called on a disposed cell.
    if (mFreezeScheduled) {
        mFreezeScheduled = false;
        NextFrameNoClosure::Unregister(Ref<INextFrameListener>(this));
    }
    if (Ref<TweenAlpha> fade = std::exchange(mUnlockedTween, nullptr)) {
        fade->Dispose();
    }
    stopPressTween();
    mDeactivatedAtScroll.clear();
    pItemList = nullptr;
    pItemListDynamicSizeHelper = nullptr;
    pItemClick = nullptr;
    pItemInfo = nullptr;
    pData = Value();
    if (Ref<TapGesture> tap = std::exchange(mItemTapGesture, nullptr)) {
        // Detached first, so that disposing the gesture reports no state change to the
        // half-disposed cell.
        tap->listener = nullptr;
        tap->dispose();
    }
    if (Ref<DisplayObjectEffects> effects = std::exchange(pEffects, nullptr)) {
        effects->Dispose();
    }
    setFilter(nullptr);
}

}  // namespace tl
