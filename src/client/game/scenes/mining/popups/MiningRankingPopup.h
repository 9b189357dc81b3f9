#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/game/scenes/game/popups/GameRankingBasePopup.h"

namespace tl {

/// The mine's scoreboard: the players of the room by the score their extracted crystals earned, best first.
class MiningRankingPopup final : public GameRankingBasePopup {
public:
    static constexpr const char* LAYOUT = "mining_finished_scoreboard_json_sprite";
    static constexpr const char* ROW_LAYOUT = "mining_ranking_item_json_sprite";
    static constexpr const char* ROW_CLASS = "MiningRankingItemRenderer";

    /// What the mine preloads for it.
    static const std::vector<std::string>& RESOURCE_DEPENDENCIES();

    void OnConstructed() override;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::vector<std::string> dynamicDependencies() const override { return {ROW_LAYOUT}; }
};

}  // namespace tl
