#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class DisplayObject;
class DynamicImage;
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

}  // namespace tl
