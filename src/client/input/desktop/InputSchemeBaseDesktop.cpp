/*
 * Turns key polling, drag notices and gamepad notices into the movement, camera, jump and fire
 * values of an input scheme, once per frame. Notices arrive between frames and store drag offsets,
 * stick steps and button flags; OnUpdate then reads them in a fixed order: keyboard, drag or arrow
 * keys, gamepad on top, photo mode, hot keys. Activate and Deactivate switch the notices on and
 * off, and Deactivate also clears what they stored. The battle variant reads its fire key before
 * it runs the shared update.
 */
#include "client/input/desktop/InputSchemeBaseDesktop.h"

#include <cmath>

#include "client/app/DeltaTime.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/InputKeySet.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/input/gamepad/Gamepad.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "engine3d/Input3D.h"
#include "fingrelcustom/gestures/TransformGestureThreeFingers.h"
#include "platform/stage/MouseCursor.h"

namespace tl {

namespace {

constexpr uint32_t DESKTOP_KEY_LEFT = 37;
constexpr uint32_t DESKTOP_KEY_UP = 38;
constexpr uint32_t DESKTOP_KEY_RIGHT = 39;
constexpr uint32_t DESKTOP_KEY_DOWN = 40;
constexpr double STICK_PUSHED = 0.5;
constexpr double RIGHT_STICK_STEP = 2;

// -1, 0 or 1 (times `step`) from an analog stick, pushed past half way.
double DesktopStickStep(double value, double step) {
    // Exactly 0.5 is still rest: with a step of 2, 0.6 gives 2, -0.6 gives -2 and 0.5 gives 0. A
    // stick thus acts like a key, with nothing in between.
    return value > STICK_PUSHED ? step : value < -STICK_PUSHED ? -step : 0;
}

}  // namespace

// Gamepad::get() raises when Gamepad::init has not run, so the gamepad must be set up before a
// desktop scheme is built.
InputSchemeBaseDesktop::InputSchemeBaseDesktop(bool hideMouse)
    : mQwertyHotKeyDictionary(CatalogsModel::pGameEditorToolsCatalog->GetQwertyHotKeyBinding()),
      mAzertyHotKeyDictionary(CatalogsModel::pGameEditorToolsCatalog->GetAzertyHotKeyBinding()), mHideMouse(hideMouse),
      mGamePad(Gamepad::get()) {}

// True takes effect at the next drag notice. False shows the cursor at once, because a drag in
// progress may have hidden it and its end would no longer bring it back.
void InputSchemeBaseDesktop::SetHideMouse(bool flag) {
    mHideMouse = flag;
    if (!flag) {
        showCursor();
    }
}

void InputSchemeBaseDesktop::showCursor() {
    MouseCursor::setVisible(true);
}

void InputSchemeBaseDesktop::OnUpdate(double, double) {
    const InputKeySet& keys = *InputKeySet::CURRENT_SET;
    // A quick tap may go down and up again between two frames: it still drives or jumps, in the frame after it.
    const auto pressed = [](uint32_t key) {
        return Input3D::keyDown(key) || Input3D::keyHit(key);
    };
    // Cleared first, so that with movement switched off the last frame's value does not live on.
    // With both keys down, forward wins here and right wins below.
    pMovementForward = 0;
    if (mMovementAllowed) {
        pMovementForward = pressed(keys.pUp) ? 1 : pressed(keys.pDown) ? -1 : 0;
    }
    pMovementStrafe = 0;
    if (mStrafeAllowed) {
        pMovementStrafe = pressed(keys.pRight) ? 1 : pressed(keys.pLeft) ? -1 : 0;
    }
    pJump = mJumpAllowed && pressed(KEY_JUMP);
    // Has to come before the gamepad step, which replaces the camera values when the right stick
    // is pushed; afterwards, a frame without drag or arrows would set them back to 0.
    updateAiming();
    if (mGamePad && mGamePad->isAvailable()) {
        updateFromGamepad();
    }
    // In photo mode the fire key takes pictures instead.
    if (pHit && InPhotoMode()) {
        // Tested after the gamepad step, so the trigger is silenced along with the key.
        pHit = false;
    }
    if (mBindingCallback) {
        // A copy is called, since the listener may replace or clear the stored callback while it
        // runs. It is called each frame, with -1 when no hot key was released.
        const Callback<void(int32_t)> callback = mBindingCallback;
        callback(GetHotKeyPressed());
    }
}

void InputSchemeBaseDesktop::updateAiming() {
    const GameParametersDataCollection& parameters = *CatalogsModel::pGameParameters;
    if (mMouseDiffX != 0 || mMouseDiffY != 0) {
        SetSwiping(true);
        // Adds up frame time only over frames in which the drag moved; onDragNotice sets it back
        // to 0 when the drag is over.
        mSwipeTreshold += DeltaTime::pLastDeltaTime;
        pCameraHorizontal = mMouseDiffX * parameters.pAimSensitivityMouseHorizontal;
        pCameraVertical = mMouseDiffY * parameters.pAimSensitivityMouseVertical;
        mMouseDiffX = 0;
        mMouseDiffY = 0;
    } else {
        double horizontal = 0;
        if (Input3D::keyDown(DESKTOP_KEY_RIGHT)) {
            horizontal = 1;
        } else if (Input3D::keyDown(DESKTOP_KEY_LEFT)) {
            horizontal = -1;
        } else {
            // Without an arrow on this axis the turn stops at once, so the damping below matters
            // only while a key is held.
            pCameraHorizontal = 0;
        }
        double vertical = 0;
        if (Input3D::keyDown(DESKTOP_KEY_UP)) {
            vertical = -1;
        } else if (Input3D::keyDown(DESKTOP_KEY_DOWN)) {
            vertical = 1;
        } else {
            pCameraVertical = 0;
        }
        // A held arrow builds up speed: if k is what one frame adds, the turn goes k, 1.92k, 2.77k
        // and levels off near 12.5k, which is k / (1 - 0.92), as long as the carried part is not
        // below ARROW_REST.
        pCameraHorizontal *= ARROW_DAMPING;
        pCameraVertical *= ARROW_DAMPING;
        if (std::abs(pCameraHorizontal) < ARROW_REST) {
            pCameraHorizontal = 0;
        }
        if (std::abs(pCameraVertical) < ARROW_REST) {
            pCameraVertical = 0;
        }
        pCameraHorizontal += horizontal * DeltaTime::pFixedDeltaTime * parameters.pAimSensitivityKeyboardHorizontal;
        pCameraVertical += vertical * DeltaTime::pFixedDeltaTime * parameters.pAimSensitivityKeyboardVertical;
    }
    // Checked last, so it overrules both sources, yet the drag offsets are already used up and
    // cannot turn the camera once rotation is allowed again.
    if (!mRotationAllowed) {
        pCameraHorizontal = 0;
        pCameraVertical = 0;
    }
}

// Only a value other than 0 replaces what the keyboard or drag gave, and the flags are only
// raised, so a pad at rest leaves the other devices in charge.
void InputSchemeBaseDesktop::updateFromGamepad() {
    if (mStrafeAllowed && mGamePadLeftX != 0) {
        pMovementStrafe = mGamePadLeftX;
    }
    if (mMovementAllowed && mGamePadLeftY != 0) {
        pMovementForward = mGamePadLeftY;
    }
    if (mGamePadRightX != 0) {
        pCameraHorizontal = mGamePadRightX;
    }
    if (mGamePadRightY != 0) {
        pCameraVertical = mGamePadRightY;
    }
    if (mJumpAllowed && (mGamePadButtonA || mGamePadButtonX)) {
        pJump = true;
    }
    if (mGamePadButtonRT) {
        pHit = true;
    }
}

void InputSchemeBaseDesktop::SetHotKeyCallback(const Callback<void(int32_t)>& callback) {
    mBindingCallback = callback;
}

bool InputSchemeBaseDesktop::PlayerUsesQwerty() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Counts as QWERTY until both the user and the settings exist.
    return !user || !user->Settings || user->Settings->KeyboardSetType == 0;
}

