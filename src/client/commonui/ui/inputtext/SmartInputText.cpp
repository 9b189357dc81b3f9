/*
 * Runs one typing field by switching between a platform entry, which holds the real text, and a
 * drawn copy of it. A finished press leads to onTap, which asks the entry for focus; the entry's
 * focus events then swap the two forms, and copyIntoFake carries the text across when focus
 * leaves. Typing and setText both end in textChanged, which updates the placeholder and tells the
 * listeners. Dispose sets mInputText to null, which is why so many methods test it before use.
 * OnConstructed sets up the event, gesture, language and keyboard registrations, and Dispose
 * undoes them.
 */
#include "client/commonui/ui/inputtext/SmartInputText.h"

#include <utility>

#include "base/Text.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/KeyboardState.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/ui/inputtext/IInputText.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/utils/string/StringFormatter.h"
#include "fingrelcustom/core/GestureState.h"
#include "fingrelcustom/gestures/LongPressGesture.h"
#include "platform/stage/KeyCode.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

// With needsControl false the modifiers are not looked at, so Ctrl+Enter counts just as Enter
// does.
struct SmartInputActionKey {
    uint32_t keyCode;
    bool needsControl;
};

// The keys that end the input; Ctrl+J is the line-feed shortcut.
constexpr SmartInputActionKey SMART_INPUT_ACTION_KEYS[] = {
    {KeyCode::ENTER, false}, {KeyCode::TAB, false},    {KeyCode::J, true},
    {KeyCode::NEXT, false},  {KeyCode::SEARCH, false},
};

// Takes a signal from the pool the first time somebody asks for it, so a field nobody listens to
// holds none. The result refers to the member slot itself, which SmartInputRelease later sets to
// null.
template <class... Args>
const Ref<CustomSignal<Args...>>& SmartInputSignal(Ref<CustomSignal<Args...>>& slot) {
    if (!slot) {
        slot = CustomSignal<Args...>::getSignal();
    }
    return slot;
}

// Gives a signal back to the pool and clears the slot, so that a later SmartInputHeard on it
// answers false instead of reaching a pooled signal.
template <class... Args>
void SmartInputRelease(Ref<CustomSignal<Args...>>& slot) {
    if (slot) {
        CustomSignal<Args...>::releaseSignal(slot);
        slot = nullptr;
    }
}

// The null test matters because a slot stays empty until its getter is first called.
template <class... Args>
bool SmartInputHeard(const Ref<CustomSignal<Args...>>& signal) {
    return signal && !signal->isEmpty();
}

}  // namespace

SmartInputText::SmartInputText(const Ref<IInputText>& inputText) : mInputText(inputText) {}

void SmartInputText::OnConstructed() {
    Sprite::OnConstructed();
    // Read once here; removeRedified later returns the drawn copy to this colour.
    mStartColor = mInputText->color();
    mInputText->setEditable(true);
    mInputText->setVisible(false);
    subscribe(true);
    // The entry follows this sprite's place in the 2D layer, so it needs the sprite as its parent
    // before it is shown.
    mInputText->setPlovetteParent(Ref<DisplayObjectContainer>(this));
    mPress = New<LongPressGesture>(Ref<DisplayObject>(this));
    // With no minimum duration a short tap is enough for the long-press gesture to begin.
    mPress->minPressDuration = 0;
    const Rectangle bounds = getBounds(this);
    // Lets the finger drift by half the longer side: bounds of 200 by 40 give a slop of 100.
    // setDefaultText replaces this value when it is given a field.
    mPress->slop = std::max(bounds.width, bounds.height) / 2;
    // All three outcomes share one handler, which looks at the new state and acts on ENDED alone.
    mPress->gestureEndedSignal()->add(Bind(this, &SmartInputText::onTap));
    mPress->gestureCancelledSignal()->add(Bind(this, &SmartInputText::onTap));
    mPress->gestureFailedSignal()->add(Bind(this, &SmartInputText::onTap));
    LocalizationManager::GetInstance()->Register(Ref<ILocaleListener>(this));
    if (ApplicationStateHandler::keyboard) {
        ApplicationStateHandler::keyboard->RegisterSource(mInputText);
    }
}

// One signal shared by all fields. It is made on the first call and does not come from the pool,
// so no field's Dispose may release it.
const Ref<CustomSignal<>>& SmartInputText::pGlobalInputTextFocusChange() {
    static const Ref<CustomSignal<>> signal = New<CustomSignal<>>();
    return signal;
}

