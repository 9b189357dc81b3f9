#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class CreateRateVotingGame;
class CreateRateVotingItemDisplayer;
class CreateRateVotingProgressDisplayer;

/// The voting screen of create-and-rate: two creations side by side over the whole screen, the pick, its result
/// and the round's progress; the voting game runs it. Every exit tells the lobby that voting stopped.
class CreateRateVotingPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "create_rate_voting_json_sprite";
    static constexpr const char* LOADING_BAR = "big_asset.create_loading_bar";
    static constexpr const char* STAR = "create_rate_star";
    static constexpr const char* LIKE_ICON = "big_asset.like_it_icon_01";

    CreateRateVotingPopup();

    /// Queues the screen on layer 0 with the default transition.
    static void Open();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "CreateRateVotingPopup"; }
    bool closeAfterBlockerClick() const override { return false; }
    bool occludesScene() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override { return {LOADING_BAR, STAR, LIKE_ICON}; }

    const Ref<CreateRateVotingGame>& game() const { return mGame; }

protected:
    void OnComponentsCreated() override;
    void OnEntered() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnExit() override;
    void OnInnerDispose() override;

private:
    void onPick(const Ref<BaseButton>& button);
    void onClose(const Ref<BaseButton>& button);
    void closeFromGame();

    Ref<CreateRateVotingGame> mGame;
    Ref<CreateRateVotingItemDisplayer> mLeft;
    Ref<CreateRateVotingItemDisplayer> mRight;
    Ref<CreateRateVotingProgressDisplayer> mProgress;
    bool mStopSent = false;
};

}  // namespace tl