// Hot keys work on release. Undo is tested first and wins over a tool; of several tool keys
// released in one frame the lowest code wins, as std::map runs in key order.
int32_t InputSchemeBaseDesktop::GetHotKeyPressed() {
    const bool qwerty = PlayerUsesQwerty();
    if (Input3D::keyUp(qwerty ? KEY_UNDO_QWERTY : KEY_UNDO_AZERTY)) {
        return UNDO_HOT_KEY;
    }
    for (const auto& [key, toolId] : qwerty ? mQwertyHotKeyDictionary : mAzertyHotKeyDictionary) {
        // A negative key is skipped before the cast, which would turn it into a huge unsigned
        // code.
        if (key >= 0 && Input3D::keyUp(static_cast<uint32_t>(key))) {
            return toolId;
        }
    }
    return -1;
}

void InputSchemeBaseDesktop::onDragNotice(const Ref<Gesture>& gesture, const GestureState& newState,
                                          const GestureState&) {
    if (const auto transform = As<TransformGestureThreeFingers>(gesture)) {
        // Added up, not assigned, because several notices can come between two frames: offsets of
        // 3 and 4 reach updateAiming as 7.
        mMouseDiffX += transform->offsetX();
        mMouseDiffY += transform->offsetY();
    }
    // States are compared by address, so this works only with the shared GestureState objects, not
    // with copies of them.
    const bool dragging = &newState == &GestureState::BEGAN || &newState == &GestureState::CHANGED;
    const bool over = &newState == &GestureState::FAILED || &newState == &GestureState::CANCELLED ||
                      &newState == &GestureState::ENDED;
    if (mHideMouse && dragging) {
        MouseCursor::setVisible(false);
    }
    if (mHideMouse && over) {
        showCursor();
    }
    if (over) {
        SetSwiping(false);
        mSwipeTreshold = 0;
    }
}

