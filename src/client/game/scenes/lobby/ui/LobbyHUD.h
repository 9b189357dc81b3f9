#pragma once

#include <string>
#include <vector>

#include "client/game/scenes/game/ui/GameSceneHUD.h"
#include "client/game/scenes/game/ui/ICinematicHUD.h"

namespace tl {

class CinematicBlackBarsDisplayer;
class DynamicImage;
class LobbyCurrencyHud;
class LobbyScene;
class TweenAlpha;

/// The lobby's HUD: besides what every play HUD has, the five main buttons that open the choice overlays, their
/// badges, the lobby title and cinematic bars of the first visit's cut-scene, and the fade of the main controls
/// while popups are open.
class LobbyHUD final : public GameSceneHUD, public ICinematicHUD {
public:
    static constexpr const char* LAYOUT = "lobby_hud_json_sprite";
    static constexpr double FADE_MS = 250;
    /// The quest paths of the characters whose quests light a button's badge.
    static const std::vector<int32_t>& VIRED_PATHS();
    static const std::vector<int32_t>& VUVE_PATHS();
    static const std::vector<int32_t>& HARVALD_PATHS();

    explicit LobbyHUD(const Ref<LobbyScene>& scene);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    static const std::vector<std::string>& DEPENDENCIES();

    /// Fades the main buttons out and then hides them.
    void Hide() override;
    /// Shows the main buttons and fades them in over `duration` ms.
    void Show(double duration = FADE_MS) override;
    void ShowBlackBars(double duration) override;
    void HideBlackBars(double duration) override;
    /// Works the badges out again from the quests and the collects.
    void RefreshBadges();

    const Ref<DisplayObject>& mainUIContainer() const { return mMainContainer; }
    const Ref<DynamicImage>& title() const { return mTitle; }
    const Ref<LobbyCurrencyHud>& currencyHud() const { return mCurrencyHud; }

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    void fadeTo(double alpha, double duration, bool hideAtEnd);
    void onExplore(const Ref<BaseButton>& button);
    void onPlay(const Ref<BaseButton>& button);
    void onEdit(const Ref<BaseButton>& button);
    void onShop(const Ref<BaseButton>& button);
    void onMenu(const Ref<BaseButton>& button);

    Ref<DisplayObject> mMainContainer;
    Ref<DynamicImage> mTitle;
    Ref<TweenAlpha> mFade;
    Ref<CinematicBlackBarsDisplayer> mBars;
    Ref<LobbyCurrencyHud> mCurrencyHud;
    Callback<void()> mOnBadgesChanged;
};

}  // namespace tl
