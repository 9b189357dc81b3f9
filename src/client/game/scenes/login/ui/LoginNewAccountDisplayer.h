#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/login/ui/LoginBaseDisplayer.h"
#include "client/game/scenes/login/ui/LoginFormParts.h"

namespace tl {

class BaseButton;
class BaseCheckBox;
class DisplayObject;
class ErrorBubbleDisplayer;
class PlovetteJSONSprite;
class ProcessQueue;
class RestError;
class ServerError;
class SmartInputText;

/// The new-account form, beside the robot editor: a player name and a password. Its button makes the platform
/// login, runs the login chain (whose lobby login makes the game account) and stores the robot on show as the
/// player's first; whatever is refused is said under the field it concerns, and the form stays usable.
class LoginNewAccountDisplayer final : public LoginBaseDisplayer {
public:
    /// The platform's shortest password.
    static constexpr size_t MIN_PASSWORD_BYTES = 6;

    LoginNewAccountDisplayer(const Ref<GameLoginScene>& scene, const Ref<LoginStateBase>& state,
                             const Ref<PlovetteJSONSprite>& layout);
    void OnConstructed() override;

    void Enter() override;
    void Exit() override;
    void Dispose() override;

    /// What the confirm button does; the action key of the password field does the same.
    void Submit();
    /// The error of a refused platform login creation.
    static Ref<ServerError> CreationErrorOf(const Ref<RestError>& error);

    const Ref<SmartInputText>& userNameTextfield() const { return mFields->nameInput(); }
    const Ref<SmartInputText>& passwordTextfield() const { return mFields->passwordInput(); }
    const Ref<ErrorBubbleDisplayer>& nameError() const { return mFields->nameError(); }
    const Ref<ErrorBubbleDisplayer>& passwordError() const { return mFields->passwordError(); }

protected:
    void OnUpdate(double time, double deltaTime) override;
    /// Shows the country that the account is made in.
    void OnUpdateLocalizedContent() override;

private:
    void findComponents(const Ref<PlovetteJSONSprite>& layout);
    void subscribe(bool on);
    void onConfirm(const Ref<BaseButton>& button);
    void onPasswordAction(Ref<SmartInputText> input);
    void onAccountCreated(const std::string& name, const std::string& password);
    void onCreationRefused(const Ref<RestError>& error);
    /// The login chain for the new account, the first robot's save and the content data.
    void logIn(const std::string& name, const std::string& password);
    void onLoginFailed(const Ref<ServerError>& error);
    void onRobotNotSaved(const Ref<ServerError>& error);
    void onLoggedIn();
    void showError(const Ref<ServerError>& error);

    Ref<DisplayObject> mContainer;
    Ref<BaseButton> mBackButton;
    Ref<BaseButton> mConfirmButton;
    Ref<BaseButton> mFlagButton;
    Ref<FlagDisplayer> mFlag;
    Ref<BaseCheckBox> mRememberBox;
    Ref<LoginFormFields> mFields;
    Ref<ProcessQueue> mLoginQueue;
    /// The platform login made by this form, so that a later try does not make it again.
    std::optional<std::string> mCreatedName;
    std::string mCreatedPassword;
    bool mWaiting = false;
};

}  // namespace tl
