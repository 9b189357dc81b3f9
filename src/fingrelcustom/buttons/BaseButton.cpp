/*
 * Turns a long press gesture with no minimum duration into button behaviour. The gesture's
 * callbacks lead to OnTapStart, OnTapEnded and OnTapCanceled, which switch between the up and down
 * states, shrink or restore the contents and dispatch the signals. Both states, the icon and a
 * text that is not empty are children of mContents, so one scale, position or alpha set there
 * affects them together. OnConstructed has to run before the other methods, because it creates
 * mContents and the gesture. Text field, icon, signals and grey filter are made on demand, and
 * dispose lets go of them.
 */
#include "fingrelcustom/buttons/BaseButton.h"

#include <algorithm>
#include <cmath>

#include "fingrelcustom/gestures/LongPressGesture.h"
#include "plovettecustom/display/ITextureable.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/filters/ColorMatrixFilter.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

namespace {

constexpr double BUTTON_SLOP_FACTOR = 0.5;
constexpr double BUTTON_SHRINK_WHEN_TINTED = 0.9;
constexpr uint32_t BUTTON_WHITE = 0xFFFFFF;
constexpr const char* BUTTON_DEFAULT_FONT = "Verdana";
constexpr double BUTTON_DEFAULT_FONT_SIZE = 12;

// Gives null for a state that takes no texture, such as a plain container; callers then leave that
// state's look alone.
ITextureable* TextureableOf(DisplayObject& state) {
    return dynamic_cast<ITextureable*>(&state);
}

}  // namespace

BaseButton::BaseButton(const Ref<DisplayObject>& upState, const Ref<DisplayObject>& downState, bool hasDownState,
                       std::string_view text)
    : mUpState(upState), mDownState(downState), mHasDownState(hasDownState), mInitialText(text) {}

void BaseButton::OnConstructed() {
    DisplayObjectContainer::OnConstructed();
    for (const Ref<DisplayObject>& state : {mUpState, mDownState}) {
        ITextureable* textured = TextureableOf(*state);
        // A state without a texture gets the shared empty one, provided that one has been created
        // by now.
        if (textured != nullptr && !textured->texture() && Texture::GLOBAL_EMPTY_TEXTURE) {
            textured->setTexture(Texture::GLOBAL_EMPTY_TEXTURE);
        }
    }
    mUpState->setVisible(true);
    mDownState->setVisible(false);
    // Measured before the state joins mContents. The text area starts as the up look's size with
    // the fraction cut off, so 120.7 by 40.2 becomes 120 by 40.
    const Rectangle upBounds = mUpState->getBounds(nullptr);
    mTextBounds = {0, 0, std::trunc(upBounds.width), std::trunc(upBounds.height)};
    mContents = New<Sprite>();
    mContents->addChild(mUpState);
    mContents->addChild(mDownState);
    addChild(mContents);
    pTapGesture = New<LongPressGesture>(Ref<Object>(this));
    updateSlop();
    // With no minimum duration the down look can come at once instead of after a hold.
    pTapGesture->minPressDuration = 0;
    pTapGesture->listener = Ref<IGestureListener>(this);
    // Goes through setText, so an empty initial text creates no text field.
    setText(mInitialText);
    mInitialText.clear();
}

void BaseButton::updateSlop() {
    if (pTapGesture) {
        pTapGesture->slop = maxSize() * BUTTON_SLOP_FACTOR;
    }
}

// The signal is obtained on the first call. The dispatching code tests the field instead of
// calling this accessor, so a button without listeners never takes a signal.
const Ref<BaseButton::ButtonSignal>& BaseButton::triggeredSignal() {
    if (!mTriggeredSignal) {
        mTriggeredSignal = ButtonSignal::getSignal();
    }
    return mTriggeredSignal;
}

const Ref<BaseButton::ButtonSignal>& BaseButton::triggerStarted() {
    if (!mTriggerStarted) {
        mTriggerStarted = ButtonSignal::getSignal();
    }
    return mTriggerStarted;
}

const Ref<BaseButton::LocationSignal>& BaseButton::triggerChanged() {
    if (!mTriggerChanged) {
        mTriggerChanged = LocationSignal::getSignal();
    }
    return mTriggerChanged;
}

