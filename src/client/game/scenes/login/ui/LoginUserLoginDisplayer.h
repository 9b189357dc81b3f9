#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/login/ui/LoginBaseDisplayer.h"
#include "client/game/scenes/login/ui/LoginFormParts.h"

namespace tl {

class BaseButton;
class BaseCheckBox;
class DisplayObject;
class DynamicImage;
class ErrorBubbleDisplayer;
class FlagDisplayer;
class PlovetteJSONSprite;
class ProcessQueue;
class ServerError;
class SmartInputText;

/// The name and password form of the login states: it checks that the game can be reached and that both fields are
/// filled, runs the login chain followed by the initial robot and the content data, and says under the fields what
/// went wrong. Its components are found by name in the layout it is given, the scene's HUD.
class LoginUserLoginDisplayer : public LoginBaseDisplayer {
public:
    static constexpr const char* LOGO_IMAGE = "icon.game.dlv";
    static constexpr const char* LOGO_IMAGE_SPANISH = "icon.game.dlv_02";

    LoginUserLoginDisplayer(const Ref<GameLoginScene>& scene, const Ref<LoginStateBase>& state,
                            const Ref<PlovetteJSONSprite>& layout);
    void OnConstructed() override;

    const Ref<SmartInputText>& userNameTextfield() const { return mFields->nameInput(); }
    const Ref<SmartInputText>& passwordTextfield() const { return mFields->passwordInput(); }
    /// Applies the country, then fills both fields.
    void FillInfo(const std::string& userName, const std::string& country, const std::string& password);
    void Enter() override;
    void Exit() override;
    void Dispose() override;

    /// What the login button does; the action key of the password field does the same.
    void Login();
    const Ref<ErrorBubbleDisplayer>& nameError() const { return mFields->nameError(); }
    const Ref<ErrorBubbleDisplayer>& passwordError() const { return mFields->passwordError(); }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnUpdateLocalizedContent() override;

private:
    void findComponents(const Ref<PlovetteJSONSprite>& layout);
    void subscribe(bool on);
    void onLoginButton(const Ref<BaseButton>& button);
    void onResetButton(const Ref<BaseButton>& button);
    void onPasswordAction(Ref<SmartInputText> input);
    void onLoginSucceeded();
    void onLoginFailed(const Ref<ServerError>& error);
    /// Shown when the attempt's country differs from the flag shown.
    void showCountry(const std::string& country);

    Ref<DisplayObject> mContainer;
    Ref<BaseButton> mBackButton;
    Ref<BaseButton> mLoginButton;
    Ref<BaseButton> mResetButton;
    Ref<BaseButton> mFlagButton;
    Ref<DynamicImage> mLogo;
    Ref<BaseCheckBox> mRememberBox;
    Ref<LoginFormFields> mFields;
    Ref<FlagDisplayer> mFlag;
    Ref<ProcessQueue> mLoginQueue;
};

/// The login form of the known-users state, which also slides in the cross-login message with its logo.
class LoginUserLoginWithUsersDisplayer final : public LoginUserLoginDisplayer {
public:
    LoginUserLoginWithUsersDisplayer(const Ref<GameLoginScene>& scene, const Ref<LoginStateBase>& state,
                                     const Ref<PlovetteJSONSprite>& layout);
    /// The form waits to the side until the known-users state first slides it in.
    void OnConstructed() override;
    void Enter() override;
    void Exit() override;

protected:
    void OnUpdateLocalizedContent() override;

private:
    void showCrossLoginMessage(bool value);

    Ref<DynamicImage> mMessageLogo;
};

}  // namespace tl
