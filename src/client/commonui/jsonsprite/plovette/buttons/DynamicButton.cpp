/*
 * Runs two layout buttons, a plain and a nine-slice one, over a shared DynamicButtonLogic that
 * holds the resources, text key, click sound and press shrink. Load subscribes the button as
 * listener, and textures come back through onResourceLoaded into TakeTexture, which puts them on
 * the states. A press starts the shrink, and Update advances it until it ends or is stopped. The
 * logic calls the button's virtual setters, so its calls pass through the overrides below. Dispose
 * undoes what OnConstructed and Load set up.
 */
#include "client/commonui/jsonsprite/plovette/buttons/DynamicButton.h"

#include <algorithm>
#include <utility>

#include "base/Value.h"
#include "client/commonui/ui/DisplayObjectEffects.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/actions/GameAction.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/filters/FragmentFilter.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

// ---- What both layout buttons share ---------------------------------------------------------------------------

void DynamicButtonLogic::Load(IResourceListener& listener, const std::string& upId,
                              const std::optional<std::string>& downId) {
    // Dropping the former pair first lets Load be called again: a late callback for an old
    // resource no longer matches the fields that TakeTexture compares with.
    Release(listener);
    mUpId = upId;
    mDownId = downId;
    const Ref<ResourceManager>& resources = ResourceManager::GetInstance();
    mUpResource = resources->GetResource(upId);
    mDownResource = downId ? resources->GetResource(*downId) : nullptr;
    // With a down texture to show, the scale of 1 makes StartShrink return at once; without one,
    // or when GetResource gives null for its id, the press shrinks the contents.
    mButton.setScaleWhenDown(mDownResource ? 1 : SCALE_WHEN_DOWN);
    const Ref<IResourceListener> self(&listener);
    // Both fields are filled before either load starts, so a texture delivered during
    // LoadAndPointee already finds its match.
    if (Ref<Resource> up = mUpResource) {
        up->LoadAndPointee(self);
    }
    if (Ref<Resource> down = mDownResource) {
        down->LoadAndPointee(self);
    }
}

bool DynamicButtonLogic::TakeTexture(const Ref<Resource>& resource) {
    Ref<Texture> texture = resource->content().asObjectOf<Texture>();
    if (!texture) {
        return false;
    }
    bool wasUp = false;
    // Resource and id must both match, which leaves out textures of a pair replaced since. The two
    // tests are independent, not alternatives: when one id serves both states, a single arrival
    // fills both.
    if (resource == mUpResource && mUpId == resource->pId) {
        mButton.setUpState(texture);
        // Until a down texture is shown the pressed state shows the up texture; the base's up setter puts it there,
        // so a down texture that came first is shown again.
        const Ref<Texture> down =
            mDownResource && mDownResource->isLoaded() ? mDownResource->content().asObjectOf<Texture>() : nullptr;
        mButton.setDownState(down ? down : texture);
        wasUp = true;
    }
    if (resource == mDownResource && mDownId == resource->pId) {
        mButton.setDownState(texture);
    }
    return wasUp;
}

void DynamicButtonLogic::Release(IResourceListener& listener) {
    const Ref<IResourceListener> self(&listener);
    if (Ref<Resource> up = mUpResource) {
        mUpResource = nullptr;
        up->Unload(self);
    }
    if (Ref<Resource> down = mDownResource) {
        mDownResource = nullptr;
        down->Unload(self);
    }
}

void DynamicButtonLogic::RememberText(std::string_view text, bool html) {
    mRememberedKey = getLocaleKey(text);
    mTextIsHtml = html;
}

// A text localised before any locale arrived is its key: it is taken as the key once texts exist.
void DynamicButtonLogic::OnLocaleChanged() {
    if (!mButton.textfield()) {
        return;
    }
    if (mRememberedKey) {
        const std::string text = localize(*mRememberedKey);
        const std::string shown = mTextIsHtml ? mButton.htmlText() : mButton.text();
        if (text != shown) {
            // The setters below are the button's overrides, and they call RememberText with the
            // translated text, which overwrites mRememberedKey. The copy puts the key back, so the
            // next locale change translates from the key and not from the last translation.
            const std::optional<std::string> key = mRememberedKey;
            if (mTextIsHtml) {
                mButton.setHtmlText(text);
            } else {
                mButton.setText(text);
            }
            mRememberedKey = key;
        }
        return;
    }
    const std::string shown = mButton.text();
    if (!shown.empty()) {
        const std::string text = localize(shown);
        if (text != shown) {
            mButton.setText(text);
        }
    }
}

