#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/CustomSignal.h"
#include "fingrelcustom/gestures/IGestureListener.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

class ColorMatrixFilter;
class Image;
class LongPressGesture;
class Sprite;
class TextField;
class Texture;

/// The base of every button of the 2D interface: an up and a down look, an optional icon and text, a press gesture
/// on itself and four signals (started, changed, released, triggered). A release farther than `MAX_DRAG_DIST`
/// outside the button, as after a drag, does not trigger it.
class BaseButton : public DisplayObjectContainer, public IGestureListener {
public:
    using ButtonSignal = CustomSignal<Ref<BaseButton>>;
    using LocationSignal = CustomSignal<double, double>;

    static constexpr const char* EMPTY_STRING = "";
    static constexpr double MAX_DRAG_DIST = 50;
    /// A colour value that means that no tint is set.
    static constexpr uint32_t NO_COLOR = 1;

    BaseButton(const Ref<DisplayObject>& upState, const Ref<DisplayObject>& downState, bool hasDownState,
               std::string_view text = "");
    void OnConstructed() override;

    Ref<LongPressGesture> pTapGesture;
    double pTapStartLocationX = 0;
    double pTapStartLocationY = 0;

    const Ref<ButtonSignal>& triggeredSignal();
    bool hasTriggeredSignal() const { return static_cast<bool>(mTriggeredSignal); }
    const Ref<ButtonSignal>& triggerStarted();
    const Ref<LocationSignal>& triggerChanged();
    const Ref<ButtonSignal>& triggerReleased();

    /// The pressed look: the contents shrink about their centre to `scaleWhenDown`.
    virtual void ExecuteDownAnimation();
    virtual void ExecuteUpAnimation();
    /// Cuts a press in progress short, as when a list starts scrolling under the finger.
    void CancelTapGesture();

    bool isDown() const { return mIsDown; }
    const Ref<TextField>& textfield() const { return mTextField; }
    double scaleWhenDown() const { return mScaleWhenDown; }
    virtual void setScaleWhenDown(double value) { mScaleWhenDown = value; }
    double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
    void setAlphaWhenDisabled(double value) { mAlphaWhenDisabled = value; }
    bool enabled() const { return mEnabled; }
    virtual void setEnabled(bool value);
    std::string text() const;
    virtual void setText(std::string_view value);
    std::string htmlText() const;
    virtual void setHtmlText(std::string_view value);
    std::string fontName() const;
    void setFontName(std::string_view value);
    double fontSize() const;
    void setFontSize(double value);
    uint32_t fontColor() const;
    void setFontColor(uint32_t value);
    bool fontBold() const;
    void setFontBold(bool value);
    const Ref<DisplayObject>& upStateDisp() const { return mUpState; }
    const Ref<DisplayObject>& downStateDisp() const { return mDownState; }
    void setUpState(const Ref<Texture>& texture);
    void setDownState(const Ref<Texture>& texture);
    /// "center" before a text field exists.
    std::string textVAlign() const;
    void setTextVAlign(std::string_view value);
    std::string textHAlign() const;
    void setTextHAlign(std::string_view value);
    virtual void setTextBounds(const Rectangle& bounds);
    void setTextBoundsRaw(double x, double y, double width, double height);
    void setTextBoundsWidth(double value);
    void setTextBoundsHeight(double value);
    void setTextBorder(bool value);
    void setTextAutoScale(bool value);
    void setSelectable(bool value) { mSelectable = value; }
    void setLockAtSelected(bool value) { mLockAtSelected = value; }
    bool selected() const { return mSelected; }
    virtual void setSelected(bool value);
    uint32_t color() const override { return mUpColor; }
    void setColor(uint32_t value) override;
    uint32_t downColor() const { return mDownColor; }
    void setDownColor(uint32_t value);
    void setIconUpState(const Ref<Texture>& texture);
    void setIconDownState(const Ref<Texture>& texture);
    const Ref<Image>& icon() const { return mIcon; }
    /// Shows or hides the icon, when there is one; it makes none.
    void setIconVisible(bool value);
    void setIconOffsetX(double value);
    void setIconOffsetY(double value);
    void setIconScaleX(double value);
    void setIconScaleY(double value);
    void setGrayScaleAtDisabled(bool value) { mGrayAtDisabled = value; }
    void setVertexAlphaValues(const double (&alphas)[4]) override;
    void setVertexColorValues(const uint32_t (&colors)[4]) override;
    const Ref<Sprite>& contents() const { return mContents; }
    const Rectangle& textBounds() const { return mTextBounds; }
    void dispose() override;

    // Press gesture notifications.
    void onGestureStateChange(Gesture&, const GestureState&, const GestureState&) override {}
    void onGesturePossible(Gesture&, const GestureState&, const GestureState&) override {}
    void onGestureRecognized(Gesture&, const GestureState&, const GestureState&) override {}
    void onGestureBegan(Gesture& gesture, const GestureState&, const GestureState&) override;
    void onGestureChanged(Gesture& gesture, const GestureState&, const GestureState&) override;
    void onGestureEnded(Gesture& gesture, const GestureState&, const GestureState&) override;
    void onGestureCancelled(Gesture&, const GestureState&, const GestureState&) override { OnTapCanceled(); }
    void onGestureFailed(Gesture&, const GestureState&, const GestureState&) override { OnTapCanceled(); }
    void onGestureStarted() override {}

protected:
    virtual void OnInnerTapStart() {}
    virtual void OnInnerTapEnded() {}
    /// Creates the text field when missing and places it on the text bounds; it is shown only by a text.
    virtual void createTextField();
    /// Sets the gesture's slop to half the button's larger side.
    void updateSlop();
    /// The up look: up state shown, icon up, the up tint again, contents at rest.
    void resetContents();

    bool mSelectable = false;
    bool mSelected = false;
    bool mForcedTextBounds = false;
    Rectangle mTextBounds;

private:
    void OnTapStart(double x, double y);
    void OnTapEnded(double x, double y);
    void OnTapCanceled();
    bool IsInsideBounds(double x, double y);
    void ensureIcon();
    void showIconTexture(const Ref<Texture>& texture);
    static void tintState(DisplayObject& state, uint32_t color);

    Ref<DisplayObject> mUpState;
    Ref<DisplayObject> mDownState;
    bool mHasDownState;
    std::string mInitialText;
    uint32_t mUpColor = NO_COLOR;
    uint32_t mDownColor = NO_COLOR;
    Ref<TextField> mTextField;
    double mScaleWhenDown = 1;
    double mAlphaWhenDisabled = 0.5;
    bool mEnabled = true;
    bool mIsDown = false;
    bool mLockAtSelected = true;
    Ref<Image> mIcon;
    Ref<Texture> mIconUpTexture;
    Ref<Texture> mIconDownTexture;
    bool mIconHasDownState = false;
    bool mGrayAtDisabled = false;
    Ref<ColorMatrixFilter> mGreyFilter;
    Ref<Sprite> mContents;
    Ref<ButtonSignal> mTriggeredSignal;
    Ref<ButtonSignal> mTriggerStarted;
    Ref<LocationSignal> mTriggerChanged;
    Ref<ButtonSignal> mTriggerReleased;
};

}  // namespace tl
