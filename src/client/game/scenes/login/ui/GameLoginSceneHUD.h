#pragma once

#include <array>
#include <optional>
#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BaseButton;
class LoginHudPanel;
class DisplayObject;
class ITweenable;

/// The 2D interface of the login scene: the title band with the welcome and the confirmation titles, the confirm
/// button of the robot confirmation, the create-account button, the privacy link and the cross-login message. The
/// login forms, the simple robot editor and the colour picker find their components in the same layout.
class GameLoginSceneHUD final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "jsonsprite.login.hud.login_hud_json_sprite";
    static constexpr const char* CREATE_ACCOUNT_PANEL =
        "jsonsprite.login.hud.login_hud_create_account_panel_json_sprite";
    static constexpr const char* LOGIN_PANEL = "jsonsprite.login.hud.login_hud_login_panel_json_sprite";
    static constexpr std::array<const char*, 3> RESOURCES_DEPENDENCIES = {CREATE_ACCOUNT_PANEL, LOGIN_PANEL, LAYOUT};
    static constexpr double TITLE_FADE_MS = 250;
    static constexpr double BAND_ALPHA = 0.5;
    static constexpr double MESSAGE_SLIDE_MS = 250;
    static constexpr double MESSAGE_WAIT_MS = 5000;
    /// The browser edition's bottom bar covers this much of the page; not scaled.
    static constexpr double WEB_MESSAGE_LIFT = 55;
    /// How far below its shown place the hidden message rests, times the screen's smaller scale.
    static constexpr double MESSAGE_HIDDEN_GAP = 50;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void ShowWelcomeTitle();
    void ShowConfirmRobotTitle();
    /// Hides both titles and makes the band transparent.
    void HideTitle();
    /// Slides the cross-login message in after a wait, or out at once.
    void ShowHideCrossLoginMessage(bool value);

    /// Shown and moved by the robot confirmation; whoever asked for the confirmation handles its taps.
    Ref<BaseButton> pConfirmRobotButton;
    /// Offered to the presentation panel.
    Ref<BaseButton> pCreateButton;
    /// The layouts of the login form and of the new-account form, over the HUD's own.
    Ref<DynamicSprite> pLoginPanel;
    Ref<DynamicSprite> pCreateAccountPanel;

    const Ref<DisplayObject>& titleBackground() const { return mTitleBackground; }
    const Ref<DisplayObject>& welcomeTitle() const { return mWelcomeTitle; }
    const Ref<DisplayObject>& confirmTitle() const { return mConfirmTitle; }
    const Ref<DisplayObject>& crossLoginMessage() const { return mCrossLoginMessage; }
    const Ref<BaseButton>& privacyButton() const { return mPrivacyButton; }
    double messageShownY() const { return mMessageShownY; }
    double messageHiddenY() const { return mMessageHiddenY; }

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    /// Fades the title band out towards its lower edge.
    void softenTitleBand();
    void addPanels();
    void placeCrossLoginMessage();
    void setUpPrivacyButton();
    void OnPrivacyButton(const Ref<BaseButton>& button);
    /// Shows one title and hides the other, at once during the scene's first set-up.
    void ShowTitle(const Ref<DisplayObject>& shown, const Ref<DisplayObject>& hidden);
    void fadeTitles(double bandAlpha, double welcomeAlpha, double confirmAlpha);
    void OnTitlesFaded();
    void OnMessageHidden();
    static bool inFirstSetup();

    Ref<DisplayObject> mTitleBackground;
    Ref<DisplayObject> mWelcomeTitle;
    Ref<DisplayObject> mConfirmTitle;
    Ref<BaseButton> mPrivacyButton;
    Ref<DisplayObject> mCrossLoginMessage;
    Ref<ITweenable> mTitleTween;
    Ref<ITweenable> mMessageTween;
    double mMessageShownY = 0;
    double mMessageHiddenY = 0;
};

/// One of the login forms' layouts as the HUD holds it.
class LoginHudPanel final : public DynamicSprite {
public:
    explicit LoginHudPanel(std::string id) : mId(std::move(id)) {}
    std::optional<std::string> resourceId() const override { return mId; }

private:
    std::string mId;
};

}  // namespace tl