void DynamicButtonLogic::setClickSoundId(const std::string& id) {
    mClickSound = SoundConfig::GetFromId(id);
    // The flag is kept apart from the sound: an id for which GetFromId gives null makes the button
    // silent, while a button never given an id plays the default click.
    mClickSoundSet = true;
}

void DynamicButtonLogic::PlayClick() {
    const Ref<SoundConfig> sound = mClickSoundSet ? mClickSound : SoundConfig::DEFAULT_BUTTON_CLICK();
    if (sound) {
        Soma::GetInstance()->PlaySound(sound);
    }
    GameAction::BUTTON_CLICKED->DispatchWithParams(Value(Ref<BaseButton>(&mButton)));
}

void DynamicButtonLogic::StartShrink(double boxWidth, double boxHeight) {
    if (mButton.scaleWhenDown() == 1) {
        return;
    }
    mShrinking = true;
    mShrinkElapsed = 0;
    // Starting from the present scale rather than 1 avoids a jump when the contents are already
    // reduced.
    mShrinkFrom = mButton.contents()->scaleX();
    mBoxWidth = boxWidth;
    mBoxHeight = boxHeight;
}

void DynamicButtonLogic::StopShrink() {
    mShrinking = false;
}

// The contents move linearly to the pressed scale, shrinking about the centre of the box.
void DynamicButtonLogic::Update(double deltaTime) {
    if (!mShrinking) {
        return;
    }
    mShrinkElapsed += deltaTime;
    const double progress = std::min(1.0, mShrinkElapsed / SHRINK_DURATION_MS);
    const double scale = mShrinkFrom + (mButton.scaleWhenDown() - mShrinkFrom) * progress;
    const Ref<Sprite>& contents = mButton.contents();
    contents->setScale(scale);
    // Half of the lost size goes on each side. For a 200 by 100 box going from 1 to 0.9, 25 ms
    // gives progress 0.5 and scale 0.95, so x is 5 and y is 2.5; from 50 ms on they are 10 and 5.
    contents->setX((1 - scale) / 2 * mBoxWidth);
    contents->setY((1 - scale) / 2 * mBoxHeight);
    if (progress >= 1) {
        mShrinking = false;
    }
}

namespace {

// The effects act on the button's contents; a shake turns the whole button.
Ref<DisplayObjectEffects> NewButtonEffects(BaseButton& button) {
    return New<DisplayObjectEffects>(button.contents(), Ref<DisplayObject>(&button));
}

void StopButtonEffects(const Ref<DisplayObjectEffects>& effects) {
    if (effects) {
        // The argument refers to the button's own pEffects field, so a second Ref keeps the
        // effects alive if that field is cleared during StopAll.
        Ref<DisplayObjectEffects> held = effects;
        held->StopAll();
    }
}

void DisposeButtonEffects(Ref<DisplayObjectEffects>& effects) {
    if (Ref<DisplayObjectEffects> disposed = std::exchange(effects, nullptr)) {
        disposed->Dispose();
    }
}

}  // namespace

// ---- DynamicButton --------------------------------------------------------------------------------------------

DynamicButton::DynamicButton(std::string_view text) : Button(nullptr, text, nullptr) {}

void DynamicButton::OnConstructed() {
    Button::OnConstructed();
    // Until this line pEffects is null, which is why the size and scale setters test it. Dispose
    // undoes the locale registration made next.
    pEffects = NewButtonEffects(*this);
    LocalizationManager::GetInstance()->Register(Ref<ILocaleListener>(this));
}

void DynamicButton::Load(const std::string& upResourceId, const std::optional<std::string>& downResourceId) {
    Ref<DynamicButton> self(this);
    mLogic.Load(*this, upResourceId, downResourceId);
}

