#pragma once

#include <string>
#include <vector>

#include "client/game/scenes/game/popups/GameRankingBasePopup.h"

namespace tl {

/// The deathmatch's scoreboard: the base's behaviour with its row of place, name, kills, deaths and score.
class BattleRankingPopup final : public GameRankingBasePopup {
public:
    static constexpr const char* ROW_LAYOUT = "battle_finished_scoreboard_item_json_sprite";
    static constexpr const char* ROW_CLASS = "BattleRankingItemRenderer";

    /// What the deathmatch preloads for it.
    static const std::vector<std::string>& RESOURCE_DEPENDENCIES();

    void OnConstructed() override;
    std::vector<std::string> dynamicDependencies() const override { return {ROW_LAYOUT}; }
};

}  // namespace tl