const Ref<BaseButton::ButtonSignal>& BaseButton::triggerReleased() {
    if (!mTriggerReleased) {
        mTriggerReleased = ButtonSignal::getSignal();
    }
    return mTriggerReleased;
}

void BaseButton::onGestureBegan(Gesture& gesture, const GestureState&, const GestureState&) {
    OnTapStart(gesture.locationX, gesture.locationY);
}

void BaseButton::onGestureChanged(Gesture& gesture, const GestureState&, const GestureState&) {
    if (mTriggerChanged && !mTriggerChanged->isEmpty()) {
        // A listener may drop the last outside reference to the button; this one keeps it alive
        // until the dispatch returns.
        Ref<BaseButton> self(this);
        mTriggerChanged->dispatch(gesture.locationX, gesture.locationY);
    }
}

void BaseButton::onGestureEnded(Gesture& gesture, const GestureState&, const GestureState&) {
    OnTapEnded(gesture.locationX, gesture.locationY);
}

void BaseButton::OnTapStart(double x, double y) {
    // mLockAtSelected is true by default, so a selected button ignores presses. OnTapEnded repeats
    // the test, which keeps the release of an ignored press from triggering anything.
    if (!mEnabled || (mSelected && mLockAtSelected)) {
        return;
    }
    Ref<BaseButton> self(this);
    mDownState->setVisible(true);
    mUpState->setVisible(false);
    if (mIcon && mIconDownTexture) {
        showIconTexture(mIconDownTexture);
    }
    // Selectable or already selected buttons show a press by the down state alone, without
    // shrinking.
    if (!mSelectable && !mSelected) {
        ExecuteDownAnimation();
    }
    pTapStartLocationX = x;
    pTapStartLocationY = y;
    // Set before the hook and the signal, so that a listener sees isDown() as true and can already
    // call CancelTapGesture.
    mIsDown = true;
    OnInnerTapStart();
    if (mTriggerStarted && !mTriggerStarted->isEmpty()) {
        mTriggerStarted->dispatch(self);
    }
}

void BaseButton::ExecuteDownAnimation() {
    // Measured in the contents' own space, so a scale already set on mContents does not distort
    // the size. A down look 100 wide that starts at 0, with a scale of 0.9, moves x to 0.1 * 0.5 *
    // 100 = 5 and covers 5 to 95, which keeps its centre at 50.
    const Rectangle down = mDownState->getBounds(mContents.get());
    mContents->setScale(mScaleWhenDown);
    mContents->setX((1 - mScaleWhenDown) * 0.5 * down.width);
    mContents->setY((1 - mScaleWhenDown) * 0.5 * down.height);
}

void BaseButton::OnTapEnded(double x, double y) {
    if (!mEnabled || (mSelected && mLockAtSelected)) {
        return;
    }
    Ref<BaseButton> self(this);
    mIsDown = false;
    // Tested before any listener runs, because a listener may move the button or take it off the
    // stage.
    const bool inside = IsInsideBounds(x, y);
    // The released signal is sent for a release outside the bounds too; only the triggered signal
    // needs one inside.
    if (mTriggerReleased && !mTriggerReleased->isEmpty()) {
        mTriggerReleased->dispatch(self);
    }
    if (!inside) {
        // ExecuteUpAnimation restores nothing on a selectable button, hence the separate
        // resetContents.
        ExecuteUpAnimation();
        resetContents();
        return;
    }
    if (!mSelectable) {
        if (!mSelected) {
            ExecuteUpAnimation();
        }
    } else {
        // The press has already shown the down state. Turning selected on keeps it visible, and
        // turning it off brings the up state back. The second case is reached only with
        // mLockAtSelected off, since OnTapEnded returns early otherwise.
        setSelected(!mSelected);
    }
    // Subclasses get their hook before outside listeners hear of the trigger.
    OnInnerTapEnded();
    if (mTriggeredSignal && !mTriggeredSignal->isEmpty()) {
        mTriggeredSignal->dispatch(self);
    }
}

bool BaseButton::IsInsideBounds(double x, double y) {
    PlovetteStage* onStage = stage();
    // Bounds are taken in stage space for comparison with the gesture's location. A button from x
    // = 100 to 200 accepts releases from 50 to 250, both ends included.
    const Rectangle bounds = getBounds(onStage);
    return !(x < bounds.left() - MAX_DRAG_DIST || x > bounds.right() + MAX_DRAG_DIST ||
             y < bounds.top() - MAX_DRAG_DIST || y > bounds.bottom() + MAX_DRAG_DIST);
}

