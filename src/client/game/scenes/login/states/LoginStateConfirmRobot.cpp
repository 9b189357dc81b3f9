/*
 * Shows the confirmation step for the newcomer's robot, with the simple editor open and a button
 * that slides in and out. The constructor finds the HUD container and button by name and hides the
 * container, since it runs before the state is entered. Enter shows the container, opens the
 * editor and slides the button up; Exit reverses this and hides the container only once the button
 * has slid away. One tween field serves both directions, so a new slide replaces the one before
 * it. Between Enter and Exit the turning helper is connected, and Update applies its step to the
 * user's robot.
 */
#include "client/game/scenes/login/states/LoginStateConfirmRobot.h"

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/editors/ui/VehicleSimpleEditorDisplayer.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/states/LoginRobotTurning.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

LoginStateConfirmRobot::LoginStateConfirmRobot(const Ref<GameLoginScene>& scene)
    : LoginStateBase(scene), mTurning(New<LoginRobotTurning>()) {
    setCameraView(CAMERA_POSITION, CAMERA_LOOK_AT);
    if (scene->pHud) {
        mContainer = scene->pHud->GetComponentByName<DisplayObject>(CONTAINER);
        mButton = scene->pHud->GetComponentByName<BaseButton>(BUTTON);
    }
    if (mButton) {
        // The resting place, read before any slide has moved the button. Both slides are computed
        // from it, so repeated visits do not make the button drift.
        mButtonStartY = mButton->y();
    }
    if (mContainer) {
        mContainer->setVisible(false);
    }
}

void LoginStateConfirmRobot::Enter() {
    LoginStateBase::Enter();
    const Ref<GameLoginScene> owner = scene();
    if (!owner) {
        return;
    }
    if (mContainer) {
        mContainer->setVisible(true);
    }
    if (owner->pHud) {
        owner->pHud->ShowConfirmRobotTitle();
    }
    // With a stage 1000 wide, a picker 200 wide and a scale of 0.5, the picker goes to 1000 - 200
    // - 15 = 785. It is placed before the editor is shown.
    if (owner->pEditor && owner->pColorPicker && ApplicationStateHandler::screen) {
        // Against the stage's right edge.
        const auto colorPickerX =
            static_cast<int32_t>(ApplicationStateHandler::screen->stageWidth - owner->pColorPicker->width() -
                                 PICKER_MARGIN * ApplicationStateHandler::ScreenMinScale());
        owner->pEditor->setColorPickerX(colorPickerX);
    }
    owner->ShowEditor();
    // At a scale of 0.5 and a resting y of 600 the button starts at 675 and rises to 600.
    slideButton(mButtonStartY + BUTTON_DROP * ApplicationStateHandler::ScreenMinScale(), mButtonStartY, false);
    mTurning->Connect();
}

void LoginStateConfirmRobot::Exit() {
    LoginStateBase::Exit();
    if (const Ref<GameLoginScene> owner = scene()) {
        owner->HideEditor();
    }
    if (mButton) {
        // Starts from the current y, not the resting place, so leaving during the upward slide
        // causes no jump.
        slideButton(mButton->y(), mButtonStartY + BUTTON_DROP * ApplicationStateHandler::ScreenMinScale(), true);
    }
    mTurning->Disconnect();
}

void LoginStateConfirmRobot::slideButton(double from, double to, bool hideAtEnd) {
    disposeButtonTween();
    if (!mButton) {
        return;
    }
    mButtonTween = TweenY::Create()->Tween(Ref<Object>(mButton), from, to, BUTTON_SLIDE_MS, EasingFunctionQuintic::Out);
    // The callback holds a counted reference, so the state outlives the slide even if its owner
    // lets go of it meanwhile.
    Ref<LoginStateConfirmRobot> self(this);
    mButtonTween->OnComplete([self, hideAtEnd](const Value&) {
        self->mButtonTween = nullptr;
        if (hideAtEnd && self->mContainer) {
            self->mContainer->setVisible(false);
        }
    });
    mButtonTween->Start();
}

void LoginStateConfirmRobot::disposeButtonTween() {
    if (mButtonTween) {
        // The field is emptied before Dispose runs, so code reached from there already finds no
        // running tween.
        Ref<ITweenable> running = mButtonTween;
        mButtonTween = nullptr;
        running->Dispose();
    }
}

void LoginStateConfirmRobot::Update(double time, double deltaTime) {
    LoginStateBase::Update(time, deltaTime);
    const Ref<GameLoginScene> owner = scene();
    if (owner && owner->pMainUserRobot) {
        mTurning->Step(*owner->pMainUserRobot);
    }
}

void LoginStateConfirmRobot::OnDispose() {
    disposeButtonTween();
    mTurning->Disconnect();
}

}  // namespace tl
