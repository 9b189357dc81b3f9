#pragma once

#include "client/game/scenes/login/ui/LoginBaseDisplayer.h"

namespace tl {

class BaseButton;
class DisplayObject;
class GameLoginScene;
class ITweenable;
class LoginStateBase;

/// The welcome panel over the valley: a newcomer makes a robot and an account from here, a player who has one
/// goes on to log in.
class LoginPresentationDisplayer final : public LoginBaseDisplayer {
public:
    static constexpr const char* CONTAINER = "presentation_container";
    static constexpr const char* LOGIN_BUTTON = "presentation_login_button";
    static constexpr double SLIDE_MS = 250;
    /// How far below its place the panel waits while hidden, times the screen's smaller scale.
    static constexpr double HIDDEN_DROP = 220;

    LoginPresentationDisplayer(const Ref<GameLoginScene>& scene, const Ref<LoginStateBase>& state);

    void Enter() override;
    void Exit() override;
    void Dispose() override;

    const Ref<DisplayObject>& container() const { return mContainer; }

private:
    void OnLoginButton(const Ref<BaseButton>& button);
    void OnCreateButton(const Ref<BaseButton>& button);
    /// Slides the panel to `shown` or away, at once during the scene's first set-up.
    void slide(bool shown);
    void OnSlidOut();

    Ref<DisplayObject> mContainer;
    Ref<BaseButton> mLoginButton;
    Ref<BaseButton> mCreateButton;
    Ref<ITweenable> mTween;
    double mShownY = 0;
};

}  // namespace tl
