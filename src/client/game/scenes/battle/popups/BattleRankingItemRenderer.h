#pragma once

#include "client/game/scenes/game/popups/GameRankingItemRenderer.h"

namespace tl {

/// One row of the deathmatch's scoreboard: a participant's kills and deaths beside the place, name and score.
class BattleRankingItemRenderer final : public GameRankingItemRenderer {
public:
    static constexpr const char* LAYOUT = "battle_finished_scoreboard_item_json_sprite";

    BattleRankingItemRenderer() : GameRankingItemRenderer(LAYOUT) {}

protected:
    void OnRowComponentsCreated() override;
    void OnRowData(const Ref<GameModeUserData>& user) override;

private:
    Ref<TextField> mKills;
    Ref<TextField> mDeaths;
};

}  // namespace tl