void BaseButton::ExecuteUpAnimation() {
    mIsDown = false;
    if (!mSelectable) {
        resetContents();
    }
}

void BaseButton::resetContents() {
    mIsDown = false;
    mUpState->setVisible(true);
    mDownState->setVisible(false);
    if (mIcon && mIconUpTexture) {
        showIconTexture(mIconUpTexture);
    }
    if (mUpColor != NO_COLOR) {
        tintState(*mUpState, mUpColor);
        tintState(*mDownState, mUpColor);
    }
    // Undoes ExecuteDownAnimation. Scale and position belong together: resetting only the scale
    // would leave the contents shifted.
    mContents->setScale(1);
    mContents->setX(0);
    mContents->setY(0);
}

void BaseButton::OnTapCanceled() {
    mIsDown = false;
    // A selected button shows its down state at rest, so a cancelled press has no look to undo.
    if (mSelected) {
        return;
    }
    ExecuteUpAnimation();
    // A selectable button keeps its look through ExecuteUpAnimation; a cancelled press must not leave it pressed.
    if (mSelectable) {
        resetContents();
    }
}

// Does nothing without a press in progress, so a scrolling list may call it repeatedly. The look
// is restored before the gesture is reset and does not depend on what the reset reports.
void BaseButton::CancelTapGesture() {
    if (!mIsDown) {
        return;
    }
    OnTapCanceled();
    pTapGesture->reset();
}

void BaseButton::setEnabled(bool value) {
    if (value == mEnabled) {
        return;
    }
    pTapGesture->setEnabled(value);
    mEnabled = value;
    // Removes the grey filter of an earlier disable, and any other filter set on the button.
    setFilter(nullptr);
    if (!mGrayAtDisabled) {
        mContents->setAlpha(value ? 1 : mAlphaWhenDisabled);
    } else {
        mContents->setAlpha(1);
        // The grey look goes with the disabled state, where players expect it.
        if (!value) {
            // The filter is built on the first grey disable and reused afterwards; one disposed in
            // the meantime is replaced.
            if (!mGreyFilter || mGreyFilter->pDisposed) {
                mGreyFilter = New<ColorMatrixFilter>();
                mGreyFilter->adjustSaturation(-1);
            }
            setFilter(mGreyFilter);
        }
    }
    // Ends a press that was in progress. Once mEnabled is false, OnTapEnded returns before it
    // clears mIsDown or restores the look.
    resetContents();
}

// Dispatches no signal, so selecting from code does not count as a tap.
void BaseButton::setSelected(bool value) {
    if (value == mSelected) {
        return;
    }
    mSelected = value;
    mUpState->setVisible(!value);
    mDownState->setVisible(value);
}

// The setters for font, alignment and bounds call this first, so they can rely on mTextField and
// may run before there is a text. Repeated calls keep the field and only apply mTextBounds again.
void BaseButton::createTextField() {
    if (!mTextField) {
        mTextField =
            New<TextField>(static_cast<int32_t>(mTextBounds.width), static_cast<int32_t>(mTextBounds.height), "");
        mTextField->setVAlign("center");
        mTextField->setHAlign("center");
        // The label must not take touches meant for the button beneath it.
        mTextField->touchable = false;
        mTextField->setAutoScale(true);
    }
    mTextField->setWidth(mTextBounds.width);
    mTextField->setHeight(mTextBounds.height);
    mTextField->setX(mTextBounds.x);
    mTextField->setY(mTextBounds.y);
}

std::string BaseButton::text() const {
    return mTextField ? mTextField->text() : EMPTY_STRING;
}

void BaseButton::setText(std::string_view value) {
    // An empty text detaches the field but keeps it, so its font and alignment are still there for
    // the next text.
    if (value.empty()) {
        if (mTextField) {
            mTextField->setText(value);
            mTextField->removeFromParent();
        }
        return;
    }
    createTextField();
    mTextField->setText(value);
    // A field that is already shown is not added again and keeps its place among the children.
    if (!mTextField->parent()) {
        mContents->addChild(mTextField);
    }
}

std::string BaseButton::htmlText() const {
    return mTextField ? mTextField->htmlText() : EMPTY_STRING;
}

