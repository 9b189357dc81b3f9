/*
 * Supplies the layouts to preload and, after the base's own construction, ties the row class name
 * to the deathmatch's row renderer so that the name leads to a type.
 */
#include "client/game/scenes/battle/popups/BattleRankingPopup.h"

#include "client/game/scenes/battle/popups/BattleRankingItemRenderer.h"

namespace tl {

const std::vector<std::string>& BattleRankingPopup::RESOURCE_DEPENDENCIES() {
    static const std::vector<std::string> dependencies = {LAYOUT, ROW_LAYOUT};
    return dependencies;
}

void BattleRankingPopup::OnConstructed() {
    GameRankingBasePopup::OnConstructed();
    RegisterAliasClass(ROW_CLASS, ClassOf<Object>::Of<BattleRankingItemRenderer>());
}

}  // namespace tl
