#pragma once

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BrowserBasePopup;
class DisplayObject;
class DynamicTextfield;
class TweenBase;

/// The strip with the player's balances that fades in while a buy confirmation of the content browser is the
/// current popup: coins and diamonds, or the mine's tokens in the mining scenes. It shows the balances of the moment
/// it is shown. Over a browser its pills stand on the browser's own counters.
class UserCurrencyDisplayer final : public DynamicSprite {
public:
    static constexpr double FADE_IN_MS = 500;
    static constexpr double FADE_OUT_MS = 250;

    /// Writes the balances and fades in below the activity bar.
    void Show();
    /// Fades out and stops taking touches.
    void Hide();
    /// Shows over a buy confirmation, hides over anything else.
    void OnPopupChanged();
    /// Whether the content browser itself, not one built on it, is open under the current popup.
    static bool ContentBrowserIsOpen();
    /// The browser open under the current popup, or null.
    static Ref<BrowserBasePopup> OpenBrowser();

protected:
    std::optional<std::string> resourceId() const override { return "user_currency_displayer_json_sprite"; }
    bool autoInit() const override { return false; }
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    void WriteBalances();
    double LeftEdge() const;
    void Fade(double to, double duration);
    void StopFade();

    Ref<DisplayObject> mCurrencyButton;
    Ref<DynamicTextfield> mSoftText;
    Ref<DynamicTextfield> mHardText;
    Ref<DisplayObject> mMiningButton;
    Ref<DynamicTextfield> mMiningText;
    Ref<TweenBase> mFade;
    bool mShowWhenCreated = false;
};

}  // namespace tl
