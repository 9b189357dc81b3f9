/*
 * Runs the frame cycle shared by the input schemes. A scheme's OnUpdate fills in movement, camera,
 * jump and hit values, then Update announces them as game actions and polls the key flags. Two
 * gates can stop this: mEnabled, set by Activate and Deactivate, and mDisabledByExternalSource,
 * set from popups and text focus. Outputs are cleared as either gate shuts, since Update then
 * returns early and would leave old values standing. Initialize subscribes to the notices and
 * Dispose removes them.
 */
#include "client/input/InputScheme.h"

#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/InputKeySet.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/utils/actions/GameAction.h"
#include "engine3d/Input3D.h"
#include "platform/frame/StageController.h"
#include "platform/stage/StageEvent.h"
#include "platform/textinput/TextEntryFocus.h"

namespace tl {

namespace {
constexpr uint32_t INPUT_KEY_PAGE_UP = 33;
constexpr uint32_t INPUT_KEY_PAGE_DOWN = 34;
constexpr uint32_t INPUT_KEY_LEFT = 37;
constexpr uint32_t INPUT_KEY_UP = 38;
constexpr uint32_t INPUT_KEY_RIGHT = 39;
constexpr uint32_t INPUT_KEY_DOWN = 40;

// The state-changed notice of the current play scene's state manager; null when there is none.
Ref<CustomSignal<>> CurrentSceneStateChanged() {
    const Ref<GameScene> scene = GameScene::current();
    return scene && scene->pStateManager ? scene->pStateManager->pStateChanged : nullptr;
}
}  // namespace

void InputScheme::Initialize(const Ref<RobotAvatar>& robot) {
    mRobotAvatar = Weak<RobotAvatar>(robot);
    // Initialize may run again for another robot: the robot and OnInitialize are renewed, but the
    // handlers are added once, so a notice is not handled twice.
    if (!mSubscribed) {
        mSubscribed = true;
        const Ref<PopupManager>& popups = PopupManager::GetInstance();
        popups->pPopupEnter->add(Bind(this, &InputScheme::checkExternalSources));
        popups->pPopupExited->add(Bind(this, &InputScheme::checkExternalSources));
        SmartInputText::pGlobalInputTextFocusChange()->add(Bind(this, &InputScheme::checkExternalSources));
        if (const Ref<CustomSignal<>> stateChanged = CurrentSceneStateChanged()) {
            stateChanged->add(Bind(this, &InputScheme::checkExternalSources));
        }
        if (const auto& wheel = StageController::getInstance()->mouseWheel()) {
            wheel->add(Bind(this, &InputScheme::onMouseWheel));
        }
    }
    OnInitialize();
}

void InputScheme::Activate() {
    // Lifts only this gate; an open popup or a focused text field still holds the input back.
    mEnabled = true;
}

void InputScheme::Deactivate() {
    mEnabled = false;
    ResetOutputs();
}

// A popup on screen or an entry field with the keyboard focus stops the input: keys typed go to the text.
void InputScheme::checkExternalSources() {
    // Worked out afresh from both sources at each notice instead of being counted. Closing a popup
    // while a text field has the focus therefore keeps the input stopped.
    mDisabledByExternalSource =
        PopupManager::GetInstance()->GetCurrent() != nullptr || TextEntryFocus::Focused() != nullptr;
    if (mDisabledByExternalSource) {
        ResetOutputs();
    }
}

void InputScheme::onMouseWheel(const StageEvent& event) {
    if (!mEnabled || mDisabledByExternalSource) {
        return;
    }
    // Replaces the earlier delta instead of adding to it: notices of 3 and then 1 between two
    // updates leave 1.
    pMouseScroll = event.delta;
    mMouseScrollUpdated = true;
}

void InputScheme::Update(double time, double deltaTime) {
    if (!mEnabled || mDisabledByExternalSource) {
        return;
    }
    // A handler of a dispatched action may drop the last outside reference to the scheme; this one
    // keeps it alive until the update ends.
    const Ref<InputScheme> self(this);
    OnUpdate(time, deltaTime);
    dispatchActions();
    refreshKeyFlags();
    // A wheel notice sets the flag, the next update clears it but keeps the delta for that frame's
    // readers, and the update after that finds the flag down and zeroes the delta.
    if (mMouseScrollUpdated) {
        mMouseScrollUpdated = false;
    } else {
        pMouseScroll = 0;
    }
}

void InputScheme::dispatchActions() {
    mActive = false;
    // Movement and rotation are judged before the first dispatch, while pJump and pHit are read
    // again at their turn. One update can send several actions, such as a move and a jump.
    const bool moving = pMovementForward != 0 || pMovementStrafe != 0;
    const bool rotating = pCameraHorizontal != 0 || pCameraVertical != 0;
    if (!moving && !rotating && !pJump && !pHit) {
        return;
    }
    if (moving) {
        GameAction::INPUT_SCHEME_MOVE->Dispatch();
    }
    if (pJump) {
        GameAction::INPUT_SCHEME_JUMP->Dispatch();
    }
    if (pHit) {
        GameAction::INPUT_SCHEME_HIT->Dispatch();
    }
    if (rotating) {
        GameAction::INPUT_SCHEME_ROTATE->Dispatch();
    }
    mActive = true;
}

// Runs after OnUpdate and the dispatches, so the flags seen there are still those of the previous
// update.
void InputScheme::refreshKeyFlags() {
    pPageUpDown = Input3D::keyDown(INPUT_KEY_PAGE_UP);
    pPageDownDown = Input3D::keyDown(INPUT_KEY_PAGE_DOWN);
    pArrowKeyUpDown = Input3D::keyDown(INPUT_KEY_UP);
    pArrowKeyDownDown = Input3D::keyDown(INPUT_KEY_DOWN);
    pArrowKeyLeftDown = Input3D::keyDown(INPUT_KEY_LEFT);
    pArrowKeyRightDown = Input3D::keyDown(INPUT_KEY_RIGHT);
    // Looked up at each update, so a change of layout takes effect at the next one. pKeyUpDown
    // follows key 87 with the QWERTY set and key 90 with the AZERTY set.
    const InputKeySet& keys = *InputKeySet::CURRENT_SET;
    pKeyUpDown = Input3D::keyDown(keys.pUp);
    pKeyDownDown = Input3D::keyDown(keys.pDown);
    pKeyLeftDown = Input3D::keyDown(keys.pLeft);
    pKeyRightDown = Input3D::keyDown(keys.pRight);
}

void InputScheme::ResetOutputs() {
    pMovementForward = 0;
    pMovementStrafe = 0;
    pCameraHorizontal = 0;
    pCameraVertical = 0;
    pMouseScroll = 0;
    pHit = false;
    pJump = false;
    mActive = false;
    pPageUpDown = false;
    pPageDownDown = false;
    pArrowKeyUpDown = false;
    pArrowKeyDownDown = false;
    pArrowKeyLeftDown = false;
    pArrowKeyRightDown = false;
    pKeyUpDown = false;
    pKeyDownDown = false;
    pKeyLeftDown = false;
    pKeyRightDown = false;
}

void InputScheme::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    if (mSubscribed) {
        mSubscribed = false;
        const Ref<PopupManager>& popups = PopupManager::GetInstance();
        // Bind makes a new callback here, so the removal depends on its matching the one added for
        // the same object and method.
        popups->pPopupEnter->remove(Bind(this, &InputScheme::checkExternalSources));
        popups->pPopupExited->remove(Bind(this, &InputScheme::checkExternalSources));
        SmartInputText::pGlobalInputTextFocusChange()->remove(Bind(this, &InputScheme::checkExternalSources));
        if (const Ref<CustomSignal<>> stateChanged = CurrentSceneStateChanged()) {
            stateChanged->remove(Bind(this, &InputScheme::checkExternalSources));
        }
        if (const auto& wheel = StageController::getInstance()->mouseWheel()) {
            wheel->remove(Bind(this, &InputScheme::onMouseWheel));
        }
    }
    OnDispose();
}

}  // namespace tl
