#pragma once

#include <optional>
#include <string>

#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "client/commonui/ui/inputtext/IRedifyableTextInputComponent.h"
#include "client/managers/localization/ILocaleListener.h"
#include "platform/textinput/TextEntry.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

class Gesture;
class GestureState;
class IInputText;
class LongPressGesture;
class Quad;
class TextField;

/// Where the player types: a 2D copy of the text on the GPU layer, and the platform's entry over it only while the
/// field has the focus. A tap on the copy gives the entry the focus; when the focus leaves, the typed text goes
/// back into the copy. Enter, Tab, Ctrl+J and the soft keyboard's Next and Search keys end the input.
class SmartInputText final : public Sprite,
                             public IDisposable,
                             public IRedifyableTextInputComponent,
                             public ILocaleListener {
public:
    static constexpr uint32_t INVALID_TEXT_COLOR = 0xFF0000;
    /// How far outside the field, in stage pixels, a tap still counts.
    static constexpr double TAP_TOLERANCE = 50;

    explicit SmartInputText(const Ref<IInputText>& inputText);
    void OnConstructed() override;

    /// Dispatched after every focus-in and focus-out of any field, so that game input pauses while one is focused.
    static const Ref<CustomSignal<>>& pGlobalInputTextFocusChange();

    const Ref<IInputText>& pInputText() const { return mInputText; }

    const Ref<CustomSignal<>>& inputTextChangeSignal();
    const Ref<CustomSignal<>>& inputTextFocusIn();
    const Ref<CustomSignal<>>& inputTextFocusOut();
    const Ref<CustomSignal<Ref<SmartInputText>>>& inputActionSignal();

    void setTapEnabled(bool value);
    /// Where a tap reaches the field, in its own coordinates: the entry's box.
    void setHitArea(double x, double y, double width, double height);
    const Ref<TextField>& defaultText() const { return mDefaultText; }
    void setDefaultText(const Ref<TextField>& field);
    const Ref<TextField>& fakeInputText() const { return mFakeText; }
    void setFakeInputText(const Ref<TextField>& field);
    void setDisplayAsPassword(bool value);
    bool editable() const;
    void setEditable(bool value);
    /// The typed text with every "&#" made harmless; null once disposed.
    std::optional<std::string> text() const override;
    void setText(const std::optional<std::string>& value);
    void refreshText();
    void setColor(uint32_t value) override;
    void setVisible(bool value) override;
    bool hasFocus() const { return mFocused; }

    bool isEnabled() const override;
    void disableUserInput() override;
    void enableUserInput() override;
    void redify() override;
    void removeRedified() override;

    void AssignFocus();
    void RemoveFocus();
    void RefreshPosition();

    void onLocaleChanged() override;
    void Dispose() override;

    /// Whether a key ends the input: Enter, Tab, Ctrl+J and the soft keyboard's Next and Search keys.
    static bool IsActionKey(const TextEntryEvent& event);

private:
    void onTap(const Ref<Gesture>& gesture, const GestureState& newState);
    void onFocusIn(const TextEntryEvent& event);
    void onFocusOut(const TextEntryEvent& event);
    void onChange(const TextEntryEvent& event);
    void onKeyDown(const TextEntryEvent& event);
    void onKeyUp(const TextEntryEvent& event);
    void textChanged();
    void showPlaceholder();
    /// Copies the typed text into the 2D copy, masked whenever the entry masks it.
    void copyIntoFake();
    void subscribe(bool on);

    Ref<IInputText> mInputText;
    Ref<TextField> mFakeText;
    Ref<TextField> mDefaultText;
    Ref<Quad> mHitArea;
    Ref<LongPressGesture> mPress;
    uint32_t mStartColor = 0;
    bool mFocused = false;
    bool mDisposed = false;
    Ref<CustomSignal<>> mChanged;
    Ref<CustomSignal<>> mFocusIn;
    Ref<CustomSignal<>> mFocusOut;
    Ref<CustomSignal<Ref<SmartInputText>>> mAction;
};

}  // namespace tl