// Adds and removes go through the same table, so a handler added to it is also taken off in
// Dispose. The removal builds new Bind objects and therefore relies on two binds of the same
// object and method comparing equal.
void SmartInputText::subscribe(bool on) {
    const struct {
        std::string_view type;
        TextEntryListener listener;
    } events[] = {
        {TextEntryEventType::CHANGE, Bind(this, &SmartInputText::onChange)},
        {TextEntryEventType::KEY_DOWN, Bind(this, &SmartInputText::onKeyDown)},
        {TextEntryEventType::KEY_UP, Bind(this, &SmartInputText::onKeyUp)},
        {TextEntryEventType::FOCUS_IN, Bind(this, &SmartInputText::onFocusIn)},
        {TextEntryEventType::FOCUS_OUT, Bind(this, &SmartInputText::onFocusOut)},
    };
    for (const auto& event : events) {
        if (on) {
            mInputText->addEventListener(event.type, event.listener);
        } else {
            mInputText->removeEventListener(event.type, event.listener);
        }
    }
}

// ---- Signals ------------------------------------------------------------------------------------------------------

const Ref<CustomSignal<>>& SmartInputText::inputTextChangeSignal() {
    return SmartInputSignal(mChanged);
}

const Ref<CustomSignal<>>& SmartInputText::inputTextFocusIn() {
    return SmartInputSignal(mFocusIn);
}

const Ref<CustomSignal<>>& SmartInputText::inputTextFocusOut() {
    return SmartInputSignal(mFocusOut);
}

const Ref<CustomSignal<Ref<SmartInputText>>>& SmartInputText::inputActionSignal() {
    return SmartInputSignal(mAction);
}

// ---- Parts and properties -----------------------------------------------------------------------------------------

void SmartInputText::setTapEnabled(bool value) {
    if (mPress) {
        mPress->setEnabled(value);
    }
}

// Replaces an earlier area. A side below 1 is raised to 1, so an entry of 0 by 30 still gets a
// quad of 1 by 30.
void SmartInputText::setHitArea(double x, double y, double width, double height) {
    if (mHitArea) {
        mHitArea->removeFromParent(true);
    }
    // Invisible but touchable: an empty field shows no text, and the player still taps into it.
    mHitArea = New<Quad>(std::max(1.0, width), std::max(1.0, height));
    mHitArea->setX(x);
    mHitArea->setY(y);
    mHitArea->setAlpha(0);
    // Index 0 keeps the quad behind the text fields, which are added on top.
    addChildAt(mHitArea, 0);
}

// Swaps the placeholder; null just removes the old one, which is detached but not disposed here.
// The final showPlaceholder gives the new field the right visibility for the text already typed.
void SmartInputText::setDefaultText(const Ref<TextField>& field) {
    if (mDefaultText) {
        removeChild(mDefaultText);
    }
    mDefaultText = field;
    if (field) {
        addChild(field);
        if (mPress) {
            // Half the placeholder's width: a field 300 wide allows a drift of 150.
            mPress->slop = field->width() / 2;
        }
    }
    showPlaceholder();
}

// Does not fill the new copy: its text changes at the next copyIntoFake, for instance from
// refreshText or when the focus leaves.
void SmartInputText::setFakeInputText(const Ref<TextField>& field) {
    if (mFakeText) {
        removeChild(mFakeText);
    }
    mFakeText = field;
    if (field) {
        field->setMultiline(false);
        field->touchable = true;
        addChild(field);
    }
}

void SmartInputText::setDisplayAsPassword(bool value) {
    if (!mInputText) {
        return;
    }
    mInputText->setDisplayAsPassword(value);
    if (auto dynamic = As<DynamicTextfield>(mFakeText)) {
        dynamic->setDisplayAsPassword(value);
    }
    // The copy must be written again, since a plain TextField holds either the clear text or the
    // stars as its content.
    copyIntoFake();
}

void SmartInputText::copyIntoFake() {
    if (!mFakeText || !mInputText) {
        return;
    }
    const std::string typed = mInputText->text();
    if (!mInputText->displayAsPassword()) {
        mFakeText->setText(typed);
        return;
    }
    // A password never shows in the clear, whichever of the two forms was told to mask it.
    if (auto dynamic = As<DynamicTextfield>(mFakeText)) {
        // A DynamicTextfield masks by itself, so it gets the real text, but only after masking is
        // switched on.
        dynamic->setDisplayAsPassword(true);
        dynamic->setText(typed);
        return;
    }
    std::string mask;
    // Counts one star per character, not per UTF-16 unit, by skipping the second half of a
    // surrogate pair. The letter "a" followed by U+1F600 is three units, 0061 D83D DE00, and gives
    // two stars.
    for (char32_t character : Text::ToUtf16(typed)) {
        if (character < 0xDC00 || character > 0xDFFF) {
            mask += '*';
        }
    }
    mFakeText->setText(mask);
}