void BaseButton::setHtmlText(std::string_view value) {
    if (value.empty()) {
        if (mTextField) {
            mTextField->setHtmlText(value);
            mTextField->removeFromParent();
        }
        return;
    }
    createTextField();
    mTextField->setHtmlText(value);
    if (!mTextField->parent()) {
        mContents->addChild(mTextField);
    }
}

std::string BaseButton::fontName() const {
    return mTextField ? mTextField->fontName() : BUTTON_DEFAULT_FONT;
}

void BaseButton::setFontName(std::string_view value) {
    createTextField();
    mTextField->setFontName(value);
}

double BaseButton::fontSize() const {
    return mTextField ? mTextField->fontSize() : BUTTON_DEFAULT_FONT_SIZE;
}

void BaseButton::setFontSize(double value) {
    createTextField();
    mTextField->setFontSize(value);
}

uint32_t BaseButton::fontColor() const {
    return mTextField ? mTextField->color() : 0;
}

void BaseButton::setFontColor(uint32_t value) {
    createTextField();
    mTextField->setColor(value);
}

bool BaseButton::fontBold() const {
    return mTextField ? mTextField->bold() : false;
}

void BaseButton::setFontBold(bool value) {
    createTextField();
    mTextField->setBold(value);
}

void BaseButton::setUpState(const Ref<Texture>& texture) {
    ITextureable* up = TextureableOf(*mUpState);
    // A null or unchanged texture leaves the up look, the text bounds and the slop as they are.
    if (up != nullptr && up->texture() != texture && texture) {
        up->setTexture(texture);
        // The text area follows the new size until text bounds are set explicitly.
        if (!mForcedTextBounds) {
            mTextBounds.width = std::trunc(mUpState->width());
            mTextBounds.height = std::trunc(mUpState->height());
        }
        // Moves an existing field to the new bounds without creating one for a button that has no
        // text.
        if (mTextField) {
            createTextField();
        }
        updateSlop();
    }
    // A button built without a down look of its own shows the same texture when pressed.
    if (!mHasDownState) {
        if (ITextureable* down = TextureableOf(*mDownState); down != nullptr && texture) {
            down->setTexture(texture);
        }
    }
}

void BaseButton::setDownState(const Ref<Texture>& texture) {
    ITextureable* down = TextureableOf(*mDownState);
    if (down != nullptr && down->texture() != texture && texture) {
        down->setTexture(texture);
    }
    updateSlop();
}

std::string BaseButton::textVAlign() const {
    return mTextField ? mTextField->vAlign() : "center";
}

void BaseButton::setTextVAlign(std::string_view value) {
    createTextField();
    mTextField->setVAlign(value);
}

std::string BaseButton::textHAlign() const {
    return mTextField ? mTextField->hAlign() : "center";
}

void BaseButton::setTextHAlign(std::string_view value) {
    createTextField();
    mTextField->setHAlign(value);
}

void BaseButton::setTextBounds(const Rectangle& bounds) {
    setTextBoundsRaw(bounds.x, bounds.y, bounds.width, bounds.height);
}

// Fractions are cut towards zero, so 10.9 becomes 10 and -2.7 becomes -2. The flag keeps later
// texture or size changes from overwriting these bounds.
void BaseButton::setTextBoundsRaw(double x, double y, double width, double height) {
    mTextBounds = {std::trunc(x), std::trunc(y), std::trunc(width), std::trunc(height)};
    mForcedTextBounds = true;
    createTextField();
}

// Fixing the width stops the height from following the up look too, as one flag covers the whole
// rectangle.
void BaseButton::setTextBoundsWidth(double value) {
    mTextBounds.width = std::trunc(value);
    mForcedTextBounds = true;
    createTextField();
}

void BaseButton::setTextBoundsHeight(double value) {
    mTextBounds.height = std::trunc(value);
    mForcedTextBounds = true;
    createTextField();
}

void BaseButton::setTextBorder(bool value) {
    createTextField();
    mTextField->setBorder(value);
}

// Reaches an existing field only; a field created later starts with auto scale on.
void BaseButton::setTextAutoScale(bool value) {
    if (mTextField) {
        mTextField->setAutoScale(value);
    }
}

void BaseButton::tintState(DisplayObject& state, uint32_t color) {
    state.setColor(color);
}

