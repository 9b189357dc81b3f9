#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/GenericPool.h"
#include "client/game/components/objects/IUpdateable.h"
#include "client/managers/localization/ILocaleListener.h"
#include "client/managers/resources/IResourceListener.h"
#include "fingrelcustom/buttons/Button.h"
#include "fingrelcustom/buttons/Scale9Button.h"

namespace tl {

class DisplayObjectEffects;
class Resource;
class SoundConfig;

/// What the two resource-textured buttons share: state textures loaded by id, a shown text that follows the
/// locale, a click sound, the `BUTTON_CLICKED` action on every click and a shrink while pressed.
class DynamicButtonLogic final {
public:
    static constexpr double SCALE_WHEN_DOWN = 0.9;
    static constexpr double SHRINK_DURATION_MS = 50;

    explicit DynamicButtonLogic(BaseButton& button) : mButton(button) {}

    void Load(IResourceListener& listener, const std::string& upId, const std::optional<std::string>& downId);
    /// Gives an arrived texture to the states whose resource it is; true when it was the up texture.
    bool TakeTexture(const Ref<Resource>& resource);
    void RememberText(std::string_view text, bool html);
    void OnLocaleChanged();
    void PlayClick();
    void setClickSoundId(const std::string& id);
    void StartShrink(double boxWidth, double boxHeight);
    void StopShrink();
    void Update(double deltaTime);
    void Release(IResourceListener& listener);

private:
    BaseButton& mButton;
    std::optional<std::string> mUpId;
    std::optional<std::string> mDownId;
    Ref<Resource> mUpResource;
    Ref<Resource> mDownResource;
    std::optional<std::string> mRememberedKey;
    bool mTextIsHtml = false;
    Ref<SoundConfig> mClickSound;
    bool mClickSoundSet = false;
    bool mShrinking = false;
    double mShrinkElapsed = 0;
    double mShrinkFrom = 1;
    double mBoxWidth = 0;
    double mBoxHeight = 0;
};

/// The layout button: two state images whose textures are resources.
class DynamicButton : public Button,
                      public IDisposable,
                      public IUpdateable,
                      public IResourceListener,
                      public ILocaleListener {
public:
    explicit DynamicButton(std::string_view text = "");
    void OnConstructed() override;

    /// The up texture and, when given and known, the down texture; a button without one shrinks when pressed.
    virtual void Load(const std::string& upResourceId, const std::optional<std::string>& downResourceId = std::nullopt);
    void setClickSoundId(const std::string& id) { mLogic.setClickSoundId(id); }
    void setText(std::string_view value) override;
    void setHtmlText(std::string_view value) override;
    void setForceWidth(double value) override;
    void setForceHeight(double value) override;
    void setScaleWhenDown(double value) override;
    void setWidth(double value) override;
    void setHeight(double value) override;
    void setEnabled(bool value) override;

    void ExecuteDownAnimation() override;
    void ExecuteUpAnimation() override;
    void Update(double time, double deltaTime) override;
    void Dispose() override;
    void dispose() override;

    void onLocaleChanged() override;
    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& /*resource*/) override {}

    /// The attention effects (shine, shake, jump) of the button's contents.
    Ref<DisplayObjectEffects> pEffects;

protected:
    void OnInnerTapEnded() override;
    /// The box that the press shrink stays centred in.
    double effectsWidth();
    double effectsHeight();

    DynamicButtonLogic mLogic{*this};
    bool mDisposed = false;
    double mEffectsWidth = -1;
    double mEffectsHeight = -1;
};

/// The nine-slice form of the layout button: its two looks are nine-slice images on one grid.
class DynamicScale9Button : public Scale9Button,
                            public IDisposable,
                            public IUpdateable,
                            public IResourceListener,
                            public ILocaleListener {
public:
    DynamicScale9Button(std::shared_ptr<Rectangle> grid, std::string_view text = "");
    void OnConstructed() override;

    void Load(const std::string& upResourceId, const std::optional<std::string>& downResourceId = std::nullopt);
    void setClickSoundId(const std::string& id) { mLogic.setClickSoundId(id); }
    void setText(std::string_view value) override;
    void setHtmlText(std::string_view value) override;
    void setWidth(double value) override;
    void setHeight(double value) override;
    void setForceWidth(double value) override;
    void setForceHeight(double value) override;
    void setScaleWhenDown(double value) override;
    void setEnabled(bool value) override;

    void ExecuteDownAnimation() override;
    void ExecuteUpAnimation() override;
    void Update(double time, double deltaTime) override;
    void Dispose() final;
    void dispose() override;

    void onLocaleChanged() override;
    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& /*resource*/) override {}

    /// The attention effects (shine, shake, jump) of the button's contents.
    Ref<DisplayObjectEffects> pEffects;

protected:
    void OnInnerTapEnded() override;
    virtual void OnDispose() {}

    DynamicButtonLogic mLogic{*this};
    bool mDisposed = false;
};

}  // namespace tl
