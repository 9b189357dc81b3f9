#pragma once

#include "client/game/scenes/login/states/LoginStateBase.h"

namespace tl {

class BaseButton;
class DisplayObject;
class ITweenable;
class LoginRobotTurning;

/// A logged-in newcomer confirms the first robot: the robot editor stays open and the HUD's confirm button slides
/// up under the confirmation title. Whoever asked for the confirmation handles the button's taps.
class LoginStateConfirmRobot final : public LoginStateBase {
public:
    static inline const Vec3 CAMERA_POSITION{343, 178, 751};
    static inline const Vec3 CAMERA_LOOK_AT{401, 172, 658};
    static constexpr const char* CONTAINER = "login_confirm_action_container";
    static constexpr const char* BUTTON = "login_confirm_action_button";
    /// How far below its place the button waits, times the screen's smaller scale.
    static constexpr double BUTTON_DROP = 150;
    static constexpr double BUTTON_SLIDE_MS = 250;
    /// The colour picker's gap from the stage's right edge, times the screen's smaller scale.
    static constexpr double PICKER_MARGIN = 30;

    explicit LoginStateConfirmRobot(const Ref<GameLoginScene>& scene);

    void Enter() override;
    void Exit() override;
    void Update(double time, double deltaTime) override;

    const Ref<DisplayObject>& container() const { return mContainer; }
    const Ref<BaseButton>& button() const { return mButton; }
    const Ref<LoginRobotTurning>& turning() const { return mTurning; }

protected:
    void OnDispose() override;

private:
    void slideButton(double from, double to, bool hideAtEnd);
    void disposeButtonTween();

    Ref<DisplayObject> mContainer;
    Ref<BaseButton> mButton;
    double mButtonStartY = 0;
    Ref<ITweenable> mButtonTween;
    Ref<LoginRobotTurning> mTurning;
};

}  // namespace tl