// Tints the two states rather than mContents, so icon and text keep their own colours.
void BaseButton::setColor(uint32_t value) {
    mUpColor = value;
    tintState(*mUpState, value);
    tintState(*mDownState, value);
}

void BaseButton::setDownColor(uint32_t value) {
    mDownColor = value;
    tintState(*mDownState, value == NO_COLOR ? BUTTON_WHITE : value);
    // Replaces the press scale as well, so a setScaleWhenDown call lasts only when it comes after
    // this one.
    mScaleWhenDown = value == NO_COLOR ? BUTTON_SHRINK_WHEN_TINTED : 1;
}

void BaseButton::ensureIcon() {
    if (mIcon) {
        return;
    }
    mIcon = New<Image>(Texture::GLOBAL_EMPTY_TEXTURE);
    mContents->addChild(mIcon);
}

void BaseButton::showIconTexture(const Ref<Texture>& texture) {
    mIcon->setTexture(texture);
    // The icon takes the size of the texture now shown instead of keeping that of the previous
    // one.
    mIcon->readjustSize();
}

void BaseButton::setIconUpState(const Ref<Texture>& texture) {
    ensureIcon();
    mIconUpTexture = texture;
    // Until setIconDownState is called, the pressed icon follows the up icon.
    if (!mIconHasDownState) {
        mIconDownTexture = texture;
    }
    // During a press the texture is only stored; resetContents shows it when the button returns to
    // its up look.
    if (!mIsDown && texture) {
        showIconTexture(texture);
    }
}

void BaseButton::setIconDownState(const Ref<Texture>& texture) {
    ensureIcon();
    mIconDownTexture = texture;
    // Set for a null texture too: from then on a press leaves the current icon in place.
    mIconHasDownState = true;
    if (mIsDown && texture) {
        showIconTexture(texture);
    }
}

void BaseButton::setIconVisible(bool value) {
    if (mIcon) {
        mIcon->setVisible(value);
    }
}

void BaseButton::setIconOffsetX(double value) {
    ensureIcon();
    mIcon->setX(value);
}

void BaseButton::setIconOffsetY(double value) {
    ensureIcon();
    mIcon->setY(value);
}

// Multiplies the current scale instead of replacing it: two calls with 0.5 give 0.25.
void BaseButton::setIconScaleX(double value) {
    ensureIcon();
    mIcon->setScaleX(mIcon->scaleX() * value);
}

void BaseButton::setIconScaleY(double value) {
    ensureIcon();
    mIcon->setScaleY(mIcon->scaleY() * value);
}

void BaseButton::setVertexAlphaValues(const double (&alphas)[4]) {
    mUpState->setVertexAlphaValues(alphas);
    mDownState->setVertexAlphaValues(alphas);
}

void BaseButton::setVertexColorValues(const uint32_t (&colors)[4]) {
    mUpState->setVertexColorValues(colors);
    mDownState->setVertexColorValues(colors);
}

void BaseButton::dispose() {
    if (hasBeenDisposed) {
        return;
    }
    for (Ref<ButtonSignal>* signal : {&mTriggeredSignal, &mTriggerStarted, &mTriggerReleased}) {
        if (*signal) {
            ButtonSignal::releaseSignal(*signal);
            *signal = nullptr;
        }
    }
    if (mTriggerChanged) {
        LocationSignal::releaseSignal(mTriggerChanged);
        mTriggerChanged = nullptr;
    }
    if (pTapGesture) {
        // The listener goes first, so that disposing of the gesture cannot call back into a button
        // half taken apart.
        pTapGesture->listener = nullptr;
        pTapGesture->dispose();
        pTapGesture = nullptr;
    }
    // After an empty text the field is no longer a child of mContents, so it is disposed of
    // separately.
    if (mTextField) {
        mTextField->removeFromParent(true);
        mTextField = nullptr;
    }
    mUpState->removeFromParent(true);
    mDownState->removeFromParent(true);
    mContents->removeFromParent(true);
    setFilter(nullptr);
    if (mGreyFilter) {
        mGreyFilter->dispose();
        mGreyFilter = nullptr;
    }
    // The icon is a child of mContents, so only the reference is dropped here.
    mIcon = nullptr;
    DisplayObjectContainer::dispose();
}

}  // namespace tl