// The stick and the direction pad write the same two fields, so the latest notice wins. Codes
// without a branch here are ignored.
void InputSchemeBaseDesktop::onGamepadChange(double control, double value) {
    const auto pad = [value](double step) {
        return value >= 1 ? step : 0;
    };
    if (control == Gamepad::LSTICK_X) {
        mGamePadLeftX = DesktopStickStep(value, 1);
    } else if (control == Gamepad::LSTICK_Y) {
        mGamePadLeftY = DesktopStickStep(value, 1);
    } else if (control == Gamepad::RSTICK_X) {
        mGamePadRightX = DesktopStickStep(value, RIGHT_STICK_STEP);
    } else if (control == Gamepad::RSTICK_Y) {
        mGamePadRightY = DesktopStickStep(value, RIGHT_STICK_STEP);
    } else if (control == Gamepad::D_UP) {
        mGamePadLeftY = pad(1);
    } else if (control == Gamepad::D_DOWN) {
        mGamePadLeftY = pad(-1);
    } else if (control == Gamepad::D_LEFT) {
        mGamePadLeftX = pad(-1);
    } else if (control == Gamepad::D_RIGHT) {
        mGamePadLeftX = pad(1);
    } else if (control == Gamepad::A_DOWN) {
        // This flag follows code 12; Gamepad::BUTTON_A is code 14 and is not read here.
        mGamePadButtonA = value > 0;
    } else if (control == Gamepad::A_LEFT) {
        mGamePadButtonX = value > 0;
    } else if (control == Gamepad::RT) {
        mGamePadButtonRT = value > 0;
    }
}

// Repeating the same value does nothing, which lets OnDispose follow Deactivate. The callbacks are
// bound afresh at each call, so removal relies on two bindings of the same object and method
// comparing equal.
void InputSchemeBaseDesktop::subscribe(bool on) {
    if (on == mSubscribedToNotices) {
        return;
    }
    mSubscribedToNotices = on;
    const auto& drags = KorvaneHolderGestureController::GetInstance()->pTransformGestureThreeFingersByState;
    const auto dragCallback = Bind(this, &InputSchemeBaseDesktop::onDragNotice);
    const auto padCallback = Bind(this, &InputSchemeBaseDesktop::onGamepadChange);
    if (on) {
        if (mGamePad) {
            mGamePad->changed()->add(padCallback);
        }
        drags->Add(dragCallback);
    } else {
        if (mGamePad) {
            mGamePad->changed()->remove(padCallback);
        }
        drags->Remove(dragCallback);
    }
}

void InputSchemeBaseDesktop::Activate() {
    InputScheme::Activate();
    subscribe(true);
}

// Releases missed while the scheme is off would leave a direction or a trigger held: the pad starts again at rest.
void InputSchemeBaseDesktop::Deactivate() {
    InputScheme::Deactivate();
    subscribe(false);
    mGamePadLeftX = 0;
    mGamePadLeftY = 0;
    mGamePadRightX = 0;
    mGamePadRightY = 0;
    mGamePadButtonA = false;
    mGamePadButtonX = false;
    mGamePadButtonRT = false;
    // A leftover offset would turn the camera in the first frame after the next activation.
    mMouseDiffX = 0;
    mMouseDiffY = 0;
    // With the notices off, the end of a drag in progress no longer reaches onDragNotice, so the
    // cursor is shown here.
    showCursor();
}

void InputSchemeBaseDesktop::OnDispose() {
    // Has to come before the gamepad is let go: subscribe skips a null gamepad, and the pad
    // callback would stay registered.
    subscribe(false);
    showCursor();
    mGamePad = nullptr;
    mBindingCallback = nullptr;
}

// The fire key is read before the shared update, which may raise pHit for the trigger and clears
// it in photo mode; read afterwards, it would overwrite both results.
void InputSchemeBattleDesktop::OnUpdate(double time, double deltaTime) {
    pHit = Input3D::keyDown(KEY_FIRE) || Input3D::keyHit(KEY_FIRE);
    InputSchemeBaseDesktop::OnUpdate(time, deltaTime);
}

bool InputSchemeBaseDesktop::InPhotoMode() {
    const Ref<GameScene> scene = GameScene::current();
    return scene && scene->HasCameraModeBehavior();
}

}  // namespace tl
