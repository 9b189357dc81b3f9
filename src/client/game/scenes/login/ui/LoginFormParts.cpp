#include "client/game/scenes/login/ui/LoginFormParts.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/game/scenes/login/ui/LoginBaseDisplayer.h"
#include "client/managers/localization/Localize.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
ErrorBubbleDisplayer::ErrorBubbleDisplayer(Ref<DisplayObject> container, Ref<TextField> message,
                                           Ref<SmartInputText> input)
    : mContainer(std::move(container)), mMessage(std::move(message)), mInput(std::move(input)) {
    if (mInput) {
        mOnChange = Callback<void()>([weak = Weak<ErrorBubbleDisplayer>(Ref<ErrorBubbleDisplayer>(this))] {
            if (Ref<ErrorBubbleDisplayer> bubble = weak.lock()) {
                bubble->Hide();
            }
        });
        mInput->inputTextChangeSignal()->add(mOnChange);
    }
    Hide();
}

void ErrorBubbleDisplayer::ShowError(const std::string& text) {
    LogInfo("login form: \"{}\"", text);
    mText = text;
    mShown = true;
    if (mMessage) {
        mMessage->setText(text);
    }
    if (mContainer) {
        mContainer->setVisible(true);
        mContainer->setAlpha(0);
    }
}

void ErrorBubbleDisplayer::Hide() {
    mShown = false;
    mText.clear();
    if (mContainer) {
        mContainer->setVisible(false);
    }
}

void ErrorBubbleDisplayer::Update(double, double deltaTime) {
    if (mShown && mContainer && mContainer->alpha() < 1) {
        mContainer->setAlpha(std::min(1.0, mContainer->alpha() + deltaTime / FADE_IN_MS));
    }
}

void ErrorBubbleDisplayer::Dispose() {
    if (mInput && mOnChange) {
        mInput->inputTextChangeSignal()->remove(mOnChange);
    }
    mOnChange = nullptr;
    mInput = nullptr;
    mContainer = nullptr;
    mMessage = nullptr;
}

FlagDisplayer::FlagDisplayer(Ref<DynamicImage> icon, Ref<TextField> text)
    : mIcon(std::move(icon)), mText(std::move(text)) {}

void FlagDisplayer::ShowFlag(const std::string& countryCode) {
    pFlagId = Text::ToLower(countryCode);
    if (mText) {
        mText->setText(CountryName(pFlagId));
    }
    if (mIcon) {
        mIcon->Load(LoginBaseDisplayer::FLAG_PREFIX + pFlagId);
    }
}

std::string FlagDisplayer::CountryName(const std::string& countryCode) {
    return localize(LoginBaseDisplayer::COUNTRY_PREFIX + Text::ToUpper(countryCode));
}

LoginFormFields::LoginFormFields(const Ref<PlovetteJSONSprite>& layout, const FieldNames& name,
                                 const FieldNames& password) {
    if (!layout) {
        return;
    }
    mNameInput = layout->GetComponentByName<SmartInputText>(name.input);
    mPasswordInput = layout->GetComponentByName<SmartInputText>(password.input);
    if (mPasswordInput) {
        mPasswordInput->setDisplayAsPassword(true);
    }
    mNameError = New<ErrorBubbleDisplayer>(layout->GetComponentByName<DisplayObject>(name.bubble),
                                           layout->GetComponentByName<TextField>(name.message), mNameInput);
    mPasswordError = New<ErrorBubbleDisplayer>(layout->GetComponentByName<DisplayObject>(password.bubble),
                                               layout->GetComponentByName<TextField>(password.message), mPasswordInput);
}

std::string LoginFormFields::typedName() const {
    return mNameInput ? mNameInput->text().value_or("") : std::string();
}

std::string LoginFormFields::typedPassword() const {
    return mPasswordInput ? mPasswordInput->text().value_or("") : std::string();
}

void LoginFormFields::Fill(const std::string& name, const std::string& password) {
    if (mNameInput) {
        mNameInput->setText(name);
    }
    if (mPasswordInput) {
        mPasswordInput->setText(password);
    }
}

void LoginFormFields::SubscribeActions(bool on, const ActionHandler& passwordAction) {
    const ActionHandler nameAction = Bind(this, &LoginFormFields::onNameAction);
    for (const auto& [input, handler] :
         {std::pair{mNameInput, nameAction}, std::pair{mPasswordInput, passwordAction}}) {
        if (input && on) {
            input->inputActionSignal()->add(handler);
        } else if (input) {
            input->inputActionSignal()->remove(handler);
        }
    }
}

void LoginFormFields::onNameAction(Ref<SmartInputText>) {
    if (mPasswordInput) {
        mPasswordInput->AssignFocus();
    }
}

void LoginFormFields::Update(double time, double deltaTime) {
    for (const Ref<ErrorBubbleDisplayer>& bubble : {mNameError, mPasswordError}) {
        if (bubble) {
            bubble->Update(time, deltaTime);
        }
    }
}

void LoginFormFields::Dispose() {
    for (const Ref<ErrorBubbleDisplayer>& bubble : {mNameError, mPasswordError}) {
        if (bubble) {
            bubble->Dispose();
        }
    }
}

void SubscribeTaps(const Ref<BaseButton>& button, const Callback<void(const Ref<BaseButton>&)>& handler, bool on) {
    if (button && on) {
        button->triggeredSignal()->add(handler);
    } else if (button) {
        button->triggeredSignal()->remove(handler);
    }
}

}  // namespace tl
