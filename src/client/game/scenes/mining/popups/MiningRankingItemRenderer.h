#pragma once

#include "client/game/scenes/game/popups/GameRankingItemRenderer.h"

namespace tl {

/// One row of the mine's scoreboard: place, name and score of a player.
class MiningRankingItemRenderer final : public GameRankingItemRenderer {
public:
    static constexpr const char* LAYOUT = "mining_ranking_item_json_sprite";

    MiningRankingItemRenderer() : GameRankingItemRenderer(LAYOUT) {}
};

}  // namespace tl