void DynamicButton::onResourceLoaded(const Ref<Resource>& resource) {
    if (mDisposed) {
        return;
    }
    Ref<DynamicButton> self(this);
    if (mLogic.TakeTexture(resource)) {
        // Measured in the contents' own space, so a shrink in progress does not alter the result.
        // A down texture skips this.
        const Rectangle up = upStateDisp()->getBounds(contents().get());
        mEffectsWidth = up.width;
        mEffectsHeight = up.height;
        // A size given before the picture arrived was measured on the placeholder; the picture takes it now.
        if (forceWidth() >= 0) {
            // The base setter is called by name, as the force width is already recorded. With a
            // force width of 120 and an 80 wide picture the effects box ends at 120; a negative
            // force width counts as none and leaves it at 80.
            Button::setWidth(forceWidth());
            mEffectsWidth = forceWidth();
        }
        if (forceHeight() >= 0) {
            Button::setHeight(forceHeight());
            mEffectsHeight = forceHeight();
        }
        pEffects->setForceWidth(mEffectsWidth);
        pEffects->setForceHeight(mEffectsHeight);
    }
}

void DynamicButton::setText(std::string_view value) {
    mLogic.RememberText(value, false);
    Button::setText(value);
}

void DynamicButton::setHtmlText(std::string_view value) {
    mLogic.RememberText(value, true);
    Button::setHtmlText(value);
}

void DynamicButton::onLocaleChanged() {
    mLogic.OnLocaleChanged();
}

void DynamicButton::setForceWidth(double value) {
    Button::setForceWidth(value);
    mEffectsWidth = value;
    if (pEffects) {
        pEffects->setForceWidth(value);
    }
}

void DynamicButton::setForceHeight(double value) {
    Button::setForceHeight(value);
    mEffectsHeight = value;
    if (pEffects) {
        pEffects->setForceHeight(value);
    }
}

void DynamicButton::setScaleWhenDown(double value) {
    Button::setScaleWhenDown(value);
    if (pEffects) {
        pEffects->setShrinkScale(value);
    }
}

void DynamicButton::setWidth(double value) {
    // Recording the value as force width too lets onResourceLoaded apply it again once the picture
    // has replaced the placeholder.
    setForceWidth(value);
    Button::setWidth(value);
}

void DynamicButton::setHeight(double value) {
    setForceHeight(value);
    Button::setHeight(value);
}

void DynamicButton::setEnabled(bool value) {
    if (!value) {
        StopButtonEffects(pEffects);
    }
    // Stopped on enabling as well, so that Update does not go on moving the contents after the
    // state change.
    mLogic.StopShrink();
    Button::setEnabled(value);
}

double DynamicButton::effectsWidth() {
    return mEffectsWidth >= 0 ? mEffectsWidth : upStateDisp()->getBounds(contents().get()).width;
}

double DynamicButton::effectsHeight() {
    return mEffectsHeight >= 0 ? mEffectsHeight : upStateDisp()->getBounds(contents().get()).height;
}

void DynamicButton::ExecuteDownAnimation() {
    // The effects act on the same contents, so they are stopped before StartShrink reads the
    // starting scale. The shrink stands in for the base animation, which is not called.
    StopButtonEffects(pEffects);
    mLogic.StartShrink(effectsWidth(), effectsHeight());
}

void DynamicButton::ExecuteUpAnimation() {
    // Stopped before the base runs, otherwise the next Update would shrink the contents again
    // after release.
    mLogic.StopShrink();
    Button::ExecuteUpAnimation();
}

void DynamicButton::OnInnerTapEnded() {
    mLogic.PlayClick();
}

void DynamicButton::Update(double /*time*/, double deltaTime) {
    mLogic.Update(deltaTime);
}

void DynamicButton::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set before the teardown, so a dispose() call made during it goes to the base instead of
    // starting over. The self reference keeps the button alive while its other holders let go.
    mDisposed = true;
    Ref<DynamicButton> self(this);
    DisposeButtonEffects(pEffects);
    mLogic.StopShrink();
    if (const Ref<FragmentFilter>& shownFilter = filter()) {
        shownFilter->dispose();
        setFilter(nullptr);
    }
    LocalizationManager::GetInstance()->Unregister(Ref<ILocaleListener>(this));
    removeFromParent(false);
    mLogic.Release(*this);
    Button::dispose();
}

