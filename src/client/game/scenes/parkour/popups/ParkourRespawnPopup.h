#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/transitions/SlideFromBottomPopupTransition.h"

namespace tl {

class BaseButton;
class DisplayObject;
class ParkourCrystalTimer;
class TextField;

/// How the respawn choice comes and goes: it slides up from below the stage.
class ParkourRespawnPopupTransition final : public SlideFromBottomPopupTransition {};

/// After a fall during a run: back to the last checkpoint for a life, or the course again from the start. The
/// lives show with the time to the next; a player without a life or a crystal can only restart until one
/// recharges, and a VIP respawns for nothing.
class ParkourRespawnPopup final : public BasePopup {
public:
    static constexpr const char* POPUP_NAME = "ParkourRespawnPopup";
    static constexpr const char* LAYOUT = "parkour_respawn_json_sprite";
    static constexpr const char* INFINITY_PICTURE = "big_asset.infinity_icon";
    static constexpr const char* PARAM_TITLE = "title";
    static constexpr const char* DEFAULT_TITLE = "KT_PARKOUR_CHECKPOINT_RESPAWN_TITLE";

    static const std::vector<std::string>& RESOURCES_DEPENDENCIES();
    /// Queues the choice on the top layer under the text of the title key, the default title without one.
    static void OpenWith(const std::optional<std::string>& titleKey = std::nullopt);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::vector<std::string> dynamicDependencies() const override { return {INFINITY_PICTURE}; }
    std::string popupName() const override { return POPUP_NAME; }
    bool isFullScreen() const override { return true; }
    void Enter() override;

    void OnRespawn(const Ref<BaseButton>& button);
    void OnRestart(const Ref<BaseButton>& button);

    bool respawnOffered() const;
    const Ref<ParkourCrystalTimer>& lives() const { return mLives; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    void show();
    void onLivesReady();
    void onVipChanged();

    Ref<ParkourCrystalTimer> mLives;
    Ref<TextField> mHeadline;
    Ref<BaseButton> mRespawnButton;
    Ref<BaseButton> mRestartButton;
    Ref<DisplayObject> mRespawnCrystal;
    bool mVip = false;
    bool mAnswered = false;
};

}  // namespace tl
