#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/managers/resources/IResourceListener.h"

namespace tl {

class BaseButton;
class BaseCheckBox;
class DisplayObject;
class GameLoginScene;
class LocaleEntry;
class LoginFormFields;
class LoginStateBase;
class Resource;
class SmartInputText;
class TweenBase;

/// The base of the panels of the login states: it owns the country choice, which loads the texts of the chosen
/// country's language and points the platform clients at that country.
class LoginBaseDisplayer : public virtual Object, public IResourceListener {
public:
    static constexpr double SLIDE_MS = 250;
    /// The space between a form and the screen's edge when it is slid out, before scaling.
    static constexpr double HIDDEN_MARGIN = 20;
    /// The texts the forms share: the busy screen's, an empty name's, the remember box's; and the prefixes of a
    /// country's name and of its small flag.
    static constexpr const char* CONNECTING = "QT_CONNECTING";
    static constexpr const char* EMPTY_NAME = "QT_ACCOUNT_NOUSERNAME";
    static constexpr const char* REMEMBER_LABEL = "KT_LOGIN_REMEMBER_ME";
    static constexpr const char* COUNTRY_PREFIX = "KT_COUNTRY_";
    static constexpr const char* FLAG_PREFIX = "flag.small.";

    LoginBaseDisplayer(const Ref<GameLoginScene>& scene, const Ref<LoginStateBase>& state);

    /// The state became active or inactive; nothing in the base.
    virtual void Enter() {}
    virtual void Exit() {}
    /// A sliding form's inputs follow it, then the displayer's own update.
    void Update(double time, double deltaTime);
    /// The flag buttons' handler: opens the country choice.
    void OpenCountrySelection(const Ref<BaseButton>& button);
    /// The forms' back buttons' handler: returns to the presentation state.
    void BackToPresentation(const Ref<BaseButton>& button);
    /// Applies a country, unless it is the one applied last: its language's texts and its platform addresses.
    void UpdateLocalizedContent(const std::string& countryCode);
    /// The country applied last; none before the first.
    const std::optional<std::string>& appliedCountry() const { return mAppliedCountry; }

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;
    virtual void Dispose();

protected:
    virtual void OnUpdate(double /*time*/, double /*deltaTime*/) {}
    /// Called while a country is applied, before its texts arrive.
    virtual void OnUpdateLocalizedContent() {}
    Ref<GameLoginScene> scene() const;
    /// Replaces a running slide of the panel.
    void setSlide(const Ref<TweenBase>& slide);
    const Ref<TweenBase>& slide() const { return mSlide; }

    /// The form that slides: where it rests, and off to the side by its width. Its fields follow it, and it waits
    /// hidden until its state slides it in.
    void setForm(const Ref<DisplayObject>& container, const Ref<LoginFormFields>& fields);
    /// The remember box of a form, labelled and showing the player's last choice.
    static void ShowRememberChoice(const Ref<BaseCheckBox>& box);
    /// Shows the form and slides it in; in the scene's first set-up it is placed at once.
    void slideFormIn();
    /// Slides the form out and hides it.
    void slideFormOut();
    /// Puts the form at once where it waits to the side, as a slide out would leave it.
    void placeFormToTheSide();
    void refreshInputPositions();
    /// False, with the maintenance or the update screen up, when the country's servers cannot be used now.
    static bool GameIsAvailable(const std::string& country);

private:
    void slideFormTo(double x, bool hideAtEnd);
    void loadLocaleFiles();
    void onLocaleFileSettled();
    void releaseLocaleFiles();

    Weak<GameLoginScene> mScene;
    Weak<LoginStateBase> mState;
    Ref<TweenBase> mSlide;
    Ref<DisplayObject> mForm;
    std::vector<Ref<SmartInputText>> mFormInputs;
    double mFormStartX = 0;
    double mFormFinalX = 0;
    bool mSliding = false;
    std::optional<std::string> mAppliedCountry;
    Ref<LocaleEntry> mLocale;
    Ref<Resource> mLocaleMain;
    Ref<Resource> mLocaleSecond;
    int32_t mLocaleSettled = 0;
};

}  // namespace tl