bool SmartInputText::editable() const {
    return mInputText && mInputText->editable();
}

// Also switches the tap gesture, unlike disableUserInput and enableUserInput, which change the
// entry alone and leave onTap to check it.
void SmartInputText::setEditable(bool value) {
    if (!mInputText) {
        return;
    }
    mInputText->setEditable(value);
    setTapEnabled(value);
}

std::optional<std::string> SmartInputText::text() const {
    if (!mInputText) {
        return std::nullopt;
    }
    // A password is sent as typed: rewriting it would make it another password.
    if (mInputText->displayAsPassword()) {
        return mInputText->text();
    }
    return StringFormatter::RemoveASCIICodes(mInputText->text());
}

// Null is treated as empty text. The entry is hidden in either case, but setting the text it
// already holds stops there: the copy is not rewritten and no change signal goes out.
void SmartInputText::setText(const std::optional<std::string>& value) {
    if (!mInputText) {
        return;
    }
    const std::string text = value.value_or("");
    mInputText->setVisible(false);
    if (text == mInputText->text()) {
        return;
    }
    mInputText->setText(text);
    if (mFakeText) {
        mFakeText->setVisible(true);
    }
    copyIntoFake();
    textChanged();
}

// Writes the entry's own text back into it and renews the copy, without going through textChanged.
void SmartInputText::refreshText() {
    if (!mInputText) {
        return;
    }
    mInputText->setText(mInputText->text());
    copyIntoFake();
}

void SmartInputText::setColor(uint32_t value) {
    if (mInputText && mInputText->color() != value) {
        mInputText->setColor(value);
    }
}

void SmartInputText::setVisible(bool value) {
    // While the field has the focus, the focus handlers decide whether the entry shows; only the
    // sprite's own visibility changes then.
    if (mInputText && !mFocused) {
        mInputText->setVisible(value);
    }
    Sprite::setVisible(value);
}

// ---- Moderation ---------------------------------------------------------------------------------------------------

bool SmartInputText::isEnabled() const {
    return mInputText && mInputText->editable();
}

void SmartInputText::disableUserInput() {
    if (mInputText) {
        mInputText->setEditable(false);
    }
}

void SmartInputText::enableUserInput() {
    if (mInputText) {
        mInputText->setEditable(true);
    }
}

// Colours the drawn copy, not the entry, so the mark shows while the field is out of focus;
// onFocusIn clears it.
void SmartInputText::redify() {
    if (mFakeText && mFakeText->color() != INVALID_TEXT_COLOR) {
        mFakeText->setColor(INVALID_TEXT_COLOR);
    }
}

void SmartInputText::removeRedified() {
    if (mFakeText && mFakeText->color() != mStartColor) {
        mFakeText->setColor(mStartColor);
    }
}

// ---- Focus --------------------------------------------------------------------------------------------------------

void SmartInputText::AssignFocus() {
    if (mInputText) {
        mInputText->assignFocus();
    }
}

void SmartInputText::RemoveFocus() {
    if (mInputText) {
        mInputText->removeFocus();
    }
}

void SmartInputText::RefreshPosition() {
    if (mInputText) {
        mInputText->refreshPosition();
    }
}

// States are compared by address, since each GestureState is a single shared object. A field from
// x 100 to 300 takes a press that ends between 50 and 350, and the same margin applies vertically.
void SmartInputText::onTap(const Ref<Gesture>& gesture, const GestureState& newState) {
    if (!mInputText || !mInputText->editable() || !visible() || !mPress || !mPress->enabled() ||
        &newState != &GestureState::ENDED) {
        return;
    }
    const Rectangle bounds = getBounds(nullptr);
    const double x = gesture->locationX;
    const double y = gesture->locationY;
    const bool outside = x < bounds.x - TAP_TOLERANCE || y < bounds.y - TAP_TOLERANCE ||
                         x > bounds.x + bounds.width + TAP_TOLERANCE || y > bounds.y + bounds.height + TAP_TOLERANCE;
    if (!outside) {
        AssignFocus();
    }
}

