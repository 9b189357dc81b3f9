/*
 * Looks up the kills and deaths fields once the row's components exist, then fills them from the
 * participant handed to the row; a null participant blanks both fields instead of showing zeros.
 */
#include "client/game/scenes/battle/popups/BattleRankingItemRenderer.h"

#include "client/online/models/room/GameModeUserData.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void BattleRankingItemRenderer::OnRowComponentsCreated() {
    mKills = GetComponentByName<TextField>("ranking_kills_text");
    mDeaths = GetComponentByName<TextField>("ranking_deaths_text");
}

void BattleRankingItemRenderer::OnRowData(const Ref<GameModeUserData>& user) {
    ShowText(mKills, user ? std::to_string(user->Kills) : std::string());
    ShowText(mDeaths, user ? std::to_string(user->Deaths) : std::string());
}

}  // namespace tl
