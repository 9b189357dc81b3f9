/*
 * Turns touches, button presses and drags into the movement, jump, hit and camera values of an
 * input scheme. The base scheme steps the on-screen joystick on each update and copies its axes;
 * the battle scheme decides which finger drives what. Its OnSwipeToAim gets up to three touches
 * and gives one finger the floating joystick and another the camera, each remembered by its touch
 * id with -1 for none. Drags on the shoot button add to the same camera values, and a tap can set
 * the hit flag. The gesture handlers are attached by Activate and detached by Deactivate or
 * OnDispose.
 */
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"

#include <algorithm>
#include <cmath>

#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/core/Touch.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "fingrelcustom/gestures/TransformGestureThreeFingers.h"

namespace tl {

namespace {

// Looks a finger up by id among the touches, skipping empty slots, and answers null once it has
// left the screen. The pointer leads into the caller's array, so it must not outlive that array.
// Ids are widened to int64_t so that they compare cleanly with indexes that use -1 for no finger.
const Ref<Touch>* FindMobileTouch(const Ref<Touch> (&touches)[3], int64_t id) {
    for (const Ref<Touch>& touch : touches) {
        if (touch && static_cast<int64_t>(touch->id) == id) {
            return &touch;
        }
    }
    return nullptr;
}

}  // namespace

// --- InputSchemeBaseJoystickMobile ---

void InputSchemeBaseJoystickMobile::OnInitialize() {
    UpdateDPIFactor();
    // A scheme that has its own view must create it before it calls this method, or the jump
    // button is never bound.
    if (mView && mView->pJumpButton) {
        mView->pJumpButton->triggerStarted()->add(Bind(this, &InputSchemeBaseJoystickMobile::OnJumpStarted));
        mView->pJumpButton->triggerReleased()->add(Bind(this, &InputSchemeBaseJoystickMobile::OnJumpReleased));
    }
}

// Drags are multiplied by this factor, so the same physical movement turns the camera about
// equally on dense and coarse screens: at a DPI_default of 160, a drag of 80 gives 0.5 before
// sensitivity. Without a screen or with a density of zero the factor is 1, which avoids a division
// by zero.
void InputSchemeBaseJoystickMobile::UpdateDPIFactor() {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    mDPIFactor = screen && screen->DPI_default > 0 ? 1 / screen->DPI_default : 1;
}

Ref<Object> InputSchemeBaseJoystickMobile::view() const {
    return mView;
}

void InputSchemeBaseJoystickMobile::ChangeControlsType(int32_t type) {
    if (!mView) {
        return;
    }
    if (mView->pShootButton) {
        mView->pShootButton->setVisible(showsShootButton(type));
    }
    mView->pControlType = type;
}

// The order of the checks matters: the mining scene answers before the control type is looked at.
// In a battle, a robot that is gone or has no weapon hides the button, while a weapon without a
// catalog item counts as one that is not melee.
bool InputSchemeBaseJoystickMobile::showsShootButton(int32_t type) const {
    if (MiningScene::current()) {
        return true;
    }
    if (type != CONTROLS_CROSSHAIR || !BattleBaseScene::current()) {
        return false;
    }
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    const Ref<WeaponBehavior> weapon = robot ? robot->GetBehavior<WeaponBehavior>(true) : nullptr;
    if (!weapon) {
        return false;
    }
    const Ref<VehicleWeaponCatalogItemValueObject>& item = weapon->pWeaponCatalogItem;
    return !item || item->TargetingMode != VehicleWeaponCatalogItemValueObject::TARGETING_MODE_MELEE;
}

void InputSchemeBaseJoystickMobile::OnUpdate(double time, double deltaTime) {
    if (!mView) {
        return;
    }
    const Ref<VirtualJoystickDisplayer>& joystick = mView->pJoystick;
    // The joystick is stepped before its axes are read, because its own update clears the result
    // once no finger holds it. Read the other way round, the axes would lag by one update.
    joystick->Update(time, deltaTime);
    // Forward and strafe are permitted separately; a forbidden one is not written here and keeps
    // whatever value it had.
    if (mMovementAllowed) {
        pMovementForward = joystick->fixedY();
    }
    if (mStrafeAllowed) {
        pMovementStrafe = joystick->fixedX();
    }
}

void InputSchemeBaseJoystickMobile::OnJumpStarted() {
    if (mJumpAllowed) {
        pJump = true;
    }
}

// A release while jumping is forbidden still ends the jump, so that it cannot stick once jumping is allowed again.
void InputSchemeBaseJoystickMobile::OnJumpReleased() {
    pJump = false;
}

void InputSchemeBaseJoystickMobile::EnableUI() {
    if (mView) {
        mView->EnableUI();
    }
}

void InputSchemeBaseJoystickMobile::DisableUI() {
    if (mView) {
        mView->DisableUI();
    }
}

void InputSchemeBaseJoystickMobile::Deactivate() {
    InputScheme::Deactivate();
}

// Clearing mView after disposing it makes the null checks in the other methods turn late calls
// into no-ops.
void InputSchemeBaseJoystickMobile::OnDispose() {
    if (mView) {
        mView->dispose();
        mView = nullptr;
    }
}

// --- InputSchemeBattleJoystickMobile ---

void InputSchemeBattleJoystickMobile::OnInitialize() {
    // The view has to exist before the base initialisation at the end, which binds the jump button
    // through it.
    mView = New<InputSchemeViewBattleJoystickMobile>();
    if (const Ref<BaseButton>& shoot = mView->pShootButton) {
        shoot->triggerStarted()->add(Bind(this, &InputSchemeBattleJoystickMobile::OnShootStarted));
        shoot->triggerChanged()->add(Bind(this, &InputSchemeBattleJoystickMobile::OnShootChanged));
        shoot->triggerReleased()->add(Bind(this, &InputSchemeBattleJoystickMobile::OnShootReleased));
        // Hidden until ChangeControlsType has decided whether the current scene and weapon call
        // for it.
        shoot->setVisible(false);
    }
    mJoystick = mView->pJoystick;
    // The dead zone is given in unscaled units and compared with stage distances, so it is scaled
    // once here: at a screen scale of 1.5, 20 becomes 30.
    mShootDeadZoneScaled = SHOOT_DRAG_DEADZONE * ApplicationStateHandler::ScreenMinScale();
    InputSchemeBaseJoystickMobile::OnInitialize();
}

// Works on fractions of the stage: on a stage of 1000 by 600, a point belongs to the area when x
// is below 350 and y is above 300, both limits excluded. With no usable screen size the answer is
// false, so no finger can take the floating joystick.
bool InputSchemeBattleJoystickMobile::IsBottomLeftJoystickArea(double x, double y) const {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    if (!screen || screen->stageWidth <= 0 || screen->stageHeight <= 0) {
        return false;
    }
    return x / screen->stageWidth < JOYSTICK_AREA_WIDTH && y / screen->stageHeight > JOYSTICK_AREA_TOP;
}

void InputSchemeBattleJoystickMobile::OnSwipeToAim(const Ref<Gesture>& gesture, const GestureState&,
                                                   const GestureState&) {
    const auto fingers = As<ImmediateGestureThreeFingers>(gesture);
    if (!fingers || !mJoystick) {
        return;
    }
    const Ref<Touch> touches[3] = {fingers->touch_1(), fingers->touch_2(), fingers->touch_3()};
    // Movement goes first, so that a finger it has just claimed is already excluded when rotation
    // looks for one.
    CheckTouchForMovement(touches);
    CheckTouchForRotation(touches);
}

void InputSchemeBattleJoystickMobile::CheckTouchForMovement(const Ref<Touch> (&touches)[3]) {
    if (mMovementTouchIndex == -1) {
        if (mStaticJoystick || !mMovementEnabled) {
            return;
        }
        // The place where a touch began decides, not where it is now, so a finger that drifts into
        // the corner while turning the camera does not take the joystick.
        for (const Ref<Touch>& touch : touches) {
            if (!touch || static_cast<int64_t>(touch->id) == mRotationTouchIndex ||
                !IsBottomLeftJoystickArea(touch->beginLocationX, touch->beginLocationY)) {
                continue;
            }
            mMovementTouchIndex = touch->id;
            mJoystick->pMovementHit = true;
            // The centre is kept in the joystick's own coordinates, and the finger's starting
            // point becomes neutral: a finger that has not moved since gives nought on both axes.
            mJoystick->pCenterX = touch->beginLocationX - mJoystick->x();
            mJoystick->pCenterY = touch->beginLocationY - mJoystick->y();
            if (mJoystick->pHitAreaButton) {
                mJoystick->pHitAreaButton->ExecuteDownAnimation();
            }
            // Lets the joystick fade out after release; Deactivate also reads it to know that the
            // joystick must be hidden.
            mJoystick->pDidFirstMove = true;
            UpdateLeftJoystickOrigin(touch->beginLocationX, touch->beginLocationY);
            UpdateLeftJoystickPosition(touch->locationX, touch->locationY);
            return;
        }
        return;
    }
    const Ref<Touch>* held = FindMobileTouch(touches, mMovementTouchIndex);
    // A lifted finger, a switch to the static joystick and a disabled UI all end the hold in the
    // same way. A new finger can be claimed only on the next notice, since this one returns.
    if (mStaticJoystick || !mMovementEnabled || !held) {
        releaseJoystickFinger();
        return;
    }
    UpdateLeftJoystickPosition((*held)->locationX, (*held)->locationY);
}

// Only the hold ends here. The axes return to nought in the joystick's next update, which resets
// its result when pMovementHit is false.
void InputSchemeBattleJoystickMobile::releaseJoystickFinger() {
    mMovementTouchIndex = -1;
    if (mJoystick) {
        mJoystick->pMovementHit = false;
        if (mJoystick->pHitAreaButton) {
            mJoystick->pHitAreaButton->ExecuteUpAnimation();
        }
    }
}

void InputSchemeBattleJoystickMobile::CheckTouchForRotation(const Ref<Touch> (&touches)[3]) {
    if (mRotationTouchIndex == -1) {
        for (const Ref<Touch>& touch : touches) {
            if (!touch || static_cast<int64_t>(touch->id) == mMovementTouchIndex) {
                continue;
            }
            // The corner is reserved only while the joystick floats there; a finger that began in
            // it is not used for turning even if movement has not claimed it.
            if (!mStaticJoystick && IsBottomLeftJoystickArea(touch->beginLocationX, touch->beginLocationY)) {
                continue;
            }
            mRotationTouchIndex = touch->id;
            // Starting from where the touch began, rather than where it is now, keeps the distance
            // covered before this first notice in the turn.
            mRotationLastX = static_cast<int32_t>(touch->beginLocationX);
            mRotationLastY = static_cast<int32_t>(touch->beginLocationY);
            UpdateRotation(*touch);
            return;
        }
        return;
    }
    if (const Ref<Touch>* turning = FindMobileTouch(touches, mRotationTouchIndex)) {
        UpdateRotation(**turning);
        return;
    }
    // The turning finger is gone, so the swipe state and its timer are cleared before another
    // finger may take over.
    SetSwiping(false);
    mSwipeTreshold = 0;
    mRotationTouchIndex = -1;
}

// Centres the ring on a stage point. With the joystick at x 40 and a ring 200 wide, a touch at 300
// puts the ring at 160, so its middle is at 260, the same value as pCenterX.
void InputSchemeBattleJoystickMobile::UpdateLeftJoystickOrigin(double x, double y) {
    const Ref<DisplayObject>& ring = mJoystick->pHitAreaOuterShadowCircle;
    ring->setX(x - mJoystick->x() - ring->forceWidth() / 2);
    ring->setY(y - mJoystick->y() - ring->forceHeight() / 2);
}

void InputSchemeBattleJoystickMobile::UpdateLeftJoystickPosition(double x, double y) {
    const Ref<DisplayObject>& area = mJoystick->pHitArea;
    // This call does more than place the knob: it also stores the axes in the joystick's shared
    // result. The reference points to that result and is overwritten by the next call.
    const VirtualJoystickDisplayer::Result& knob =
        mJoystick->GetAngleByCoords(mJoystick->pCenterX, mJoystick->pCenterY, x - mJoystick->x(), y - mJoystick->y(),
                                    area->forceWidth(), area->forceHeight());
    const Ref<DisplayObject>& inner = mJoystick->pHitAreaInnerCircle;
    inner->setX(knob.x - inner->width() / 2);
    inner->setY(knob.y - inner->height() / 2);
    mJoystick->pMovementHit = true;
}

void InputSchemeBattleJoystickMobile::UpdateRotation(const Touch& touch) {
    if (!mRotationAllowed) {
        pCameraHorizontal = 0;
        pCameraVertical = 0;
        return;
    }
    const GameParametersDataCollection& parameters = *CatalogsModel::pGameParameters;
    const double dx = (touch.locationX - mRotationLastX) * mDPIFactor * parameters.pAimSensitivityMobileHorizontal;
    const double dy = (touch.locationY - mRotationLastY) * mDPIFactor * parameters.pAimSensitivityMobileVertical;
    if (dx != 0 || dy != 0) {
        SetSwiping(true);
        // Adds up the frame time for as long as the finger keeps moving; a notice without movement
        // sets it back to 0.
        mSwipeTreshold += DeltaTime::pLastDeltaTime;
    } else {
        mSwipeTreshold = 0;
        SetSwiping(false);
    }
    // Added rather than assigned, so that several notices, and a drag on the shoot button, can
    // contribute to the same turn.
    pCameraHorizontal += dx;
    pCameraVertical += dy;
    mRotationLastX = static_cast<int32_t>(touch.locationX);
    mRotationLastY = static_cast<int32_t>(touch.locationY);
}

void InputSchemeBattleJoystickMobile::OnShootStarted() {
    if (mView && (mView->pControlType == CONTROLS_CROSSHAIR || mView->pControlType == CONTROLS_TAP_SCREEN)) {
        pHit = true;
    }
    // Makes the next change notice record a new origin, so a press never measures its drag from
    // the previous one.
    mIsFirstMove = true;
}

void InputSchemeBattleJoystickMobile::OnShootChanged(double x, double y) {
    pHit = true;
    // The first notice of a press only sets the reference points. Without it the camera would jump
    // by the distance from the last press.
    if (mIsFirstMove) {
        mIsFirstMove = false;
        mTouchInitX = x;
        mTouchInitY = y;
        mTouchLastX = x;
        mTouchLastY = y;
        mIsInDeadzone = true;
        return;
    }
    const double ax = std::abs(mTouchInitX - x);
    const double ay = std::abs(mTouchInitY - y);
    double factor = 1;
    // Leaving the dead zone on either axis ends it for the rest of the press, so coming back near
    // the origin is not damped again. Inside it, the larger offset sets the damping: 15 in a zone
    // of 30 passes 0.5 to SmootherStep. A zone of size zero keeps the factor at 1 and avoids the
    // division.
    if (!mIsInDeadzone || ax > mShootDeadZoneScaled || ay > mShootDeadZoneScaled) {
        mIsInDeadzone = false;
    } else if (mShootDeadZoneScaled != 0) {
        factor = Utils::SmootherStep(0, 1, std::max(ax, ay) / mShootDeadZoneScaled);
    }
    const GameParametersDataCollection& parameters = *CatalogsModel::pGameParameters;
    pCameraHorizontal += (x - mTouchLastX) * factor * mDPIFactor * parameters.pAimSensitivityMobileHorizontal;
    pCameraVertical += (y - mTouchLastY) * factor * mDPIFactor * parameters.pAimSensitivityMobileVertical;
    // Moved on inside the dead zone too, so that damped movement is dropped and not made up for in
    // one leap on leaving it.
    mTouchLastX = x;
    mTouchLastY = y;
}

void InputSchemeBattleJoystickMobile::OnShootReleased() {
    if (mView && (mView->pControlType == CONTROLS_CROSSHAIR || mView->pControlType == CONTROLS_TAP_SCREEN)) {
        pHit = false;
    }
}

void InputSchemeBattleJoystickMobile::OnTapToShoot(const Ref<Gesture>& gesture, const GestureState& newState,
                                                   const GestureState&) {
    // States are compared by address, as shared objects. A tap during a hit already under way is
    // ignored, so it cannot replace that hit's coordinates.
    if (&newState != &GestureState::RECOGNIZED || pHit) {
        return;
    }
    pHitScreenCoordsX = gesture->locationX;
    pHitScreenCoordsY = gesture->locationY;
    if (mView && mView->pControlType == CONTROLS_TAP_SCREEN) {
        pHit = true;
    }
}

// A static joystick is driven by its own press gesture, a floating one by CheckTouchForMovement. A
// finger that holds the floating one at the switch is let go on the next touch notice.
void InputSchemeBattleJoystickMobile::SetStaticJoystick(bool flag) {
    mStaticJoystick = flag;
    if (mJoystick) {
        mJoystick->setEnableTouch(flag);
    }
}

void InputSchemeBattleJoystickMobile::EnableUI() {
    InputSchemeBaseJoystickMobile::EnableUI();
    mMovementEnabled = true;
}

void InputSchemeBattleJoystickMobile::DisableUI() {
    InputSchemeBaseJoystickMobile::DisableUI();
    // Does not drop the joystick finger at once; CheckTouchForMovement releases it when it next
    // runs and sees this flag.
    mMovementEnabled = false;
}

// The guard keeps repeated calls from adding the handlers twice, and lets Deactivate and OnDispose
// both unsubscribe. Remove gets newly made bindings, so it depends on bindings of the same object
// and method comparing equal.
void InputSchemeBattleJoystickMobile::subscribe(bool on) {
    if (on == mSubscribed) {
        return;
    }
    mSubscribed = on;
    const Ref<KorvaneHolderGestureController>& holder = KorvaneHolderGestureController::GetInstance();
    const auto aim = Bind(this, &InputSchemeBattleJoystickMobile::OnSwipeToAim);
    const auto shoot = Bind(this, &InputSchemeBattleJoystickMobile::OnTapToShoot);
    if (on) {
        holder->pImmediateGestureThreeFingers->Add(aim);
        holder->pTapGestureByState->Add(shoot);
    } else {
        holder->pImmediateGestureThreeFingers->Remove(aim);
        holder->pTapGestureByState->Remove(shoot);
    }
}

void InputSchemeBattleJoystickMobile::Activate() {
    subscribe(true);
    InputSchemeBaseJoystickMobile::Activate();
}

// Needed when notices stop: nobody would report the fingers as lifted, and a later touch with the
// same id would be taken for the old one.
void InputSchemeBattleJoystickMobile::forgetFingers() {
    mMovementTouchIndex = -1;
    mRotationTouchIndex = -1;
}

void InputSchemeBattleJoystickMobile::Deactivate() {
    forgetFingers();
    if (mJoystick) {
        mJoystick->pMovementHit = false;
        // Only a joystick that a finger has floated is hidden; one that was never moved this way,
        // such as a static one, keeps its alpha.
        if (mJoystick->pDidFirstMove) {
            mJoystick->setAlpha(0);
            mJoystick->pDidFirstMove = false;
        }
        if (mJoystick->pHitAreaButton) {
            mJoystick->pHitAreaButton->ExecuteUpAnimation();
        }
    }
    subscribe(false);
    InputSchemeBaseJoystickMobile::Deactivate();
}

void InputSchemeBattleJoystickMobile::OnDispose() {
    InputSchemeBaseJoystickMobile::OnDispose();
    forgetFingers();
    // Does nothing when Deactivate has already run; otherwise it keeps the gesture holder from
    // calling a disposed scheme.
    subscribe(false);
    mJoystick = nullptr;
}

}  // namespace tl
