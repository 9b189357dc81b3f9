#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class BaseButton;
class DisplayObject;
class DynamicImage;
class PlovetteJSONSprite;
class SmartInputText;
class TextField;

/// The bubble under a field of a login form that says why the field was refused. It shows until the player types
/// into the field again.
class ErrorBubbleDisplayer final : public virtual Object {
public:
    static constexpr double FADE_IN_MS = 150;

    ErrorBubbleDisplayer(Ref<DisplayObject> container, Ref<TextField> message, Ref<SmartInputText> input);
    /// Shows a text that is already localised.
    void ShowError(const std::string& text);
    void Hide();
    void Update(double time, double deltaTime);
    bool shown() const { return mShown; }
    const std::string& text() const { return mText; }
    void Dispose();

private:
    Ref<DisplayObject> mContainer;
    Ref<TextField> mMessage;
    Ref<SmartInputText> mInput;
    Callback<void()> mOnChange;
    std::string mText;
    bool mShown = false;
};

/// The country of a login form: its flag, when the form has a flag image, and its code.
class FlagDisplayer final : public virtual Object {
public:
    FlagDisplayer(Ref<DynamicImage> icon, Ref<TextField> text);
    void ShowFlag(const std::string& countryCode);
    /// The code shown; empty before the first.
    std::string pFlagId;

    /// A country's name in the player's language, from its two-letter code in either case.
    static std::string CountryName(const std::string& countryCode);

private:
    Ref<DynamicImage> mIcon;
    Ref<TextField> mText;
};

/// The name and password fields of a login form with the bubble under each, found in the form's layout by their
/// names. The password entry shows dots.
class LoginFormFields final : public virtual Object {
public:
    using ActionHandler = Callback<void(Ref<SmartInputText>)>;
    /// A field's components: the entry, and the container and message of its bubble.
    struct FieldNames {
        const char* input;
        const char* bubble;
        const char* message;
    };

    LoginFormFields(const Ref<PlovetteJSONSprite>& layout, const FieldNames& name, const FieldNames& password);

    const Ref<SmartInputText>& nameInput() const { return mNameInput; }
    const Ref<SmartInputText>& passwordInput() const { return mPasswordInput; }
    const Ref<ErrorBubbleDisplayer>& nameError() const { return mNameError; }
    const Ref<ErrorBubbleDisplayer>& passwordError() const { return mPasswordError; }
    std::string typedName() const;
    std::string typedPassword() const;
    void Fill(const std::string& name, const std::string& password);

    /// Connects the entries' action keys, or disconnects them: the name's moves on to the password, the password's
    /// runs the form's handler.
    void SubscribeActions(bool on, const ActionHandler& passwordAction);
    void Update(double time, double deltaTime);
    void Dispose();

private:
    void onNameAction(Ref<SmartInputText> input);

    Ref<SmartInputText> mNameInput;
    Ref<SmartInputText> mPasswordInput;
    Ref<ErrorBubbleDisplayer> mNameError;
    Ref<ErrorBubbleDisplayer> mPasswordError;
};

/// Connects a button's taps to a handler, or disconnects them; a missing button is left alone.
void SubscribeTaps(const Ref<BaseButton>& button, const Callback<void(const Ref<BaseButton>&)>& handler, bool on);

}  // namespace tl
