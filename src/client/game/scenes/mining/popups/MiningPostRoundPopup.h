#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/game/scenes/game/popups/GamePostRoundPopup.h"

namespace tl {

class BaseButton;
class ItemList;
class TextField;

/// The mine's post-round screen: the base's two pages with the own place and score of the round and a countdown to
/// the next round of the room, whose button plays it in the same room. Closed while the next round already runs, it
/// fetches that round's mine.
class MiningPostRoundPopup final : public GamePostRoundPopup {
public:
    static constexpr const char* POPUP_NAME = "MiningPostRoundPopup";
    static constexpr const char* LAYOUT = "post_mining_screen_json_sprite";
    static constexpr const char* STATE_CHANGE_TIME = "STATE_CHANGE_TIME";
    static constexpr const char* RESULTS = "mining_results";
    static constexpr const char* LEFT_CONTAINER = "mining_left_container";
    static constexpr const char* RESULTS_LIST = "mining_results_list";
    /// The base's card of the world played, which the crystals replace.
    static constexpr const char* LEVEL_PANEL = "level_interaction_container";

    /// What the mine preloads for it.
    static const std::vector<std::string>& RESOURCES_DEPENDENCIES();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return POPUP_NAME; }
    void OnConstructed() override;
    void Enter() override;
    void OnNextLevel(const Ref<BaseButton>& button) override;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnExit() override;
    void OnInnerDispose() override;

private:
    void showRestartText();
    /// The crystals that the mine hides and a player may redeem, in the catalogue's order.
    void fillResults();

    Ref<TextField> mFinalPosition;
    Ref<TextField> mRestarting;
    Ref<TextField> mScore;
    Ref<ItemList> mResultsList;
    double mRestartTime = 0;
    int32_t mElapsed = 0;
    std::string mRestartShown;
    bool mNextRoundRequested = false;
};

}  // namespace tl