void DynamicButton::dispose() {
    // Either entry point runs the teardown once: dispose() on a live button goes through
    // Dispose(), which ends in Button::dispose().
    if (!mDisposed) {
        Dispose();
        return;
    }
    Button::dispose();
}

// ---- DynamicScale9Button --------------------------------------------------------------------------------------

DynamicScale9Button::DynamicScale9Button(std::shared_ptr<Rectangle> grid, std::string_view text)
    : Scale9Button(nullptr, std::move(grid), text, nullptr) {}

void DynamicScale9Button::OnConstructed() {
    Scale9Button::OnConstructed();
    pEffects = NewButtonEffects(*this);
    LocalizationManager::GetInstance()->Register(Ref<ILocaleListener>(this));
}

void DynamicScale9Button::Load(const std::string& upResourceId, const std::optional<std::string>& downResourceId) {
    Ref<DynamicScale9Button> self(this);
    mLogic.Load(*this, upResourceId, downResourceId);
}

void DynamicScale9Button::onResourceLoaded(const Ref<Resource>& resource) {
    if (!mDisposed) {
        Ref<DynamicScale9Button> self(this);
        // The result is not needed: this button stores no measured box and reads its size at each
        // press instead.
        mLogic.TakeTexture(resource);
    }
}

void DynamicScale9Button::setText(std::string_view value) {
    mLogic.RememberText(value, false);
    Scale9Button::setText(value);
}

void DynamicScale9Button::setHtmlText(std::string_view value) {
    mLogic.RememberText(value, true);
    Scale9Button::setHtmlText(value);
}

void DynamicScale9Button::onLocaleChanged() {
    mLogic.OnLocaleChanged();
}

void DynamicScale9Button::setWidth(double value) {
    Scale9Button::setWidth(value);
    setForceWidth(value);
}

void DynamicScale9Button::setHeight(double value) {
    Scale9Button::setHeight(value);
    setForceHeight(value);
}

void DynamicScale9Button::setForceWidth(double value) {
    Scale9Button::setForceWidth(value);
    if (pEffects) {
        pEffects->setForceWidth(value);
    }
}

void DynamicScale9Button::setForceHeight(double value) {
    Scale9Button::setForceHeight(value);
    if (pEffects) {
        pEffects->setForceHeight(value);
    }
}

void DynamicScale9Button::setScaleWhenDown(double value) {
    Scale9Button::setScaleWhenDown(value);
    if (pEffects) {
        pEffects->setShrinkScale(value);
    }
}

void DynamicScale9Button::setEnabled(bool value) {
    if (!value) {
        StopButtonEffects(pEffects);
    }
    mLogic.StopShrink();
    Scale9Button::setEnabled(value);
}

void DynamicScale9Button::ExecuteDownAnimation() {
    // A force size takes precedence as the shrink box; a negative one falls back to the up state's
    // present size.
    const double boxWidth = forceWidth() >= 0 ? forceWidth() : upStateDisp()->width();
    const double boxHeight = forceHeight() >= 0 ? forceHeight() : upStateDisp()->height();
    StopButtonEffects(pEffects);
    mLogic.StartShrink(boxWidth, boxHeight);
}

void DynamicScale9Button::ExecuteUpAnimation() {
    mLogic.StopShrink();
    Scale9Button::ExecuteUpAnimation();
}

void DynamicScale9Button::OnInnerTapEnded() {
    mLogic.PlayClick();
}

void DynamicScale9Button::Update(double /*time*/, double deltaTime) {
    mLogic.Update(deltaTime);
}

void DynamicScale9Button::Dispose() {
    if (mDisposed) {
        return;
    }
    Ref<DynamicScale9Button> self(this);
    // The subclass hook comes first, while the effects, locale registration and resources are
    // still in place.
    OnDispose();
    mDisposed = true;
    DisposeButtonEffects(pEffects);
    mLogic.StopShrink();
    LocalizationManager::GetInstance()->Unregister(Ref<ILocaleListener>(this));
    removeFromParent(false);
    mLogic.Release(*this);
    Scale9Button::dispose();
}

void DynamicScale9Button::dispose() {
    if (!mDisposed) {
        Dispose();
        return;
    }
    Scale9Button::dispose();
}

}  // namespace tl