void SmartInputText::onFocusIn(const TextEntryEvent&) {
    // Listeners may drop the last reference to this field, so it is held until the handler
    // returns.
    Ref<SmartInputText> self(this);
    mFocused = true;
    removeRedified();
    mInputText->setVisible(true);
    if (mFakeText) {
        mFakeText->setVisible(false);
    }
    if (ApplicationStateHandler::keyboard) {
        ApplicationStateHandler::keyboard->SourceFocusIn(mInputText);
    }
    if (SmartInputHeard(mFocusIn)) {
        mFocusIn->dispatch();
    }
    if (SmartInputHeard(pGlobalInputTextFocusChange())) {
        pGlobalInputTextFocusChange()->dispatch();
    }
}

void SmartInputText::onFocusOut(const TextEntryEvent&) {
    Ref<SmartInputText> self(this);
    mFocused = false;
    if (SmartInputHeard(mFocusOut)) {
        mFocusOut->dispatch();
    }
    // A focus-out listener may have disposed the field, which leaves mInputText null; everything
    // below needs it.
    if (!mInputText) {
        return;
    }
    mInputText->setVisible(false);
    if (mFakeText) {
        mFakeText->setVisible(true);
    }
    // From here on the player sees the copy, so it must take over what was typed.
    copyIntoFake();
    if (ApplicationStateHandler::keyboard) {
        ApplicationStateHandler::keyboard->SourceFocusOut(mInputText);
    }
    if (SmartInputHeard(pGlobalInputTextFocusChange())) {
        pGlobalInputTextFocusChange()->dispatch();
    }
}

// ---- Typing -------------------------------------------------------------------------------------------------------

bool SmartInputText::IsActionKey(const TextEntryEvent& event) {
    for (const SmartInputActionKey& key : SMART_INPUT_ACTION_KEYS) {
        if (event.keyCode == key.keyCode && (!key.needsControl || event.ctrlKey || event.commandKey)) {
            return true;
        }
    }
    return false;
}

// Other keys pass through to the entry. For an action key the default is prevented so that it does
// not also type, say, a line break, and the focus is given up before the listeners hear of the
// action.
void SmartInputText::onKeyDown(const TextEntryEvent& event) {
    if (!IsActionKey(event)) {
        return;
    }
    Ref<SmartInputText> self(this);
    event.preventDefault();
    RemoveFocus();
    if (SmartInputHeard(mAction)) {
        mAction->dispatch(self);
    }
}

// The release is swallowed as well, so both halves of an action key press are kept from their
// default effect.
void SmartInputText::onKeyUp(const TextEntryEvent& event) {
    if (IsActionKey(event)) {
        event.preventDefault();
    }
}

void SmartInputText::onChange(const TextEntryEvent&) {
    textChanged();
}

void SmartInputText::textChanged() {
    showPlaceholder();
    if (SmartInputHeard(mChanged)) {
        mChanged->dispatch();
    }
}

// The placeholder shows exactly while the entry's text is empty, whether or not the field has the
// focus.
void SmartInputText::showPlaceholder() {
    if (mDefaultText && mInputText) {
        mDefaultText->setVisible(mInputText->text().empty());
    }
}

void SmartInputText::onLocaleChanged() {
    showPlaceholder();
}

// ---- Disposal -----------------------------------------------------------------------------------------------------

void SmartInputText::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    // Letting go of the gesture, the listeners and the parent could release the last reference in
    // the middle of this method.
    Ref<SmartInputText> self(this);
    if (mPress) {
        mPress->dispose();
        mPress = nullptr;
    }
    if (mHitArea) {
        mHitArea->removeFromParent(true);
        mHitArea = nullptr;
    }
    // Each member is cleared before its field is disposed, so code called back meanwhile finds
    // null rather than a half-disposed field.
    for (Ref<TextField>* field : {&mDefaultText, &mFakeText}) {
        if (Ref<TextField> text = std::exchange(*field, nullptr)) {
            // A layout's text field listens to the language; only its own disposal lets go of that.
            if (const auto disposable = As<IDisposable>(text)) {
                disposable->Dispose();
            } else {
                text->removeFromParent(true);
            }
        }
    }
    if (mInputText) {
        if (ApplicationStateHandler::keyboard) {
            ApplicationStateHandler::keyboard->UnregisterSource(mInputText);
        }
        // Must come before mInputText is cleared, because subscribe works on that member, and
        // before the entry's Dispose, so that events sent while it closes no longer reach the
        // handlers.
        subscribe(false);
        Ref<IInputText> input = mInputText;
        mInputText = nullptr;
        input->Dispose();
    }
    SmartInputRelease(mChanged);
    SmartInputRelease(mFocusIn);
    SmartInputRelease(mFocusOut);
    SmartInputRelease(mAction);
    LocalizationManager::GetInstance()->Unregister(Ref<ILocaleListener>(this));
    removeFromParent(true);
}

}  // namespace tl
